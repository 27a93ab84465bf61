/*
 * Checks that the access level in the login Session decides which tabs, editor pages and controls
 * of the main window can be seen or reached. init opens a ModuleSimulator on a pseudo terminal,
 * openMainWindow builds FrmMain for a level, adds the simulator's port and runs the start-up with
 * its message box dismissed, and cleanup deletes the window before the simulator. The helpers in
 * the anonymous namespace list visible tabs, hold the rule for which "Edit Config" pages a level
 * may show, and send wheel events. Data-driven tests cover the real window per level, the Chinese
 * UI, CommandRegistry on a hand-built widget tree, FormsChinese, and every route that can bring an
 * editor page forward.
 */
#include "app/frmmain.h"
#include "ui/widgets/formschinese.h"

#include "access/accesslevel.h"
#include "editors/editorstate.h"
#include "sim/modulesimulator.h"
#include "ui/compare/comparedialog.h"
#include "ui/compare/comparisontable.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/login/uitranslation.h"
#include "ui/widgets/commandregistry.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Keeps tab order, so a comparison with allTabs or withoutRecalibrate checks the order of the tabs
// as well as which ones are there.
QStringList visibleTabs(const QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i))
            out << tabs->tabText(i);
    }
    return out;
}

// Texts of SSTab1 in index order; withoutRecalibrate is the same list without index 4, as levels 1
// and 2 see it.
const QStringList allTabs{"Config Manager", "Edit Config",  "Remote instrumentation",
                          "Setup",          "Re-calibrate", "About"};
// What "Edit Config" may show: an Operator sets the timers only, and the generator page is
// there only with generator sensing.
bool editorPageAllowed(int level, bool sensing, const QString &page)
{
    // Example: Operator with "Generator" gives false here; Technician with sensing off and
    // "Generator" gives false on the next line, and with sensing on it gives true.
    if (level == Session::Operator && page != QLatin1String("Timers"))
        return false;
    return sensing || page != QLatin1String("Generator");
}

// A page of SSTab2 the user can see or reach although it is not allowed, or "".
QString hiddenPageShown(const QTabWidget *pages, int level, bool sensing)
{
    // A forbidden page counts as reached if its tab is visible, it is the current index, or its
    // page widget is visible; the first such page in index order is returned.
    for (int i = 0; i < pages->count(); ++i) {
        const QString page = pages->tabText(i);
        if (!editorPageAllowed(level, sensing, page) &&
            (pages->isTabVisible(i) || pages->currentIndex() == i || pages->widget(i)->isVisible()))
            return page;
    }
    return {};
}

void wheelOn(QWidget *w, int delta)
{
    // The event lands at the widget's centre, given both in local and global coordinates;
    // angleDelta (0, delta) is a vertical step, and 120 is one wheel notch in Qt's units.
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent is synchronous, so any tab change has happened before the caller checks.
    QApplication::sendEvent(w, &event);
}

const QStringList withoutRecalibrate{"Config Manager", "Edit Config", "Remote instrumentation",
                                     "Setup", "About"};

} // namespace

class TstAccessGating : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mainWindowPerLevel_data();
    void mainWindowPerLevel();
    void chineseMainWindow();
    void registeredWidgetsPerLevel_data();
    void registeredWidgetsPerLevel();
    void formsChineseSettings();
    void noRouteShowsAHiddenEditorPage_data();
    void noRouteShowsAHiddenEditorPage();

private:
    FrmMain *openMainWindow(int level, bool chinese = false);

    // Created by init for every test and deleted by cleanup.
    ModuleSimulator *m_sim = nullptr;
    // Set only by openMainWindow; cleanup resets it so a test that never opens a window deletes
    // nothing.
    FrmMain *m_window = nullptr;
};

void TstAccessGating::init()
{
    m_sim = new ModuleSimulator;
    // The window is given this port later, so the test stops here if no pseudo terminal can be
    // opened.
    QVERIFY(m_sim->openPseudoTerminal());
}

void TstAccessGating::cleanup()
{
    // The window goes first, before the simulator whose port name it was given.
    delete m_window;
    m_window = nullptr;
    delete m_sim;
}

FrmMain *TstAccessGating::openMainWindow(int level, bool chinese)
{
    // Only AccessLevel and, for Chinese, UiLanguage differ from a default Session.
    Session session;
    session.AccessLevel = level;
    if (chinese)
        session.UiLanguage = QStringLiteral("Chinese");
    m_window = new FrmMain(session);
    // Added before startUp, so the simulator's port is already known when the start-up runs.
    m_window->addExtraPort(m_sim->portName());
    m_window->show();
    // The start-up reads the configuration and reports how it went; the gating does not
    // depend on that answer.
    ModalAnswerer dismiss([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        QAbstractButton *cancel = box->button(QMessageBox::Cancel);
        (cancel ? cancel : box->buttons().constFirst())->click();
        return true;
    });
    m_window->startUp();
    return m_window;
}

void TstAccessGating::mainWindowPerLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("changePassword");
    QTest::addColumn<QString>("accessCaption");

    // Levels 1 to 4 are Operator to Superuser; only Engineer and up see Re-calibrate and the
    // password frame.
    QTest::newRow("Operator") << 1 << withoutRecalibrate << false << "Operator";
    QTest::newRow("Technician") << 2 << withoutRecalibrate << false << "Technician";
    QTest::newRow("Engineer") << 3 << allTabs << true << "Engineer";
    QTest::newRow("Superuser") << 4 << allTabs << true << "Superuser";
}

// The gated widgets of the real window; "Clearance log" is checked once its page has it, and
// registeredWidgetsPerLevel covers it meanwhile.
void TstAccessGating::mainWindowPerLevel()
{
    QFETCH(int, level);
    QFETCH(QStringList, tabs);
    QFETCH(bool, changePassword);
    QFETCH(QString, accessCaption);

    FrmMain *w = openMainWindow(level);
    // QCOMPARE on the lists also checks that the visible tabs keep their order.
    QCOMPARE(visibleTabs(w->SSTab1()), tabs);
    // The keys on the tabs step over a hidden tab as the mouse cannot reach it.
    w->SSTab1()->setCurrentIndex(FrmMain::SetupTab);
    // Starting from Setup, one Ctrl+Tab per tab goes round the whole bar; every stop must be a
    // visible tab, so for levels 1 and 2 the keys must skip the hidden Re-calibrate tab.
    for (int n = 0; n < w->SSTab1()->count(); ++n) {
        QTest::keyClick(w->SSTab1(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(w->SSTab1()->isTabVisible(w->SSTab1()->currentIndex()));
    }

    auto *frame = w->findChild<QGroupBox *>(QStringLiteral("ChangePassword_Frame"));
    QVERIFY(frame);
    QCOMPARE(frame->isHidden(), !changePassword);

    auto *recalibrate = w->findChild<QTabWidget *>(QStringLiteral("SSTab11"));
    QVERIFY(recalibrate);
    // Hidden and also never landed on by Ctrl+Tab across as many steps as the widget has tabs.
    QVERIFY(!recalibrate->isTabVisible(2)); // "Transducers", for every level
    for (int n = 0; n < recalibrate->count(); ++n) {
        QTest::keyClick(recalibrate, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(recalibrate->currentIndex() != 2);
    }

    auto *editor = w->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
    QVERIFY(editor);
    const QStringList pages = visibleTabs(editor);
    // An Operator keeps only "Timers"; every other level gets 12 visible pages as the start-up
    // leaves them.
    if (level == 1)
        QCOMPARE(pages, QStringList{QStringLiteral("Timers")});
    else
        QCOMPARE(pages.size(), 12);
    auto *label = w->findChild<QLabel *>(QStringLiteral("Access_Label"));
    QVERIFY(label);
    QCOMPARE(label->text(), accessCaption);
    // Checked only when the button exists; it is then hidden for levels below 3, Engineer.
    if (auto *clear = w->findChild<QPushButton *>(QStringLiteral("ClearLog_Command")))
        QCOMPARE(clear->isHidden(), level < 3);
}

void TstAccessGating::chineseMainWindow()
{
    UiTranslation translation;
    // A positive result is required before the window is built, so FrmMain's captions come out in
    // Chinese.
    QVERIFY(translation.installChinese() > 0);
    FrmMain *w = openMainWindow(1, true);
    QCOMPARE(w->windowTitle(), QStringLiteral("VRN4750A"));
    QStringList tabs;
    for (int i = 0; i < w->SSTab1()->count(); ++i)
        tabs << w->SSTab1()->tabText(i).trimmed();
    QCOMPARE(tabs, (QStringList{"配置管理", "编辑配置", "远程监控", "安装", "校准", "关于"}));
    QVERIFY(w->SSTab1()->tabText(0).startsWith(QStringLiteral("    ")));
    // The Operator in Chinese still sees five of the six tabs.
    QCOMPARE(visibleTabs(w->SSTab1()).size(), 5);
    auto *label = w->findChild<QLabel *>(QStringLiteral("Access_Label"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("操作员"));
    auto *description = w->findChild<QLineEdit *>(QStringLiteral("Text1(5)"));
    QVERIFY(description);
    description->clear();
    // Twenty characters typed, nineteen kept: the description field stops at 19.
    QTest::keyClicks(description, QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(description->text().size(), 19); // no twentieth character
    // The explanations of the generator's under-voltage and under-frequency pages: two small
    // Chinese lines each.
    for (const char *name : {"Label2(51)", "Label2(58)"}) {
        auto *explanation = w->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(explanation, name);
        QCOMPARE(explanation->font().pointSize(), 8);
        // One '\n' means exactly two lines of text.
        QCOMPARE(explanation->text().count(QLatin1Char('\n')), 1);
        QVERIFY2(explanation->text().contains(QStringLiteral("停机")),
                 qPrintable(explanation->text()));
    }
}

void TstAccessGating::registeredWidgetsPerLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("editorPages"); // visible pages of SSTab2
    QTest::addColumn<bool>("recalibrate");
    QTest::addColumn<bool>("changePassword");
    QTest::addColumn<bool>("clearLog");
    QTest::addColumn<QString>("accessCaption");

    // Levels 0 and 7 leave every widget as it was before: all pages and tabs shown, the frame
    // shown, the clear button still hidden and the caption still "design".
    QTest::newRow("none") << 0 << 12 << true << true << false << "design";
    QTest::newRow("Operator") << 1 << 1 << false << false << false << "Operator";
    QTest::newRow("Technician") << 2 << 12 << false << false << false << "Technician";
    QTest::newRow("Engineer") << 3 << 12 << true << true << true << "Engineer";
    QTest::newRow("Superuser") << 4 << 12 << true << true << true << "Superuser";
    QTest::newRow("out of range") << 7 << 12 << true << true << false << "design";
}

// The gated widgets registered as their pages register them, on a small stand-in window.
void TstAccessGating::registeredWidgetsPerLevel()
{
    QFETCH(int, level);
    QFETCH(int, editorPages);
    QFETCH(bool, recalibrate);
    QFETCH(bool, changePassword);
    QFETCH(bool, clearLog);
    QFETCH(QString, accessCaption);

    // A widget tree shaped like the main window: six SSTab1 pages, SSTab2 on page 1 with "Timers"
    // at index 5, the frame on page 3, the clear button on page 2 and the caption on page 0.
    QWidget root;
    auto *sstab1 = new QTabWidget(&root);
    sstab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 6; ++i)
        sstab1->addTab(new QWidget, QString::number(i));
    auto *sstab2 = new QTabWidget(sstab1->widget(1));
    sstab2->setObjectName(QStringLiteral("SSTab2"));
    for (int i = 0; i < 12; ++i)
        sstab2->addTab(new QWidget, i == 5 ? QStringLiteral("Timers") : QString::number(i));
    auto *frame = new QGroupBox(sstab1->widget(3));
    frame->setObjectName(QStringLiteral("ChangePassword_Frame"));
    auto *clear = new QPushButton(sstab1->widget(2));
    clear->setObjectName(QStringLiteral("ClearLog_Command"));
    // Hidden before the registry runs, so the rows for levels 0 and 7 can show that it stays
    // hidden.
    clear->hide();
    auto *label = new QLabel(QStringLiteral("design"), sstab1->widget(0));
    label->setObjectName(QStringLiteral("Access_Label"));
    // Shown before applying, so isHidden and isTabVisible reflect what applyAccessLevel did rather
    // than an unshown window.
    root.show();

    CommandRegistry registry;
    // The rows expect the registry to hide SSTab1's tab 4 when this page widget is gated, giving
    // five visible tabs below Engineer.
    registry.addMinimumLevel(sstab1->widget(4), Session::Engineer);
    // Every SSTab2 page but Timers needs Technician, so an Operator is left with one page.
    for (int i = 0; i < sstab2->count(); ++i) {
        if (i != 5)
            registry.addMinimumLevel(sstab2->widget(i), Session::Technician);
    }
    registry.addMinimumLevel(frame, Session::Engineer);
    registry.addMinimumLevel(clear, Session::Engineer);
    registry.addLevelCaption(label);
    // Applied once, after every widget has been registered.
    registry.applyAccessLevel(level);

    QCOMPARE(visibleTabs(sstab2).size(), editorPages);
    if (editorPages == 1)
        QCOMPARE(visibleTabs(sstab2).constFirst(), QStringLiteral("Timers"));
    QCOMPARE(sstab1->isTabVisible(4), recalibrate);
    QCOMPARE(visibleTabs(sstab1).size(), recalibrate ? 6 : 5);
    QCOMPARE(frame->isHidden(), !changePassword);
    QCOMPARE(clear->isHidden(), !clearLog);
    QCOMPARE(label->text(), accessCaption);
}

void TstAccessGating::formsChineseSettings()
{
    QWidget root;
    auto *explanation = new QLabel(&root);
    explanation->setObjectName(QStringLiteral("Label2(58)"));
    auto *other = new QLabel(&root);
    other->setObjectName(QStringLiteral("Label2(57)"));
    const int otherSize = other->font().pointSize();
    // Must differ from 8, or the unchanged size of Label2(57) would prove nothing.
    QVERIFY(otherSize != 8);

    // FormsChinese must set 8 points on Label2(58) only, leaving its sibling untouched.
    FormsChinese(root);
    QCOMPARE(explanation->font().pointSize(), 8);
    QCOMPARE(other->font().pointSize(), otherSize);
}

void TstAccessGating::noRouteShowsAHiddenEditorPage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("sensing");
    // Every level from Operator to Superuser, each with sensing on and off: eight rows.
    for (int level = Session::Operator; level <= Session::Superuser; ++level) {
        for (bool sensing : {true, false}) {
            QTest::addRow("%s, generator sensing %s", qPrintable(AccessLevels::name(level)),
                          sensing ? "on" : "off")
                << level << sensing;
        }
    }
}

// Every way a page of "Edit Config" comes forward: the start-up, the sensing setting coming
// and going, the keyboard and the wheel on the tabs, code that picks a page, and a
// double-click in the Compare window.
void TstAccessGating::noRouteShowsAHiddenEditorPage()
{
    QFETCH(int, level);
    QFETCH(bool, sensing);
    // Index 5 must be "Timers", the one page every level may show, so each route below starts
    // there.
    FrmMain *w = openMainWindow(level);
    auto *pages = w->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
    QVERIFY(pages);
    const int timers = 5;
    QCOMPARE(pages->tabText(timers), QStringLiteral("Timers"));
    w->SSTab1()->setCurrentIndex(FrmMain::EditConfigTab);
    // The row's sensing is not applied yet, so only the level part of the rule is checked after
    // start-up.
    QString shown = hiddenPageShown(pages, level, true);
    QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("after start-up: ") + shown));

    CheckBox *generatorSensing = w->context().editor->box(ProtectionBox::GeneratorFitted);
    // The opposite value first, then the row's, so both a switch on and a switch off are tried and
    // the final state is the row's; each step is checked with the sensing just set.
    for (bool on : {!sensing, sensing}) {
        generatorSensing->setChecked(on);
        shown = hiddenPageShown(pages, level, on);
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("after sensing: ") + shown));
    }

    // Pages allowed with the row's final sensing, used for both the keyboard and the Compare
    // checks.
    QStringList allowed;
    for (int i = 0; i < pages->count(); ++i) {
        if (editorPageAllowed(level, sensing, pages->tabText(i)))
            allowed << pages->tabText(i);
    }
    // Ctrl combinations go to the tab widget, plain arrows, Home and End to its tab bar.
    const struct
    {
        const char *name;
        QWidget *target;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Ctrl+Tab", pages, Qt::Key_Tab, Qt::ControlModifier},
        {"Ctrl+Shift+Tab", pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+PgDown", pages, Qt::Key_PageDown, Qt::ControlModifier},
        {"Ctrl+PgUp", pages, Qt::Key_PageUp, Qt::ControlModifier},
        {"Right", pages->tabBar(), Qt::Key_Right, Qt::NoModifier},
        {"Left", pages->tabBar(), Qt::Key_Left, Qt::NoModifier},
        {"End", pages->tabBar(), Qt::Key_End, Qt::NoModifier},
        {"Home", pages->tabBar(), Qt::Key_Home, Qt::NoModifier},
    };
    for (const auto &k : keys) {
        pages->setCurrentIndex(timers);
        QStringList reached{pages->tabText(timers)};
        // One key press per page, enough to go round all pages once.
        for (int n = 0; n < pages->count(); ++n) {
            QTest::keyClick(k.target, Qt::Key(k.key), k.modifiers);
            shown = hiddenPageShown(pages, level, sensing);
            QVERIFY2(shown.isEmpty(),
                     qPrintable(QLatin1String(k.name) + QStringLiteral(": ") + shown));
            if (!reached.contains(pages->tabText(pages->currentIndex())))
                reached << pages->tabText(pages->currentIndex());
        }
        // Stepping through the tabs still reaches every page the level shows.
        if (k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab) {
            reached.sort();
            QStringList expected = allowed;
            expected.sort();
            QCOMPARE(reached, expected);
        }
    }
    // One notch down and one notch up, each repeated once per page from Timers.
    for (int delta : {-120, 120}) {
        pages->setCurrentIndex(timers);
        for (int n = 0; n < pages->count(); ++n) {
            wheelOn(pages->tabBar(), delta);
            shown = hiddenPageShown(pages, level, sensing);
            QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("wheel: ") + shown));
        }
    }
    for (int i = 0; i < pages->count(); ++i) {
        // Back to Timers first, so each setCurrentIndex(i) is a real change from an allowed page.
        pages->setCurrentIndex(timers);
        pages->setCurrentIndex(i);
        shown = hiddenPageShown(pages, level, sensing);
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("setCurrentIndex: ") + shown));
    }

    // A double-click on a setting of each page: a page the rule hides stays hidden, and the
    // Compare window's own line says why.
    auto *manager = w->findChild<ConfigManagerPage *>();
    QVERIFY(manager);
    manager->openCompare();
    CompareDialog *dialog = manager->compareDialog();
    // Both sides read the editors, and with "only differences" unchecked every setting gets a row,
    // equal or not.
    dialog->setSource(0, CompareDialog::Editors);
    dialog->setSource(1, CompareDialog::Editors);
    dialog->findChild<QCheckBox *>(QStringLiteral("OnlyDifferences_Check"))->setChecked(false);
    QVERIFY(dialog->compare());
    auto *line = dialog->findChild<QStatusBar *>(QStringLiteral("CompareStatus_Bar"));
    ComparisonTable *table = dialog->table();
    for (int i = 0; i < pages->count(); ++i) {
        const QString page = pages->tabText(i);
        int row = 0;
        // Column 1 holds the page name; the first row of each page is taken, and a page with no
        // row fails with its name.
        while (row < table->rowCount() && table->item(row, 1)->text() != page)
            ++row;
        QVERIFY2(row < table->rowCount(), qPrintable(page));
        // Config Manager and Timers are made current again, so a jump caused by the double-click
        // can be seen.
        w->SSTab1()->setCurrentIndex(FrmMain::ConfigManagerTab);
        pages->setCurrentIndex(timers);
        // The signal is emitted directly on column 2, as a double-click on that cell would.
        emit table->cellDoubleClicked(row, 2);
        shown = hiddenPageShown(pages, level, sensing);
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("Compare: ") + shown));
        // An allowed page must bring Edit Config forward at that page; a forbidden one leaves
        // Config Manager current, names the page on the status bar and opens no modal box.
        if (allowed.contains(page)) {
            QCOMPARE(w->SSTab1()->currentIndex(), int(FrmMain::EditConfigTab));
            QCOMPARE(pages->currentIndex(), i);
        } else {
            QCOMPARE(w->SSTab1()->currentIndex(), int(FrmMain::ConfigManagerTab));
            QVERIFY(line);
            QVERIFY2(line->currentMessage().contains(page), qPrintable(line->currentMessage()));
            QVERIFY(!QApplication::activeModalWidget());
        }
    }
}

QTEST_MAIN(TstAccessGating)
#include "tst_accessgating.moc"
