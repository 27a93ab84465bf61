// vrn4750-cli on tcp:// and mbtcp:// ports against vrn4750-sim listening on loopback: the same
// files as over the serial line, a refused connection, a connection dropped mid-command.

#include "toolprocess.h"

#include "config/vrnfile.h"
#include "module/addresses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as "(missing)", which differs from an empty file and shows up
// in the message of a failed comparison.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The simulator on a pseudo-terminal and on both TCP ports.
struct NetSim
{
    // The scheme options are appended to the caller's arguments. The two nextLine calls take the
    // tcp address and then the mbtcp address, so they rely on the simulator printing them in that
    // order.
    explicit NetSim(QStringList args)
        : process((args << "--tcp"
                        << "0"
                        << "--mbtcp"
                        << "0"))
    {
        urls["tcp"] = process.nextLine();
        urls["mbtcp"] = process.nextLine();
    }
    QString port(const QString &scheme) const
    {
        // "serial" maps to the simulator's pseudo-terminal; any other scheme is looked up in urls,
        // and an unknown one gives an empty string.
        return scheme == QLatin1String("serial") ? process.port() : urls.value(scheme);
    }
    SimProcess process;
    QHash<QString, QString> urls;
};

CliRun cliOn(const QString &port, QStringList args)
{
    args << QStringLiteral("--port") << port;
    return runCli(args);
}

// The factory configuration with the first sender list set to a switch input, so that a write
// changes the module.
bool writeChangedConfig(const QString &path)
{
    if (runCli({"defaults", "-o", path}).exitCode != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray text = file.readAll();
    const int at = VrnFile::TagLength + 5 * Protocol::SenderTypeWords[0];
    const int word = text.mid(at, 5).toInt();
    // Only the low byte of the first sender word changes, to 1, which keeps the five-digit width.
    // The file differs from the factory state, so a write that did nothing would be noticed.
    text.replace(at, 5, QByteArray::number((word & 0xFF00) | 1).rightJustified(5, '0'));
    file.seek(0);
    return file.write(text) == text.size();
}

// The module clock runs on between two runs of a command; its lines are left out.
QString withoutClock(QString out)
{
    // The static pattern is compiled once. MultilineOption lets ^ and $ match at each line, so
    // every clock line, leading spaces included, becomes "<clock>" while the other lines stay.
    static const QRegularExpression clockLine(QStringLiteral("^ *Module current (date|time):.*$"),
                                              QRegularExpression::MultilineOption);
    return out.replace(clockLine, QStringLiteral("<clock>"));
}

} // namespace

// Slots are declared here and defined below. The _data functions give the table rows their slot
// runs with.
class TestCliNetwork : public QObject
{
    Q_OBJECT
private slots:
    void schemes_data();
    void readsAsOverTheSerialLine_data();
    void readsAsOverTheSerialLine();
    // The write test reuses the two-row scheme table.
    void writesAsOverTheSerialLine_data() { schemes_data(); }
    void writesAsOverTheSerialLine();
    void refusedConnection_data();
    void refusedConnection();
    void droppedConnection_data();
    void droppedConnection();
    void badAllowance();
    void echoingAdapterReadsAsAQuietLine_data();
    void echoingAdapterReadsAsAQuietLine();
};

void TestCliNetwork::schemes_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("tcp") << "tcp";
    QTest::newRow("mbtcp") << "mbtcp";
}

void TestCliNetwork::readsAsOverTheSerialLine_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("args"); // OUT: the output file
    // Each command runs once per network scheme. "OUT" stands for the output file and is replaced
    // in each run.
    for (const char *scheme : {"tcp", "mbtcp"}) {
        QTest::addRow("%s read-config", scheme)
            << scheme << QStringList{"read-config", "-o", "OUT"};
        QTest::addRow("%s events --csv", scheme) << scheme << QStringList{"events", "--csv", "OUT"};
        QTest::addRow("%s events", scheme) << scheme << QStringList{"events"};
        QTest::addRow("%s probe", scheme) << scheme << QStringList{"probe"};
    }
}

void TestCliNetwork::readsAsOverTheSerialLine()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    // One simulator serves both the serial port and the network port, so both runs talk to the
    // same module.
    NetSim sim({"--static", "--events", "60"});
    QVERIFY(sim.port(scheme).startsWith(scheme + "://127.0.0.1:"));

    CliRun runs[2];
    QByteArray files[2];
    // Index 0 is the serial run, the reference; index 1 is the run over the network scheme.
    const QString ports[2] = {sim.port("serial"), sim.port(scheme)};
    for (int i = 0; i < 2; ++i) {
        const QString out = dir.filePath(QStringLiteral("out%1").arg(i));
        QStringList a = args;
        // The pattern matches only a whole "OUT" argument, so the two runs write different files.
        a.replaceInStrings(QRegularExpression("^OUT$"), out);
        runs[i] = cliOn(ports[i], a);
        QVERIFY2(runs[i].exitCode == 0, qPrintable(runs[i].err));
        // Commands without an output file leave both entries empty, and those compare equal.
        if (args.contains("OUT"))
            files[i] = fileBytes(out);
    }
    // Only the names of the port and the output file may differ (probe and read-config name
    // them).
    for (int i = 0; i < 2; ++i)
        runs[i]
            .out.replace(ports[i], "PORT")
            .replace(dir.filePath(QStringLiteral("out%1").arg(i)), "OUT");
    // Standard output, standard error and file bytes must all match the serial run.
    QCOMPARE(runs[1].out, runs[0].out);
    QCOMPARE(runs[1].err, runs[0].err);
    QCOMPARE(files[1], files[0]);
    // Rules out both runs agreeing because both files are missing or nearly empty.
    if (args.contains("OUT"))
        QVERIFY(files[0].size() > 100);
}

void TestCliNetwork::writesAsOverTheSerialLine()
{
    QFETCH(QString, scheme);
    QTemporaryDir dir;
    const QString in = dir.filePath("in.Vrn");
    QVERIFY(writeChangedConfig(in));

    // The file written through each port to a module of its own, then read back the same way.
    QByteArray readBack[2];
    for (int i = 0; i < 2; ++i) {
        // Each pass gets a fresh module, so the read-back through the network port cannot be
        // showing what the serial pass wrote.
        NetSim sim({"--static"});
        const QString port = sim.port(i == 0 ? QStringLiteral("serial") : scheme);
        const CliRun write = cliOn(port, {"write-config", in});
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        const QString out = dir.filePath(QStringLiteral("back%1.Vrn").arg(i));
        const CliRun read = cliOn(port, {"read-config", "-o", out});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        readBack[i] = fileBytes(out);
    }
    QCOMPARE(readBack[1], readBack[0]);
    // The changed word arrived.
    const int at = VrnFile::TagLength + 5 * Protocol::SenderTypeWords[0];
    // The word that writeChangedConfig altered is back from the module exactly as it was in the
    // input file.
    QCOMPARE(readBack[1].mid(at, 5), fileBytes(in).mid(at, 5));
}

void TestCliNetwork::refusedConnection_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("args");
    for (const char *scheme : {"tcp", "mbtcp"}) {
        QTest::addRow("%s probe", scheme) << scheme << QStringList{"probe"};
        QTest::addRow("%s read-config", scheme)
            << scheme << QStringList{"read-config", "-o", "OUT"};
    }
}

void TestCliNetwork::refusedConnection()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, args);
    QTcpServer server; // a port nobody listens on any more
    // Listening on port 0 gets a free port, and closing it straight away leaves a port where
    // nothing listens, so connecting should be refused.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString port = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server.serverPort());
    server.close();

    QTemporaryDir dir;
    const QString out = dir.filePath("out.Vrn");
    args.replaceInStrings(QRegularExpression("^OUT$"), out);
    const CliRun r = cliOn(port, args);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    // The first line of stderr names the URL exactly.
    const QString first = QStringLiteral("Cannot open %1: Connection refused\n").arg(port);
    QVERIFY2(r.err.startsWith(first), qPrintable(r.err));
    // A failed read-config leaves no output file behind.
    QVERIFY(!QFileInfo::exists(out));
    // The rest as for a serial device that is not there.
    const QString missing = dir.filePath("ttyUSB-missing");
    const CliRun serial = cliOn(missing, args);
    QCOMPARE(serial.exitCode, 1);
    // The error text after the first line must match what a missing serial device gives after its
    // own first line.
    QCOMPARE(r.err.mid(first.size()), serial.err.mid(serial.err.indexOf('\n') + 1));
}

void TestCliNetwork::droppedConnection_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("args"); // OUT: the output file, IN: a configuration file
    QTest::addColumn<int>("unplugAfter");
    QTest::addColumn<QString>("lostLine"); // a pattern; P: the port's name
    // P is replaced by the escaped port name before matching, and the whole of stderr must be this
    // single line.
    const QString lost = QStringLiteral("vrn4750-cli: the connection to P was lost\\n");
    for (const char *scheme : {"tcp", "mbtcp"}) {
        QTest::addRow("%s read-config", scheme)
            << scheme << QStringList{"read-config", "-o", "OUT"} << 3 << lost;
        QTest::addRow("%s events --csv", scheme)
            << scheme << QStringList{"events", "--csv", "OUT"} << 1 << lost;
        // An unplug after 40 falls inside the write, so the message reports a partial write with
        // its percentage, unlike the row lost at identification.
        QTest::addRow("%s write-config", scheme)
            << scheme << QStringList{"write-config", "IN"} << 40
            << QStringLiteral("The write stopped at [0-9]+%: the connection to P was lost; the "
                              "module is partly written\\.\\n");
        QTest::addRow("%s write-config, lost at identification", scheme)
            << scheme << QStringList{"write-config", "IN"} << 1 << lost;
    }
}

void TestCliNetwork::droppedConnection()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, args);
    QFETCH(int, unplugAfter);
    QFETCH(QString, lostLine);
    QTemporaryDir dir;
    const QString out = dir.filePath("out.file");
    const QString in = dir.filePath("in.Vrn");
    if (args.contains("IN"))
        QCOMPARE(runCli({"defaults", "-o", in}).exitCode, 0);
    args.replaceInStrings(QRegularExpression("^OUT$"), out);
    // The placeholders become real paths. From here on args.contains(in) tells whether the row
    // uses a configuration file.
    args.replaceInStrings(QRegularExpression("^IN$"), in);

    // "--replug-after" lets the simulator take connections again later, which the retry below
    // depends on.
    NetSim sim({"--events", "40", "--unplug-after", QString::number(unplugAfter), "--replug-after",
                "1000"});
    const QString port = sim.port(scheme);
    const CliRun lost = cliOn(port, args);
    QCOMPARE(lost.exitCode, 1);
    // Escaping makes the dots and colons of the URL match literally.
    lostLine.replace(QStringLiteral("P"), QRegularExpression::escape(port));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(lostLine))
                 .match(lost.err)
                 .hasMatch(),
             qPrintable(lost.err));
    QCOMPARE(lost.out, QString());
    QVERIFY(!QFileInfo::exists(out));
    // Only the input file, when one was used, may remain; no partial or temporary output file may
    // be left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), int(args.contains(in)));

    // The server listens again on the same port: the same command line does its work.
    CliRun again;
    // The command is retried for up to 10 s until the simulator accepts connections again.
    QTRY_VERIFY_WITH_TIMEOUT((again = cliOn(port, args)).exitCode == 0, 10000);
    QVERIFY(!again.err.contains("was lost"));
}

void TestCliNetwork::badAllowance()
{
    // A negative number, a non-number and 60001 each give exit 2 and a message about
    // "--net-allowance".
    for (const char *value : {"-1", "x", "60001"}) {
        const CliRun r = runCli({"probe", "--port", "tcp://127.0.0.1:1", "--net-allowance", value});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith("--net-allowance must be"), qPrintable(r.err));
    }
}

QTEST_GUILESS_MAIN(TestCliNetwork)
#include "tst_clinetwork.moc"

void TestCliNetwork::echoingAdapterReadsAsAQuietLine_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("args"); // OUT: the output file
    // The echoing simulator is reached either through its serial port or over tcp; the reference
    // is always the quiet simulator's serial port.
    for (const char *scheme : {"serial", "tcp"}) {
        QTest::addRow("%s read-config", scheme)
            << scheme << QStringList{"read-config", "-o", "OUT"};
        QTest::addRow("%s status", scheme) << scheme << QStringList{"status"};
    }
}

// Behind an adapter that hands every request back: the same output and the same file as on a
// quiet line, every transaction traced as answered with its echo removed.
void TestCliNetwork::echoingAdapterReadsAsAQuietLine()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    NetSim quiet({"--static"});
    NetSim echoing({"--static", "--echo"});
    const QString ports[2] = {quiet.port("serial"), echoing.port(scheme)};
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    CliRun runs[2];
    QByteArray files[2];
    for (int i = 0; i < 2; ++i) {
        const QString out = dir.filePath(QStringLiteral("out%1").arg(i));
        QStringList a = args;
        a.replaceInStrings(QRegularExpression("^OUT$"), out);
        // Only the echoing run is traced; the trace is checked afterwards.
        if (i == 1)
            a << "--trace" << trace;
        runs[i] = cliOn(ports[i], a);
        QVERIFY2(runs[i].exitCode == 0, qPrintable(runs[i].err));
        // Port and file names are normalised, and clock lines are dropped because the module clock
        // moves between the two runs.
        runs[i].out = withoutClock(runs[i].out.replace(ports[i], "PORT").replace(out, "OUT"));
        if (args.contains("OUT"))
            files[i] = fileBytes(out);
    }
    QCOMPARE(runs[1].out, runs[0].out);
    QCOMPARE(runs[1].err, runs[0].err);
    QCOMPARE(files[1], files[0]);
    if (args.contains("OUT"))
        QVERIFY(files[0].size() > 100);

    const QStringList traced =
        QString::fromUtf8(fileBytes(trace)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // More than one transaction must be traced, and every one must report its echo removed.
    QVERIFY(traced.size() > 1);
    for (const QString &line : traced)
        QVERIFY2(line.contains(QStringLiteral("  answered, echo removed  ")), qPrintable(line));
}
