#include "simprocess.h"

#include <QTest>

// vrn4750-cli scan against a simulated line, mostly with modules at 4 and 6.
class TestCliScan : public QObject
{
    Q_OBJECT
private slots:
    void scan_data()
    {
        QTest::addColumn<QString>("modules");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::newRow("both modules")
            << "4,6" << QStringList{"--from", "3", "--to", "7"} << 0 << "4\t1.5V\n6\t1.5V\n";
        QTest::newRow("one address")
            << "4,6" << QStringList{"--from", "6", "--to", "6"} << 0 << "6\t1.5V\n";
        QTest::newRow("from 1 by default") << "4,6" << QStringList{"--to", "4"} << 0 << "4\t1.5V\n";
        QTest::newRow("to 254 by default")
            << "254" << QStringList{"--from", "253"} << 0 << "254\t1.5V\n";
        QTest::newRow("nobody in the range")
            << "4,6" << QStringList{"--from", "7", "--to", "8"} << 1 << "";
    }
    void scan()
    {
        QFETCH(QString, modules);
        QFETCH(QStringList, range);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        SimProcess sim({QStringLiteral("--address"), modules, QStringLiteral("--module-version"),
                        QStringLiteral("1.5")});
        QVERIFY2(!sim.port().isEmpty(), "the simulator printed no port");
        const CliRun run = runCli(
            QStringList{QStringLiteral("scan"), QStringLiteral("--port"), sim.port()} + range);
        QCOMPARE(run.exitCode, exitCode);
        // stdout is the list alone: no progress, no message, whatever the outcome.
        QCOMPARE(run.out, out);
        if (exitCode != 0)
            QVERIFY2(run.err.contains(QStringLiteral("No module answered")), qPrintable(run.err));
        else
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("no port") << QStringList{} << "--port";
        QTest::newRow("from above to")
            << QStringList{"--port", "/dev/null", "--from", "9", "--to", "8"} << "above";
        QTest::newRow("from 0") << QStringList{"--port", "/dev/null", "--from", "0"} << "--from";
        QTest::newRow("to 255") << QStringList{"--port", "/dev/null", "--to", "255"} << "--to";
        QTest::newRow("not a number")
            << QStringList{"--port", "/dev/null", "--from", "four"} << "--from";
        QTest::newRow("unknown option")
            << QStringList{"--port", "/dev/null", "--address", "4"} << "address";
        QTest::newRow("stray word") << QStringList{"--port", "/dev/null", "4"} << "arguments";
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const CliRun run = runCli(QStringList{QStringLiteral("scan")} + args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    }

    void missingPortFails()
    {
        const CliRun run = runCli({QStringLiteral("scan"), QStringLiteral("--port"),
                                   QStringLiteral("/dev/does-not-exist"), QStringLiteral("--to"),
                                   QStringLiteral("2")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.contains(QStringLiteral("Cannot open")));
    }
};

QTEST_GUILESS_MAIN(TestCliScan)
#include "tst_cliscan.moc"
