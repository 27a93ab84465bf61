// Clock, counter, calibration, remote and password rules without a module.

#include "fakeport.h"
#include "link/link.h"
#include "link/modbuscrc.h"
#include "maintenance/calibrationreadings.h"
#include "maintenance/clockservice.h"
#include "maintenance/counterservice.h"
#include "maintenance/modulepassword.h"
#include "maintenance/remotecommand.h"
#include "maintenance/runcounters.h"
#include "module/moduleclock.h"
#include "module/runcountercodec.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// An answer that echoes the request, as the module does for functions 5 and 6.
FakePort::Answer echoOf(quint8 slave, quint8 function, int reg, quint16 value)
{
    // Builds the slave, the function, then the register and the value, each high byte first, and
    // appends the CRC. For example echoOf(7, 6, 1, 0x03) gives 07 06 00 01 00 03 plus two CRC
    // bytes, handed back as a single chunk.
    QByteArray a;
    a.append(char(slave)).append(char(function)).append(char(reg >> 8)).append(char(reg & 0xFF));
    a.append(char(value >> 8)).append(char(value & 0xFF));
    return {{ModbusCrc::appended(a)}};
}

// Register and value of every function-6 request written to the port.
QList<QPair<int, int>> writtenRegisters(const FakePort &port, quint8 *slave = nullptr)
{
    // Each frame's register is read big-endian from bytes 2 and 3, and its value from bytes 4 and
    // 5. The slave pointer is overwritten per frame, so it ends holding the last frame's address,
    // and it is left untouched when nothing was written.
    QList<QPair<int, int>> out;
    for (const QByteArray &f : port.written) {
        if (slave)
            *slave = quint8(f.at(0));
        out.append(
            {quint8(f.at(2)) << 8 | quint8(f.at(3)), quint8(f.at(4)) << 8 | quint8(f.at(5))});
    }
    return out;
}

} // namespace

// Registers FakePort::Answer with the meta-type system so it can serve as a QTest data column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(FakePort::Answer)

class TestMaintenanceCore : public QObject
{
    Q_OBJECT
private slots:
    void clockWrites_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QList<int>>("registers");
        // Each row lists registers 0 to 6: year, month, day, hour, minute and second written as
        // their decimal digits in hex (2009 gives 0x09, 14:05 gives 0x14 and 0x05), then the
        // weekday counted from Sunday as 0.
        QTest::newRow("Friday") << QDate(2009, 3, 27) << QTime(14, 5, 9)
                                << QList<int>{0x09, 0x03, 0x27, 0x14, 0x05, 0x09, 5};
        QTest::newRow("Sunday") << QDate(2026, 12, 13) << QTime(23, 59, 58)
                                << QList<int>{0x26, 0x12, 0x13, 0x23, 0x59, 0x58, 0};
        QTest::newRow("Saturday, year 2000")
            << QDate(2000, 1, 1) << QTime(0, 0, 0) << QList<int>{0x00, 0x01, 0x01, 0, 0, 0, 6};
    }
    // The seven writes go to the module's own address, in register order.
    void clockWrites()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QList<int>, registers);
        FakePort port;
        port.open(QStringLiteral("fake"));
        // One echo is queued per register, in the order the writes are expected, because queued
        // answers are used up in turn.
        for (int r = 0; r < 7; ++r)
            port.answers.append(echoOf(7, 6, r, quint16(registers.at(r))));
        Link link(&port);
        QVERIFY(ClockService(link).set(7, date, time));
        quint8 slave = 0;
        const auto writes = writtenRegisters(port, &slave);
        // The helper keeps only the last frame's address, so this checks the final write's
        // address; the register order is checked below.
        QCOMPARE(slave, quint8(7));
        QCOMPARE(writes.size(), 7);
        for (int r = 0; r < 7; ++r)
            QCOMPARE(writes.at(r), qMakePair(r, registers.at(r)));
    }

    // A write without an answer ends the series there.
    void clockStopsAtFirstSilentWrite()
    {
        FakePort port;
        port.open(QStringLiteral("fake"));
        // The empty Answer is silence at register 2, so set must fail and registers 3 to 6 must
        // never go out, which leaves three frames.
        port.answers = {echoOf(1, 6, 0, 0x09), echoOf(1, 6, 1, 0x03), FakePort::Answer{}};
        Link link(&port);
        QVERIFY(!ClockService(link).set(1, QDate(2009, 3, 27), QTime(14, 5, 9)));
        QCOMPARE(port.written.size(), 3);
    }

    void parseClockText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Only a full date and time from 2000 to 2099 parse, matching the two-digit year the clock
        // registers hold; a calendar check rejects 30 February.
        QTest::newRow("good") << "2009-03-27 14:05:09" << true;
        QTest::newRow("no time") << "2009-03-27" << false;
        QTest::newRow("no such day") << "2009-02-30 10:00:00" << false;
        QTest::newRow("before 2000") << "1999-12-31 23:59:59" << false;
        QTest::newRow("after 2099") << "2100-01-01 00:00:00" << false;
    }
    void parseClockText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(ModuleClock::parse(text).isValid(), valid);
    }

    void energyHalves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // 12345.0f = 0x4640E400; 0 is all zero bits; 21474836470 rounds to 1.25 x 2^34.
        QTest::newRow("1234.5 kWh") << "1234.5" << 0xE400 << 0x4640;
        QTest::newRow("zero") << "0" << 0 << 0;
        QTest::newRow("largest box value") << "2147483647" << 0x0000 << 0x50A0;
    }
    void energyHalves()
    {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        // The box text becomes a count of tenths ("1234.5" gives 12345), and the single-precision
        // bit pattern of that count is split into two 16-bit halves.
        const qint64 tenths = RunCounters::sentValue(RunCounters::Energy, text);
        const RunCounterCodec::EnergyHalves h = RunCounterCodec::energyHalves(tenths);
        QCOMPARE(int(h.low), low);
        QCOMPARE(int(h.high), high);
        // Decoding gives back the float-rounded value, not the exact text, so the largest box
        // value reads back as 2147483648 kWh rather than 2147483647.
        QCOMPARE(RunCounterCodec::energyKWh(h), double(float(tenths)) / 10.0);
    }

    // Low half to 275, high half to 276, both to the broadcast address; the high half goes out
    // even when the low half got no answer, and the failure is reported.
    void energyPresetWritesBothHalves()
    {
        FakePort port;
        port.open(QStringLiteral("fake"));
        // The low half's write gets no answer while the high half's write is echoed, so the only
        // failure is at 275.
        port.answers = {FakePort::Answer{}, echoOf(0, 6, 276, 0x4640)};
        Link link(&port);
        const CounterService::Result r = CounterService(link).presetEnergy(12345);
        // Starts at 9 so that a 0 can only have come from the written frames.
        quint8 slave = 9;
        const auto writes = writtenRegisters(port, &slave);
        QCOMPARE(slave, quint8(0));
        QCOMPARE(writes, (QList<QPair<int, int>>{{275, 0xE400}, {276, 0x4640}}));
        QCOMPARE(r.failedRegister, 275);
        QVERIFY(CounterService::failureMessage(r).contains(QStringLiteral("275")));
    }

    void runTimePresetStopsAtFailure()
    {
        FakePort port;
        port.open(QStringLiteral("fake"));
        // The first write is echoed and the second gets no answer.
        port.answers = {echoOf(0, 6, 271, 0), FakePort::Answer{}};
        Link link(&port);
        const CounterService::Result r = CounterService(link).presetRunTime(1234, 5);
        // Register 271 gets 0 and 272 gets the 5 minutes. Nothing follows the failed write, so the
        // 1234 hours never reach the port.
        QCOMPARE(writtenRegisters(port), (QList<QPair<int, int>>{{271, 0}, {272, 5}}));
        QCOMPARE(r.failedRegister, 272);
    }

    void boxClamps_data()
    {
        // Boxes are numbered hours 0, minutes 1, starts 2 and energy 3. Hours and starts clamp to
        // 65535, minutes to 59 and energy to 2147483647. Empty or non-numeric text shows 0,
        // leading zeros drop, and an energy fraction stays in plain decimals rather than exponent
        // form.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hours 70000") << 0 << "70000"
                                     << "65535";
        QTest::newRow("minutes 75") << 1 << "75"
                                    << "59";
        QTest::newRow("minutes 59") << 1 << "59"
                                    << "59";
        QTest::newRow("starts 65536") << 2 << "65536"
                                      << "65535";
        QTest::newRow("energy above 2^31-1") << 3 << "99999999999"
                                             << "2147483647";
        QTest::newRow("energy tenths kept") << 3 << "1234.5"
                                            << "1234.5";
        QTest::newRow("energy small fraction stays decimal") << 3 << "0.00001"
                                                             << "0.00001";
        QTest::newRow("empty") << 0 << ""
                               << "0";
        QTest::newRow("leading zeros") << 2 << "0042"
                                       << "42";
        QTest::newRow("not a number") << 1 << "abc"
                                      << "0";
    }
    void boxClamps()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(RunCounters::normalised(box, typed), shown);
    }

    // What a box can hold while typing: digits, and in the energy box one decimal place.
    void runTextTyping_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typeable");
        const int hours = RunCounters::Hours, energy = RunCounters::Energy;
        // Partial entries count as typeable, such as an empty box or a trailing point. Signs,
        // commas, a second point, a second decimal place, line ends and non-ASCII digits are
        // refused.
        QTest::newRow("digits") << hours << "0123456789" << true;
        QTest::newRow("empty") << hours << "" << true;
        QTest::newRow("letter") << hours << "12a" << false;
        QTest::newRow("minus") << energy << "-5" << false;
        QTest::newRow("point in hours") << hours << "12.5" << false;
        QTest::newRow("energy tenths") << energy << "1234.5" << true;
        QTest::newRow("energy point typed last") << energy << "1234." << true;
        QTest::newRow("energy hundredths") << energy << "1234.56" << false;
        QTest::newRow("energy two points") << energy << "1.2.3" << false;
        QTest::newRow("energy comma") << energy << "1234,5" << false;
        QTest::newRow("trailing line end") << energy << "12\n" << false;
        QTest::newRow("other digits") << hours << QStringLiteral("\u0661") << false;
    }
    void runTextTyping()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, typeable);
        QCOMPARE(RunCounters::typeable(box, text), typeable);
    }

    // Start at module address 1: 01 05 00 00 FF 00 and the CRC; no answer is waited for
    // longer than 200 ms.
    void remoteFrame_data()
    {
        QTest::addColumn<int>("coil");
        QTest::addColumn<QByteArray>("frame");
        // Both frames use function 5 with value FF00 to switch the coil on; only the coil number
        // in bytes 2 and 3 and the CRC differ.
        QTest::newRow("Start") << 0 << QByteArray::fromHex("01050000FF008C3A");
        QTest::newRow("GENS SWITCH") << 7 << QByteArray::fromHex("01050007FF003DFB");
    }
    void remoteFrame()
    {
        QFETCH(int, coil);
        QFETCH(QByteArray, frame);
        FakePort port;
        port.open(QStringLiteral("fake"));
        Link link(&port);
        // Times the unanswered send, so the wait for an answer that never comes is bounded, with
        // some slack above the stated waiting time.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!RemoteCommand(link).send(1, coil)); // nobody answers
        QVERIFY(clock.elapsed() < 390);
        QCOMPARE(port.written, QList<QByteArray>{frame});
        // Also checks that the expected bytes carry a valid CRC, so a mistyped table row fails
        // here.
        QVERIFY(ModbusCrc::checks(frame));
    }

    // Sent only when the module's answer repeats the command (any address byte).
    void remoteCommandNeedsItsEcho_data()
    {
        QTest::addColumn<FakePort::Answer>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("echo") << echoOf(1, 5, 0, 0xFF00) << true;
        // The address byte is not compared, so a reply from address 0 counts, but the coil, the
        // function and the CRC must all match.
        QTest::newRow("echo from address 0") << echoOf(0, 5, 0, 0xFF00) << true;
        QTest::newRow("other coil") << echoOf(1, 5, 1, 0xFF00) << false;
        QTest::newRow("other function") << echoOf(1, 6, 0, 0xFF00) << false;
        FakePort::Answer badCrc = echoOf(1, 5, 0, 0xFF00);
        // Flips the lowest bit of the last CRC byte and leaves the rest of the echo intact.
        badCrc.chunks[0][7] = char(badCrc.chunks[0].at(7) ^ 0x01);
        QTest::newRow("wrong crc") << badCrc << false;
        // Eight bytes, the length of a real echo, but without the command's content.
        QTest::newRow("garbage") << FakePort::Answer{{QByteArray(8, '\x55')}} << false;
    }
    void remoteCommandNeedsItsEcho()
    {
        QFETCH(FakePort::Answer, answer);
        QFETCH(bool, sent);
        FakePort port;
        port.open(QStringLiteral("fake"));
        port.answers = {answer};
        Link link(&port);
        QCOMPARE(RemoteCommand(link).send(1, 0), sent);
    }

    void noRemoteCommandFive()
    {
        FakePort port;
        port.open(QStringLiteral("fake"));
        Link link(&port);
        // Coil 5 is refused before anything is written to the port.
        QVERIFY(!RemoteCommand(link).send(1, 5));
        QVERIFY(port.written.isEmpty());
    }

    void passwordKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("advance");
        // A digit key yields that digit and moves focus on. Any other key, backspace included,
        // leaves "0" in the box and keeps the focus where it is.
        QTest::newRow("digit") << int('7') << "7" << true;
        QTest::newRow("zero") << int('0') << "0" << true;
        QTest::newRow("letter") << int('a') << "0" << false;
        QTest::newRow("minus") << int('-') << "0" << false;
        QTest::newRow("backspace") << 8 << "0" << false;
    }
    void passwordKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, advance);
        const ModulePassword::KeyOutcome o = ModulePassword::keyPressed(key);
        QCOMPARE(o.text, text);
        QCOMPARE(o.advance, advance);
    }

    void passwordValue_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("value");
        // The four boxes hold thousands, hundreds, tens and units, so {"1", "", "3", "4"} gives
        // 1000 + 0 + 30 + 4 = 1034.
        QTest::newRow("1234") << QStringList{"1", "2", "3", "4"} << 1234;
        QTest::newRow("leading zeros") << QStringList{"0", "0", "4", "2"} << 42;
        QTest::newRow("emptied box counts 0") << QStringList{"1", "", "3", "4"} << 1034;
        QTest::newRow("all emptied") << QStringList{"", "", "", ""} << 0;
    }
    void passwordValue()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, value);
        QCOMPARE(ModulePassword::value(boxes), value);
    }

    void passwordDigits()
    {
        // The result is always four zero-padded boxes; 12345 keeps only its last four digits, as
        // 12345 modulo 10000 would.
        QCOMPARE(ModulePassword::digits(42), (QStringList{"0", "0", "4", "2"}));
        QCOMPARE(ModulePassword::digits(12345), (QStringList{"2", "3", "4", "5"}));
    }

    void calibrationReadings_data()
    {
        QTest::addColumn<int>("sender");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Sender 0 is temperature, 1 oil pressure and 2 fuel level, and type selects the sender
        // kind. Type 0 shows XXX, and 0x7FFF on oil type 3 shows "+ + +". Switch types show High
        // or Low, where a value of 1 reads High for temperature but Low for oil and fuel. Only the
        // analogue rows enable the slider.
        QTest::newRow("fuel not used") << 2 << 0 << 50 << "XXX" << false;
        QTest::newRow("oil open") << 1 << 3 << 0x7FFF << "+ + +" << false;
        QTest::newRow("temp switch closed") << 0 << 1 << 1 << "High" << false;
        QTest::newRow("temp switch open") << 0 << 2 << 0 << "Low" << false;
        QTest::newRow("oil switch 1 reads Low") << 1 << 1 << 1 << "Low" << false;
        QTest::newRow("oil switch 0 reads High") << 1 << 2 << 0 << "High" << false;
        QTest::newRow("fuel switch 1 reads Low") << 2 << 2 << 1 << "Low" << false;
        // Worked numbers: 82 °C is 179.6 °F, shown as 180; an oil value of 350 shows as 350 kPa,
        // 3.50 bar and 50.8 psi.
        QTest::newRow("temp analogue") << 0 << 5 << 82 << "82°C         180°F" << true;
        QTest::newRow("oil analogue") << 1 << 4 << 350 << "3.50 Bar     50.8PSI     350KPa" << true;
        QTest::newRow("fuel analogue") << 2 << 3 << 76 << "76 %" << true;
    }
    void calibrationReadings()
    {
        QFETCH(int, sender);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        using namespace CalibrationReadings;
        // Picks the reader by sender, so each row exercises one of the three functions.
        const Reading r = sender == 0   ? temperature(type, quint16(value))
                          : sender == 1 ? oilPressure(type, quint16(value))
                                        : fuelLevel(type, quint16(value));
        QCOMPARE(r.text, text);
        QCOMPARE(r.sliderEnabled, enabled);
    }
};

// Runs without a GUI application; the moc include below supplies the meta-object code for the
// Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestMaintenanceCore)
#include "tst_maintenancecore.moc"
