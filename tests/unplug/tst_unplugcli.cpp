// vrn4750-cli when the serial adapter is pulled out mid-command: one line on stderr naming the
// port, exit code 1, no success report and no output file; the same command works once the
// adapter is back at the same path. vrn4750-sim runs in a process of its own behind a link.

#include "toolprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestUnplugCli : public QObject
{
    Q_OBJECT
private slots:
    void commandLosesThePort_data();
    void commandLosesThePort();
};

void TestUnplugCli::commandLosesThePort_data()
{
    // OUT stands for the output file, IN for a configuration file made beforehand.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("unplugAfter");    // requests answered before the line goes, plus one
    QTest::addColumn<bool>("previousFile");  // OUT holds an earlier file that must stay as it is
    QTest::addColumn<bool>("stdoutEmpty");   // nothing on stdout (the event rows read may show)
    QTest::addColumn<bool>("partlyWritten"); // a write stopped part-way: said on the same line

    QTest::newRow("read-config, new file")
        << QStringList{"read-config", "-o", "OUT"} << 2 << false << true << false;
    QTest::newRow("read-config over a file")
        << QStringList{"read-config", "-o", "OUT"} << 3 << true << true << false;
    QTest::newRow("events --csv") << QStringList{"events", "--csv", "OUT"} << 10 << false << false
                                  << false;
    QTest::newRow("events --csv over a file")
        << QStringList{"events", "--csv", "OUT"} << 1 << true << true << false;
    QTest::newRow("status --csv") << QStringList{"status", "--csv", "OUT"} << 2 << false << true
                                  << false;
    QTest::newRow("write-config") << QStringList{"write-config", "IN"} << 50 << false << true
                                  << true;
    QTest::newRow("clock --pc") << QStringList{"clock", "--pc"} << 3 << false << true << true;
    QTest::newRow("probe") << QStringList{"probe"} << 1 << false << true << false;
}

void TestUnplugCli::commandLosesThePort()
{
    QFETCH(QStringList, args);
    QFETCH(int, unplugAfter);
    QFETCH(bool, previousFile);
    QFETCH(bool, stdoutEmpty);
    QFETCH(bool, partlyWritten);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("usb-adapter"));
    const QString out = dir.filePath(QStringLiteral("out.file"));
    const QString in = dir.filePath(QStringLiteral("in.Vrn"));
    if (args.contains(QStringLiteral("IN")))
        QCOMPARE(runCli({"defaults", "-o", in}).exitCode, 0);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
    args << QStringLiteral("--port") << link;
    const QByteArray previous("an earlier file\n");
    if (previousFile) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(previous);
    }

    SimProcess sim({"--link", link, "--unplug-after", QString::number(unplugAfter),
                    "--replug-after", "1500", "--events", "40"});
    QCOMPARE(sim.port(), link);
    QVERIFY(QFileInfo(link).isSymLink());

    const CliRun lost = runCli(args);
    QCOMPARE(lost.exitCode, 1);
    const QString lostText =
        QStringLiteral("the serial port %1 was lost (adapter unplugged?)").arg(link);
    if (partlyWritten) {
        QCOMPARE(lost.err.count('\n'), 1);
        QVERIFY2(lost.err.contains(lostText), qPrintable(lost.err));
        QVERIFY2(lost.err.endsWith(QStringLiteral("; the module is partly written.\n")),
                 qPrintable(lost.err));
    } else {
        QCOMPARE(lost.err, QStringLiteral("vrn4750-cli: ") + lostText + '\n');
    }
    if (stdoutEmpty)
        QCOMPARE(lost.out, QString());
    if (previousFile) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), previous);
    } else {
        QVERIFY(!QFileInfo::exists(out));
    }
    // No temporary file left behind either.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(QFileInfo(link).fileName());
    QCOMPARE(files.size(), int(previousFile) + int(args.contains(in)));

    // The adapter back at the same path: the same command line does its work.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(link), 5000);
    const CliRun again = runCli(args);
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    QVERIFY(!again.err.contains(QStringLiteral("was lost")));
    if (args.contains(out)) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 0);
        QVERIFY(f.readAll() != previous);
    }
}

QTEST_MAIN(TestUnplugCli)
#include "tst_unplugcli.moc"
