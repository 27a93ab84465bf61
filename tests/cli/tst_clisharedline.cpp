/*
 * Runs vrn4750-cli as a separate process against a simulator that puts several module addresses on
 * one shared line, and checks how writes are refused or allowed. Each test slot reads its rows
 * from the matching _data slot. broadcastWrites first scans, then reads the starts counter through
 * starts(), writes 77 and reads both modules back. refusedBeforeAnyFrame teaches the CLI the line
 * through probes and requires that the refused command writes no trace at all.
 * silentGatewayIsExplained aims the CLI at a local TCP server that never replies and checks the
 * one-line error.
 */
#include "toolprocess.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// Writes to address 0 on a line of several modules, across runs of vrn4750-cli: a scan in one
// run is what a write in the next one knows.
class TestCliSharedLine : public QObject
{
    Q_OBJECT
private slots:
    void broadcastWrites_data();
    void broadcastWrites();
    void refusedBeforeAnyFrame_data();
    void refusedBeforeAnyFrame();
    void silentGatewayIsExplained_data();
    void silentGatewayIsExplained();
};

namespace {

// Shared by the simulator, which takes a comma list such as "4,17", and the CLI, which takes one
// address.
const QString addressOption = QStringLiteral("--address");

// The starts counter of the module at address, or -1.
int starts(const QString &port, const QString &address)
{
    // Without --starts the counters command only reads, so this helper leaves the module
    // unchanged.
    const CliRun run = runCli(
        {QStringLiteral("counters"), QStringLiteral("--port"), port, addressOption, address});
    // Any failure gives -1, including an address with no module. The "no module" row relies on
    // this.
    if (run.exitCode != 0)
        return -1;
    // Takes the field after the first tab of stdout. If there is no tab, value(1) is an empty
    // string, which converts to 0.
    return run.out.split(QLatin1Char('\t')).value(1).toInt();
}

} // namespace

void TestCliSharedLine::broadcastWrites_data()
{
    QTest::addColumn<QString>("modules");
    // Arguments appended after the write command, such as the broadcast consent flag.
    QTest::addColumn<QStringList>("extra");
    // 1 is the refusal. 0 means the write went through.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("at17"); // the starts of module 17 afterwards
    // Every module acts on the preset aimed at 4: 17 is rewritten as well.
    QTest::newRow("all modules meant")
        << "4,17" << QStringList{"--all-modules-on-line"} << 0 << "77";
    // Without the flag the CLI refuses. Module 17 is then compared with module 4's count from
    // before the write, so both modules must start with the same count.
    QTest::newRow("refused") << "4,17" << QStringList{} << 1 << "as before";
    // With only module 4 simulated, no flag is needed. starts() returns -1 for 17 because nothing
    // answers there.
    QTest::newRow("one module") << "4" << QStringList{} << 0 << "no module";
}

void TestCliSharedLine::broadcastWrites()
{
    QFETCH(QString, modules);
    QFETCH(QStringList, extra);
    QFETCH(int, exitCode);
    QFETCH(QString, at17);
    SimProcess sim({addressOption, modules, QStringLiteral("--shared-line")});
    QVERIFY2(!sim.port().isEmpty(), "the simulator printed no port");
    // The scan covers 4 through 17, so this run records both addresses for the write that follows.
    const CliRun scan = runCli({QStringLiteral("scan"), QStringLiteral("--port"), sim.port(),
                                QStringLiteral("--from"), QStringLiteral("4"),
                                QStringLiteral("--to"), QStringLiteral("17")});
    QCOMPARE(scan.exitCode, 0);
    const int before = starts(sim.port(), QStringLiteral("4"));
    // The first value must not already be 77. Otherwise a write that did nothing could not be told
    // apart from one that worked.
    QVERIFY(before >= 0 && before != 77);

    const CliRun write = runCli(QStringList{QStringLiteral("counters"), QStringLiteral("--port"),
                                            sim.port(), addressOption, QStringLiteral("4"),
                                            QStringLiteral("--starts"), QStringLiteral("77")} +
                                extra);
    QCOMPARE(write.exitCode, exitCode);
    // On success module 4 holds 77. On refusal it keeps its earlier count.
    QCOMPARE(starts(sim.port(), QStringLiteral("4")), exitCode == 0 ? 77 : before);
    // Turns the at17 text into a count. "as before" maps to `before`, "no module" maps to -1, and
    // any other text is parsed, so "77" gives 77.
    const int expected17 = at17 == QLatin1String("as before")   ? before
                           : at17 == QLatin1String("no module") ? -1
                                                                : at17.toInt();
    QCOMPARE(starts(sim.port(), QStringLiteral("17")), expected17);
    if (exitCode != 0) {
        // The refusal names both addresses in the form "4, 17" and names the flag that allows the
        // write.
        QVERIFY2(write.err.contains(QStringLiteral("4, 17")), qPrintable(write.err));
        QVERIFY2(write.err.contains(QStringLiteral("--all-modules-on-line")),
                 qPrintable(write.err));
        // The whole explanation is exactly one line of stderr.
        QCOMPARE(write.err.count(QLatin1Char('\n')), 1);
    }
}

void TestCliSharedLine::refusedBeforeAnyFrame_data()
{
    QTest::addColumn<QStringList>("command");
    // defaults.Vrn is the file created in the temporary current directory before the simulator
    // starts.
    QTest::newRow("write-config") << QStringList{"write-config", "defaults.Vrn"};
    QTest::newRow("counters") << QStringList{"counters", "--energy", "5"};
    QTest::newRow("calibration") << QStringList{"calibration", "--restore"};
    QTest::newRow("module-password") << QStringList{"module-password", "1234"};
    QTest::newRow("module-language") << QStringList{"module-language", "english"};
}

void TestCliSharedLine::refusedBeforeAnyFrame()
{
    QFETCH(QStringList, command);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Making the temporary directory current lets the relative name defaults.Vrn resolve there for
    // both runs.
    QVERIFY(QDir::setCurrent(dir.path()));
    QCOMPARE(
        runCli({QStringLiteral("defaults"), QStringLiteral("-o"), QStringLiteral("defaults.Vrn")})
            .exitCode,
        0);
    SimProcess sim({addressOption, QStringLiteral("4,17"), QStringLiteral("--shared-line"),
                    QStringLiteral("--log")});
    QVERIFY2(!sim.port().isEmpty(), "the simulator printed no port");
    // Seen answering in earlier runs, not only by a scan.
    for (const QString &a : {QStringLiteral("4"), QStringLiteral("17")})
        QCOMPARE(runCli({QStringLiteral("probe"), QStringLiteral("--port"), sim.port(),
                         addressOption, a})
                     .exitCode,
                 0);
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    // The trace path is absolute, inside the temporary directory.
    const CliRun run =
        runCli(command + QStringList{QStringLiteral("--port"), sim.port(), addressOption,
                                     QStringLiteral("4"), QStringLiteral("--trace=") + trace});
    QCOMPARE(run.exitCode, 1);
    // Nothing goes to stdout. Only the refusal on stderr.
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(QStringLiteral("4, 17")), qPrintable(run.err));
    // Nothing went out: no trace line, not even a trace file.
    QFile traced(trace);
    // Passes if the file was never created, or exists and is empty. A file that exists but cannot
    // be opened fails.
    QVERIFY(!traced.exists() || (traced.open(QIODevice::ReadOnly) && traced.readAll().isEmpty()));
}

void TestCliSharedLine::silentGatewayIsExplained_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("explained");
    // For the "mbtcp" scheme the error must mention broadcast. For "tcp" it must not.
    QTest::newRow("Modbus TCP gateway") << "mbtcp" << true;
    QTest::newRow("serial device server") << "tcp" << false;
}

void TestCliSharedLine::silentGatewayIsExplained()
{
    QFETCH(QString, scheme);
    QFETCH(bool, explained);
    // Takes the connection and never answers, as a gateway that broadcasts unit 0 does.
    QTcpServer server;
    // Port 0 lets the system choose a free port, which serverPort() reports.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString port = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server.serverPort());
    // No --address is given, so the CLI uses its default target.
    const CliRun run = runCli({QStringLiteral("module-language"), QStringLiteral("english"),
                               QStringLiteral("--port"), port});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.contains(QStringLiteral("broadcast")), explained);
    // With or without the explanation, the error is one line.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(TestCliSharedLine)
#include "tst_clisharedline.moc"
