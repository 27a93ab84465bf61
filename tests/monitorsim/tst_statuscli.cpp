/*
 * Checks the status command of the command-line tool against a simulator executable that is
 * started once, in initTestCase, and shared by every test until cleanupTestCase. Each test runs
 * the tool with --port set to the simulator's pseudo-terminal path. The tests check one poll's
 * printed readout, the exit codes and messages for bad options, and a watch run that writes CSV
 * until SIGINT, followed by a second run that appends to the same file.
 */
#include "toolprocess.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

// vrn4750-cli status against the vrn4750-sim executable.
class TstStatusCli : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests: created in initTestCase and reset in cleanupTestCase, so every test
    // talks to the same running simulator.
    std::unique_ptr<SimProcess> m_sim;
    QString m_pty;

    // What the command printed, stdout then stderr; "" when it did not end in time.
    static QByteArray run(const QStringList &args, int *exitCode)
    {
        const CliRun r = runCli(args, 15000);
        *exitCode = r.exitCode;
        // Both streams are joined so a test can look for a message without knowing which stream it
        // went to.
        return (r.out + r.err).toLocal8Bit();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!simExe().isEmpty(), "VRN_SIM_EXE not set");
        m_sim = std::make_unique<SimProcess>(QStringList{QStringLiteral("--static")});
        m_pty = m_sim->port();
        // The CLI is pointed at this device path, so a port name that is not under /dev fails here
        // rather than in every later test.
        QVERIFY(m_pty.startsWith(QLatin1String("/dev/")));
    }
    void cleanupTestCase() { m_sim.reset(); }

    void onePoll()
    {
        int rc = -1;
        const QByteArray out = run({"status", "--port", m_pty}, &rc);
        QCOMPARE(rc, 0);
        QVERIFY2(out.contains("Engine/generator state: Generator at rest "), out);
        QVERIFY(out.contains("Mains volts L-L: 400 V   400 V   400 V "));
        QVERIFY(out.contains("Power factor: 0.85"));
        QVERIFY(out.contains("Module 1 on " + m_pty.toLocal8Bit() + ", version 2.5V"));
        QVERIFY(out.contains("NORMAL: No Alarms"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        // The rows separate two exit codes: 1 when the addressed module gives no answer, and 2
        // when the tool refuses an option value.
        QTest::newRow("silent address")
            << QStringList{"--address", "7"} << 1 << QByteArray("No answer from module 7");
        QTest::newRow("bad watch")
            << QStringList{"--watch", "0"} << 2 << QByteArray("--watch must be");
        QTest::newRow("watch not a number")
            << QStringList{"--watch", "nan"} << 2 << QByteArray("--watch must be");
        QTest::newRow("bad address")
            << QStringList{"--address", "300"} << 2 << QByteArray("--address must be");
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        int rc = -1;
        // The row's extra options follow the common "status --port <pty>" prefix, so only the
        // option under test differs between rows.
        const QByteArray out = run(QStringList{"status", "--port", m_pty} + args, &rc);
        QCOMPARE(rc, exitCode);
        QVERIFY2(out.contains(message), out);
    }

    void watchWritesCsvUntilInterrupted()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("poll.csv"));
        QProcess p;
        p.start(cliExe(), {"status", "--port", m_pty, "--watch", "0.3", "--csv", csv});
        QVERIFY(p.waitForStarted());
        // At least four newlines means the header plus three rows, all at a 0.3 s interval, with
        // up to 10 s allowed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(csv).size() > 0 && QString::fromUtf8([&] {
                                                              QFile f(csv);
                                                              f.open(QIODevice::ReadOnly);
                                                              return f.readAll();
                                                          }())
                                                                  .count(QLatin1Char('\n')) >= 4,
                                 10000);
        ::kill(pid_t(p.processId()), SIGINT);
        // The watch has to end on SIGINT with a normal exit and code 0; a crash or a signal death
        // would fail the next two checks.
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Written as every CSV of the tool: a byte-order mark, each field quoted, CR LF lines.
        const QByteArray first = f.readAll();
        QVERIFY2(first.startsWith("\xEF\xBB\xBF\"PC time\",\"Module current date\",\"Module "
                                  "current time\",\"Supervisor state\","),
                 first.left(200));
        const QList<QByteArray> lines = first.split('\n');
        QVERIFY(lines.size() >= 4);
        // The last element after the split is whatever follows the final '\n' (empty or partial),
        // so it is left out of the CR check.
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines.at(i).endsWith('\r'), lines.at(i));
        // The captions the pages show, with their units; no widget names.
        const QByteArray header = lines.at(0);
        for (const char *caption :
             {"\"Generator L1-N (V)\"", "\"Mains frequency (Hz)\"", "\"Engine speed (RPM)\"",
              "\"Coolant temperature (°C)\"", "\"Generator energy (kWh)\"", "\"Hours run\"",
              "\"WARNING\"", "\"ELRCTRICAL TRIP\""})
            QVERIFY2(header.contains(caption), caption);
        // Matches the forms used by the window's widget names, such as "_Label", "(3)" and
        // "_List", so a header built from widget names is caught.
        static const QRegularExpression widgetName(QStringLiteral("_[Ll]abel|\\(\\d+\\)|_List"));
        QVERIFY2(!widgetName.match(QString::fromUtf8(header)).hasMatch(), header);
        QVERIFY2(lines.at(1).contains(",\"Wait auto start\",\"Generator at rest \","), lines.at(1));
        // A second run appends rows without a second header.
        int rc = -1;
        run({"status", "--port", m_pty, "--csv", csv}, &rc);
        QCOMPARE(rc, 0);
        f.seek(0);
        const QByteArray all = f.readAll();
        // After the append, the header and the byte-order mark must each appear only once in the
        // whole file.
        QCOMPARE(all.count("\"PC time\","), 1);
        QCOMPARE(all.count("\xEF\xBB\xBF"), 1);
        QVERIFY(all.size() > first.size());
    }
};

QTEST_GUILESS_MAIN(TstStatusCli)
#include "tst_statuscli.moc"
