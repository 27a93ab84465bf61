/*
 * Builds a full editor state and the Edit Config page on it before each test, then checks the page
 * in both directions: widgets found by object name must show the model's values, and actions on
 * the widgets must change the model. The members m_state, m_context and m_page are created in init
 * and deleted in cleanup, so each test starts from the start-up values. A translation file named
 * by VRN_SCREENSHOT_QM turns init into a Chinese run. In that run every test that compares English
 * text skips, and only the screenshot walk does real work.
 */
#include "editors/editorstate.h"
#include "ui/editconfig/editconfigpage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

// The "Edit Config" tab on editors that hold the factory defaults. With VRN_SCREENSHOT_DIR set,
// every page is also saved as a picture there.
class TstEditConfigPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyPageBuiltWithItsCaptions();
    void widgetsShowTheModel();
    void userChangesReachTheModel();
    void framesFollowTheSenders();
    void textLimits();
    void timeSpinnersStepTheSelectedField();
    void screenshots();

private:
    // Returns null when no descendant of type T carries the name. The tests dereference the result
    // at once, so each name they use must exist on the page with that widget type.
    template <class T> T *widget(const QString &name) const { return m_page->findChild<T *>(name); }

    EditorState *m_state = nullptr;
    // Lives as long as the test object; init points its editor at the new state each time, before
    // the page is built from it.
    AppContext m_context;
    EditConfigPage *m_page = nullptr;
};

void TstEditConfigPages::init()
{
    // Screenshots of the Chinese pages: a compiled translation given from outside.
    static QTranslator translator;
    const QString qm = qEnvironmentVariable("VRN_SCREENSHOT_QM");
    // The file is loaded only when a path is given; an unset variable or a failed load leaves the
    // English run.
    const bool chinese = !qm.isEmpty() && translator.load(qm);
    if (chinese)
        QCoreApplication::installTranslator(&translator);
    // The flag passed here is what chinese() gives back, and each test reads it to decide whether
    // to skip.
    m_state = new EditorState(chinese);
    m_context.editor = m_state;
    m_page = new EditConfigPage(m_context);
    m_state->startUp();
    // A fixed size gives every screenshot the same dimensions from run to run.
    m_page->resize(980, 640);
    m_page->show();
}

void TstEditConfigPages::cleanup()
{
    // The page goes first, so it never outlives the state it was built on.
    delete m_page;
    delete m_state;
}

void TstEditConfigPages::everyPageBuiltWithItsCaptions()
{
    if (m_state->chinese())
        QSKIP("English captions");
    QTabWidget *tabs = m_page->SSTab2();
    // Twelve top-level captions in page order. The count is compared first, so the loop below
    // never indexes past the end of the list.
    const QStringList captions = {"Module", "Misc",      "Inputs", "Outputs",   "LED", "Timers",
                                  "Mains",  "Generator", "Engine", "Scheduler", "SMS", "Start"};
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->tabText(i), captions[i]);
    // QVERIFY2 prints the name of the nested tab widget that is missing.
    for (const char *inner : {"SSTab3", "SSTab4", "SSTab6", "SSTab7", "SSTab8"})
        QVERIFY2(widget<QTabWidget>(QLatin1String(inner)), inner);
    QCOMPARE(widget<QTabWidget>(QStringLiteral("SSTab4"))->count(), 5);
    QCOMPARE(widget<QTabWidget>(QStringLiteral("SSTab3"))->count(), 4);
    // Every editing control of the state has its widget.
    int missing = 0;
    // Every control of the model must have a widget of the same object name. Missing ones are
    // logged and counted rather than failing at the first, so a single run lists them all.
    for (Control *c : m_state->controls()->all()) {
        // Matches by prefix, so every control whose name begins this way is exempt.
        const bool addressControl = c->name().startsWith(QLatin1String("Soft_Addr_HScroll"));
        // Shown on "Config Manager" and on the module password page of "Setup".
        const bool elsewhere = c->name() == QLatin1String("Module_Label") ||
                               c->name() == QLatin1String("FileLoad_Label") ||
                               c->name() == QLatin1String("Modulelanguage_Combo");
        if (!addressControl && !elsewhere && !m_page->findChild<QWidget *>(c->name())) {
            qWarning("no widget for %s", qPrintable(c->name()));
            ++missing;
        }
    }
    QCOMPARE(missing, 0);
}

void TstEditConfigPages::widgetsShowTheModel()
{
    if (m_state->chinese())
        QSKIP("English run only");
    // Start-up defaults: the scroll bar holds 253, and its label shows the same number with the
    // unit "V Ph-N" appended.
    QCOMPARE(widget<QScrollBar>(QStringLiteral("Gen_OVSet(0)"))->value(), 253);
    QCOMPARE(widget<QLabel>(QStringLiteral("Gen_OVSet_Label(0)"))->text(),
             QStringLiteral("253V Ph-N"));
    // The combo lists 88 entries, and the default selects entry 66.
    QCOMPARE(widget<QComboBox>(QStringLiteral("Edit_Out_Combo(0)"))->count(), 88);
    QCOMPARE(widget<QComboBox>(QStringLiteral("Edit_Out_Combo(0)"))->currentIndex(), 66);
    QCOMPARE(widget<QLineEdit>(QStringLiteral("Magnetic_pickup"))->text(), QStringLiteral("118"));
    QCOMPARE(widget<QLabel>(QStringLiteral("Load_Timers(4)"))->text(), QStringLiteral("5.0s"));
    // A change made by code shows at once.
    m_state->Mains_FSet[0]->setValue(470);
    QCOMPARE(widget<QScrollBar>(QStringLiteral("Mains_FSet(0)"))->value(), 470);
    QCOMPARE(widget<QLabel>(QStringLiteral("Mains_FSet_label(0)"))->text(),
             QStringLiteral("47.0Hz"));
    // One control depends on another. Index 1 of the AC system combo changes the maximum of a
    // different scroll bar to 624.
    m_state->Edit_Misc_ACsys_Combo[0]->setIndex(1);
    QCOMPARE(widget<QScrollBar>(QStringLiteral("Mains_VSet(3)"))->maximum(), 624);
}

void TstEditConfigPages::userChangesReachTheModel()
{
    if (m_state->chinese())
        QSKIP("English run only");
    auto *bar = widget<QScrollBar>(QStringLiteral("SpeedSet(5)"));
    // A single step up from the default must give 1711 in the model, and the same number with
    // "RPM" on the label.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(m_state->SpeedSet[5]->value(), 1711);
    QCOMPARE(widget<QLabel>(QStringLiteral("SpeedSet_label(5)"))->text(),
             QStringLiteral("1711RPM"));
    auto *combo = widget<QComboBox>(QStringLiteral("Edit_LCD_Combo(2)"));
    // A choice made on the widget is written to the model's combo at the same index.
    combo->setCurrentIndex(40);
    QCOMPARE(m_state->Edit_LCD_Combo[2]->index(), 40);
    auto *check = widget<QAbstractButton>(QStringLiteral("hide_Check(4)"));
    // The click lands 5 pixels from the left, on the indicator side, at mid height. The check box
    // named hide_Check(4) drives ProtectionBox::FastLoading.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    QVERIFY(m_state->box(ProtectionBox::FastLoading)->isChecked());
    // Option buttons exclude each other through the model.
    auto *monthly = widget<QAbstractButton>(QStringLiteral("Option1(1)"));
    // Choosing Option1(1) clears Option1(0) both in the model and on its button.
    monthly->click();
    QVERIFY(m_state->Option1[1]->isChecked());
    QVERIFY(!m_state->Option1[0]->isChecked());
    QVERIFY(!widget<QAbstractButton>(QStringLiteral("Option1(0)"))->isChecked());
    monthly->click(); // a chosen option stays chosen
    QVERIFY(m_state->Option1[1]->isChecked());
    // Typed numbers are checked when the box is left.
    auto *start = widget<QLineEdit>(QStringLiteral("StartNum_Text"));
    start->setFocus();
    start->selectAll();
    // Each keystroke reaches the model at once, before editing finishes, so the model already
    // holds "12".
    QTest::keyClicks(start, QStringLiteral("12"));
    QCOMPARE(m_state->StartNum_Text->text(), QStringLiteral("12"));
    // Leaving the box is simulated by emitting editingFinished. 12 is then brought down to 9, and
    // both the text and the UpDown2 spinner hold 9.
    emit start->editingFinished();
    QCOMPARE(start->text(), QStringLiteral("9"));
    QCOMPARE(m_state->UpDown2->value(), 9);
    // A typed fraction stays; a click on the arrows writes the spinner's number.
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("4.5"));
    emit start->editingFinished();
    QCOMPARE(start->text(), QStringLiteral("4.5"));
    // A fraction typed by hand is kept. A step on the spinner then writes the spinner's whole
    // number, replacing "4.5" with "4" in the box and in the model.
    widget<QSpinBox>(QStringLiteral("UpDown2"))->stepBy(-1);
    QCOMPARE(start->text(), QStringLiteral("4"));
    QCOMPARE(m_state->StartNum_Text->text(), QStringLiteral("4"));
}

void TstEditConfigPages::framesFollowTheSenders()
{
    if (m_state->chinese())
        QSKIP("English run only");
    // Page 2 is "Inputs". isHidden reads each frame's own hidden flag, independent of whether its
    // tab is on screen.
    m_page->SSTab2()->setCurrentIndex(2);
    auto *pump = widget<QGroupBox>(QStringLiteral("Frame2(14)"));
    QVERIFY(!pump->isHidden());
    // Index 1 of the fuel input combo hides both frame 14 and frame 15.
    m_state->Edit_FuelIn_Combo->setIndex(1);
    QVERIFY(pump->isHidden());
    QVERIFY(widget<QGroupBox>(QStringLiteral("Frame2(15)"))->isHidden());
    // The second oil input is unused by default.
    QVERIFY(widget<QGroupBox>(QStringLiteral("Frame2(116)"))->isHidden());
    // A change made on the widget shows frame 116 just as a change in the model would.
    widget<QComboBox>(QStringLiteral("Edit_OilIn_Combo(1)"))->setCurrentIndex(4);
    QVERIFY(!widget<QGroupBox>(QStringLiteral("Frame2(116)"))->isHidden());
    // An oil-pressure switch on input 1 stands in for the pressure levels, and says so.
    auto *oilSwitch = widget<QLabel>(QStringLiteral("Picture1"));
    QVERIFY(oilSwitch->isHidden());
    // Index 1 on the first oil input shows the Picture1 label and hides frame 8.
    m_state->Edit_OilIn_Combo[0]->setIndex(1);
    QVERIFY(!oilSwitch->isHidden());
    QVERIFY(widget<QGroupBox>(QStringLiteral("Frame2(8)"))->isHidden());
    QCOMPARE(oilSwitch->text(), QStringLiteral("Oil pressure switch"));
}

void TstEditConfigPages::textLimits()
{
    if (m_state->chinese())
        QSKIP("English run only");
    // The length limits differ per box: 38 characters for Text1(5), 16 for Text1(0).
    QCOMPARE(widget<QLineEdit>(QStringLiteral("Text1(5)"))->maxLength(), 38);
    auto *phone = widget<QLineEdit>(QStringLiteral("Text1(0)"));
    QCOMPARE(phone->maxLength(), 16);
    phone->setFocus();
    // Letters are dropped as they are typed and the digits reach the model: "12ab34" is stored as
    // "1234".
    QTest::keyClicks(phone, QStringLiteral("12ab34"));
    QCOMPARE(m_state->Text1[0]->text(), QStringLiteral("1234"));
}

void TstEditConfigPages::timeSpinnersStepTheSelectedField()
{
    if (m_state->chinese())
        QSKIP("English run only");
    auto *start = widget<QLineEdit>(QStringLiteral("RichTextBox1"));
    auto *startSpin = widget<QSpinBox>(QStringLiteral("UpDown9"));
    // The text is set through the model, and the box shows it.
    m_state->RichTextBox1->setText(QStringLiteral("23:59"));
    // A click behind the colon takes the minutes.
    start->setCursorPosition(4);
    // The release point, near the right edge behind the colon, decides the field. The minutes "59"
    // become selected, and the spinner takes that field's value.
    QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(start->width() - 4, start->height() / 2));
    QCOMPARE(start->selectedText(), QStringLiteral("59"));
    QCOMPARE(startSpin->value(), 59);
    // Stepping the minutes up from 59 changes nothing: no wrap to 00 and no carry into the hours.
    startSpin->stepBy(1);
    QCOMPARE(m_state->RichTextBox1->text(), QStringLiteral("23:59"));
    start->setSelection(0, 2);
    // The hours are selected. At 23 a step up is refused, and a step down gives 22:59.
    startSpin->setValue(23);
    startSpin->stepBy(1);
    QCOMPARE(m_state->RichTextBox1->text(), QStringLiteral("23:59"));
    startSpin->stepBy(-1);
    QCOMPARE(m_state->RichTextBox1->text(), QStringLiteral("22:59"));

    auto *run = widget<QLineEdit>(QStringLiteral("RichTextBox2"));
    auto *runSpin = widget<QSpinBox>(QStringLiteral("UpDown10"));
    // The run time starts at 00:01. With the minutes selected, stepping down from 1 while the
    // hours are 00 leaves the text at 00:01.
    QCOMPARE(m_state->RichTextBox2->text(), QStringLiteral("00:01"));
    run->setSelection(3, 2);
    runSpin->setValue(1);
    runSpin->stepBy(-1);
    QCOMPARE(m_state->RichTextBox2->text(), QStringLiteral("00:01"));
}

void TstEditConfigPages::screenshots()
{
    // Without a target folder the test does nothing but skip.
    const QString dir = qEnvironmentVariable("VRN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VRN_SCREENSHOT_DIR not set");
    QTabWidget *tabs = m_page->SSTab2();
    int saved = 0;
    const auto shoot = [&](const QString &name) {
        // Pending events are handled first, so the page is painted with the tab just selected
        // before it is grabbed. A failed save fails the test.
        QCoreApplication::processEvents();
        QVERIFY(m_page->grab().save(QStringLiteral("%1/%2.png").arg(dir, name)));
        ++saved;
    };
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // The file name is the two-digit tab index followed by the caption, for example tab 3
        // gives "03-Outputs".
        const QString page =
            QStringLiteral("%1-%2").arg(i, 2, 10, QLatin1Char('0')).arg(tabs->tabText(i));
        // The first tab widget found inside a page is taken as that page's sub-tabs. Pages without
        // one are saved once.
        QList<QTabWidget *> inner = tabs->widget(i)->findChildren<QTabWidget *>();
        if (inner.isEmpty()) {
            shoot(page);
            continue;
        }
        QTabWidget *sub = inner.first();
        for (int j = 0; j < sub->count(); ++j) {
            sub->setCurrentIndex(j);
            // A sub-page that is itself a tab widget is walked one level deeper, giving names such
            // as "05-Timers-1-2".
            auto *nested = qobject_cast<QTabWidget *>(sub->widget(j));
            if (!nested) {
                shoot(QStringLiteral("%1-%2").arg(page).arg(j));
                continue;
            }
            for (int k = 0; k < nested->count(); ++k) {
                nested->setCurrentIndex(k);
                shoot(QStringLiteral("%1-%2-%3").arg(page).arg(j).arg(k));
            }
        }
    }
    // At least one picture is expected for each of the twelve top-level pages.
    QVERIFY(saved >= 12);
}

QTEST_MAIN(TstEditConfigPages)
#include "tst_editconfigpages.moc"
