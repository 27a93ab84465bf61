#include "link/link.h"
#include "link/linkstate.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "module/addresses.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The poll cycle over a real port against the simulated module on a pseudo-terminal.
class TstPollCycle : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<QtSerialPort> m_port;
    std::unique_ptr<Link> m_link;
    std::unique_ptr<MonitorModel> m_model;
    std::unique_ptr<PollCycle> m_poll;
    LinkState m_state;
    int m_entries = 0;

    static QByteArray req(int function, int start, int quantity)
    {
        return RequestFrame::build(1, quint8(function), start, quantity);
    }
    static QList<QByteArray> series(int page)
    {
        QList<QByteArray> s;
        if (page == 3 || page == 4) {
            // The five sender types in their one order, then the readings.
            for (int i = 0; i < Protocol::SenderInputCount; ++i) {
                const Protocol::Read r = Protocol::senderTypeRead(Protocol::SenderInput(i));
                s << req(r.function, r.start, r.count);
            }
            s << req(3, 17, 5) << req(4, 1, 4);
        }
        s << req(3, 35, 8);
        if (page == 3 || page == 4)
            s << req(3, 0, 43) << req(3, 43, 4) << req(3, 321, 6);
        s << req(1, 0, 104);
        return s;
    }
    QList<QByteArray> received() const
    {
        QList<QByteArray> r;
        for (const QByteArray &f : m_sim->receivedRequests())
            r << f;
        return r;
    }
    void tickAndWait(int page)
    {
        QSignalSpy done(m_poll.get(), &PollCycle::tickFinished);
        m_poll->tick(page);
        QCOMPARE(done.count(), 1);
    }

private slots:
    void init()
    {
        m_sim = std::make_unique<ModuleSimulator>();
        QVERIFY(m_sim->openPseudoTerminal());
        m_port = std::make_unique<QtSerialPort>();
        QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
        m_link = std::make_unique<Link>(m_port.get());
        m_model = std::make_unique<MonitorModel>();
        m_state = LinkState{};
        m_entries = 0;
        m_poll = std::make_unique<PollCycle>(m_link.get(), &m_state, m_model.get(),
                                             [] { return quint8(1); });
        // The tab entry as far as the link flag goes: a probe that clears it when answered.
        m_poll->setTabEntry([this] {
            ++m_entries;
            m_state.Link_Lost = !m_link->Read(1, 3, 246, 1, 7);
        });
    }
    void cleanup()
    {
        m_poll.reset();
        m_link.reset();
        m_port.reset();
        m_sim.reset();
    }

    void requestSeriesPerPage_data()
    {
        QTest::addColumn<int>("page");
        for (int p = 0; p < 6; ++p)
            QTest::addRow("page %d", p) << p;
    }
    void requestSeriesPerPage()
    {
        QFETCH(int, page);
        m_sim->clearFrames();
        tickAndWait(page);
        QCOMPARE(received(), series(page));
        QVERIFY(!m_state.Link_Lost);
        QCOMPARE(m_model->indicator("TXD_Lamp")->isChecked(), false);
        QCOMPARE(m_model->indicator("RXD_Lamp")->isChecked(), false);
    }

    void ticksDuringAWaitAreSkipped()
    {
        // A timer far faster than a series: ticks that come while one waits are dropped
        // whole, so the line carries only complete series, one after the other.
        m_sim->setWireTimeEmulation(true);
        m_sim->clearFrames();
        QTimer fast;
        fast.setInterval(5);
        connect(&fast, &QTimer::timeout, this, [this] { m_poll->tick(3); });
        QSignalSpy done(m_poll.get(), &PollCycle::tickFinished);
        fast.start();
        QVERIFY(done.wait(5000));
        QTRY_VERIFY(done.count() >= 2);
        fast.stop();
        QTRY_VERIFY(m_link->isIdle());
        const QList<QByteArray> one = series(3);
        const QList<QByteArray> all = received();
        QCOMPARE(all.size() % one.size(), 0);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i), one.at(i % one.size()));
        QCOMPARE(all.size() / one.size(), done.count());
    }

    void commandHoldingTheLinkKeepsThePollOut()
    {
        m_sim->clearFrames();
        {
            Link::Hold hold(*m_link);
            QSignalSpy done(m_poll.get(), &PollCycle::tickFinished);
            m_poll->tick(3);
            QCOMPARE(done.count(), 0);
        }
        QVERIFY(received().isEmpty());
        QVERIFY(!m_state.Link_Lost);
        QCOMPARE(m_entries, 0);
    }

    void silentModuleRerunsTheEntryEachTick()
    {
        tickAndWait(0);
        QCOMPARE(m_entries, 0);
        m_sim->faults().set(FaultSwitches::Silent);
        tickAndWait(0);
        QVERIFY(m_state.Link_Lost);
        for (int i = 1; i <= 2; ++i) {
            m_sim->clearFrames();
            tickAndWait(0);
            QCOMPARE(m_entries, i);
            // Only the probe goes out while the module stays silent.
            QCOMPARE(received(), QList<QByteArray>{req(3, 246, 1)});
            QVERIFY(m_state.Link_Lost);
        }
        m_sim->faults().clear(FaultSwitches::Silent);
        m_sim->clearFrames();
        tickAndWait(0);
        QCOMPARE(m_entries, 3);
        QVERIFY(!m_state.Link_Lost);
        QCOMPARE(received(), QList<QByteArray>{req(3, 246, 1)} + series(0));
        tickAndWait(0);
        QCOMPARE(m_entries, 3);
    }

    void failedClockReadEndsTheTick()
    {
        m_model->showCounters(QByteArray()); // a known text to keep
        const QString hours = m_model->text("Run_Hours_label");
        // The tenth request of the engine page is the clock read: no answer to it.
        int sent = 0;
        connect(m_sim.get(), &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
            if (f.direction == SimFrame::Sent && ++sent == 9)
                m_sim->faults().set(FaultSwitches::Silent, 1);
        });
        m_sim->state().setRunTime(12, 3, 4);
        m_sim->clearFrames();
        tickAndWait(3);
        QCOMPARE(received(), series(3).mid(0, 10));
        QVERIFY(m_state.Link_Lost);
        QCOMPARE(m_model->text("Run_Hours_label"), hours);
        // The tick ended at once: the lamps keep their colours until the next one.
        QVERIFY(m_model->indicator("RXD_Lamp")->isChecked());
    }

    void remoteStartMovesThroughTheStartSequence()
    {
        // The model runs on module time advanced between the ticks, never on the wall clock:
        // half a second per tick shows every state of the sequence, the shortest lasting one.
        EngineModel engine(m_sim->state());
        QVERIFY(!engine.isRunning());
        QVERIFY(m_link->WriteCalibrate_Value(1, 5, 0, 0xFF00)); // start command
        QStringList seen;
        const QRegularExpression countdown(QStringLiteral("\\d+ s$"));
        for (int i = 0; i < 600 && (seen.isEmpty() || !seen.last().startsWith("Genset")); ++i) {
            engine.step(0.5);
            tickAndWait(0);
            const QString state = m_model->text("GenState(1)").remove(countdown).trimmed();
            if (seen.isEmpty() || seen.last() != state)
                seen << state;
        }
        const QStringList order{"Preheat time",
                                "Fuel on",
                                "Cranking",
                                "Safety on",
                                "Start idle",
                                "Warming up",
                                "Wait genset load on",
                                "Genset normal runing"};
        QVERIFY2(seen == order, qPrintable(seen.join(" | ")));
        QCOMPARE(m_model->text("GenState(0)"), QStringLiteral("Genset normal runing "));
        QCOMPARE(m_model->text("GenState(2)"), m_model->text("GenState(0)"));
        QVERIFY(m_model->label("Manual_LED")->isVisible());
    }
};

QTEST_GUILESS_MAIN(TstPollCycle)
#include "tst_pollcycle.moc"
