/*
 * Runs the command-line tool as a child process and checks what its help, usage errors and version
 * print. Help goes to stdout with exit 0. No command, or an unknown one, goes to stderr with exit
 * 2, and an unknown command also names the nearest command when one is close enough. Both programs
 * must print their name and the build's version string and exit 0.
 */
#include "toolprocess.h"
#include "vrnversion.h"

#include <QProcess>
#include <QTest>

// What a user typing at the shell sees: the overview, each command's usage, the version, and
// a mistyped command answered with the one that was meant.
class TestCliHelp : public QObject
{
    Q_OBJECT
private slots:
    void overviewListsCommandsAndExitStatuses()
    {
        // The overview is asked for outright, so it is a success on stdout, unlike the usage
        // printed for a missing command.
        const CliRun run = runCli({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Usage: vrn4750-cli COMMAND [options]\n")));
        // Each command on a line of its own with what it does.
        for (const char *line : {"  probe             Check that the module answers",
                                 "  insert-cards      Print insert cards"})
            QVERIFY2(run.out.contains(QLatin1String(line)), line);
        // The exit statuses listed must be the ones the failure tests expect: 0, 1 and 2.
        for (const char *status :
             {"  0  success", "  1  the module or a file failed", "  2  wrong usage"})
            QVERIFY2(run.out.contains(QLatin1String(status)), status);
    }

    void noCommandIsWrongUsage()
    {
        // With no command, the same usage line goes to stderr instead, and stdout stays empty.
        const CliRun run = runCli({});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith(QStringLiteral("Usage: vrn4750-cli COMMAND [options]\n")));
    }

    void commandHelpNamesTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("module command") << "probe"
                                        << "--port <name>";
        QTest::newRow("file argument") << "write-config"
                                       << "--operator";
        QTest::newRow("no port") << "defaults"
                                 << "--output <file>";
        QTest::newRow("printout") << "print-config"
                                  << "--copies <n>";
        QTest::newRow("fixed words") << "remote"
                                     << "start|stop|test|auto|manual|mains|gens";
    }
    void commandHelpNamesTheCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, mentions);
        const CliRun run = runCli({command, QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        // Only the first line is checked for the usage form, e.g. "Usage: vrn4750-cli probe
        // [options]". The row's mention may appear anywhere.
        const QString first = run.out.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(first.startsWith(QStringLiteral("Usage: vrn4750-cli %1 [options]").arg(command)),
                 qPrintable(first));
        QVERIFY2(run.out.contains(mentions), qPrintable(run.out));
    }

    void unknownCommandNamesTheClosest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("meant"); // empty: nothing near enough
        // The rows cover one letter missing, two letters swapped, a missing dash, the start of a
        // name and letter case. The last row expects no suggestion.
        QTest::newRow("letter missing") << "prbe"
                                        << "probe";
        QTest::newRow("letters swapped") << "raed-config"
                                         << "read-config";
        QTest::newRow("no dash") << "clearevents"
                                 << "clear-events";
        QTest::newRow("start of a name") << "calib"
                                         << "calibration";
        QTest::newRow("capitals") << "STATUS"
                                  << "status";
        QTest::newRow("nothing like it") << "frobnicate" << QString();
    }
    void unknownCommandNamesTheClosest()
    {
        QFETCH(QString, typed);
        QFETCH(QString, meant);
        const CliRun run = runCli({typed});
        QCOMPARE(run.exitCode, 2);
        // The typed word is quoted back as given, e.g. "unknown command "prbe"".
        QVERIFY2(run.err.contains(QStringLiteral("unknown command \"%1\"").arg(typed)),
                 qPrintable(run.err));
        if (meant.isEmpty())
            QVERIFY2(!run.err.contains(QStringLiteral("did you mean")), qPrintable(run.err));
        else
            QVERIFY2(run.err.contains(QStringLiteral("did you mean \"%1\"?").arg(meant)),
                     qPrintable(run.err));
    }

    void programsTellTheBuildsVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("cli") << cliExe() << "vrn4750-cli";
        QTest::newRow("simulator") << simExe() << "vrn4750-sim";
    }
    void programsTellTheBuildsVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QProcess p;
        p.start(program, {QStringLiteral("--version")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        // VRN_VERSION is joined to the literal at compile time, so the output must be exactly the
        // name, a space, the version and one newline, with nothing else.
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()),
                 name + QStringLiteral(" " VRN_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(TestCliHelp)
#include "tst_clihelp.moc"
