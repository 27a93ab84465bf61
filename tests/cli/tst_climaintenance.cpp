// The maintenance commands of vrn4750-cli against vrn4750-sim in a process of its own.

#include "toolprocess.h"

#include "config/vrnfile.h"
#include "module/addresses.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the argument list by value, so the caller's list keeps no port; appending "--port" with
// the simulator's device points the tool at that simulator, and the run's exit code and output
// come back unchanged from runCli.
CliRun cli(const SimProcess &sim, QStringList args)
{
    args.append({QStringLiteral("--port"), sim.port()});
    return runCli(args);
}

// The factory configuration with the sender lists set to these indexes (0 not used, 1 and 2 a
// switch, 3 on an analogue sender), by Protocol::SenderInput.
bool writeSenderFile(const QString &path, const QList<int> &types)
{
    // Starts from the factory file that the tool's "defaults" command writes. A failure there, or
    // in opening the file, gives false, so the QVERIFY at the caller stops the test.
    if (runCli({"defaults", "-o", path}).exitCode != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray text = file.readAll();
    for (int i = 0; i < Protocol::SenderInputCount; ++i) {
        // Each word is five decimal characters after the tag, so word n starts at TagLength + 5 *
        // n; SenderTypeWords gives, for each sender input, which word holds its list.
        const int at = VrnFile::TagLength + 5 * Protocol::SenderTypeWords[i];
        const int word = text.mid(at, 5).toInt();
        // The lists of oil 2 and ambient sit in the low byte of their words.
        const int value = (word & 0xFF00) | types.at(i);
        // Keeps the high byte and puts the list in the low byte. For example, 00768 (0x0300) with
        // list 3 becomes 771, written as "00771". Any value up to 65535 fits in five digits, so
        // the text keeps its length.
        text.replace(at, 5, QByteArray::number(value).rightJustified(5, '0'));
    }
    // readAll left the position at the end. The text has the same length as before, so writing
    // from the start overwrites the file exactly and needs no truncation.
    file.seek(0);
    return file.write(text) == text.size();
}

} // namespace

// Every slot except usageErrors starts a SimProcess of its own, so no test sees a clock, counter
// or setting left by another.
class TestCliMaintenance : public QObject
{
    Q_OBJECT
private slots:
    void clockSetAndShow()
    {
        SimProcess sim;
        QVERIFY(!sim.port().isEmpty());
        // A successful set prints nothing; only a later "clock" read shows the moment.
        CliRun r = cli(sim, {"clock", "--set", "2009-03-27 14:05:09"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.isEmpty());
        r = cli(sim, {"clock"});
        QCOMPARE(r.exitCode, 0);
        // The module clock runs on: the seconds may have moved.
        QVERIFY2(r.out.startsWith(QStringLiteral("2009 - 03 - 27\t14 : 05 : ")), qPrintable(r.out));
        // Exactly one line: the date, a tab and the time.
        QCOMPARE(r.out.count(QLatin1Char('\n')), 1);

        r = cli(sim, {"clock", "--pc"});
        QCOMPARE(r.exitCode, 0);
        r = cli(sim, {"clock"});
        // Same spaced form as the tool prints, for example "2009 - 03 - 27", so a prefix match on
        // the date is enough.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy - MM - dd"));
        QVERIFY2(r.out.startsWith(today + QLatin1Char('\t')), qPrintable(r.out));
    }

    void countersPresetWithClamps()
    {
        SimProcess sim;
        // Out-of-range values are clamped, not refused: 70000 hours reads back as 65535 and 75
        // minutes as 59, while the starts (12) and the energy (1234.5) are kept as given.
        CliRun r = cli(sim, {"counters", "--hours", "70000", "--minutes", "75", "--starts", "12",
                             "--energy", "1234.5"});
        QCOMPARE(r.exitCode, 0);
        r = cli(sim, {"counters"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("65535:59:0\t12\t1234.5 kWh\n"));
    }

    void calibrationRestore()
    {
        SimProcess sim;
        const CliRun r = cli(sim, {"calibration", "--restore"});
        QCOMPARE(r.exitCode, 0);
        // Three readings, one per line; a trailing newline would otherwise give an empty fourth
        // entry.
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        for (const QString &line : lines)
            QCOMPARE(line.section(QLatin1Char('\t'), 1, 1), QStringLiteral("1000"));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("coolant temperature\t")));
    }

    // Each reading follows its own sender's type (oil, coolant, fuel, oil 2, ambient), whatever
    // the other senders are.
    void calibrationFollowsTheSenderTypes_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("readings"); // coolant, oil, fuel, as patterns
        const QString temperature = QStringLiteral("^\\d+°C {9}\\d+°F$");
        const QString pressure = QStringLiteral("^\\d+\\.\\d\\d Bar {5}[\\d.]+PSI {5}\\d+KPa$");
        const QString level = QStringLiteral("^\\d+ %$");
        const QString contact = QStringLiteral("^(Low|High)$");
        const QString unused = QStringLiteral("^XXX$");
        // Types follow the SenderInput order (oil, coolant, fuel, oil 2, ambient). Here oil 1 is a
        // switch, so it shows Low or High; coolant 0 is unused, so it shows XXX; fuel 3 is
        // analogue, so it shows a percentage.
        QTest::newRow("coolant unused, fuel analogue")
            << QList<int>{1, 0, 3, 3, 0} << QStringList{unused, contact, level};
        QTest::newRow("coolant analogue, fuel switch")
            << QList<int>{0, 3, 1, 0, 4} << QStringList{temperature, unused, contact};
        QTest::newRow("coolant switch, fuel unused")
            << QList<int>{3, 2, 0, 4, 3} << QStringList{contact, pressure, unused};
    }
    void calibrationFollowsTheSenderTypes()
    {
        QFETCH(QList<int>, types);
        QFETCH(QStringList, readings);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("senders.Vrn"));
        // The modified file is loaded into a fresh module with write-config before calibration is
        // read, so each reading shows the sender types from this row.
        QVERIFY(writeSenderFile(file, types));
        SimProcess sim;
        CliRun r = cli(sim, {"write-config", file});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = cli(sim, {"calibration"});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        for (int s = 0; s < 3; ++s) {
            // Field index 2 and everything after it is the reading text, matched against the row's
            // pattern for that line.
            const QString text = lines.at(s).section(QLatin1Char('\t'), 2);
            QVERIFY2(QRegularExpression(readings.at(s)).match(text).hasMatch(),
                     qPrintable(lines.at(s)));
        }
    }

    void settingsAndRemote()
    {
        SimProcess sim;
        // Only exit codes are checked; nothing here reads the settings back.
        QCOMPARE(cli(sim, {"module-password", "0042"}).exitCode, 0);
        QCOMPARE(cli(sim, {"module-language", "chinese"}).exitCode, 0);
        QCOMPARE(cli(sim, {"remote", "start"}).exitCode, 0);
        QCOMPARE(cli(sim, {"remote", "gens"}).exitCode, 0);
    }

    // A module that does not answer: exit 1 and a message, for reads and for every write.
    void silentModule_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("clock") << QStringList{"clock"} << "No answer";
        QTest::newRow("clock set") << QStringList{"clock", "--pc"} << "Time setting failure";
        // The expected text is matched as a substring of stderr, as in every row.
        QTest::newRow("starts preset") << QStringList{"counters", "--starts", "5"} << "274";
        QTest::newRow("energy preset") << QStringList{"counters", "--energy", "5"} << "275";
        QTest::newRow("restore") << QStringList{"calibration", "--restore"} << "failure";
        QTest::newRow("remote") << QStringList{"remote", "stop"} << "No answer";
        QTest::newRow("password") << QStringList{"module-password", "1234"} << "Setting failure";
        QTest::newRow("language") << QStringList{"module-language", "english"} << "Setting failure";
    }
    void silentModule()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // With "--fault silent" the simulator never answers, so every command, read or write, must
        // fail with exit 1 and leave stdout empty.
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("silent")});
        const CliRun r = cli(sim, args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("clock bad moment") << QStringList{"clock", "--set", "27.03.2009"};
        QTest::newRow("clock both") << QStringList{"clock", "--set", "2009-03-27 14:05:09", "--pc"};
        QTest::newRow("hours alone") << QStringList{"counters", "--hours", "5"};
        QTest::newRow("negative starts") << QStringList{"counters", "--starts", "-1"};
        QTest::newRow("letters") << QStringList{"counters", "--energy", "12kWh"};
        QTest::newRow("hundredths") << QStringList{"counters", "--energy", "1234.56"};
        QTest::newRow("unknown remote") << QStringList{"remote", "fly"};
        QTest::newRow("no remote") << QStringList{"remote"};
        QTest::newRow("five digits") << QStringList{"module-password", "12345"};
        QTest::newRow("letter in password") << QStringList{"module-password", "12a4"};
        QTest::newRow("language") << QStringList{"module-language", "klingon"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        // A port is given, so only the bad argument can be at fault. Exit 2 separates these usage
        // errors from the exit 1 of a failed exchange seen in silentModule.
        args.append({QStringLiteral("--port"), QStringLiteral("/dev/null")});
        const CliRun r = runCli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliMaintenance)
#include "tst_climaintenance.moc"
