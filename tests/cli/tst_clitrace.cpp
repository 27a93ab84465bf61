// --trace: one line per transaction on stderr or in a file, stdout and exit codes untouched.

#include "toolprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// time  slave  fn  start  value  TX  RX  outcome  ms
const QRegularExpression TraceLine(QStringLiteral(
    "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  slave (\\d+)  fn (\\d+)  start (\\d+)  value (\\d+)  "
    "TX ((?:[0-9A-F]{2} )*[0-9A-F]{2})  RX ((?:[0-9A-F]{2} )*[0-9A-F]{2}|-)  (.+)  "
    "(\\d+\\.\\d ms|-)$"));

// SkipEmptyParts drops the empty piece after a final newline, and an empty text gives an empty
// list.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every line is a trace line; returns their outcomes.
QStringList outcomes(const QStringList &traceLines)
{
    // Capture 7 is the outcome field. Captures 1 to 6 are slave, fn, start, value, TX and RX, and
    // capture 8 is the time in ms.
    QStringList result;
    for (const QString &l : traceLines) {
        const QRegularExpressionMatch m = TraceLine.match(l);
        if (!m.hasMatch())
            return {QStringLiteral("not a trace line: ") + l};
        result << m.captured(7);
    }
    return result;
}

// The module clock runs on between the two runs of a command; its lines are left out.
QString withoutClock(QString out)
{
    // MultilineOption makes ^ and $ match at each line. Making it static compiles the pattern
    // once.
    static const QRegularExpression clockLine(QStringLiteral("^ *Module current (date|time):.*$"),
                                              QRegularExpression::MultilineOption);
    // Each clock line becomes the same placeholder instead of being dropped, so both outputs keep
    // their line positions.
    return out.replace(clockLine, QStringLiteral("<clock>"));
}

QString readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty string. lines() turns that into an empty list,
    // which optionForms takes as nothing traced to the file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestCliTrace : public QObject
{
    Q_OBJECT
private slots:
    void traceLeavesStdoutAlone_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("probe") << QStringList{} << QStringList{"probe"} << 0 << "answered";
        QTest::newRow("status") << QStringList{"--static"} << QStringList{"status"} << 0
                                << "answered";
        QTest::newRow("silent module")
            << QStringList{"--fault", "silent"} << QStringList{"probe"} << 1 << "no answer";
        // The simulator answers with an exception frame, and the trace names the exception code
        // with its standard text.
        QTest::newRow("exception answers")
            << QStringList{"--fault", "exception"} << QStringList{"probe"} << 1
            << "exception 4 (slave device failure)";
    }
    void traceLeavesStdoutAlone()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QStringList, command);
        QFETCH(int, exitCode);
        QFETCH(QString, outcome);
        SimProcess sim(simArgs);
        QVERIFY2(!sim.port().isEmpty(), "the simulator printed no port");
        // Both runs get the same arguments; only the traced run adds a bare --trace.
        const QStringList args = command + QStringList{QStringLiteral("--port"), sim.port()};

        const CliRun plain = runCli(args);
        // A bare --trace, with no file after it, sends the trace lines to stderr.
        const CliRun traced = runCli(args + QStringList{QStringLiteral("--trace")});
        QCOMPARE(plain.exitCode, exitCode);
        QCOMPARE(traced.exitCode, exitCode);
        // Stdout must not change with tracing, apart from the module clock lines.
        QCOMPARE(withoutClock(traced.out), withoutClock(plain.out));

        // stderr: the command's own messages as before, and the trace lines.
        QStringList traceLines;
        QStringList rest;
        for (const QString &l : lines(traced.err))
            (TraceLine.match(l).hasMatch() ? traceLines : rest) << l;
        // Ignoring trace lines, stderr must equal the plain run's stderr line for line, in order.
        QCOMPARE(rest, lines(plain.err));
        QVERIFY(!traceLines.isEmpty());
        // Every transaction of a row has the same outcome. For example, each attempt on a silent
        // module reads "no answer".
        for (const QString &o : outcomes(traceLines))
            QCOMPARE(o, outcome);
    }

    // Where the trace goes for each way of writing the option.
    void optionForms_data()
    {
        QTest::addColumn<QStringList>("before"); // before --port P
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("toFile");
        QTest::newRow("--trace FILE") << QStringList{"--trace", "FILE"} << QStringList{} << true;
        QTest::newRow("--trace=FILE") << QStringList{} << QStringList{"--trace=FILE"} << true;
        QTest::newRow("--trace FILE last")
            << QStringList{} << QStringList{"--trace", "FILE"} << true;
        // A --trace followed by --port does not take "--port" as a file name, so the trace goes to
        // stderr.
        QTest::newRow("--trace before an option")
            << QStringList{"--trace"} << QStringList{} << false;
        QTest::newRow("--trace last") << QStringList{} << QStringList{"--trace"} << false;
        // --address consumes "1", which leaves the final --trace bare.
        QTest::newRow("after --address")
            << QStringList{} << QStringList{"--address", "1", "--trace"} << false;
    }
    void optionForms()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, toFile);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("trace.txt"));
        // FILE in a row becomes the temporary file's path before the arguments are built.
        before.replaceInStrings(QStringLiteral("FILE"), file);
        after.replaceInStrings(QStringLiteral("FILE"), file);
        SimProcess sim;
        QVERIFY(!sim.port().isEmpty());
        const CliRun run = runCli(QStringList{QStringLiteral("probe")} + before +
                                  QStringList{QStringLiteral("--port"), sim.port()} + after);
        QCOMPARE(run.exitCode, 0);
        // Stdout still carries the probe result when a trace is on.
        QVERIFY(run.out.contains(QStringLiteral("version 2.5V")));
        const QStringList inFile = lines(readAll(file));
        const QStringList onStderr = lines(run.err);
        // The trace goes to exactly one place: the file or stderr, never both.
        QCOMPARE(inFile.isEmpty(), !toFile);
        QCOMPARE(onStderr.isEmpty(), toFile);
        const QStringList traced = toFile ? inFile : onStderr;
        QVERIFY(!traced.isEmpty());
        for (const QString &o : outcomes(traced))
            QCOMPARE(o, QStringLiteral("answered"));
    }

    // A configuration read to a file: the same file and stdout with the trace in a file.
    void readConfigWithTraceFile()
    {
        SimProcess sim({QStringLiteral("--static")});
        QVERIFY(!sim.port().isEmpty());
        QTemporaryDir dir;
        // Each call writes the configuration to a different file in the same directory, so the two
        // results can be compared.
        const auto readConfig = [&](const QString &out, const QStringList &extra) {
            return runCli(QStringList{QStringLiteral("read-config"), QStringLiteral("--port"),
                                      sim.port(), QStringLiteral("-o"), dir.filePath(out)} +
                          extra);
        };
        const CliRun plain = readConfig(QStringLiteral("a.Vrn"), {});
        const QString trace = dir.filePath(QStringLiteral("t.txt"));
        const CliRun traced =
            readConfig(QStringLiteral("b.Vrn"), {QStringLiteral("--trace"), trace});
        QCOMPARE(plain.exitCode, 0);
        QCOMPARE(traced.exitCode, 0);
        // Stdout names the output file, so a.Vrn is swapped for b.Vrn before comparing.
        QCOMPARE(traced.out,
                 QString(plain.out).replace(QStringLiteral("a.Vrn"), QStringLiteral("b.Vrn")));
        // A trace sent to a file leaves stderr exactly as in the plain run.
        QCOMPARE(traced.err, plain.err);
        // The configuration file is byte-for-byte the same with tracing on.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("b.Vrn"))),
                 readAll(dir.filePath(QStringLiteral("a.Vrn"))));
        const QStringList traceLines = lines(readAll(trace));
        QVERIFY(traceLines.size() >= 3); // the configuration comes in several blocks
        for (const QString &o : outcomes(traceLines))
            QCOMPARE(o, QStringLiteral("answered"));
        const QRegularExpressionMatch first = TraceLine.match(traceLines.first());
        // The first transaction goes to slave 1 with function code 3.
        QCOMPARE(first.captured(1), QStringLiteral("1"));
        QCOMPARE(first.captured(2), QStringLiteral("3"));
    }

    void traceErrors_data()
    {
        QTest::addColumn<QStringList>("args"); // PORT: the simulator's
        QTest::addColumn<int>("exitCode");
        // "--trace=" with nothing after the sign is a usage error, with exit code 2.
        QTest::newRow("--trace= without a file")
            << QStringList{"probe", "--port", "PORT", "--trace="} << 2;
        // A trace file that cannot be created fails with exit code 1 instead of 2.
        QTest::newRow("file that cannot be written")
            << QStringList{"probe", "--port", "PORT", "--trace", "/nonexistent-dir/trace.txt"} << 1;
        // A command that needs no port cannot take --trace, which is also a usage error.
        QTest::newRow("command without a port")
            << QStringList{"print-config", "x.Vrn", "--trace"} << 2;
    }
    void traceErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        SimProcess sim;
        QVERIFY(!sim.port().isEmpty());
        // replaceInStrings changes args in place and returns it, so the simulator's port goes
        // straight into the call.
        const CliRun run = runCli(args.replaceInStrings(QStringLiteral("PORT"), sim.port()));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
        // The first stderr line must be the error message, not a trace line, so nothing was traced
        // before the failure.
        QVERIFY2(!TraceLine.match(lines(run.err).value(0)).hasMatch(), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliTrace)
#include "tst_clitrace.moc"
