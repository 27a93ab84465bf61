// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compare/configcomparison.h"

#include <QDialog>

class ComparisonTable;
class QLabel;

// The outcome of "Verify after writing": every setting the module did not keep, with the value
// written and the value read back, or the line that says it kept them all. Not modal.
class VerifyResultDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VerifyResultDialog(QWidget *parent = nullptr);
    void setRows(const QVector<ConfigComparison::Row> &rows);
    QString text() const;
    ComparisonTable *table() const { return m_table; }

private:
    QLabel *m_text;
    ComparisonTable *m_table;
};
