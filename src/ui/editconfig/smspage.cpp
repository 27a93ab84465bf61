#include "smspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

SmsPage::SmsPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    page->addWidget(kit.check(s.hide_Check[30], tr("SMS Enabled")));

    QGridLayout *grid = nullptr;
    QGroupBox *phones = PageKit::frame(tr("Telephone number"), &grid);
    phones->setObjectName(QStringLiteral("TelephoneFrame"));
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(PageKit::text(tr("Telephone %1").arg(i + 1)), i, 0);
        QLineEdit *edit = kit.line(s.Text1[i]);
        // Sixteen digits fill the four words of a number.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,16}")), edit));
        edit->setMaximumWidth(200);
        grid->addWidget(edit, i, 1, Qt::AlignLeft);
    }
    page->addWidget(phones);

    QGroupBox *maintain = PageKit::frame(tr("Maintain"), &grid);
    grid->addWidget(PageKit::text(tr("Timer Mode")), 0, 0);
    grid->addWidget(kit.combo(s.Edit_Day_Combo[2]), 0, 1, Qt::AlignLeft);
    grid->addWidget(PageKit::text(tr("Maintenance time (hours)")), 1, 0);
    QLineEdit *hours = kit.line(s.Text1[6]);
    hours->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), hours));
    hours->setMaximumWidth(80);
    grid->addWidget(hours, 1, 1, Qt::AlignLeft);
    auto *actions = new QHBoxLayout;
    actions->addWidget(kit.option(s.Option2[5], tr("Disabled")));
    actions->addWidget(kit.option(s.Option2[6], tr("Warn")));
    actions->addWidget(kit.option(s.Option2[7], tr("Shutdown")));
    actions->addStretch();
    grid->addLayout(actions, 2, 0, 1, 3);
    page->addWidget(maintain);
    page->addStretch();
}
