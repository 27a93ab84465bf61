/*
 * Drives the main window against a ModuleSimulator on a pseudo-terminal. Each test gets a fresh
 * Engineer-level window whose start-up read has finished, with the simulator's frame log cleared.
 * Tests switch SSTab1 tabs and check which timers run, whether the port is open, what requests
 * reached the simulator and what the widgets show. Fault switches on the simulator make answers
 * silent, late or malformed, and the LinkState flags are checked. ModalAnswerer clicks the message
 * boxes that would otherwise block a test.
 */
#include "app/frmmain.h"

#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "link/link.h"
#include "link/linkstate.h"
#include "link/requestframe.h"
#include "link/transport.h"
#include "monitor/monitormodel.h"
#include "monitor/tabentry.h"
#include "sim/modulesimulator.h"
#include "ui/widgets/commandregistry.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next message box that comes up with the given button.
void answerNextMessageBox(QMessageBox::StandardButton button)
{
    // Queued for the next modal widget only; returning false leaves a non-message-box modal
    // unanswered.
    ModalAnswerer::answerNext([button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        box->button(button)->click();
        return true;
    });
}

// Byte 1 of each request the simulator received, the function; byte 0 is the module address.
QList<quint8> functionsSent(const ModuleSimulator &sim)
{
    QList<quint8> out;
    for (const QByteArray &r : sim.receivedRequests())
        out.append(quint8(r.at(1)));
    return out;
}

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT
private slots:
    // The simulator must open its terminal first, so its name can be handed to the window as an
    // extra port.
    void init()
    {
        m_sim = new ModuleSimulator;
        QVERIFY(m_sim->openPseudoTerminal());
        Session session;
        session.AccessLevel = Session::Engineer;
        m_window = new FrmMain(session);
        m_window->addExtraPort(m_sim->portName());
        m_window->show();
        // Queued before startUp because the start-up read ends with a modal completion box that
        // would block it.
        answerNextMessageBox(QMessageBox::Ok); // the start-up read reports its completion
        m_window->startUp();
        // Start-up traffic is dropped, so each test sees only the requests it causes.
        m_sim->clearFrames();
    }
    void cleanup()
    {
        // The window goes first, while the simulator on its port still exists.
        delete m_window;
        delete m_sim;
    }

    void startsOnConfigManagerWithTheModuleConfigurationRead()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("VRN4750A"));
        // Tab 0 is Config Manager; startUp leaves the window there.
        QCOMPARE(m_window->SSTab1()->currentIndex(), 0);
        QCOMPARE(m_window->SSTab1()->count(), 6);
        QCOMPARE(m_window->context().ports->COM_Combo()->currentText(), m_sim->portName());
        // The read that ends the start-up closes the port it opened.
        QVERIFY(!m_window->context().link->port()->isOpen());
        auto *loaded = m_window->findChild<QLabel *>(QStringLiteral("FileLoad_Label"));
        QVERIFY(loaded);
        QCOMPARE(loaded->text(), QStringLiteral("Module config current"));
        // No timer runs on Config Manager, each failure named by the timer's objectName.
        for (const QTimer *t :
             {&m_window->Sample_Timer, &m_window->Alarms_Timer, &m_window->PCTime_Timer,
              &m_window->Time_Timer, &m_window->Flick_Timer})
            QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
        // The intervals are set even while the timers are stopped.
        QCOMPARE(m_window->Sample_Timer.interval(), 300);
        QCOMPARE(m_window->Time_Timer.interval(), 250);
        auto *version = m_window->findChild<QLabel *>(QStringLiteral("Version_Label"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("V2.3"));
        auto *recalibrate = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab11"));
        // The third tab of SSTab11 is hidden.
        QVERIFY(recalibrate && !recalibrate->isTabVisible(2));
    }

    // The window carries the desktop entry's icon itself (built in), not only through the entry.
    void windowShowsThePackagedIcon()
    {
        // QT_TESTCASE_SOURCEDIR resolves the path from the test's source directory; both icons are
        // rendered at 64x64 and compared as images.
        const QIcon packaged(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../packaging/vrn4750.svg"));
        const QImage expected = packaged.pixmap(64, 64).toImage();
        QVERIFY(!expected.isNull());
        QVERIFY(!m_window->windowIcon().isNull());
        QCOMPARE(m_window->windowIcon().pixmap(64, 64).toImage(), expected);
    }

    void monitoringTabProbesAndStartsTheTimers()
    {
        // Tab 2 is monitoring: entering it opens the port, probes, and starts all timers except
        // the clock timer.
        m_window->SSTab1()->setCurrentIndex(2);
        QVERIFY(m_window->context().link->port()->isOpen());
        QVERIFY(m_window->Sample_Timer.isActive());
        QVERIFY(m_window->Alarms_Timer.isActive());
        QVERIFY(m_window->PCTime_Timer.isActive());
        QVERIFY(!m_window->Time_Timer.isActive());
        QVERIFY(!m_window->context().linkState->Link_Lost);
        QVERIFY(!m_window->context().linkState->ComErr_Flag);
        // probe (246), identification, input types (254-255), then the AC system (97)
        const QVector<QByteArray> sent = m_sim->receivedRequests();
        QVERIFY(sent.size() >= 4);
        // The first six bytes hold address 1, function 3, a two-byte register and a two-byte
        // count; the bytes after them are not compared.
        QCOMPARE(sent.first().left(6), QByteArray::fromHex("010300f60001"));
        // Only address and function 0x11 are compared for the identification request.
        QCOMPARE(sent.at(1).left(2), QByteArray::fromHex("0111"));
        QCOMPARE(sent.at(2).left(6), QByteArray::fromHex("010300fe0002"));
        QCOMPARE(sent.last().left(6), QByteArray::fromHex("010300610001"));

        // Leaving for tab 0 undoes all of it: port closed, timers stopped.
        m_window->SSTab1()->setCurrentIndex(0);
        QVERIFY(!m_window->context().link->port()->isOpen());
        QVERIFY(!m_window->Sample_Timer.isActive());
        QVERIFY(!m_window->Alarms_Timer.isActive());
        QVERIFY(!m_window->PCTime_Timer.isActive());
    }

    void inputTypesComeFromRegisters254And255()
    {
        // A configuration word's index is its register minus 50, as everywhere in these tests.
        m_sim->state().setConfigWord(254 - 50, 0x3521); // b3 = 0x35, b4 = 0x21
        m_sim->state().setConfigWord(255 - 50, 0x0687); // b5 = 0x06, b6 = 0x87
        m_window->SSTab1()->setCurrentIndex(2);
        const std::array<int, 6> expected{1, 2, 5, 7, 8, 6};
        QCOMPARE(m_window->context().monitor->InputType, expected);
    }

    void failedEntryReadMarksTheLinkLost_data()
    {
        // The request of the tab entry that goes wrong (by its first register) and how.
        QTest::addColumn<int>("start");
        // A FaultSwitches::Fault value, or -1 to delay the answer by delayMs instead.
        QTest::addColumn<int>("fault"); // a FaultSwitches::Fault, or -1 for a late answer
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("named"); // the indicators took the configured functions
        QTest::newRow("input types unanswered")
            << 254 << int(FaultSwitches::Silent) << 0 << true << true;
        QTest::newRow("AC system with a wrong CRC")
            << 97 << int(FaultSwitches::BadCrc) << 0 << true << true;
        // A 150 ms answer is still taken and a 250 ms one counts as lost, so the allowed wait lies
        // between them.
        QTest::newRow("indicators after 150 ms") << 203 << -1 << 150 << false << true;
        QTest::newRow("indicators after 250 ms") << 203 << -1 << 250 << true << false;
        // One byte over and one byte under the indicator answer's length both count as a failed
        // read.
        QTest::newRow("indicator answer of 38 bytes")
            << 203 << int(FaultSwitches::ExtraByte) << 0 << true << false;
        QTest::newRow("indicator answer of 36 bytes")
            << 203 << int(FaultSwitches::ShortByte) << 0 << true << false;
    }
    void failedEntryReadMarksTheLinkLost()
    {
        QFETCH(int, start);
        QFETCH(int, fault);
        QFETCH(int, delayMs);
        QFETCH(bool, lost);
        QFETCH(bool, named);
        auto *output = m_window->findChild<QLabel *>(QStringLiteral("Out_Label(1)"));
        QVERIFY(output);
        const QString formCaption = output->text();
        // Arms the fault only when the function-3 request whose big-endian register in bytes 2-3
        // equals start has reached the simulator, and only for one answer; earlier requests answer
        // normally.
        connect(m_sim, &ModuleSimulator::frameLogged, this, [=](const SimFrame &f) {
            if (f.direction != SimFrame::Received || quint8(f.bytes.at(1)) != 3 ||
                (quint8(f.bytes.at(2)) << 8 | quint8(f.bytes.at(3))) != start)
                return;
            if (fault < 0)
                m_sim->faults().setDelay(delayMs, 1);
            else
                m_sim->faults().set(FaultSwitches::Fault(fault), 1);
        });
        m_window->SSTab1()->setCurrentIndex(2);
        // Disconnected once the entry is done, so later polls are not faulted.
        disconnect(m_sim, &ModuleSimulator::frameLogged, this, nullptr);
        const LinkState &state = *m_window->context().linkState;
        QCOMPARE(state.Link_Lost, lost);
        QVERIFY(!state.ComErr_Flag); // the module answered the probe
        // The output label changes from its form caption only when the indicator read succeeded.
        QCOMPARE(output->text() != formCaption, named);
        // A failed read does not end the entry: the AC system is still asked for.
        QCOMPARE(m_sim->receivedRequests().last().left(6), QByteArray::fromHex("010300610001"));
    }

    void acSystemShowsAndHidesThePhases_data()
    {
        // Entered first with "3 phase,3 wire"; labels the value does not name keep that state.
        QTest::addColumn<int>("acSystem");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("3 phase,4 wire") << 0 << QStringList{};
        QTest::newRow("Single phase,2 wire")
            << 2 << QStringList{"Gen_ULN_Label(1)",   "Gen_ULN_Label(2)",   "Gen_I_Label(1)",
                                "Gen_I_Label(2)",     "Gen_PW_Label(1)",    "Gen_PW_Label(2)",
                                "Gen_PVA_Label(1)",   "Gen_PVA_Label(2)",   "Gen_Cos_Label(1)",
                                "Gen_Cos_Label(2)",   "Mains_ULN_label(1)", "Mains_ULN_label(2)",
                                "Mains_ULL_label(0)", "Mains_ULL_label(1)", "Mains_ULL_label(2)",
                                "Gen_ULL_Label(0)",   "Gen_ULL_Label(1)",   "Gen_ULL_Label(2)"};
        QTest::newRow("2 phase,3 wire")
            << 3 << QStringList{"Gen_ULN_Label(0)",   "Gen_ULN_Label(2)",   "Mains_ULN_label(0)",
                                "Mains_ULN_label(2)", "Gen_I_Label(2)",     "Gen_Cos_Label(0)",
                                "Gen_Cos_Label(1)",   "Gen_Cos_Label(2)",   "Gen_PVA_Label(0)",
                                "Gen_PVA_Label(1)",   "Gen_PVA_Label(2)",   "Gen_PW_Label(0)",
                                "Gen_PW_Label(1)",    "Gen_PW_Label(2)",    "Gen_ULL_Label(1)",
                                "Gen_ULL_Label(2)",   "Mains_ULL_label(1)", "Mains_ULL_label(2)"};
    }
    void acSystemShowsAndHidesThePhases()
    {
        QFETCH(int, acSystem);
        QFETCH(QStringList, hidden);
        // The first entry with value 1 and the exit set up the "3 phase,3 wire" state; then the
        // value under test is read on re-entry.
        m_sim->state().setConfigWord(97 - 50, 1);
        m_window->SSTab1()->setCurrentIndex(2);
        m_window->SSTab1()->setCurrentIndex(0);
        m_sim->state().setConfigWord(97 - 50, quint16(acSystem));
        m_window->SSTab1()->setCurrentIndex(2);
        QVERIFY(!m_window->context().linkState->Link_Lost);
        // All eight label families in all three phases must exist, and each is hidden exactly when
        // listed.
        for (const char *label :
             {"Gen_ULN_Label", "Gen_ULL_Label", "Gen_I_Label", "Gen_PW_Label", "Gen_PVA_Label",
              "Gen_Cos_Label", "Mains_ULN_label", "Mains_ULL_label"}) {
            for (int phase = 0; phase < 3; ++phase) {
                const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(label)).arg(phase);
                auto *w = m_window->findChild<QLabel *>(name);
                QVERIFY2(w, qPrintable(name));
                QVERIFY2(w->isHidden() == hidden.contains(name), qPrintable(name));
            }
        }
    }

    void silentModuleKeepsPollingButStopsTheOtherTimers()
    {
        // Set without a count, so every answer stays silent.
        m_sim->faults().set(FaultSwitches::Silent);
        m_window->SSTab1()->setCurrentIndex(2);
        QVERIFY(m_window->context().linkState->Link_Lost);
        QVERIFY(m_window->context().linkState->ComErr_Flag);
        // Sampling keeps running so the link can come back; the alarm and PC-time timers stop.
        QVERIFY(m_window->Sample_Timer.isActive());
        QVERIFY(!m_window->Alarms_Timer.isActive());
        QVERIFY(!m_window->PCTime_Timer.isActive());
        // A single function-3 request: the probe got no answer and nothing followed it.
        QCOMPARE(functionsSent(*m_sim), QList<quint8>{3}); // only the probe went out
        // A silent module never starts the clock timer on "Re-calibrate" either.
        m_window->SSTab1()->setCurrentIndex(4);
        QVERIFY(!m_window->Time_Timer.isActive());
    }

    // What the window shows through the monitor model has a widget, and what the pages
    // registered is all in the window.
    void everyModelShownOrRegisteredWidgetIsInTheWindow()
    {
        // Two fixed names plus every label that acSystemVisibility names for AC systems 0 to 3.
        QStringList names{QStringLiteral("ModVer_Label"), QStringLiteral("Label55(0)")};
        for (int acSystem = 0; acSystem <= 3; ++acSystem) {
            for (const TabEntry::LabelVisibility &v : TabEntry::acSystemVisibility(acSystem))
                names << ControlSet::indexedName(v.label, v.phase);
        }
        for (const QString &name : names) {
            // Each name must be known to the monitor model and exist as a widget in the window.
            QVERIFY2(m_window->context().monitor->label(name), qPrintable(name));
            QVERIFY2(m_window->findChild<QWidget *>(name), qPrintable(name));
        }
        const CommandRegistry &registry = *m_window->context().commands;
        // The gated list is non-empty, and every gated or module-command widget must sit inside
        // the window.
        QVERIFY(!registry.levelGated().isEmpty());
        for (QWidget *w : registry.levelGated() + registry.moduleCommands())
            QVERIFY2(m_window->isAncestorOf(w), qPrintable(w->objectName()));
    }

    void probeEnablesTheRegisteredModuleCommands()
    {
        // A button on the monitoring page, registered so the probe's outcome enables or disables
        // it.
        auto *command = new QPushButton(m_window->SSTab1()->widget(2));
        m_window->context().commands->addModuleCommand(command);
        m_sim->faults().set(FaultSwitches::Silent);
        m_window->SSTab1()->setCurrentIndex(2);
        QVERIFY(!command->isEnabled());
        m_sim->faults().clear(FaultSwitches::Silent);
        // With the module answering again, TypeComErr returns true and enables the registered
        // command.
        QVERIFY(m_window->TypeComErr());
        QVERIFY(command->isEnabled());
    }

    void recalibrateRunsTheClockTimerOnlyThere()
    {
        m_window->SSTab1()->setCurrentIndex(4);
        // Tab 4, Re-calibrate, runs the clock timer on an open port; tab 5 stops it.
        QVERIFY(m_window->Time_Timer.isActive());
        QVERIFY(m_window->context().link->port()->isOpen());
        m_window->SSTab1()->setCurrentIndex(5);
        QVERIFY(!m_window->Time_Timer.isActive());
    }

    void tabChangedDuringAWaitIsEnteredAfterIt()
    {
        m_window->SSTab1()->setCurrentIndex(2);
        // Stopping sampling leaves this test's request alone on the line.
        m_window->Sample_Timer.stop(); // only this test's request is on the line
        // 150 ms for one answer, a wait the entry test above still accepts.
        m_sim->faults().setDelay(150, 1);
        // The tab changes while the request waits: as soon as the module has heard it.
        const QByteArray probe = RequestFrame::build(1, 3, 246, 1);
        // The tab changes from inside Read's wait, the moment the simulator logs the probe frame.
        connect(m_sim, &ModuleSimulator::frameLogged, m_window, [this, probe](const SimFrame &f) {
            if (f.direction == SimFrame::Received && f.bytes == probe)
                m_window->SSTab1()->setCurrentIndex(0);
        });
        Link &link = *m_window->context().link;
        // Leaving for "Config Manager" closes the port, but not under a waiting request.
        QVERIFY(link.Read(1, 3, 246, 1, 7));
        // The tab change happened during the wait, yet the port stays open until Read returns;
        // QTRY then polls for the delayed close.
        QVERIFY(link.port()->isOpen());
        QTRY_VERIFY(!link.port()->isOpen());
        QVERIFY(!m_window->Alarms_Timer.isActive());
    }

    void moduleAddressFrameDrivesTheAddress()
    {
        auto *current = m_window->findChild<QScrollBar *>(QStringLiteral("Soft_Addr_HScroll(0)"));
        auto *setting = m_window->findChild<QScrollBar *>(QStringLiteral("Soft_Addr_HScroll(1)"));
        QVERIFY(current && setting);
        current->setValue(17);
        QCOMPARE(int(m_window->context().address->current()), 17);
        QCOMPARE(setting->value(), 17); // the setting follows the current address
        setting->setValue(5);
        QCOMPARE(int(m_window->context().address->current()), 17);
        auto *shown = m_window->findChild<QLabel *>(QStringLiteral("Soft_ADDR_Label(1)"));
        QVERIFY(shown);
        QCOMPARE(shown->text(), QStringLiteral("5"));
    }

    // The exit confirmed while a poll read waits for its answer: the program's loop ends, the
    // port closes, nothing more goes out, and the window then goes cleanly (the sanitizer
    // build checks that nothing touches it afterwards).
    void exitWhileARequestWaits()
    {
        // Polling on a 300 ms answer delay keeps a read waiting most of the time.
        m_window->SSTab1()->setCurrentIndex(2); // the poll reads
        m_sim->faults().setDelay(300);
        m_sim->clearFrames();
        bool closing = false;
        int sentAfterExit = 0;
        QObject scope;
        // The scope object ends the connection with the test. The first request queues close(), so
        // the exit question comes up under a waiting read; any request after confirmation or
        // deletion is counted.
        connect(m_sim, &ModuleSimulator::frameLogged, &scope, [&](const SimFrame &f) {
            if (f.direction != SimFrame::Received)
                return;
            if (!m_window || m_window->exitConfirmed())
                ++sentAfterExit;
            else if (!closing)
                QTimer::singleShot(0, m_window, [this] { m_window->close(); });
            closing = true;
        });
        bool waitedWhenAsked = false;
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->objectName() != QLatin1String("ExitQuestion"))
                return false;
            // Records whether a read was waiting when the question came up, which the test
            // requires.
            waitedWhenAsked = m_window->context().link->state() == Link::State::Waiting;
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        // Ends the event loop with code 1 after 10 s, so a loop that never ends fails instead of
        // hanging.
        QTimer stuck; // the loop did not end: end it, and fail
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        // Runs until the confirmed exit ends the loop with code 0.
        const int exitCode = QApplication::exec();
        stuck.stop();
        QCOMPARE(exitCode, 0);
        QVERIFY(closing);
        QVERIFY(waitedWhenAsked);
        QVERIFY(m_window->exitConfirmed());
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->context().link->port()->isOpen());
        QVERIFY(!m_window->context().link->isBusy());
        for (const QTimer *t : {&m_window->Sample_Timer, &m_window->Alarms_Timer,
                                &m_window->PCTime_Timer, &m_window->Time_Timer})
            QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
        // What was queued when the loop ended runs only after the window has gone.
        delete m_window;
        m_window = nullptr;
        // Gives queued events and any delayed answer time to run before counting.
        QTest::qWait(500);
        QCOMPARE(sentAfterExit, 0);
    }

    void exitQuestionCancelKeepsTheWindow()
    {
        // Cancel on the exit question makes close() return false and keeps the window shown.
        answerNextMessageBox(QMessageBox::Cancel);
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->exitConfirmed());
    }

private:
    // Created in init and deleted in cleanup; the exit test deletes the window itself and leaves
    // null.
    ModuleSimulator *m_sim = nullptr;
    FrmMain *m_window = nullptr;
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
