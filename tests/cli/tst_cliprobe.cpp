/*
 * Runs the tool's probe command against a simulator started with each row's arguments, then checks
 * the exit code and the text on stdout for an answer or on stderr for a failure. Usage errors must
 * give exit 2 and a message, and a device path that does not exist gives exit 1 with "Cannot
 * open".
 */
#include "toolprocess.h"

#include <QTest>

class TestCliProbe : public QObject
{
    Q_OBJECT
private slots:
    void probe_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");
        QTest::newRow("answers") << QStringList{} << "1" << 0 << "version 2.5V";
        QTest::newRow("other version")
            << QStringList{"--module-version", "1.5"} << "1" << 0 << "version 1.5V";
        QTest::newRow("older spelling")
            << QStringList{"--version", "2.4"} << "1" << 0 << "version 2.4V";
        // The simulator answers at 17 and probe asks 17, so the answer is printed.
        QTest::newRow("set address") << QStringList{"--address", "17"} << "17" << 0 << "answers";
        QTest::newRow("nobody at that address")
            << QStringList{"--address", "17"} << "18" << 1 << "No answer from module 18";
        QTest::newRow("silent module")
            << QStringList{"--fault", "silent"} << "1" << 1 << "No answer";
    }
    void probe()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, address);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        SimProcess sim(simArgs);
        QVERIFY2(!sim.port().isEmpty(), "the simulator printed no port");
        const CliRun run = runCli({QStringLiteral("probe"), QStringLiteral("--port"), sim.port(),
                                   QStringLiteral("--address"), address});
        QCOMPARE(run.exitCode, exitCode);
        // The answer on stdout, its absence on stderr.
        QVERIFY2((exitCode == 0 ? run.out : run.err).contains(printed),
                 qPrintable(run.out + run.err));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no port") << QStringList{"probe"};
        // Address 0 is refused as a usage error even though a port is given.
        QTest::newRow("address 0") << QStringList{"probe", "--port", "/dev/null", "--address", "0"};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
    }

    void missingPortFails()
    {
        const CliRun run = runCli({QStringLiteral("probe"), QStringLiteral("--port"),
                                   QStringLiteral("/dev/does-not-exist")});
        // Exit 1 marks a port that cannot be opened, as opposed to exit 2 for a usage error.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("Cannot open")));
    }
};

QTEST_GUILESS_MAIN(TestCliProbe)
#include "tst_cliprobe.moc"
