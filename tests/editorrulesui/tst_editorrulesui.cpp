/*
 * Drives a shown EditConfigPage, built on a fresh EditorState for each test, the way a user would,
 * and checks both the widgets and the state behind them. init wires the state into an AppContext,
 * builds the page, runs startUp and waits until the window is exposed; cleanup deletes the page
 * before the state it was built on. Each test picks a page of SSTab2 by index, finds widgets by
 * object name through widget<T>() and acts through clicks, value changes and mouse releases. In
 * the duplicate-input test a ModalAnswerer answers the warning box so the test does not block.
 */
#include "editors/editorrules.h"
#include "editors/editorstate.h"
#include "ui/editconfig/editconfigpage.h"

#include "modalanswerer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// The rules as the user meets them on the "Edit Config" pages.
class TstEditorRulesUi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void movedBarBlinksEightTimesAndEndsVisible();
    void timeSpinnerEditsTheSelectedField_data();
    void timeSpinnerEditsTheSelectedField();
    void duplicateInputWarnsAndRestores();
    void switchesShapeThePages();

private:
    // Looks the name up among all descendants of the page; a miss returns null after a warning, so
    // each test checks the pointer before using it.
    template <class T> T *widget(const QString &name) const
    {
        T *w = m_page->findChild<T *>(name);
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }

    EditorState *m_state = nullptr;
    AppContext m_context;
    EditConfigPage *m_page = nullptr;
};

void TstEditorRulesUi::init()
{
    m_state = new EditorState(false);
    m_context.editor = m_state;
    m_page = new EditConfigPage(m_context);
    m_state->startUp();
    m_page->resize(980, 640);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void TstEditorRulesUi::cleanup()
{
    delete m_page;
    delete m_state;
}

void TstEditorRulesUi::movedBarBlinksEightTimesAndEndsVisible()
{
    m_page->SSTab2()->setCurrentIndex(6); // " Mains "
    auto *trip = widget<QScrollBar>(QStringLiteral("Mains_VSet(0)"));
    auto *ret = widget<QScrollBar>(QStringLiteral("Mains_VSet(1)"));
    auto *retLabel = widget<QLabel>(QStringLiteral("Mains_VSet_label(1)"));
    QVERIFY(trip && ret && retLabel);
    const QRect labelPlace = retLabel->geometry();

    // The flick comes from the rules object that EditorRules::of returns for this state, and its
    // toggled and finished signals pace the check.
    Flick &flick = EditorRules::of(*m_state)->flick();
    QList<bool> phases;
    // Each toggle records whether the return bar is shown, and the label checks run inside every
    // toggle, so a layout shift at any phase fails the test.
    connect(&flick, &Flick::toggled, this, [&] {
        phases << ret->isVisible();
        // The row keeps its place while the bar is away.
        QCOMPARE(retLabel->geometry(), labelPlace);
        QVERIFY(retLabel->isVisible());
    });
    QSignalSpy done(&flick, &Flick::finished);

    // The user drags the under-volts trip above the return level.
    trip->setValue(230);
    // The requested 230 ends at 207, the return bar's factory value, so the trip is held at the
    // return level, and the state's bar holds the same number.
    QCOMPARE(trip->value(), 207);
    QCOMPARE(m_state->Mains_VSet[0]->value(), 207);
    QVERIFY(done.wait(5000));
    // Eight toggles that start with the bar hidden and alternate, so the last phase leaves it
    // visible.
    QCOMPARE(phases, (QList<bool>{false, true, false, true, false, true, false, true}));
    QVERIFY(ret->isVisible());
    QVERIFY(trip->isVisible());
}

// caret picks the field, below 3 the hours and from 3 the minutes; steps counts single clicks,
// negative for down, and an empty selected skips the selection check.
void TstEditorRulesUi::timeSpinnerEditsTheSelectedField_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selected");

    QTest::newRow("click on the hours, step up") << "RichTextBox1"
                                                 << "UpDown9"
                                                 << "14:28" << 1 << 2 << "16:28"
                                                 << "16";
    QTest::newRow("click after the colon takes the minutes") << "RichTextBox1"
                                                             << "UpDown9"
                                                             << "14:28" << 3 << -3 << "14:25"
                                                             << "25";
    QTest::newRow("hours stop at 23") << "RichTextBox1"
                                      << "UpDown9"
                                      << "22:00" << 0 << 3 << "23:00"
                                      << "23";
    QTest::newRow("minutes stop at 59") << "RichTextBox1"
                                        << "UpDown9"
                                        << "22:58" << 5 << 4 << "22:59"
                                        << "59";
    QTest::newRow("duration hours up to 99") << "RichTextBox2"
                                             << "UpDown10"
                                             << "97:30" << 2 << 5 << "99:30"
                                             << "99";
    // Caret 4 selects the minutes 02, and three clicks down from 00:02 end at 00:01 rather than
    // 00:00.
    QTest::newRow("duration never below 00:01") << "RichTextBox2"
                                                << "UpDown10"
                                                << "00:02" << 4 << -3 << "00:01"
                                                << "";
}

void TstEditorRulesUi::timeSpinnerEditsTheSelectedField()
{
    QFETCH(QString, box);
    QFETCH(QString, spinner);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    QFETCH(QString, selected);

    // The scheduler box is switched on before the page is chosen; the edit is then expected to be
    // visible.
    m_state->box(ProtectionBox::ExerciseScheduler)->setChecked(true);
    m_page->SSTab2()->setCurrentIndex(9); // " Scheduler "
    auto *edit = widget<QLineEdit>(box);
    auto *spin = widget<QSpinBox>(spinner);
    QVERIFY(edit && spin);
    QVERIFY(edit->isVisible());
    // Text goes into the state's box of the same name, and the page's edit is expected to carry
    // it.
    auto *model = m_state->controls()->find<TextBox>(box);
    model->setText(text);

    edit->setCursorPosition(caret);
    // The release lands in the middle of the edit, yet the selected field must follow the caret
    // placed just before: for 14:28 with caret 3 the selection is 28 and the spinner takes 28 too.
    QTest::mouseRelease(edit, Qt::LeftButton, {}, edit->rect().center());
    QCOMPARE(edit->selectedText(), text.mid(caret >= 3 ? 3 : 0, 2));
    QCOMPARE(spin->value(), text.mid(caret >= 3 ? 3 : 0, 2).toInt());
    // Steps go one at a time through stepBy, as separate clicks would.
    for (int i = 0; i < qAbs(steps); ++i)
        spin->stepBy(steps > 0 ? 1 : -1);
    QCOMPARE(model->text(), expected);
    QCOMPARE(edit->text(), expected);
    if (!selected.isEmpty())
        QCOMPARE(edit->selectedText(), selected);
}

void TstEditorRulesUi::duplicateInputWarnsAndRestores()
{
    m_page->SSTab2()->setCurrentIndex(2); // " Inputs "
    auto *input2 = widget<QComboBox>(QStringLiteral("Edit_DIn_Combo(1)"));
    QVERIFY(input2);
    const int before = input2->currentIndex();
    QString shown;
    // Every modal widget is offered to the lambda; anything that is not a message box is declined,
    // and a message box is recorded as title|text and accepted.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        shown = box->windowTitle() + '|' + box->text();
        box->accept();
        return true;
    });
    input2->setCurrentIndex(13); // "Remote start on load", held by input 1
    QCOMPARE(shown, QStringLiteral("Warning|Digital input 1 is alrealy configured！"));
    // The refused choice is undone on the widget and on the state's list alike, leaving input 2
    // where it was.
    QCOMPARE(input2->currentIndex(), before);
    QCOMPARE(m_state->Edit_DIn_Combo[1]->index(), before);
}

void TstEditorRulesUi::switchesShapeThePages()
{
    QTabWidget *tabs = m_page->SSTab2();
    tabs->setCurrentIndex(7); // " Generator "
    auto *ovReturn = widget<QScrollBar>(QStringLiteral("Gen_OVSet(0)"));
    QVERIFY(ovReturn && ovReturn->isVisible());
    // hide_Check(12) drives the box the state reports as GenOverVoltsPreAlarm; it starts checked,
    // so the first click clears it and hides the return bar and its label, and the second click
    // brings the bar back.
    auto *preAlarm = widget<QAbstractButton>(QStringLiteral("hide_Check(12)"));
    preAlarm->click();
    QVERIFY(!m_state->box(ProtectionBox::GenOverVoltsPreAlarm)->isChecked());
    QVERIFY(!ovReturn->isVisible());
    QVERIFY(!widget<QLabel>(QStringLiteral("Gen_OVSet_Label(1)"))->isVisible());
    preAlarm->click();
    QVERIFY(ovReturn->isVisible());

    // No generator sensing: the generator page goes, and with it the delayed over-current.
    tabs->setCurrentIndex(1); // " Misc "
    // hide_Check(0) starts checked; clearing it hides tab 7, unchecks DelayedOverCurrent and hides
    // the Generator edit, and the second click shows the tab again.
    widget<QAbstractButton>(QStringLiteral("hide_Check(0)"))->click();
    QVERIFY(!tabs->isTabVisible(7));
    QVERIFY(!m_state->box(ProtectionBox::DelayedOverCurrent)->isChecked());
    QVERIFY(!widget<QLineEdit>(QStringLiteral("Generator"))->isVisible());
    widget<QAbstractButton>(QStringLiteral("hide_Check(0)"))->click();
    QVERIFY(tabs->isTabVisible(7));

    // The VT ratio comes with its units and separator.
    const auto ratioParts = [this] {
        QList<QWidget *> parts{widget<QLabel>(QStringLiteral("VT_Colon_Label")),
                               widget<QLineEdit>(QStringLiteral("VT_Ratio_text(0)"))};
        for (QLabel *l : m_page->findChildren<QLabel *>()) {
            if (l->text() == QLatin1String("V AC Ph-N"))
                parts << l;
        }
        return parts;
    };
    // ratioParts is rebuilt on each call so the visibility checks read the current widgets: the
    // colon label, the primary edit and every label reading V AC Ph-N, four parts in all.
    QCOMPARE(ratioParts().size(), 4);
    for (QWidget *w : ratioParts())
        QVERIFY(!w->isVisible());
    // hide_Check(2) starts unchecked, which is why all four parts stay hidden until this click.
    widget<QAbstractButton>(QStringLiteral("hide_Check(2)"))->click();
    for (QWidget *w : ratioParts())
        QVERIFY(w->isVisible());
}

// QTEST_MAIN creates the QApplication that the shown page needs.
QTEST_MAIN(TstEditorRulesUi)
#include "tst_editorrulesui.moc"
