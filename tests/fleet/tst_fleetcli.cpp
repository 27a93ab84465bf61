// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolprocess.h"

#include "config/vrnfile.h"
#include "module/addresses.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// vrn4750-cli fleet against simulators: one line with two modules, a serial device server, a
// Modbus TCP gateway and a port where nothing listens.
class TestFleetCli : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each one gets a fresh temporary directory.
    void init();
    void readConfigSavesEveryLiveModule();
    void writeConfigRefusesTheSharedLine();
    void onlyAndReport();
    void wrongUsage_data();
    void wrongUsage();
    void badInventoryContactsNobody();
    void ctrlCReportsTheRestCancelled();
    void ctrlCMidWriteSaysPartlyWritten();

private:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes that directory by
    // default.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QString path(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(QLatin1String(name));
}

// An unreadable file gives an empty array, so a later comparison fails instead of stopping the
// test.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The factory defaults with the first sender's type changed, so that a write shows.
bool writeChangedConfig(const QString &path)
{
    // The file is text: a tag of TagLength characters, then one five-digit decimal number per
    // word. The word at SenderTypeWords[0] keeps its high byte and gets 1 in its low byte, padded
    // back to five digits. For example, 515 (0x0203) becomes 513, written "00513".
    if (runCli({"defaults", "-o", path}).exitCode != 0)
        return false;
    QByteArray text = fileBytes(path);
    const int at = VrnFile::TagLength + 5 * Protocol::SenderTypeWords[0];
    const int word = text.mid(at, 5).toInt();
    text.replace(at, 5, QByteArray::number((word & 0xFF00) | 1).rightJustified(5, '0'));
    return writeFile(path, text);
}

// A local TCP port that refuses connections.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free port. The server closes that port when it is
    // destroyed on return, so a connection to it is refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The simulators of a fleet and its inventory, with the port of each module.
struct Fleet
{
    // Members are initialised in declaration order. That is why raw and gateway start before
    // rawUrl and gatewayUrl read their first output line, and why these declarations must stay
    // first. This simulator answers addresses 4 and 17 on one port.
    SimProcess shared{{"--address", "4,17", "--shared-line"}};
    SimProcess raw{{"--tcp", "0"}};
    SimProcess gateway{{"--mbtcp", "0", "--address", "5"}};
    QString rawUrl = raw.nextLine();
    QString gatewayUrl = gateway.nextLine();
    QString deadUrl = QStringLiteral("tcp://127.0.0.1:%1").arg(closedPort());

    // True only when all three simulators have come up and printed a URL of the expected scheme.
    bool ready() const
    {
        return !shared.port().isEmpty() && rawUrl.startsWith(QLatin1String("tcp://")) &&
               gatewayUrl.startsWith(QLatin1String("mbtcp://"));
    }
    // Fields are separated by tabs: name, port, address. The comment and the blank line must be
    // skipped by the parser. Both shared modules name the same port, so they share one line.
    QByteArray inventory() const
    {
        return QStringLiteral("# a test fleet\n"
                              "shared-4\t%1\t4\n"
                              "shared-17\t%1\t17\n"
                              "\n"
                              "raw\t%2\t1\n"
                              "gateway\t%3\t5\n"
                              "dead\t%4\t1\n")
            .arg(shared.port(), rawUrl, gatewayUrl, deadUrl)
            .toUtf8();
    }
};

// The NAME and RESULT fields of each result line, "NAME RESULT".
QStringList results(const QString &out)
{
    // A result line is expected to have five tab-separated fields: name, port, address, result and
    // detail. Any other shape becomes a "malformed: " entry, so the comparison shows the bad line
    // itself.
    QStringList r;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        r << (f.size() == 5 ? f[0] + QLatin1Char(' ') + f[3]
                            : QStringLiteral("malformed: ") + line);
    }
    return r;
}

// The match includes the tab after the name, so "raw" cannot match a line for another name that
// starts with "raw". Everything from the fifth field on is returned, so tabs inside the detail are
// kept. An empty string means no such line.
QString detailOf(const QString &out, const QString &name)
{
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QLatin1Char('\t')))
            return line.section(QLatin1Char('\t'), 4);
    }
    return QString();
}

// The names of the archive's units.
QStringList unitNames(const QString &archive)
{
    // The names are sorted, so the comparison does not depend on the order in which the CLI lists
    // units.
    const CliRun r = runCli({"history", "units", "--archive", archive});
    QStringList names;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char('\t'), 0, 0);
    names.sort();
    return names;
}

// The kinds of configurations the archive keeps of a unit, oldest first.
QStringList configKinds(const QString &archive, const QString &unit)
{
    // Takes the third field of each line, in the order the CLI prints them.
    const CliRun r = runCli({"history", "configs", unit, "--archive", archive});
    QStringList kinds;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        kinds << line.section(QLatin1Char('\t'), 2, 2);
    return kinds;
}

// Starts the CLI, waits for the first result line (or `after` ms), then sends it SIGINT.
CliRun interrupted(const QStringList &args, int afterMs = 0)
{
    // The executable comes from VRN_CLI_EXE. If it never starts, an empty CliRun is returned. With
    // afterMs 0, the signal goes out once the first output arrives, or after 30 seconds. Otherwise
    // it goes out after that fixed wait.
    QProcess p;
    p.start(QString::fromLocal8Bit(qgetenv("VRN_CLI_EXE")), args);
    if (!p.waitForStarted())
        return {};
    if (afterMs > 0)
        QTest::qWait(afterMs);
    else
        p.waitForReadyRead(30000);
    ::kill(pid_t(p.processId()), SIGINT);
    p.waitForFinished(60000);
    return collectCliRun(p);
}

} // namespace

void TestFleetCli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFleetCli::readConfigSavesEveryLiveModule()
{
    // The dead module makes the run exit with 1, while the four live ones still succeed.
    Fleet fleet;
    QVERIFY(fleet.ready());
    const QString inventory = path(*m_dir, "fleet.txt"), out = path(*m_dir, "out"),
                  archive = path(*m_dir, "archive.sqlite");
    QVERIFY(writeFile(inventory, fleet.inventory()));
    QVERIFY(QDir().mkpath(out));

    const CliRun run =
        runCli({"fleet", inventory, "read-config", "--dir", out, "--archive", archive});
    QCOMPARE(run.exitCode, 1);
    // Results come in inventory order, one line per module, including the failure.
    QCOMPARE(results(run.out),
             (QStringList{"shared-4 ok", "shared-17 ok", "raw ok", "gateway ok", "dead failed"}));
    QVERIFY2(run.out.contains(QStringLiteral("dead\t%1\t1\tfailed\t").arg(fleet.deadUrl)),
             qPrintable(run.out));
    QVERIFY2(detailOf(run.out, "dead").contains(QStringLiteral("Connection refused")),
             qPrintable(run.out));
    QVERIFY2(run.err.endsWith(QStringLiteral("fleet read-config: 4 of 5 modules ok, 1 failed\n")),
             qPrintable(run.err));
    // One file per module that succeeded, named after its inventory name. The dead module leaves
    // no file.
    QCOMPARE(QDir(out).entryList(QDir::Files),
             (QStringList{"gateway.Vrn", "raw.Vrn", "shared-17.Vrn", "shared-4.Vrn"}));

    // Each file is what read-config saves of that module.
    const struct
    {
        const char *name;
        QString port;
        const char *address;
    } singles[] = {{"raw", fleet.rawUrl, "1"},
                   {"gateway", fleet.gatewayUrl, "5"},
                   {"shared-17", fleet.shared.port(), "17"}};
    // Each module is read again on its own into the same file, which is overwritten each time.
    // That single read must match the fleet's file byte for byte.
    for (const auto &s : singles) {
        const QString single = path(*m_dir, "single.Vrn");
        const CliRun one = runCli({"read-config", "--port", s.port, "--address", s.address, "-o",
                                   single, "--no-archive"});
        QVERIFY2(one.exitCode == 0, qPrintable(one.err));
        const QByteArray fleetFile = fileBytes(QDir(out).filePath(QLatin1String(s.name) + ".Vrn"));
        // This size check stops two empty results, such as two unreadable files, from passing the
        // comparison.
        QVERIFY(fleetFile.size() > 100);
        QCOMPARE(fleetFile, fileBytes(single));
    }

    // Kept under the inventory's names; the dead module left nothing.
    QCOMPARE(unitNames(archive), (QStringList{"gateway", "raw", "shared-17", "shared-4"}));
    // The archive keeps exactly one configuration of the shared module, of kind read.
    QCOMPARE(configKinds(archive, "shared-17"), QStringList{"read"});
}

void TestFleetCli::writeConfigRefusesTheSharedLine()
{
    Fleet fleet;
    QVERIFY(fleet.ready());
    const QString inventory = path(*m_dir, "fleet.txt"), in = path(*m_dir, "in.Vrn"),
                  archive = path(*m_dir, "archive.sqlite");
    QVERIFY(writeFile(inventory, fleet.inventory()));
    QVERIFY(writeChangedConfig(in));
    // compare exits 0 only when the module holds what the file holds.
    const auto holds = [&in](const QString &port, const char *address) {
        return runCli(
                   {"compare", in, "module", "--port", port, "--address", address, "--no-archive"})
                   .exitCode == 0;
    };

    const CliRun run =
        runCli({"fleet", inventory, "write-config", in, "--verify", "--yes", "--archive", archive});
    QCOMPARE(run.exitCode, 1);
    // Both modules on the shared line are refused. The others are written and verified.
    QCOMPARE(results(run.out), (QStringList{"shared-4 failed", "shared-17 failed", "raw ok",
                                            "gateway ok", "dead failed"}));
    for (const char *name : {"raw", "gateway"})
        QVERIFY2(detailOf(run.out, name).contains(QStringLiteral("Verified")), qPrintable(run.out));
    // The refusal names the other module on the line and the option that would allow the write.
    const QString refusal = detailOf(run.out, "shared-4");
    QVERIFY2(refusal.contains(QStringLiteral("nothing was written")) &&
                 refusal.contains(QStringLiteral("shared-17 (address 17)")) &&
                 refusal.contains(QStringLiteral("--all-modules-on-line")),
             qPrintable(refusal));
    QVERIFY(holds(fleet.rawUrl, "1"));
    QVERIFY(holds(fleet.gatewayUrl, "5"));
    // Neither shared module was written, so both still differ from the changed file.
    QVERIFY(!holds(fleet.shared.port(), "4"));
    QVERIFY(!holds(fleet.shared.port(), "17"));
    // A backup of what each module held, the write and its read-back.
    QCOMPARE(configKinds(archive, "raw"), (QStringList{"backup", "written", "read"}));
    // The refused module leaves no configuration in the archive.
    QVERIFY(configKinds(archive, "shared-4").isEmpty());

    // Told that every module is to get it, the shared line is written (and both take it).
    const CliRun all = runCli({"fleet", inventory, "write-config", in, "--yes", "--only",
                               "shared-4", "--all-modules-on-line", "--no-archive"});
    QVERIFY2(all.exitCode == 0, qPrintable(all.out + all.err));
    QCOMPARE(results(all.out), QStringList{"shared-4 ok"});
    QVERIFY(holds(fleet.shared.port(), "4"));
    QVERIFY(holds(fleet.shared.port(), "17"));
}

void TestFleetCli::onlyAndReport()
{
    Fleet fleet;
    QVERIFY(fleet.ready());
    const QString inventory = path(*m_dir, "fleet.txt"), report = path(*m_dir, "report.csv");
    QVERIFY(writeFile(inventory, fleet.inventory()));
    const CliRun run = runCli({"fleet", inventory, "probe", "--only", "gateway", "--only", "raw",
                               "--report", report, "--no-archive"});
    // --only leaves out the dead module, so nothing fails and the exit code is 0.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // In inventory order, whatever the order of --only.
    QCOMPARE(results(run.out), (QStringList{"raw ok", "gateway ok"}));
    QVERIFY2(detailOf(run.out, "gateway").startsWith(QStringLiteral("version ")),
             qPrintable(run.out));
    const QByteArray csv = fileBytes(report);
    const QList<QByteArray> rows = csv.split('\n');
    // Splitting on '\n' gives four pieces: the header, two rows and the empty piece after the
    // final newline.
    QCOMPARE(rows.size(), 4); // header, two modules, the end of the last line
    // The report starts with the UTF-8 byte order mark and quotes every field. Rows end in CR LF,
    // so '\r' stays at the end of each piece.
    QCOMPARE(rows[0],
             QByteArray("\xEF\xBB\xBF\"Name\",\"Port\",\"Address\",\"Result\",\"Detail\"\r"));
    QVERIFY2(
        rows[1].startsWith(
            QStringLiteral("\"raw\",\"%1\",\"1\",\"ok\",\"version ").arg(fleet.rawUrl).toUtf8()),
        rows[1].constData());
    QVERIFY(rows[2].startsWith("\"gateway\","));
}

void TestFleetCli::wrongUsage_data()
{
    // "INV" in the arguments stands in for the inventory path, which wrongUsage substitutes for
    // it.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no command") << QStringList{"INV"} << "INVENTORY and a COMMAND";
    QTest::newRow("unknown command") << QStringList{"INV", "scan"} << "unknown command \"scan\"";
    QTest::newRow("read-config without --dir") << QStringList{"INV", "read-config"} << "--dir";
    QTest::newRow("write-config without --yes")
        << QStringList{"INV", "write-config", "IN"} << "--yes";
    QTest::newRow("write-config without a file")
        << QStringList{"INV", "write-config", "--yes"} << "FILE.Vrn";
    QTest::newRow("clock without --pc") << QStringList{"INV", "clock"} << "--pc";
    QTest::newRow("an option of another command")
        << QStringList{"INV", "probe", "--verify"} << "does not take --verify";
    QTest::newRow("a word too many") << QStringList{"INV", "status", "now"} << "now";
    QTest::newRow("--only an unknown name")
        << QStringList{"INV", "probe", "--only", "nobody"} << "--only nobody";
    QTest::newRow("unknown option") << QStringList{"INV", "probe", "--fast"} << "fast";
}

void TestFleetCli::wrongUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    // Every usage error must exit with 2 and print nothing on standard output.
    const QString inventory = path(*m_dir, "fleet.txt");
    // A module on a line nobody serves: no usage error may reach it.
    QVERIFY(writeFile(inventory, "only\t/dev/null-fleet-none\t1\n"));
    args.replaceInStrings(QStringLiteral("INV"), inventory);
    const CliRun run = runCli(QStringList{"fleet"} + args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
}

void TestFleetCli::badInventoryContactsNobody()
{
    // A serial device server that notes every connection made to it.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort());
    const QString inventory = path(*m_dir, "fleet.txt");
    QVERIFY(writeFile(inventory, QStringLiteral("good\t%1\t1\n"
                                                "bad address\t%1\t300\n"
                                                "good\t%1\t2\n")
                                     .arg(url)
                                     .toUtf8()));
    const CliRun run = runCli({"fleet", inventory, "probe", "--no-archive"});
    // A bad inventory exits with 1, unlike the usage errors, which exit with 2.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(inventory + ": line 2: ") &&
                 run.err.contains(inventory + ": line 3: ") &&
                 run.err.contains(QStringLiteral("no module was contacted")),
             qPrintable(run.err));
    // No connection may arrive within 100 ms.
    QVERIFY(!server.waitForNewConnection(100));
    // The same module, once the inventory is good, is reached: the check above can fail.
    QVERIFY(writeFile(inventory, QStringLiteral("good\t%1\t1\n").arg(url).toUtf8()));
    // The same port, with a good inventory, does get a connection. This shows the earlier
    // no-connection check could fail. The process is killed once it connects.
    QProcess p;
    p.start(QString::fromLocal8Bit(qgetenv("VRN_CLI_EXE")),
            {"fleet", inventory, "probe", "--no-archive"});
    QVERIFY(server.waitForNewConnection(10000));
    p.kill();
    p.waitForFinished();
}

void TestFleetCli::ctrlCReportsTheRestCancelled()
{
    // Six modules on one slow line, one after the other: a read takes seconds each.
    SimProcess sim({"--address", "1,2,3,4,5,6", "--wire-time"});
    QVERIFY(!sim.port().isEmpty());
    const QString inventory = path(*m_dir, "fleet.txt"), out = path(*m_dir, "out");
    QVERIFY(QDir().mkpath(out));
    QByteArray text;
    for (int a = 1; a <= 6; ++a)
        text += QStringLiteral("m%1\t%2\t%1\n").arg(a).arg(sim.port()).toUtf8();
    QVERIFY(writeFile(inventory, text));

    const CliRun run =
        interrupted({"fleet", inventory, "read-config", "--dir", out, "--no-archive"});
    QCOMPARE(run.exitCode, 1);
    const QStringList r = results(run.out);
    // Even after the interruption, every module still gets a result line.
    QCOMPARE(r.size(), 6);
    QCOMPARE(r[0], QStringLiteral("m1 ok"));
    // The module in progress finished its request and stopped; those after it were not begun.
    QVERIFY2(detailOf(run.out, "m2").startsWith(QStringLiteral("cancelled")), qPrintable(run.out));
    for (const char *m : {"m3", "m4", "m5", "m6"})
        QCOMPARE(detailOf(run.out, m), QStringLiteral("cancelled: not done"));
    // The summary counts the cancelled modules among the failed ones.
    QVERIFY2(run.err.contains(QStringLiteral("1 of 6 modules ok, 5 failed (5 cancelled)")),
             qPrintable(run.err));
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"m1.Vrn"});
}

void TestFleetCli::ctrlCMidWriteSaysPartlyWritten()
{
    // --tcp 0 makes the simulator print its URL first, and nextLine reads it.
    SimProcess sim({"--wire-time", "--tcp", "0"});
    const QString url = sim.nextLine();
    QVERIFY(url.startsWith(QLatin1String("tcp://")));
    const QString inventory = path(*m_dir, "fleet.txt"), in = path(*m_dir, "in.Vrn"),
                  archive = path(*m_dir, "archive.sqlite");
    QVERIFY(writeChangedConfig(in));
    QVERIFY(writeFile(inventory, QStringLiteral("gen\t%1\t1\n").arg(url).toUtf8()));

    // A whole write takes several seconds at 9600 baud; stopped two seconds in.
    const CliRun run = interrupted(
        {"fleet", inventory, "write-config", in, "--yes", "--no-backup", "--archive", archive},
        2000);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(results(run.out), QStringList{"gen failed"});
    const QString detail = detailOf(run.out, "gen");
    QVERIFY2(detail.startsWith(QStringLiteral("cancelled: the write stopped at ")) &&
                 detail.endsWith(QStringLiteral("the module is partly written")),
             qPrintable(detail));
    QVERIFY2(run.err.contains(QStringLiteral("1 module is partly written")), qPrintable(run.err));
    // --no-backup means no backup entry. The interrupted write is archived as stopped.
    QCOMPARE(configKinds(archive, "gen"), QStringList{"stopped"});
}

QTEST_GUILESS_MAIN(TestFleetCli)
#include "tst_fleetcli.moc"
