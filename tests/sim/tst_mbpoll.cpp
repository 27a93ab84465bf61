// The simulator answering an independent Modbus master: the mbpoll command-line tool.

#include "sim/modulesimulator.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Each test runs the real mbpoll tool as a separate process against a fresh simulator on a
// pseudo-terminal. The simulator's framing and register map are thus checked by a Modbus master
// that shares no code with it.
class TstMbpoll : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reads_data();
    void reads();
    void illegalAddressIsAnException();

private:
    // Runs mbpoll once against the simulator (0-based addresses) and returns its output; the
    // simulator answers from this event loop while mbpoll runs.
    QString mbpoll(const QStringList &args, int *exitCode);
    // "[n]: value" lines of the output.
    static QMap<int, int> values(const QString &output);

    // Found once in initTestCase; when mbpoll is not on the PATH, every test is skipped before
    // m_sim is used.
    QString m_exe;
    std::unique_ptr<ModuleSimulator> m_sim;
};

void TstMbpoll::initTestCase()
{
    m_exe = QStandardPaths::findExecutable(QStringLiteral("mbpoll"));
    if (m_exe.isEmpty())
        QSKIP("mbpoll is not installed");
}

void TstMbpoll::init()
{
    // A new simulator per test, so values set by one data row cannot reach the next; its
    // pseudo-terminal path is what mbpoll gets as the device.
    m_sim = std::make_unique<ModuleSimulator>();
    QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
}

void TstMbpoll::cleanup()
{
    m_sim.reset();
}

QString TstMbpoll::mbpoll(const QStringList &args, int *exitCode)
{
    QProcess p;
    p.setProgram(m_exe);
    // The fixed options give RTU at 9600 baud without parity, 0-based references (-0) and a single
    // poll (-1), so the process ends by itself; the device path goes last, after the test's own
    // options.
    p.setArguments(QStringList{QStringLiteral("-m"), QStringLiteral("rtu"), QStringLiteral("-b"),
                               QStringLiteral("9600"), QStringLiteral("-P"), QStringLiteral("none"),
                               QStringLiteral("-s"), QStringLiteral("2"), QStringLiteral("-0"),
                               QStringLiteral("-1")} +
                   args + QStringList{m_sim->portName()});
    // Merged channels put mbpoll's error text, such as a Modbus exception, in the returned output
    // beside the value lines.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Waiting through QSignalSpy spins this thread's event loop, which is what lets the simulator
    // answer; a blocking waitForFinished would keep it silent until mbpoll gave up.
    QSignalSpy finished(&p, &QProcess::finished);
    p.start();
    if (!finished.wait(15000)) {
        p.kill();
        // After 15 s the process is killed and reaped, and -1 makes the caller's exit-code check
        // fail while what was printed is still returned.
        p.waitForFinished();
        *exitCode = -1;
    } else {
        *exitCode = p.exitCode();
    }
    return QString::fromLocal8Bit(p.readAll());
}

QMap<int, int> TstMbpoll::values(const QString &output)
{
    // Only whole lines of an index and a signed integer count, e.g. "[50]:  1" gives {50: 1};
    // MultilineOption makes ^ and $ match at each line, so headers and messages are skipped.
    static const QRegularExpression line(QStringLiteral("^\\[(\\d+)\\]:\\s+(-?\\d+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    QMap<int, int> v;
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto m = it.next();
        v.insert(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return v;
}

void TstMbpoll::reads_data()
{
    // mbpoll types: 0 coils, 3 input registers, 4 holding registers.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::newRow("measurements and states") << 4 << 0 << 43;
    QTest::newRow("configuration words") << 4 << 50 << 60;
    QTest::newRow("calibration and counters") << 4 << 313 << 15;
    QTest::newRow("all coils") << 0 << 0 << 104;
    QTest::newRow("input registers") << 3 << 1 << 4;
}

void TstMbpoll::reads()
{
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(int, count);
    // Config words get 7k+1, so a read shifted by one address mismatches; two coils, a run time
    // and one event make coil, counter and log registers non-zero.
    ModuleState &s = m_sim->state();
    for (int k = 0; k < ModuleState::ConfigWordCount; ++k)
        s.setConfigWord(k, quint16(7 * k + 1));
    s.setCoil(4, true);
    s.setCoil(99, true);
    s.setRunTime(321, 4, 5);
    s.addEvent(3);

    int rc = 0;
    const QString out = mbpoll({QStringLiteral("-a"), QStringLiteral("1"), QStringLiteral("-t"),
                                QString::number(type), QStringLiteral("-r"), QString::number(start),
                                QStringLiteral("-c"), QString::number(count)},
                               &rc);
    QVERIFY2(rc == 0, qPrintable(out));
    const QMap<int, int> v = values(out);
    QCOMPARE(v.size(), count);
    for (int a = start; a < start + count; ++a) {
        // Expected values come from the simulator's own accessors, so only the path over the wire
        // is under test.
        const int expected = type == 0   ? int(s.coil(a))
                             : type == 3 ? int(s.inputRegister(a))
                                         : int(s.holdingRegister(a));
        QVERIFY2(v.contains(a), qPrintable(out));
        QCOMPARE(v.value(a), expected);
    }
}

void TstMbpoll::illegalAddressIsAnException()
{
    int rc = 0;
    const QString out = mbpoll({QStringLiteral("-a"), QStringLiteral("1"), QStringLiteral("-t"),
                                QStringLiteral("4"), QStringLiteral("-r"), QStringLiteral("450"),
                                QStringLiteral("-c"), QStringLiteral("2")},
                               &rc);
    QVERIFY(values(out).isEmpty());
    QVERIFY2(out.contains(QLatin1String("Illegal data address"), Qt::CaseInsensitive),
             qPrintable(out));
    // Register 450 is the last, so two from it run past the end; 5 bytes is the size of an RTU
    // exception reply: address, function with the high bit set, code and a 2-byte CRC.
    QCOMPARE(m_sim->frames().last().bytes.size(), 5);
}

QTEST_GUILESS_MAIN(TstMbpoll)
#include "tst_mbpoll.moc"
