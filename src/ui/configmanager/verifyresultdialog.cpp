// SPDX-License-Identifier: GPL-3.0-or-later
#include "verifyresultdialog.h"

#include "compare/configverify.h"
#include "ui/compare/comparisontable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

VerifyResultDialog::VerifyResultDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VerifyResultDialog"));
    setWindowTitle(tr("Verify after writing"));
    m_text = new QLabel;
    m_text->setObjectName(QStringLiteral("VerifyResult_Label"));
    m_text->setWordWrap(true);
    m_table = new ComparisonTable;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close only hides the window; the dialog has no result for its owner to read.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(820, 360);
}

void VerifyResultDialog::setRows(const QVector<ConfigComparison::Row> &rows)
{
    // An empty list means every written value was read back unchanged; otherwise the line gives
    // the number of rows from ConfigVerify::notKept.
    m_text->setText(rows.isEmpty() ? ConfigVerify::verified()
                                   : ConfigVerify::notKept(int(rows.size())));
    m_table->setRows(rows, tr("Written"), tr("Read back"));
    // With nothing to list, the table is hidden and only the line shows.
    m_table->setVisible(!rows.isEmpty());
}

QString VerifyResultDialog::text() const
{
    return m_text->text();
}
