/*
 * Runs the event log end to end against the simulated module. One test steps the engine model with
 * an input closed, reads the logged record back through the slave protocol, and checks that it
 * carries the module's clock rather than the host's. Another reads a wrapped 230-record log
 * through Link and EventLogReader, on a real serial port opened on the simulator's pseudo
 * terminal, and then clears it. The last two run the command-line tool as a separate process
 * against a simulator process, checking its output, CSV, PDF, Chinese texts, clear confirmation
 * and exit codes.
 */
#include "toolprocess.h"

#include "eventlog/eventlogreader.h"
#include "eventlog/eventrecord.h"
#include "eventlog/eventtexts.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "sim/enginemodel.h"
#include "sim/eventlogfill.h"
#include "sim/modulesimulator.h"
#include "sim/slaveprotocol.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The event log end to end: the core service and vrn4750-cli against the simulated module.
class TstEventLogSim : public QObject
{
    Q_OBJECT

private slots:
    void engineModelLogsAtTheModuleClock_data();
    void engineModelLogsAtTheModuleClock();
    void wrappedLogThroughTheService();
    void wrappedLogThroughTheCli();
    void cliFailuresAndUsage();
};

// Input 0 sets the emergency stop. Any other input n is configured through word 153 + n - 1, and
// takes its alarm name from the 4-bit field at (n - 1) % 3 of word 204 (inputs 1..3) or word 205
// (inputs 4..6). For example, input 5 with name 13 writes 13 << 4 = 208 into word 205, while name
// 0 leaves input 4 unnamed, so its text is "Intput4 trip".
void TstEventLogSim::engineModelLogsAtTheModuleClock_data()
{
    QTest::addColumn<int>("input");  // 0: the emergency stop
    QTest::addColumn<int>("action"); // 2 shutdown, 3 trip
    QTest::addColumn<int>("alarmName");
    QTest::addColumn<QString>("text");
    QTest::newRow("emergency stop") << 0 << 0 << 0 << QStringLiteral("Emergency stop");
    QTest::newRow("named input shutdown") << 2 << 2 << 3 << QStringLiteral("High oil temperature");
    QTest::newRow("named input trip") << 5 << 3 << 13 << QStringLiteral("Gas Leakage input alarm");
    QTest::newRow("unnamed input trip") << 4 << 3 << 0 << QStringLiteral("Intput4 trip");
}

void TstEventLogSim::engineModelLogsAtTheModuleClock()
{
    QFETCH(int, input);
    QFETCH(int, action);
    QFETCH(int, alarmName);
    QFETCH(QString, text);
    ModuleState s;
    // The host clock and the module clock differ by years, so a record dated 2009-03-27 14:05:09
    // can only come from the module clock.
    s.setHostClock([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC); });
    s.setModuleTime(QDateTime(QDate(2009, 3, 27), QTime(14, 5, 9), Qt::UTC));
    EngineModel m(s);
    if (input == 0) {
        m.setEmergencyStop(true);
    } else {
        s.setConfigWord(153 + input - 1, 1 << 12 | action << 8); // always active, closes
        s.setConfigWord(input <= 3 ? 204 : 205, alarmName << (4 * ((input - 1) % 3)));
        m.setDigitalInput(input, true);
    }
    // One step of 0.1 is enough for the closed input to log exactly one event. Status 1 means one
    // record and no wrap.
    m.step(0.1);
    QCOMPARE(s.eventCount(), 1);
    QCOMPARE(s.eventLogStatus(), quint16(1));

    // Builds a function 12 request for record 1 and decodes the simulator's answer the way the
    // reader would.
    const EventRecord r =
        EventRecord::decode(SlaveProtocol::answer(s, RequestFrame::build(1, 12, 1, 1)));
    QCOMPARE(r.date, QStringLiteral("2009-03-27"));
    QCOMPARE(r.time, QStringLiteral("14:05:09"));
    QCOMPARE(EventTexts::Event_Type(r.code), text);
}

void TstEventLogSim::wrappedLogThroughTheService()
{
    ModuleSimulator sim;
    QVERIFY(sim.openPseudoTerminal());
    // 230 records fill 200 slots and the last 30 overwrite slots 1..30, so the status names record
    // 30 as the newest and 200 as the count.
    fillEventLog(sim.state(), 230); // wrapped: slots 1..30 hold the newest 30
    QCOMPARE(sim.state().eventLogStatus(), quint16(30 << 8 | 200));
    QtSerialPort port;
    QCOMPARE(port.open(sim.portName()), Transport::OpenResult::Opened);
    Link link(&port);
    EventLogReader reader(link);
    QList<EventRow> rows;
    connect(&reader, &EventLogReader::rowRead, this,
            [&rows](const EventRow &r) { rows.append(r); });

    QCOMPARE(reader.read(1), EventLogReader::Result::Completed);
    QCOMPARE(rows.size(), 200);
    // The expected order is the first run, 30 down to 1, then the older run, 200 down to 31.
    QList<int> order;
    for (int n = 30; n >= 1; --n)
        order.append(n);
    for (int n = 200; n >= 31; --n)
        order.append(n);
    for (int i = 0; i < rows.size(); ++i) {
        const ModuleState::Event e = sim.state().eventAt(order.at(i));
        QCOMPARE(rows.at(i).number, i + 1);
        QCOMPARE(rows.at(i).date, e.when.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(rows.at(i).time, e.when.toString(QStringLiteral("HH:mm:ss")));
        QCOMPARE(rows.at(i).text, EventTexts::Event_Type(e.code));
    }

    // After clear the simulator holds no events, and a read of the empty log still completes, with
    // no rows.
    QVERIFY(reader.clear(1));
    QCOMPARE(sim.state().eventCount(), 0);
    rows.clear();
    QCOMPARE(reader.read(1), EventLogReader::Result::Completed);
    QVERIFY(rows.isEmpty());
}

void TstEventLogSim::wrappedLogThroughTheCli()
{
    // --events 230 fills the simulator process with the same wrapped log as above.
    SimProcess sim({QStringLiteral("--static"), QStringLiteral("--events"), QStringLiteral("230")});
    QVERIFY(!sim.port().isEmpty());
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("log.csv"));

    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));

    const CliRun english = runCli({"events", "--port", sim.port(), "--csv", csv, "--pdf", pdf});
    QCOMPARE(english.exitCode, 0);
    QVERIFY2(english.err.isEmpty(), qPrintable(english.err));
    // The output is one tab-separated line per record, with empty lines dropped, so a full wrapped
    // log gives 200 lines.
    const QStringList lines = english.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 200);
    static const QRegularExpression line(
        QStringLiteral("^(\\d+)\\t(20\\d\\d-\\d\\d-\\d\\d)\\t(\\d\\d:\\d\\d:\\d\\d)\\t([^\\t]+)$"));
    QDateTime previous;
    for (int i = 0; i < lines.size(); ++i) {
        const auto m = line.match(lines.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(lines.at(i)));
        QCOMPARE(m.captured(1).toInt(), i + 1);
        // Newest first across both runs of the wrapped log.
        const QDateTime when =
            QDateTime::fromString(m.captured(2) + QLatin1Char(' ') + m.captured(3),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(when.isValid());
        // Strictly decreasing times show the two runs are joined newest first, with no jump back
        // at the wrap.
        if (previous.isValid())
            QVERIFY2(when < previous, qPrintable(lines.at(i)));
        previous = when;
    }
    // The fill cycles through 41 codes; the newest of 230 records is the 25th code, 24.
    QVERIFY(lines.first().endsWith(QLatin1String("\tIntput5 trip")));

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"No.\",\"Date\",\"Time\",\"Event\"\r\n\"1\",\""));
    // The header plus 200 records, each line ending in CR LF.
    QCOMPARE(bytes.count("\r\n"), 201);

    // The printout of the same grid: 201 rows of 300 twips do not fit one A4 page.
    QFile printout(pdf);
    QVERIFY(printout.open(QIODevice::ReadOnly));
    const QString pdfText = QString::fromLatin1(printout.readAll());
    QVERIFY(pdfText.startsWith(QLatin1String("%PDF")));
    // Counts /Type /Page objects; the lookahead leaves out /Pages and longer names. 201 rows of
    // 300 twips make 60300 twips, more than three times the 16838-twip height of an A4 page, so at
    // least four pages must be there.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    QVERIFY2(pdfText.count(page) >= 4, qPrintable(QString::number(pdfText.count(page))));

    const CliRun chinese = runCli({"events", "--chinese", "--port", sim.port()});
    QCOMPARE(chinese.exitCode, 0);
    const QStringList zh = chinese.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zh.size(), 200);
    // --chinese switches the event texts, and the newest record's text is checked against the
    // Chinese wording.
    QVERIFY2(zh.first().endsWith(QStringLiteral("\t输入口5跳闸报警")), qPrintable(zh.first()));

    // Without --yes, clear-events refuses with exit code 2 and names the option, and the next read
    // still gets all 200 lines.
    const CliRun refused = runCli({"clear-events", "--port", sim.port()});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.err.contains(QLatin1String("--yes")));
    QCOMPARE(runCli({"events", "--port", sim.port()}).out.count(QLatin1Char('\n')), 200);

    // With --yes the log is cleared; a later read prints nothing yet still exits 0.
    const CliRun cleared = runCli({"clear-events", "--yes", "--port", sim.port()});
    QCOMPARE(cleared.exitCode, 0);
    const CliRun empty = runCli({"events", "--port", sim.port()});
    QCOMPARE(empty.exitCode, 0);
    QVERIFY(empty.out.isEmpty());
}

void TstEventLogSim::cliFailuresAndUsage()
{
    SimProcess sim({QStringLiteral("--static")});
    QVERIFY(!sim.port().isEmpty());
    // Usage errors exit with 2: no port, address 0, or an extra argument.
    QCOMPARE(runCli({"events"}).exitCode, 2);
    QCOMPARE(runCli({"events", "--port", sim.port(), "--address", "0"}).exitCode, 2);
    QCOMPARE(runCli({"events", "--port", sim.port(), "extra"}).exitCode, 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    // Address 9 gets no answer, so the run exits with 1, writes no PDF and prints nothing to
    // standard output, and the error names the module.
    const CliRun silent = runCli({"events", "--port", sim.port(), "--address", "9", "--pdf", pdf});
    QCOMPARE(silent.exitCode, 1);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(silent.out.isEmpty());
    QVERIFY(silent.err.contains(QLatin1String("No answer from module 9")));
    const CliRun clear = runCli({"clear-events", "--yes", "--port", sim.port(), "--address", "9"});
    QCOMPARE(clear.exitCode, 1);
    QVERIFY(!clear.err.isEmpty());
}

QTEST_GUILESS_MAIN(TstEventLogSim)
#include "tst_eventlogsim.moc"
