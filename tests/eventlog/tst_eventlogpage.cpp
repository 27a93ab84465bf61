/*
 * Drives the Event log page inside the full main window against a ModuleSimulator reached through
 * a pseudo terminal. init fills the simulated log with twelve records, opens the window as
 * Engineer, registers the simulator's port and selects the page, and cleanup destroys the window
 * before the simulator. Slots connected to the simulator's frame signal let a test act in the
 * middle of a read, at the nth record request, to check progress, cancelling and deferred saving.
 * Message boxes are answered through ModalAnswerer. The page's file chooser and print handler are
 * replaced, so no real file dialog or printer is used.
 */
#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "sim/eventlogfill.h"
#include "sim/modulesimulator.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/widgets/commandregistry.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Answers the next message box with the given button and remembers its name.
void answerNextBox(QMessageBox::StandardButton button, QString *seen)
{
    // The handler returns false for a modal that is not a QMessageBox, so only a message box gets
    // clicked.
    ModalAnswerer::answerNext([button, seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        *seen = box->objectName();
        box->button(button)->click();
        return true;
    });
}

QStringList headerTexts(const QTableWidget *grid)
{
    QStringList h;
    for (int c = 0; c < grid->columnCount(); ++c)
        h << grid->horizontalHeaderItem(c)->text();
    return h;
}

// Counts the function 12 requests the simulator has received. The clear command also goes out as
// function 12, so a clear adds one to the count.
int eventRequests(const ModuleSimulator &sim)
{
    int n = 0;
    for (const QByteArray &r : sim.receivedRequests())
        n += quint8(r.at(1)) == 12 ? 1 : 0;
    return n;
}

} // namespace

// The "Event log" page in the main window, against an in-process simulated module.
class TstEventLogPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<FrmMain> m_window;

    template <class T> T *find(const char *name)
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    QTableWidget *grid() { return find<QTableWidget>("Event_MSFlexGrid"); }
    EventLogPage *page() { return m_window->findChild<EventLogPage *>(); }

private slots:
    void init()
    {
        m_sim = std::make_unique<ModuleSimulator>();
        QVERIFY(m_sim->openPseudoTerminal());
        // Twelve records, so the newest is record 12 and the log has not wrapped.
        fillEventLog(m_sim->state(), 12);
        Session session;
        session.AccessLevel = Session::Engineer;
        m_window = std::make_unique<FrmMain>(session);
        m_window->addExtraPort(m_sim->portName());
        // The port list is rebuilt after addExtraPort, so the simulator's port is in it.
        m_window->context().ports->ListComPorts();
        m_window->context().commands->applyAccessLevel(session.AccessLevel);
        m_window->show();
        // The two tab selections bring up the page whose buttons the tests click; the read button
        // must already be enabled before any test starts.
        m_window->SSTab1()->setCurrentIndex(2);
        find<QTabWidget>("SSTab9")->setCurrentIndex(5);
        QVERIFY(find<QPushButton>("ReadEvent_Command")->isEnabled());
    }
    void cleanup()
    {
        // The window goes first and the simulator second, the reverse of the order init creates
        // them in.
        m_window.reset();
        m_sim.reset();
    }

    void rowsAppearWhileTheyAreRead()
    {
        QCOMPARE(headerTexts(grid()), (QStringList{"No.", "Date", "Time", "Event"}));
        // Rows already shown each time the module is asked for a record.
        QList<int> shownAtRequest;
        // Runs for every frame the simulator logs, and on each received function 12 request notes
        // how many rows are on screen. item(0, 0) is null while the grid holds no read row, so
        // that case counts as 0 rather than as the grid's row count.
        connect(m_sim.get(), &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
            if (f.direction == SimFrame::Received && quint8(f.bytes.at(1)) == 12)
                shownAtRequest.append(grid()->item(0, 0) ? grid()->rowCount() : 0);
        });
        find<QPushButton>("ReadEvent_Command")->click();
        // The count is 0 at the first request and one more at each later one, so every record is
        // in the grid before the next is asked for.
        QCOMPARE(shownAtRequest, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(grid()->rowCount(), 12);

        // rows() includes the header row, hence 13 for twelve records.
        const QList<QStringList> rows = page()->rows();
        QCOMPARE(rows.size(), 13);
        QCOMPARE(rows.first(), (QStringList{"No.", "Date", "Time", "Event"}));
        // The newest of twelve filled records is record 12, code 11.
        const ModuleState::Event newest = m_sim->state().eventAt(12);
        // The newest record comes first, numbered 1, with the date and time the simulator stored
        // for it.
        QCOMPARE(rows.at(1), (QStringList{"1", newest.when.toString("yyyy-MM-dd"),
                                          newest.when.toString("HH:mm:ss"), "Fail to start"}));
        QCOMPARE(rows.at(12).first(), QStringLiteral("12"));
        // The monitoring timers run again and the buttons are back.
        QVERIFY(m_window->Sample_Timer.isActive());
        QVERIFY(m_window->PCTime_Timer.isActive());
        QVERIFY(find<QPushButton>("ReadEvent_Command")->isEnabled());

        // An empty log leaves the rows of the last read.
        m_sim->state().clearEventLog();
        // This read finds no records, and the grid keeps its twelve rows instead of being emptied.
        find<QPushButton>("ReadEvent_Command")->click();
        QCOMPARE(grid()->rowCount(), 12);
    }

    // The read shows "n of m records" while it runs; Cancel ends it after the record in progress
    // and keeps the rows read; the status line says what happened.
    void cancelKeepsTheRowsRead()
    {
        QString progressAtFifth;
        bool shownAtFifth = false;
        // Acts once, at the fifth record request: it notes whether the progress panel is up and
        // what its label says, then clicks Cancel while that request is still being answered.
        connect(m_sim.get(), &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
            if (f.direction != SimFrame::Received || quint8(f.bytes.at(1)) != 12 ||
                eventRequests(*m_sim) != 5)
                return;
            shownAtFifth = find<QWidget>("EventReadProgress")->isVisible();
            progressAtFifth = find<QLabel>("EventReadProgress_Label")->text();
            find<QPushButton>("EventReadCancel_Command")->click();
        });
        find<QPushButton>("ReadEvent_Command")->click();
        QVERIFY(shownAtFifth);
        QVERIFY2(progressAtFifth.startsWith(QStringLiteral("5 of ")) &&
                     progressAtFifth.endsWith(QStringLiteral(" records")),
                 qPrintable(progressAtFifth));
        // No sixth request goes out, and the fifth record, already asked for, still becomes a row.
        QCOMPARE(eventRequests(*m_sim), 5);
        QCOMPARE(grid()->rowCount(), 5);
        QVERIFY(!find<QWidget>("EventReadProgress")->isVisible());
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Event log read cancelled; records kept: 5."));
        QVERIFY(find<QPushButton>("ReadEvent_Command")->isEnabled());

        // A later read starts over and shows all twelve records.
        find<QPushButton>("ReadEvent_Command")->click();
        QCOMPARE(grid()->rowCount(), 12);
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Records read from the event log: 12."));
    }

    // "Save as CSV..." clicked during a read asks for the file once the read has ended, and the
    // file holds the whole log.
    void saveWaitsForTheRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.csv"));
        int rowsWhenAsked = -1;
        // Stands in for the file dialog: it returns the path and notes how many rows the grid
        // holds when it is asked.
        page()->chooseCsvFile = [&] {
            rowsWhenAsked = grid()->rowCount();
            return path;
        };
        connect(m_sim.get(), &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
            // Save is clicked at the third record request, in the middle of the read.
            if (f.direction == SimFrame::Received && quint8(f.bytes.at(1)) == 12 &&
                eventRequests(*m_sim) == 3)
                find<QPushButton>("SaveEventCsv_Command")->click();
        });
        find<QPushButton>("ReadEvent_Command")->click();
        // 12 rows at the moment of asking shows the choice waited for the read to end rather than
        // coming at row 2 or 3.
        QCOMPARE(rowsWhenAsked, 12);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Twelve records plus the header give 13 line ends.
        QCOMPARE(file.readAll().count('\n'), 13); // the header and twelve rows
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(
            QStringLiteral("Event log saved to ")));
    }

    void probeAndLevelGateTheButtons()
    {
        CommandRegistry *commands = m_window->context().commands;
        auto *read = find<QPushButton>("ReadEvent_Command");
        auto *clear = find<QPushButton>("ClearLog_Command");
        auto *print = find<QPushButton>("PrintEvent_Command");
        // Read, clear and print are all registered as module commands, so they follow the probe
        // result checked below.
        for (QWidget *w : {static_cast<QWidget *>(read), static_cast<QWidget *>(clear),
                           static_cast<QWidget *>(print)})
            QVERIFY(commands->moduleCommands().contains(w));
        QVERIFY(clear->isVisible());

        // With the simulator silent, the TypeComErr probe fails and all three buttons are
        // disabled. Clearing the fault makes the probe succeed and enables them again.
        m_sim->faults().set(FaultSwitches::Silent);
        QVERIFY(!m_window->TypeComErr());
        QVERIFY(!read->isEnabled() && !clear->isEnabled() && !print->isEnabled());
        m_sim->faults().clearAll();
        QVERIFY(m_window->TypeComErr());
        QVERIFY(read->isEnabled() && clear->isEnabled() && print->isEnabled());

        // Clear is visible only from Engineer up; the >= comparison relies on the levels being
        // ordered Operator, Technician, Engineer, Superuser.
        for (int level :
             {Session::Operator, Session::Technician, Session::Engineer, Session::Superuser}) {
            commands->applyAccessLevel(level);
            QCOMPARE(clear->isVisible(), level >= Session::Engineer);
        }
    }

    void clearAsksFirst()
    {
        find<QPushButton>("ReadEvent_Command")->click();
        QCOMPARE(grid()->rowCount(), 12);
        const int before = eventRequests(*m_sim);

        QString box;
        // After Cancel, no frame goes out, the simulated log keeps its 12 records, the grid is
        // unchanged and the sampling timer still runs.
        answerNextBox(QMessageBox::Cancel, &box);
        find<QPushButton>("ClearLog_Command")->click();
        QCOMPARE(box, QStringLiteral("ClearLogQuestion"));
        QCOMPARE(eventRequests(*m_sim), before); // nothing sent
        QCOMPARE(m_sim->state().eventCount(), 12);
        QCOMPARE(grid()->rowCount(), 12);
        QVERIFY(m_window->Sample_Timer.isActive());

        // After OK, exactly one function 12 frame is sent, the simulator's log empties and the
        // grid falls back to its empty state.
        answerNextBox(QMessageBox::Ok, &box);
        find<QPushButton>("ClearLog_Command")->click();
        QCOMPARE(eventRequests(*m_sim), before + 1);
        QCOMPARE(m_sim->state().eventCount(), 0);
        // The header and one empty row.
        QCOMPARE(grid()->rowCount(), 1);
        QCOMPARE(page()->rows().at(1), (QStringList{"", "", "", ""}));
        QVERIFY(m_window->Sample_Timer.isActive());
    }

    void printHandsTheGridOver()
    {
        find<QPushButton>("ReadEvent_Command")->click();
        QList<QStringList> printed;
        // The handler receives the grid's rows, header included, instead of a printer.
        page()->setPrintHandler([&printed](const QList<QStringList> &rows) { printed = rows; });
        find<QPushButton>("PrintEvent_Command")->click();
        QCOMPARE(printed, page()->rows());
        QCOMPARE(printed.size(), 13);
    }

    void chineseTexts()
    {
        QTranslator zh;
        // A separate EventLogPage with its own AppContext is built while the translator is
        // installed. Its texts come out in Chinese after the translator is removed again, which
        // shows they are set when the page is constructed.
        QVERIFY(zh.load(QStringLiteral(":/i18n/eventlog_zh_CN.qm")));
        QCoreApplication::installTranslator(&zh);
        AppContext context;
        EventLogPage chinese(context);
        QCoreApplication::removeTranslator(&zh);
        auto *g = chinese.findChild<QTableWidget *>(QStringLiteral("Event_MSFlexGrid"));
        QCOMPARE(headerTexts(g), (QStringList{"序号", "日期", "时间", "事件"}));
        QCOMPARE(chinese.findChild<QPushButton *>(QStringLiteral("ReadEvent_Command"))->text(),
                 QStringLiteral("读取\n事件日志"));
        QCOMPARE(chinese.findChild<QPushButton *>(QStringLiteral("ClearLog_Command"))->text(),
                 QStringLiteral("清除日志"));
    }
};

QTEST_MAIN(TstEventLogPage)
#include "tst_eventlogpage.moc"
