/*
 * Builds the SMS settings page from PageKit controls that are bound to EditorState fields. The
 * page holds the SMS switch, five telephone boxes, the alarm and detail selection frames with
 * their SET buttons, and the maintenance timer group. The alarm list is rebuilt from the state's
 * alarm mask by refillList. That happens each time the page is shown and after the alarm dialog
 * returns; the detail dialog leaves the list as it is. m_state is a reference, so the EditorState
 * must outlive the page.
 */
#include "smspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"
#include "editors/smsmasks.h"
#include "ui/sms/smssetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

SmsPage::SmsPage(EditorState &s, QWidget *parent) : QWidget(parent), m_state(s)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    page->addWidget(kit.check(s.box(ProtectionBox::SmsEnabled), tr("SMS Enabled")));

    QGridLayout *grid = nullptr;
    // frame() hands the new group box's grid back through the pointer. grid is overwritten by each
    // later frame() call, so every addWidget goes into the frame built last.
    QGroupBox *phones = PageKit::frame(tr("Telephone number"), &grid);
    phones->setObjectName(QStringLiteral("TelephoneFrame"));
    // The five boxes are bound to Text1[0] to Text1[4]. Text1[6] is the maintenance hours, further
    // down.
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

    // The SMS selections: the events chosen are listed beside their button.
    auto *selections = new QHBoxLayout;
    QGroupBox *alarms = PageKit::frame(tr("SMS Alarm Set"), &grid, QStringLiteral("SmsAlarmFrame"));
    auto *setAlarms = new QPushButton(tr("SET"));
    setAlarms->setObjectName(QStringLiteral("Command5(0)"));
    // Kept as a member so that refillList can rebuild it without searching the page.
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumWidth(260);
    m_list->setFixedHeight(150);
    grid->addWidget(m_list, 0, 0);
    grid->addWidget(setAlarms, 0, 1, Qt::AlignTop);
    selections->addWidget(alarms);
    QGroupBox *details =
        PageKit::frame(tr("SMS DETAIL Set"), &grid, QStringLiteral("SmsDetailFrame"));
    auto *setDetails = new QPushButton(tr("SET"));
    setDetails->setObjectName(QStringLiteral("Command5(1)"));
    grid->addWidget(setDetails, 0, 0, Qt::AlignTop);
    // The detail frame holds only its button. Top alignment keeps it from stretching to the height
    // of the alarm frame's 150-pixel list.
    selections->addWidget(details, 0, Qt::AlignTop);
    selections->addStretch();
    page->addLayout(selections);
    // The refill right after run() shows the mask as the dialog left it, without waiting for the
    // next showEvent.
    connect(setAlarms, &QPushButton::clicked, this, [this] {
        SmsSetDialog::run(m_state, SmsSetDialog::Kind::Alarm, window());
        refillList();
    });
    // The detail selection has no list on this page, so nothing is refilled.
    connect(setDetails, &QPushButton::clicked, this,
            [this] { SmsSetDialog::run(m_state, SmsSetDialog::Kind::Detail, window()); });

    QGroupBox *maintain = PageKit::frame(tr("Maintain"), &grid);
    grid->addWidget(PageKit::text(tr("Timer Mode")), 0, 0);
    grid->addWidget(kit.combo(s.Edit_Day_Combo[2]), 0, 1, Qt::AlignLeft);
    grid->addWidget(PageKit::text(tr("Maintenance time (hours)")), 1, 0);
    // The validator allows at most five digits, so 99999 is the largest entry. The pattern also
    // matches an empty box.
    QLineEdit *hours = kit.line(s.Text1[6]);
    hours->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), hours));
    hours->setMaximumWidth(80);
    grid->addWidget(hours, 1, 1, Qt::AlignLeft);
    auto *actions = new QHBoxLayout;
    // The three options sit together on row 2 of the maintain grid, spanning three columns, and
    // are bound to Option2[5] to Option2[7].
    actions->addWidget(kit.option(s.Option2[5], tr("Disabled")));
    actions->addWidget(kit.option(s.Option2[6], tr("Warn")));
    actions->addWidget(kit.option(s.Option2[7], tr("Shutdown")));
    actions->addStretch();
    grid->addLayout(actions, 2, 0, 1, 3);
    page->addWidget(maintain);
    page->addStretch();
}

void SmsPage::refillList()
{
    // The events the alarm mask selects: after Cancel too, the list claims only what is sent.
    m_list->clear();
    // The loop walks the event indexes in ascending order, so the list follows event order rather
    // than the order in which events were picked.
    for (int i = 0; i < Sms::EventCount; ++i) {
        if (m_state.SmsAlarmMask.selects(i))
            m_list->addItem(Sms::eventText(i));
    }
}

void SmsPage::showEvent(QShowEvent *event)
{
    // Refilled on every show, so changes made to the mask while the page was hidden appear before
    // it is seen.
    refillList();
    QWidget::showEvent(event);
}
