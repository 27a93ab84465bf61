// vrn4750-cli when something fails: exactly one line on stderr that says what, the exit status
// of the contract (1 failed, 2 wrong usage), and a write counted only when the module's answer
// repeats it.

#include "scriptedpeer.h"
#include "toolprocess.h"

#include "link/modbuscrc.h"
#include "link/portaccess.h"

#include "asordinaryuser.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A module port nobody listens on any more.
QString refusedPort(const char *scheme)
{
    // The server is destroyed on return, so nothing listens on the port it was given and a connect
    // to it is refused. If listen fails, an empty string comes back.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return QString();
    return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(server.serverPort());
}

bool matchesWhole(const QString &pattern, const QString &text)
{
    // anchoredPattern makes the pattern cover the whole text, and DotMatchesEverythingOption lets
    // "." cross newlines. So the pattern "" matches only empty output, and "[^\n]+\n" matches
    // exactly one line.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

// What the scripted module answers to each write.
enum WriteAnswer { Echo, Garbage, Twice, WrongCrc, OtherValue };

} // namespace

// Each case runs the tool as a separate process and judges its exit code and the whole of its
// stdout and stderr.
class TestCliFailures : public QObject
{
    Q_OBJECT
private slots:
    void oneLinePerFailure_data();
    void oneLinePerFailure();
    void writeCountsOnlyWhatTheModuleRepeats_data();
    void writeCountsOnlyWhatTheModuleRepeats();
    void forbiddenPortSaysWhy_data();
    void forbiddenPortSaysWhy();
};

void TestCliFailures::oneLinePerFailure_data()
{
    // PORT: the simulator's line (started with simArgs), DIR: an empty folder of the test's,
    // IN: the factory configuration there. err and out are patterns for the whole text.
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");
    // Exactly one non-empty line ending in a newline: the "one line per failure" rule, for cases
    // whose wording is not pinned.
    const QString oneLine = QStringLiteral("[^\\n]+\\n");
    const QStringList silent{"--fault", "silent"};
    // Computed once, so every row built here shares the same closed port.
    const QString refused = refusedPort("mbtcp");

    QTest::newRow("port refused, write-config")
        << QStringList{} << QStringList{"write-config", "IN", "--port", refused} << 1
        << QStringLiteral("Cannot open %1: Connection refused\\n")
               .arg(QRegularExpression::escape(refused))
        << "";
    // DIR/tty does not exist in the fresh folder, so opening the serial device fails.
    QTest::newRow("serial device missing, read-config")
        << QStringList{} << QStringList{"read-config", "-o", "DIR/out.Vrn", "--port", "DIR/tty"}
        << 1 << "Cannot open " + oneLine << "";
    QTest::newRow("trace file cannot be opened, read-config")
        << QStringList{} << QStringList{"read-config",  "-o",     "DIR/out.Vrn", "--trace",
                                        "DIR/no/trace", "--port", "PORT"}
        << 1 << "vrn4750-cli: cannot write the trace to " + oneLine << "";
    // Writes to /dev/full fail with "no space", so the trace fails while the probe itself
    // succeeds. Its answer is still printed, but the exit status is 1.
    QTest::newRow("trace cannot be written, probe")
        << QStringList{} << QStringList{"probe", "--port", "PORT", "--trace", "/dev/full"} << 1
        << "vrn4750-cli: cannot write the trace to /dev/full: " + oneLine
        << "Module 1 answers on " + oneLine;
    QTest::newRow("probe, silent module") << silent << QStringList{"probe", "--port", "PORT"} << 1
                                          << "No answer from module 1 on " + oneLine << "";
    QTest::newRow("status, silent module") << silent << QStringList{"status", "--port", "PORT"} << 1
                                           << "No answer from module 1 on " + oneLine << "";
    // The module is silent, yet the case only requires the missing output path to be named on the
    // single stderr line.
    QTest::newRow("read-config into a missing folder")
        << silent << QStringList{"read-config", "-o", "DIR/no/out.Vrn", "--port", "PORT"} << 1
        << "[^\\n]*DIR/no/out\\.Vrn[^\\n]*\\n"
        << "";
    // These are a URL with no port, a port above 65535 and one with no host. All are wrong usage
    // (exit 2), rejected before any connection.
    for (const char *url : {"tcp://127.0.0.1", "mbtcp://127.0.0.1:70000", "tcp://:502"})
        QTest::addRow("malformed URL %s", url)
            << QStringList{} << QStringList{"probe", "--port", url} << 2 << oneLine << "";
    const QList<QStringList> extra{{"read-config", "-o", "DIR/out.Vrn"},
                                   {"probe"},
                                   {"status"},
                                   {"clock"},
                                   {"counters"},
                                   {"calibration"}};
    // The command is copied before "--port PORT extra" is appended, so each row gets its own list.
    for (const QStringList &command : extra)
        QTest::addRow("extra argument, %s", qPrintable(command.first()))
            << QStringList{}
            << (QStringList(command) << "--port"
                                     << "PORT"
                                     << "extra")
            << 2 << oneLine << "";
    // defaults takes no port, so only the trailing word is appended.
    QTest::newRow("extra argument, defaults")
        << QStringList{} << QStringList{"defaults", "-o", "DIR/out.Vrn", "extra"} << 2 << oneLine
        << "";
}

void TestCliFailures::oneLinePerFailure()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QString, out);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.Vrn"));
    // Writes the factory configuration into the folder for rows that use IN. It must succeed, or
    // the row's own result would mean nothing.
    QCOMPARE(runCli({"defaults", "-o", in}).exitCode, 0);
    SimProcess sim(simArgs);
    QVERIFY(!sim.port().isEmpty());
    // Only an argument that is exactly IN is replaced, PORT is replaced wherever it appears, and
    // DIR/ only at the start of an argument.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
    args.replaceInStrings(QStringLiteral("PORT"), sim.port());
    args.replaceInStrings(QRegularExpression(QStringLiteral("^DIR/")), dir.path() + '/');
    // The folder path goes into a regular expression, so it is escaped. The out patterns contain
    // no DIR/ and stay as they are.
    err.replace(QStringLiteral("DIR/"), QRegularExpression::escape(dir.path() + '/'));

    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(matchesWhole(err, r.err), qPrintable(r.err));
    QVERIFY2(matchesWhole(out, r.out), qPrintable(r.out));
    // No failing run may leave an output file at the top of the folder, even where one was asked
    // for there.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out.Vrn"))));
}

void TestCliFailures::writeCountsOnlyWhatTheModuleRepeats_data()
{
    QTest::addColumn<QStringList>("command"); // IN: the factory configuration
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err"); // a pattern for the whole of stderr
    const QStringList writeConfig{"write-config", "IN"};
    // 0% because the first write is already rejected. %1 takes a pattern for the reason.
    const QString stopped = QStringLiteral("The write stopped at 0%: %1; the module is partly "
                                           "written\\.\\n");
    // An exact echo is the only answer that counts as written: exit 0 and an empty stderr.
    QTest::newRow("echo") << writeConfig << int(Echo) << 0 << "";
    QTest::newRow("garbage") << writeConfig << int(Garbage) << 1 << stopped.arg("[^\\n]+");
    QTest::newRow("answered twice")
        << writeConfig << int(Twice) << 1 << stopped.arg("[^\\n]*too many bytes[^\\n]*");
    QTest::newRow("wrong CRC") << writeConfig << int(WrongCrc) << 1
                               << stopped.arg("[^\\n]*wrong CRC[^\\n]*");
    QTest::newRow("other value") << writeConfig << int(OtherValue) << 1
                                 << stopped.arg("[^\\n]*repeat[^\\n]*");
    // The maintenance writes and the remote command are judged alike.
    QTest::newRow("remote start, echo") << QStringList{"remote", "start"} << int(Echo) << 0 << "";
    // Eight 0x55 bytes do not carry a matching CRC, so the remote command reports the wrong CRC.
    QTest::newRow("remote start, garbage")
        << QStringList{"remote", "start"} << int(Garbage) << 1
        << "No valid answer to the remote command from module 1 on [^\\n]+ \\(wrong CRC\\)\\n";
    QTest::newRow("module password, other value")
        << QStringList{"module-password", "1234"} << int(OtherValue) << 1
        << "Setting failure! No valid answer from module 1 on [^\\n]+ \\(answer does not repeat "
           "the write\\)\\n";
    QTest::newRow("clock, answered twice")
        << QStringList{"clock", "--set", "2026-01-02 03:04:05"} << int(Twice) << 1
        << "Time setting failure! No valid answer from module 1 on [^\\n]+ \\(too many "
           "bytes\\)\\n";
}

void TestCliFailures::writeCountsOnlyWhatTheModuleRepeats()
{
    QFETCH(QStringList, command);
    QFETCH(int, answer);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.Vrn"));
    QCOMPARE(runCli({"defaults", "-o", in}).exitCode, 0);

    ScriptedPeer peer;
    peer.reply = [answer](const QByteArray &request) {
        // The second byte is the function code. An identification request (17) gets an answer of
        // version bytes 02 05 with a CRC appended, whatever the row's answer is.
        if (quint8(request.at(1)) == 17) // identification: version 2.5
            return ModbusCrc::appended(request.left(2) + QByteArray::fromHex("0205"));
        QByteArray wrong = request;
        switch (answer) {
        case Garbage:
            // A frame of the right length whose contents are noise.
            return QByteArray(8, '\x55');
        case Twice:
            // The echo twice, 16 bytes for an 8-byte answer, reported as too many bytes.
            return request + request;
        case WrongCrc:
            // Flipping the low bit of the last byte breaks only the CRC, and the rest still echoes
            // the request.
            wrong[7] = char(wrong.at(7) ^ 0x01);
            return wrong;
        case OtherValue:
            wrong[5] = char(wrong.at(5) ^ 0x01);
            // The low bit of the sixth byte is flipped and the CRC is computed again over the
            // first six bytes. The frame is valid but does not repeat the written value.
            return ModbusCrc::appended(wrong.left(6));
        default:
            return request;
        }
    };
    command.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
    // The peer answers writes only; the backup read before a write is tried elsewhere.
    if (command.first() == QLatin1String("write-config"))
        command << "--no-backup";
    const CliRun r = runCliServed(command << "--port" << peer.url());
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(matchesWhole(err, r.err), qPrintable(r.err));
    // "Configuration written" must start stdout after a success and must not appear after a
    // failure.
    if (command.first() == QLatin1String("write-config"))
        QCOMPARE(r.out.startsWith(QStringLiteral("Configuration written")), exitCode == 0);
}

void TestCliFailures::forbiddenPortSaysWhy_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("permissions");
    QTest::newRow("probe, nothing allowed") << QStringList{"probe"} << 0;
    // Read permission alone lets the file be seen but not opened for the exchange, and no
    // permission at all blocks even that.
    QTest::newRow("read-config, read only")
        << QStringList{"read-config", "-o", "DIR/out.Vrn"} << int(QFile::ReadOwner);
}

// A port this user may not open: the reason and the remedy on one line, exit 1, no file.
void TestCliFailures::forbiddenPortSaysWhy()
{
    QFETCH(QStringList, command);
    QFETCH(int, permissions);
    // Permission bits do not stop root, so when this returns true the case ends at once.
    if (OrdinaryUser::rerunIfRoot())
        return;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The port is an ordinary file made in the folder and given the row's permission bits: 0, or
    // owner-read only.
    const QString port = dir.filePath(QStringLiteral("ttyFORBIDDEN"));
    QFile device(port);
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.close();
    QVERIFY(device.setPermissions(QFile::Permissions(permissions)));
    command.replaceInStrings(QRegularExpression(QStringLiteral("^DIR/")), dir.path() + '/');
    const CliRun r = runCli(command + QStringList{QStringLiteral("--port"), port});
    QCOMPARE(r.exitCode, 1);
    // The whole of stderr is compared: the program prefix, the text for the denied port and one
    // newline.
    QCOMPARE(r.err, QStringLiteral("vrn4750-cli: %1\n").arg(PortAccess::deniedText(port)));
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out.Vrn"))));
}

QTEST_GUILESS_MAIN(TestCliFailures)
#include "tst_clifailures.moc"
