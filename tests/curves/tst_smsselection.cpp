// The SMS selections: masks with named bits, the two dialogs and the list on the SMS page.

#include "startededitors.h"

#include "editors/editorstate.h"
#include "editors/smsmasks.h"
#include "ui/editconfig/editconfigpage.h"
#include "ui/sms/smssetdialog.h"
#include "ui/widgets/appcontext.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// Checks the SMS masks and the dialogs that edit them. Sms::AlarmMask spreads 41 events over three
// 16-bit words and Sms::DetailMask spreads 21 details over two, with item i at bit i % 16 of word
// i / 16. SmsSetDialog copies a mask from EditorState into check boxes that are red when checked,
// and changes the state only on OK. The EditConfigPage tests open the dialogs through the page's
// buttons with ModalAnswerer, then check that List1 and the frames follow the mask and the SMS
// Enabled box. The metatype lets QFETCH carry a DetailMask.
Q_DECLARE_METATYPE(Sms::DetailMask)

namespace {

// A box counts as red when its WindowText colour is the dialog's checked colour.
bool isRed(QCheckBox *box)
{
    return box->palette().color(QPalette::WindowText) == SmsSetDialog::checkedColour();
}

// Runs `act` on the modal dialog that the click opens, then lets the click return.
template <class Act> bool onModalDialog(QAbstractButton *button, Act act)
{
    // seen stays false if no SmsSetDialog came up, so the caller's QVERIFY fails rather than act
    // running on some other modal.
    bool seen = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<SmsSetDialog *>(modal);
        if (!dialog)
            return false;
        seen = true;
        act(dialog);
        return true;
    });
    button->click();
    return seen;
}

} // namespace

class TstSmsSelection : public QObject
{
    Q_OBJECT
private slots:
    void namedBits();
    void detailDialogAtStartUp();
    void clicksRecolour();
    void uncheckingEvent39();
    void okKeepsUnusedBits();
    void detailWordZero();
    void defaultAndAllSelect();
    void detailDefaultThenOk_data();
    void detailDefaultThenOk();
    void cancelKeepsTheMasks();
    void listFollowsTheAlarmMask();
};

// The default detail mask picks ten details. Details 0, 1, 2, 5, 9, 13 and 15 give word 0 =
// 0xA227, and 16, 19 and 20 give word 1 = 0x0019. Clearing SmsEnable, event 39, clears bit 7 of
// word 2, leaving 0x017F. Index 41 is past the 41 events: it is not selected by default and has no
// text.
void TstSmsSelection::namedBits()
{
    Sms::AlarmMask alarms = Sms::DefaultAlarmMask;
    QCOMPARE(Sms::EventCount, 41);
    QCOMPARE(Sms::DetailCount, 21);
    QVERIFY(alarms.selects(int(SmsEvent::SmsDisable)));
    QVERIFY(!alarms.selects(41));
    alarms.select(int(SmsEvent::SmsEnable), false);
    QCOMPARE(alarms[2], quint16(0x017F));
    const Sms::DetailMask details = Sms::DefaultDetailMask;
    QList<int> chosen;
    for (int i = 0; i < Sms::DetailCount; ++i) {
        if (details.selects(i))
            chosen << i;
    }
    QCOMPARE(chosen, (QList<int>{0, 1, 2, 5, 9, 13, 15, 16, 19, 20}));
    QCOMPARE(int(SmsDetail::AtsState), 19);
    QCOMPARE(Sms::eventText(39), QStringLiteral("SMS Enable"));
    QCOMPARE(Sms::detailText(13), QStringLiteral("Fuell Level"));
    QVERIFY(Sms::eventText(41).isEmpty());
}

// The detail dialog names its boxes Check1(0) to Check1(20), one per detail, and its Tag property
// holds the last index. Each box starts checked, and red, exactly when the default mask selects
// it.
void TstSmsSelection::detailDialogAtStartUp()
{
    StartedEditors e;
    SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Detail);
    QCOMPARE(dialog.objectName(), QStringLiteral("SMSDetailSet"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("SMS Detai lSet"));
    QCOMPARE(dialog.lastIndex(), 20);
    QCOMPARE(dialog.property("Tag").toString(), QStringLiteral("20"));
    const QList<int> chosen = {0, 1, 2, 5, 9, 13, 15, 16, 19, 20};
    for (int i = 0; i <= 20; ++i) {
        QCheckBox *box = dialog.findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(i));
        QVERIFY(box);
        QCOMPARE(box->isChecked(), chosen.contains(i));
        QCOMPARE(isRed(box), chosen.contains(i));
    }
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("Check1(21)")));
    SmsSetDialog alarms(e.s, SmsSetDialog::Kind::Alarm);
    QCOMPARE(alarms.lastIndex(), 40);
    QCOMPARE(alarms.checked(), QList<bool>(41, true));
    QCOMPARE(alarms.box(40)->text(), QStringLiteral("SMS Disable"));
}

void TstSmsSelection::clicksRecolour()
{
    StartedEditors e;
    SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Detail);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox *box = dialog.box(3);
    // The click lands 5 pixels from the left edge at mid-height on an exposed box, so a real mouse
    // press toggles it. Detail 3 is off by default, so the first click checks it red and the
    // second returns it to black.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    QVERIFY(box->isChecked());
    QVERIFY(isRed(box));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    QVERIFY(!isRed(box));
    QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TstSmsSelection::uncheckingEvent39()
{
    StartedEditors e;
    SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Alarm);
    // Unchecking a box turns it black at once, and OK then clears only bit 7 of word 2.
    dialog.box(39)->click();
    QVERIFY(!isRed(dialog.box(39)));
    dialog.pressOk();
    QCOMPARE(e.s.SmsAlarmMask[0], quint16(0xFFFF));
    QCOMPARE(e.s.SmsAlarmMask[1], quint16(0xFFFF));
    QCOMPARE(e.s.SmsAlarmMask[2], quint16(0x017F));
}

void TstSmsSelection::okKeepsUnusedBits()
{
    StartedEditors e;
    // Word 2 = 0xFE00 sets only bits 9 to 15, past event 40, so box 32 at bit 0 starts unchecked.
    // Checking it and pressing OK gives 0xFE01, keeping the unused bits. Detail word 1 = 0xFFE0
    // likewise sets only bits 5 to 15, and All Select then fills bits 0 to 4.
    e.s.SmsAlarmMask[2] = 0xFE00;  // bits beyond event 40 only
    e.s.SmsDetailMask[1] = 0xFFE0; // bits beyond detail 20 only
    {
        SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Alarm);
        QVERIFY(!dialog.box(32)->isChecked());
        dialog.box(32)->click();
        dialog.pressOk();
    }
    QCOMPARE(e.s.SmsAlarmMask[2], quint16(0xFE01));
    SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Detail);
    dialog.pressAllSelect();
    dialog.pressOk();
    QCOMPARE(e.s.SmsDetailMask[0], quint16(0xFFFF));
    QCOMPARE(e.s.SmsDetailMask[1], quint16(0xFFFF));
}

void TstSmsSelection::detailWordZero()
{
    StartedEditors e;
    // With word 371 read as 0, details 16 to 20 start unchecked and OK writes 0 back, while word 0
    // keeps its default 0xA227.
    e.s.SmsDetailMask[1] = 0; // word 371 as read
    SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Detail);
    for (int i = 16; i <= 20; ++i)
        QVERIFY(!dialog.box(i)->isChecked());
    dialog.pressOk();
    QCOMPARE(e.s.SmsDetailMask[1], quint16(0));
    QCOMPARE(e.s.SmsDetailMask[0], quint16(0xA227));
}

// Default and All Select only change the boxes; the state changes when OK is pressed. Detail 3 is
// not in the default, so after Default its box is black.
void TstSmsSelection::defaultAndAllSelect()
{
    StartedEditors e;
    e.s.SmsAlarmMask = Sms::AlarmMask{{0, 0x0F00, 0}};
    e.s.SmsDetailMask = Sms::DetailMask{{0, 0}};
    {
        SmsSetDialog alarms(e.s, SmsSetDialog::Kind::Alarm);
        alarms.findChild<QPushButton *>(QStringLiteral("Command1(0)"))->click(); // "Default"
        QCOMPARE(alarms.checked(), QList<bool>(41, true));
        QVERIFY(isRed(alarms.box(0)));
        alarms.pressOk();
        QCOMPARE(e.s.SmsAlarmMask, Sms::DefaultAlarmMask);
    }
    SmsSetDialog details(e.s, SmsSetDialog::Kind::Detail);
    details.findChild<QPushButton *>(QStringLiteral("Command1(1)"))->click(); // "All Select"
    QCOMPARE(details.checked(), QList<bool>(21, true));
    details.findChild<QPushButton *>(QStringLiteral("Command1(0)"))->click(); // "Default"
    QCOMPARE(details.checked(), Sms::DefaultDetailMask.selection(21));
    QVERIFY(!isRed(details.box(3)));
    QCOMPARE(e.s.SmsDetailMask, (Sms::DetailMask{{0, 0}})); // not before OK
    details.pressOk();
    QCOMPARE(e.s.SmsDetailMask, Sms::DefaultDetailMask);
}

// "Default" then OK leaves the detail mask at 41511 / 25, unused bits included; boxes changed
// after "Default" count on top of it, and bits of a dialog without "Default" stay.
void TstSmsSelection::detailDefaultThenOk_data()
{
    QTest::addColumn<Sms::DetailMask>("before");
    QTest::addColumn<bool>("pressDefault");
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<Sms::DetailMask>("after");
    const Sms::DetailMask allSet{{0xFFFF, 0xFFFF}};
    QTest::newRow("from all bits") << allSet << true << QList<int>{} << Sms::DefaultDetailMask;
    QTest::newRow("from none") << Sms::DetailMask{{0, 0}} << true << QList<int>{}
                               << Sms::DefaultDetailMask;
    QTest::newRow("then a box") << allSet << true << QList<int>{3, 20}
                                << Sms::DetailMask{{0xA22F, 0x0009}};
    QTest::newRow("no default") << allSet << false << QList<int>{3}
                                << Sms::DetailMask{{0xFFF7, 0xFFFF}};
}

void TstSmsSelection::detailDefaultThenOk()
{
    QFETCH(Sms::DetailMask, before);
    QFETCH(bool, pressDefault);
    QFETCH(QList<int>, clicked);
    QFETCH(Sms::DetailMask, after);
    StartedEditors e;
    e.s.SmsDetailMask = before;
    SmsSetDialog dialog(e.s, SmsSetDialog::Kind::Detail);
    if (pressDefault)
        dialog.findChild<QPushButton *>(QStringLiteral("Command1(0)"))->click();
    for (int i : clicked)
        dialog.box(i)->click();
    // OK is clicked through the OKButton child, so the button's connection is exercised rather
    // than pressOk.
    dialog.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    QCOMPARE(e.s.SmsDetailMask, after);
}

// Both reject and the dialog's CancelButton leave the masks as they were. While the alarm dialog
// is open the page is disabled, and it is enabled again once the dialog closes.
void TstSmsSelection::cancelKeepsTheMasks()
{
    StartedEditors e;
    e.s.SmsDetailMask = Sms::DetailMask{{0x0001, 0}};
    AppContext context;
    context.editor = &e.s;
    EditConfigPage page(context);
    page.show();
    page.SSTab2()->setCurrentIndex(10);
    auto *setDetails = page.findChild<QPushButton *>(QStringLiteral("Command5(1)"));
    QVERIFY(onModalDialog(setDetails, [&](SmsSetDialog *dialog) {
        dialog->pressDefault();
        dialog->reject();
    }));
    QCOMPARE(e.s.SmsDetailMask, (Sms::DetailMask{{0x0001, 0}}));
    auto *setAlarms = page.findChild<QPushButton *>(QStringLiteral("Command5(0)"));
    bool disabledWhileOpen = false;
    QVERIFY(onModalDialog(setAlarms, [&](SmsSetDialog *dialog) {
        disabledWhileOpen = !page.isEnabled();
        for (int i = 0; i < 10; ++i)
            dialog->box(i)->click();
        dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
    }));
    QVERIFY(disabledWhileOpen);
    QVERIFY(page.isEnabled());
    QCOMPARE(e.s.SmsAlarmMask, Sms::DefaultAlarmMask);
    // The list claims only what will be sent: every event still.
    QCOMPARE(page.findChild<QListWidget *>(QStringLiteral("List1"))->count(), 41);
}

void TstSmsSelection::listFollowsTheAlarmMask()
{
    StartedEditors e;
    AppContext context;
    context.editor = &e.s;
    EditConfigPage page(context);
    page.show();
    auto *list = page.findChild<QListWidget *>(QStringLiteral("List1"));
    // A read or a load changed the mask while another page was shown.
    e.s.SmsAlarmMask = Sms::AlarmMask{{0x0003, 0, 0x0100}};
    page.SSTab2()->setCurrentIndex(10);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("High water temp warn"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("SMS Disable"));
    // OK in the dialog: the list shows the new selection at once.
    auto *setAlarms = page.findChild<QPushButton *>(QStringLiteral("Command5(0)"));
    QVERIFY(onModalDialog(setAlarms, [](SmsSetDialog *dialog) {
        // Box 1 removes event 1 and box 27 adds Mains Normal. The list again holds three items,
        // with Mains Normal between events 0 and 40.
        dialog->box(1)->click();
        dialog->box(27)->click();
        dialog->pressOk();
    }));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Mains Normal"));
    // The frames follow the "SMS Enabled" box.
    auto *frame = page.findChild<QWidget *>(QStringLiteral("SmsAlarmFrame"));
    // SmsAlarmFrame shows while the SMS Enabled protection box is checked, and unchecking that box
    // hides both frames.
    e.s.box(ProtectionBox::SmsEnabled)->setChecked(true);
    QVERIFY(frame->isVisible());
    e.s.box(ProtectionBox::SmsEnabled)->setChecked(false);
    QVERIFY(!frame->isVisible());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("SmsDetailFrame"))->isVisible());
}

// QTEST_MAIN creates a QApplication here, which the dialogs and the page need.
QTEST_MAIN(TstSmsSelection)
#include "tst_smsselection.moc"
