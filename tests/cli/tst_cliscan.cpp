#include "toolprocess.h"

#include <QDeadlineTimer>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// What a terminal shows after it was sent bytes: carriage return, line feed, erase to the end
// of the line (ESC [ K) and tabs to the next multiple of eight act as they do there.
QStringList screen(const QByteArray &bytes)
{
    QStringList lines{QString()};
    qsizetype row = 0;
    qsizetype column = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        QString &line = lines[row];
        if (c == '\r') {
            column = 0;
        } else if (c == '\n') {
            if (++row == lines.size())
                lines.append(QString());
        } else if (bytes.mid(i, 3) == "\033[K") {
            line.truncate(column);
            i += 2;
        } else if (c == '\t') {
            column = (column / 8 + 1) * 8;
        } else {
            if (line.size() <= column)
                line = line.leftJustified(column) + QLatin1Char(c);
            else
                line[column] = QLatin1Char(c);
            ++column;
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Runs the tool with stdout and stderr on one pseudo-terminal, as in a terminal window, and
// returns all it wrote there (or "" if it did not end in time).
QByteArray runOnTerminal(const QStringList &args)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return QByteArray();
    const QString terminal = QString::fromLocal8Bit(::ptsname(master));
    // Held open here too, so nothing written is lost when the tool closes its side.
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QProcess p;
    p.setStandardOutputFile(terminal);
    p.setStandardErrorFile(terminal);
    p.start(cliExe(), args);
    QByteArray shown;
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, n);
    };
    const QDeadlineTimer deadline(60000);
    bool ended = false;
    while (!ended && !deadline.hasExpired()) {
        pollfd readable{master, POLLIN, 0};
        ::poll(&readable, 1, 50);
        drain();
        ended = p.state() == QProcess::NotRunning || p.waitForFinished(0);
    }
    drain();
    ::close(slave);
    ::close(master);
    return ended ? shown : QByteArray();
}

} // namespace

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

    // On a terminal the progress line is cleared before each result and at the end: what
    // stays on the screen is the list alone.
    void terminalShowsTheListAlone()
    {
        SimProcess sim({QStringLiteral("--address"), QStringLiteral("4,6"),
                        QStringLiteral("--module-version"), QStringLiteral("1.5")});
        QVERIFY2(!sim.port().isEmpty(), "the simulator printed no port");
        const QByteArray shown = runOnTerminal(
            {QStringLiteral("scan"), QStringLiteral("--port"), sim.port(), QStringLiteral("--from"),
             QStringLiteral("3"), QStringLiteral("--to"), QStringLiteral("7")});
        QVERIFY2(shown.contains("scanning: address 7, 5 of 5"), shown.constData());
        // Line ends as the terminal driver passes them on.
        QCOMPARE(screen(shown), screen("4\t1.5V\r\n6\t1.5V\r\n"));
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
