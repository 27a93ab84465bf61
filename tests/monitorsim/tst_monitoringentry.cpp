/*
 * Runs the monitoring tab entry against the simulated module on a pseudo-terminal and checks what
 * goes out and what comes back. entry_data gives three rows: the window's full reads, the status
 * command's identification reads, and a module that never answers. entry sets the simulator's
 * config words and version, builds the port, Link, LinkState, MonitorModel and PollCycle, and
 * calls MonitoringEntry::enter. It then compares each received frame's function code and start
 * register with the row, and checks the result, the link flags and the model's input types.
 */
#include "link/link.h"
#include "link/linkstate.h"
#include "link/qtserialport.h"
#include "monitor/monitoringentry.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "sim/modulesimulator.h"

#include <QTest>

// Entering the monitoring tab against the simulated module: what goes out, what the result and
// the link state say, for the window's reads and the status command's.
class TstMonitoringEntry : public QObject
{
    Q_OBJECT

private slots:
    void entry_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QList<int>>("functions"); // of the requests, in order
        QTest::addColumn<QList<int>>("starts");    // their first register, -1 for none
        // probe (246), identification, input types (254), functions (203), AC system (97)
        QTest::addRow("window") << true << false << QList<int>{3, 17, 3, 3, 3}
                                << QList<int>{246, -1, 254, 203, 97};
        QTest::addRow("status") << false << false << QList<int>{3, 17, 3}
                                << QList<int>{246, -1, 254};
        QTest::addRow("silent module") << true << true << QList<int>{3} << QList<int>{246};
    }
    void entry()
    {
        QFETCH(bool, all);
        QFETCH(bool, silent);
        QFETCH(QList<int>, functions);
        QFETCH(QList<int>, starts);

        ModuleSimulator sim;
        QVERIFY(sim.openPseudoTerminal());
        // Each config word index is the register address less 50, so these words answer the reads
        // of registers 254, 255 and 97.
        sim.state().setConfigWord(254 - 50, 0x3521);
        sim.state().setConfigWord(255 - 50, 0x0687);
        sim.state().setConfigWord(97 - 50, 2);
        sim.state().setVersion(2, 7);
        if (silent)
            sim.faults().set(FaultSwitches::Silent);
        QtSerialPort port;
        QCOMPARE(port.open(sim.portName()), Transport::OpenResult::Opened);
        Link link(&port);
        LinkState state;
        MonitorModel model;
        PollCycle poll(&link, &state, &model, [] { return quint8(1); });

        int probedWith = -1;
        const MonitoringEntry::Result r =
            MonitoringEntry(link, state, model, poll)
                .enter(1,
                       all ? MonitoringEntry::Reads::All : MonitoringEntry::Reads::Identification,
                       [&](bool answered) {
                           // before any other read
                           QCOMPARE(sim.receivedRequests().size(), 1);
                           // probedWith stays -1 if the callback never runs, which fails the check
                           // against 0 or 1 below.
                           probedWith = answered;
                       });

        const QVector<QByteArray> sent = sim.receivedRequests();
        QCOMPARE(sent.size(), functions.size());
        for (int i = 0; i < sent.size(); ++i) {
            // Byte 1 of a request is the function code and bytes 2 and 3 are the start register,
            // high byte first; the identification read (-1) has no start register to check.
            QCOMPARE(int(quint8(sent.at(i).at(1))), functions.at(i));
            if (starts.at(i) >= 0)
                QCOMPARE((quint8(sent.at(i).at(2)) << 8) | quint8(sent.at(i).at(3)), starts.at(i));
        }
        QCOMPARE(probedWith, int(!silent));
        QCOMPARE(r.answered, !silent);
        QCOMPARE(r.complete, !silent);
        QCOMPARE(state.Link_Lost, silent);
        QCOMPARE(state.ComErr_Flag, silent);
        QCOMPARE(r.version, silent ? QString() : QStringLiteral("2.7V"));
        // -1 means the AC system was never read; 2 is the value set in its config word.
        QCOMPARE(r.acSystem, all && !silent ? 2 : -1);
        // With no answer the input types stay all zero.
        const std::array<int, 6> types =
            silent ? std::array<int, 6>{} : std::array<int, 6>{1, 2, 5, 7, 8, 6};
        QCOMPARE(model.InputType, types);
    }
};

QTEST_MAIN(TstMonitoringEntry)
#include "tst_monitoringentry.moc"
