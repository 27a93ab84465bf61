#include "monitorscenario.h"

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "link/linkstate.h"
#include "link/requestframe.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "sim/modulesimulator.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

// The monitoring tab of the real main window against an in-process simulated module.
class TstMonitorPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<EngineModel> m_engine;
    std::unique_ptr<FrmMain> m_window;

    template <class T> T *find(const char *name)
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    QString text(const char *name) { return find<QLabel>(name)->text(); }
    QTabWidget *sstab9() { return find<QTabWidget>("SSTab9"); }
    // Advances the module by half seconds until its engine is in the state (register 35).
    bool stepUntil(int engineState)
    {
        for (int i = 0; i < 1200 && m_engine->engineState() != engineState; ++i)
            m_engine->step(0.5);
        return m_engine->engineState() == engineState;
    }
    // Waits until the poll has finished a whole tick that began after this call.
    bool nextWholeTick()
    {
        QSignalSpy ticks(m_window->context().poll, &PollCycle::tickFinished);
        return ticks.wait() && (ticks.count() >= 2 || ticks.wait());
    }

private slots:
    void init()
    {
        m_sim = std::make_unique<ModuleSimulator>();
        QVERIFY(m_sim->openPseudoTerminal());
        configureShowcase(m_sim->state());
        // The model is advanced by the tests themselves, so a busy machine changes nothing.
        m_engine = std::make_unique<EngineModel>(m_sim->state());
        Session session;
        session.AccessLevel = Session::Engineer;
        m_window = std::make_unique<FrmMain>(session);
        m_window->addExtraPort(m_sim->portName());
        m_window->context().ports->ListComPorts();
        m_window->show();
        m_window->SSTab1()->setCurrentIndex(2);
    }
    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        m_sim.reset();
    }

    void tabEntryNamesIndicatorsAndOffersTheAtsButtons()
    {
        QCOMPARE(text("ModVer_Label"), QStringLiteral("2.5V"));
        QCOMPARE(text("Out_Label(3)"), QStringLiteral("ATS to Mains"));
        QCOMPARE(text("Led_Label(1)"), QStringLiteral("Mains failure"));
        QCOMPARE(text("Input_Label(1)"), QStringLiteral("Remote start on load"));
        QVERIFY(find<QPushButton>("ModuleMode_Command(6)")->isVisible());
        QVERIFY(find<QPushButton>("ModuleMode_Command(7)")->isVisible());
    }

    void remoteStartShowsTheSequenceAndTheAlarm()
    {
        m_engine->setDigitalInput(2, true);
        m_sim->state().writeCoil(0, 0xFF00);
        // The state labels on all three pages follow the module; the warning input is named.
        QVERIFY(stepUntil(3)); // cranking
        QTRY_VERIFY(text("GenState(0)").startsWith(QLatin1String("Cranking ")));
        QVERIFY(stepUntil(9)); // running
        QTRY_COMPARE(text("GenState(2)"), QStringLiteral("Genset normal runing "));
        QCOMPARE(text("GenState(1)"), text("GenState(0)"));
        auto *warn = find<QListWidget>("WARN_List");
        QTRY_COMPARE(warn->count(), 1);
        QCOMPARE(warn->item(0)->text(), QStringLiteral("Low oil pressure for input 2"));
        QTRY_VERIFY(find<QLabel>("WARN_Text(2)")->isVisible());
        QVERIFY(!find<QLabel>("NORMAL_Text(1)")->isVisible());
        // Fuel relay output indicator is yellow while the engine runs.
        QVERIFY(find<QPushButton>("fuel_out_LED")->property("active").toBool());
        QVERIFY(!find<QPushButton>("start_out_LED")->property("active").toBool());
    }

    void bannerClickOpensAlarmsAndPagesSetTheInterval()
    {
        sstab9()->setCurrentIndex(3);
        QCOMPARE(m_window->Sample_Timer.interval(), 500);
        sstab9()->setCurrentIndex(5);
        QCOMPARE(m_window->Sample_Timer.interval(), 500);
        sstab9()->setCurrentIndex(2);
        QCOMPARE(m_window->Sample_Timer.interval(), 300);
        m_engine->raiseAlarm(24); // over-current trip
        m_engine->step(0.1);
        QTRY_VERIFY(find<QLabel>("TRIP_Text(2)")->isVisible());
        QTest::mouseClick(find<QLabel>("TRIP_Text(2)"), Qt::LeftButton);
        QCOMPARE(sstab9()->currentIndex(), 1);
        // The two phases of the flashing banners alternate with each alarm tick.
        const QString first = find<QLabel>("TRIP_Text(1)")->styleSheet();
        m_window->context().monitor->alarmsTick();
        const QString second = find<QLabel>("TRIP_Text(1)")->styleSheet();
        QVERIFY(first != second);
        QVERIFY(first.contains("192, 0, 192") && second.contains("192, 0, 192"));
    }

    void reEntryKeepsTheRunningTimersRunning()
    {
        // A module that never answers the counter read: every tick re-runs the tab entry,
        // which must not put the running timers back to the start of their interval, or the
        // PC clock stops and the banners stop flashing.
        const QByteArray counters = RequestFrame::build(1, 3, 321, 6);
        const QByteArray probe = RequestFrame::build(1, 3, 246, 1);
        int probes = 0;
        connect(m_sim.get(), &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
            if (f.direction != SimFrame::Received)
                return;
            if (f.bytes == counters)
                m_sim->faults().set(FaultSwitches::Silent, 1);
            probes += f.bytes == probe;
        });
        sstab9()->setCurrentIndex(3);
        QSignalSpy clock(&m_window->PCTime_Timer, &QTimer::timeout);
        QSignalSpy flashes(m_window->context().monitor, &MonitorModel::bannerPhaseChanged);
        // The tab entry runs again meanwhile; each re-entry waits out the silent read, so on
        // a busy machine the second one may come after the second clock tick: wait for both.
        QTRY_VERIFY_WITH_TIMEOUT(clock.count() >= 2 && probes >= 2, 5000);
        QVERIFY(flashes.count() >= 2);
        disconnect(m_sim.get(), &ModuleSimulator::frameLogged, this, nullptr);
    }

    void measurementsAndAcSystemVisibility()
    {
        m_window->SSTab1()->setCurrentIndex(0);
        m_sim->state().setConfigWord(47, 1); // 3 phase, 3 wire
        m_engine->step(0.1);                 // the measurements follow the AC system
        sstab9()->setCurrentIndex(4);
        m_window->SSTab1()->setCurrentIndex(2);
        QTRY_COMPARE(text("Mains_freq_label"), QStringLiteral("50.0 Hz"));
        QVERIFY(find<QLabel>("Gen_ULL_Label(0)")->isVisible());
        // Labels the AC system hides stay hidden while the poll writes them.
        QVERIFY(nextWholeTick());
        QVERIFY(!find<QLabel>("Gen_ULN_Label(0)")->isVisible());
        QVERIFY(!find<QLabel>("Mains_ULN_label(2)")->isVisible());
        QCOMPARE(text("Mains_ULL_label(0)"), QStringLiteral("400 V "));
        sstab9()->setCurrentIndex(3);
        QTRY_VERIFY(text("Oil_Label(1)") == QLatin1String("XXX"));
        QTRY_VERIFY(text("Label61(1)").startsWith(QLatin1String("20")));
        QVERIFY(text("Run_Label(3)").endsWith(QLatin1String(" kWh")));
    }
};

QTEST_MAIN(TstMonitorPages)
#include "tst_monitorpages.moc"
