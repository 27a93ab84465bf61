// vrn4750-sim as a process: the pty path on the first line, its options, a clean end on SIGTERM.

#include "toolprocess.h"

#include "link/link.h"
#include "link/qtserialport.h"

#include <QTest>

// Link::Result has to be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(Link::Result)

class TstSimExecutable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answersAtItsAddressAndEndsOnSigterm();
    void severalAddressesOnOneLine();
    void faultOption_data();
    void faultOption();
    void badOptionsRefused_data();
    void badOptionsRefused();
};

void TstSimExecutable::initTestCase()
{
    // Without the simulator's path, no test can start a process, so every test is skipped.
    if (simExe().isEmpty())
        QSKIP("VRN_SIM_EXE is not set (run through ctest)");
}

void TstSimExecutable::answersAtItsAddressAndEndsOnSigterm()
{
    SimProcess sim({QStringLiteral("--address"), QStringLiteral("7"), QStringLiteral("--version"),
                    QStringLiteral("3.1"), QStringLiteral("--log"), QStringLiteral("--wire-time")});
    // port() is the device path the process printed; when it is not under /dev/, the process's
    // stderr shows why.
    const QString path = sim.port();
    QVERIFY2(path.startsWith(QLatin1String("/dev/")),
             qPrintable(sim.process().readAllStandardError()));

    QtSerialPort port;
    QCOMPARE(port.open(path), Transport::OpenResult::Opened);
    Link link(&port);
    // Function 17 from register 0 for one register; the first four answer bytes are fixed by
    // address 7 and --version 3.1.
    QVERIFY(link.Read(7, 17, 0, 1, 6));
    QCOMPARE(link.Rxd_Buf().mid(0, 4), QByteArray::fromHex("07110301"));
    QVERIFY(!link.Read(1, 17, 0, 1, 6)); // not its address
    QVERIFY(link.Read(0, 17, 0, 1, 6));  // address 0 is its own too

    // endWithSigterm reports a clean end, and stderr is read only after it, so the whole log is
    // there. "<-" lines are requests as received (7, 0x11, start 0, count 1) and "->" lines the
    // answers.
    QVERIFY(sim.endWithSigterm());
    // --log: every frame on stderr, both directions, in hex.
    const QString log = QString::fromLocal8Bit(sim.process().readAllStandardError());
    QVERIFY2(log.contains(QLatin1String("<- 07 11 00 00 00 01")), qPrintable(log));
    QVERIFY2(log.contains(QLatin1String("-> 07 11 03 01")), qPrintable(log));
}

void TstSimExecutable::severalAddressesOnOneLine()
{
    // One process serves addresses 4 and 17 on the same pty; each answer is the same bytes behind
    // its own address, and 5, not listed, gets none.
    SimProcess sim({QStringLiteral("--address"), QStringLiteral("4,17"),
                    QStringLiteral("--module-version"), QStringLiteral("3.1")});
    const QString path = sim.port();
    QVERIFY2(path.startsWith(QLatin1String("/dev/")),
             qPrintable(sim.process().readAllStandardError()));
    QtSerialPort port;
    QCOMPARE(port.open(path), Transport::OpenResult::Opened);
    Link link(&port);
    // The version option holds for every module on the line.
    for (quint8 address : {4, 17}) {
        QVERIFY2(link.Read(address, 17, 0, 1, 6), qPrintable(QString::number(address)));
        QCOMPARE(link.Rxd_Buf().mid(0, 4), QByteArray::fromHex("110301").prepend(char(address)));
    }
    QVERIFY(!link.Read(5, 17, 0, 1, 6));
    QVERIFY(sim.endWithSigterm());
}

void TstSimExecutable::faultOption_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Link::Result>("result");
    // crc is the only fault the link reports as BadCrc, and the other faults end as NoAnswer. The
    // two delays bracket the link's time-out between 100 and 900.
    QTest::newRow("silent") << "silent" << Link::Result::NoAnswer;
    QTest::newRow("crc") << "crc" << Link::Result::BadCrc;
    QTest::newRow("extra") << "extra" << Link::Result::NoAnswer;
    QTest::newRow("short") << "short" << Link::Result::NoAnswer;
    QTest::newRow("exception") << "exception" << Link::Result::NoAnswer;
    QTest::newRow("delay within the time-out") << "delay=100" << Link::Result::Ok;
    QTest::newRow("delay over the time-out") << "delay=900" << Link::Result::NoAnswer;
}

void TstSimExecutable::faultOption()
{
    QFETCH(QString, fault);
    QFETCH(Link::Result, result);
    SimProcess sim({QStringLiteral("--fault"), fault});
    const QString path = sim.port();
    QVERIFY2(!path.isEmpty(), qPrintable(sim.process().readAllStandardError()));
    QtSerialPort port;
    QCOMPARE(port.open(path), Transport::OpenResult::Opened);
    Link link(&port);
    // Function 3, eight registers from 35; 21 bytes are address, function and byte count, 16 data
    // bytes and a 2-byte CRC.
    Transaction t;
    t.function = 3;
    t.startAddress = 35;
    t.countOrValue = 8;
    t.answerLength = 21;
    QCOMPARE(link.transact(t), result);
    QVERIFY(sim.endWithSigterm());
}

void TstSimExecutable::badOptionsRefused_data()
{
    QTest::addColumn<QStringList>("args");
    // Addresses 0 and 255 are refused alone or in a list, as are a trailing comma, a repeated
    // address, a non-numeric version, an unknown fault and a device that does not exist.
    QTest::newRow("address 0") << QStringList{"--address", "0"};
    QTest::newRow("address 255") << QStringList{"--address", "255"};
    QTest::newRow("address list with 255") << QStringList{"--address", "4,255"};
    QTest::newRow("address list ending in a comma") << QStringList{"--address", "4,"};
    QTest::newRow("address twice") << QStringList{"--address", "4,17,4"};
    QTest::newRow("version") << QStringList{"--version", "two"};
    QTest::newRow("fault") << QStringList{"--fault", "sometimes"};
    QTest::newRow("device") << QStringList{"--device", "/nonexistent/tty"};
}

void TstSimExecutable::badOptionsRefused()
{
    QFETCH(QStringList, args);
    SimProcess sim(args);
    // Each refused option must end the process by itself within 10 s, with a non-zero code, no
    // device path on stdout and a reason on stderr.
    QVERIFY(sim.waitForEnd(10000));
    QVERIFY(sim.process().exitCode() != 0);
    QVERIFY(sim.port().isEmpty());
    QVERIFY(sim.process().readAllStandardOutput().isEmpty()); // no device path printed
    QVERIFY(!sim.process().readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(TstSimExecutable)
#include "tst_simexecutable.moc"
