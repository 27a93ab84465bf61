/*
 * Unit tests for ModuleState, the simulator's register model, with no bus involved. Config
 * registers written one at a time read back 50 higher, and refused writes must leave every holding
 * register as it was. Fixture's host clock stands still until a test moves it, so the BCD clock
 * registers compare exactly. The rest cover the split float energy total, run counters, the
 * 200-slot event log, coil commands and read limits.
 */
#include "sim/modulestate.h"

#include <QTest>

#include <cstring>

namespace {

// memcpy copies the float's bytes into an integer, the defined way to get its IEEE 754 single
// pattern for splitting into two 16-bit registers.
quint32 bitsOf(float f)
{
    quint32 b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

} // namespace

// The module pinned to a host clock that only moves when the test moves it.
class Fixture
{
public:
    // The lambda holds this and returns host on each call, so moving host moves the module clock;
    // setting module time to host first starts both clocks together.
    Fixture()
    {
        state.setHostClock([this] { return host; });
        state.setModuleTime(host);
    }
    QDateTime host{QDate(2026, 1, 31), QTime(10, 0, 0), Qt::UTC};
    ModuleState state;
};

class TstModuleState : public QObject
{
    Q_OBJECT
private slots:
    void writeReadsBackFiftyHigher_data();
    void writeReadsBackFiftyHigher();
    void refusedWritesChangeNothing_data();
    void refusedWritesChangeNothing();
    void configWordsLeaveModuleDataAlone();
    void readRanges_data();
    void readRanges();
    void clockWriteShowsBcdAndRuns();
    void clockFieldsWrittenOneByOne();
    void clockRefusesBadBcd_data();
    void clockRefusesBadBcd();
    void energyHalvesFormOneSingle();
    void runCountersCarry();
    void eventLogOrderAndRecordLayout();
    void eventLogWraps_data();
    void eventLogWraps();
    void eventLogClear();
    void remoteCommandsRecorded();
};

// Config register reg appears at holding register reg + 50, e.g. 0 at 50 and 372, the last, at
// 422.
void TstModuleState::writeReadsBackFiftyHigher_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("readAt");
    QTest::newRow("configuration word 0") << 0 << 7 << 50;
    QTest::newRow("configuration word 372") << 372 << 0xFFFF << 422;
    QTest::newRow("password") << 49 << 1234 << 99;
    QTest::newRow("language") << 50 << 0 << 100;
    QTest::newRow("calibration temperature") << 263 << 950 << 313;
    QTest::newRow("calibration oil") << 265 << 800 << 315;
    QTest::newRow("calibration fuel") << 267 << 1200 << 317;
    QTest::newRow("counter seconds") << 271 << 0 << 321;
    QTest::newRow("counter minutes") << 272 << 59 << 322;
    QTest::newRow("hours run") << 273 << 65535 << 323;
    QTest::newRow("starts") << 274 << 321 << 324;
    QTest::newRow("energy low") << 275 << 0x1234 << 325;
    QTest::newRow("energy high") << 276 << 0x4640 << 326;
}

void TstModuleState::writeReadsBackFiftyHigher()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(int, readAt);
    ModuleState s;
    QCOMPARE(s.writeConfigRegister(reg, quint16(value)), ModuleState::NoException);
    QVector<quint16> v;
    QCOMPARE(s.readHoldingRegisters(readAt, 1, &v), ModuleState::NoException);
    QCOMPARE(int(v.at(0)), value);
    QCOMPARE(int(s.configWord(reg)), value);
}

// Each row is one step past a limit: 372 is the last config register, and 277 would land on the
// log status at 327. Calibration 800 and 1200 pass in the test above, minute 59 passes but 60 does
// not, and password 10000 and language 2 are refused.
void TstModuleState::refusedWritesChangeNothing_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("beyond the configuration") << 373 << 1 << int(ModuleState::IllegalAddress);
    QTest::newRow("log status is the log's") << 277 << 5 << int(ModuleState::IllegalAddress);
    QTest::newRow("calibration too low") << 263 << 799 << int(ModuleState::IllegalValue);
    QTest::newRow("calibration too high") << 267 << 1201 << int(ModuleState::IllegalValue);
    QTest::newRow("minutes 60") << 272 << 60 << int(ModuleState::IllegalValue);
    QTest::newRow("password 10000") << 49 << 10000 << int(ModuleState::IllegalValue);
    QTest::newRow("language 2") << 50 << 2 << int(ModuleState::IllegalValue);
}

void TstModuleState::refusedWritesChangeNothing()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(int, code);
    ModuleState s;
    s.addEvent(3);
    QVector<quint16> before;
    // The snapshot is taken in chunks of 125, the most one read allows: starts 0, 125, 250 and
    // 375, with the last chunk cut to HoldingCount - 375. One event is logged first so the log
    // status is not zero.
    QCOMPARE(s.readHoldingRegisters(0, 125, &before), ModuleState::NoException);
    QVector<quint16> more;
    for (int start = 125; start < ModuleState::HoldingCount; start += 125) {
        QCOMPARE(s.readHoldingRegisters(start, qMin(125, ModuleState::HoldingCount - start), &more),
                 ModuleState::NoException);
        before += more;
    }
    QCOMPARE(int(s.writeConfigRegister(reg, quint16(value))), code);
    for (int a = 0; a < ModuleState::HoldingCount; ++a) {
        if (a < 43 || a > 46) // the clock runs on its own
            QCOMPARE(s.holdingRegister(a), before.at(a));
    }
}

// setConfigWords puts word k at 50 + k, yet words 265 and 274 would land on 315 and 324, which
// hold module data. These keep their values, and 313 keeps CalibrationDefault.
void TstModuleState::configWordsLeaveModuleDataAlone()
{
    ModuleState s;
    QCOMPARE(s.writeConfigRegister(265, 900), ModuleState::NoException);
    QCOMPARE(s.writeConfigRegister(274, 42), ModuleState::NoException);
    s.addEvent(1);

    QVector<quint16> words(ModuleState::ConfigWordCount);
    for (int k = 0; k < words.size(); ++k)
        words[k] = quint16(1000 + k);
    s.setConfigWords(words);

    QCOMPARE(s.holdingRegister(50), quint16(1000));
    QCOMPARE(s.holdingRegister(99), quint16(1049));
    QCOMPARE(s.holdingRegister(422), quint16(1372));
    QCOMPARE(s.holdingRegister(315), quint16(900)); // calibration kept
    QCOMPARE(s.holdingRegister(313), ModuleState::CalibrationDefault);
    QCOMPARE(s.holdingRegister(324), quint16(42)); // starts kept
    QCOMPARE(s.holdingRegister(327), quint16(1));  // log status kept
}

// Modbus function codes: 1 coils, 3 holding, 4 input registers. Coils are 0..103, holding
// registers end at 450 and input registers are 1..4. A zero count or 126 registers is
// IllegalValue, and running past an end is IllegalAddress.
void TstModuleState::readRanges_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    const int ok = ModuleState::NoException;
    const int addr = ModuleState::IllegalAddress;
    const int val = ModuleState::IllegalValue;
    QTest::newRow("all coils") << 1 << 0 << 104 << ok;
    QTest::newRow("coil 104") << 1 << 0 << 105 << addr;
    QTest::newRow("no coils") << 1 << 0 << 0 << val;
    QTest::newRow("last register") << 3 << 450 << 1 << ok;
    QTest::newRow("past the last register") << 3 << 450 << 2 << addr;
    QTest::newRow("125 registers") << 3 << 300 << 123 << ok;
    QTest::newRow("126 registers") << 3 << 0 << 126 << val;
    QTest::newRow("input 1..4") << 4 << 1 << 4 << ok;
    QTest::newRow("input 0") << 4 << 0 << 1 << addr;
    QTest::newRow("input 5") << 4 << 2 << 4 << addr;
}

void TstModuleState::readRanges()
{
    QFETCH(int, function);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, code);
    ModuleState s;
    QVector<quint16> regs;
    QVector<bool> bits;
    const ModuleState::Exception e = function == 1   ? s.readCoils(start, count, &bits)
                                     : function == 3 ? s.readHoldingRegisters(start, count, &regs)
                                                     : s.readInputRegisters(start, count, &regs);
    QCOMPARE(int(e), code);
    if (e == ModuleState::NoException)
        QCOMPARE(function == 1 ? int(bits.size()) : int(regs.size()), count);
}

void TstModuleState::clockWriteShowsBcdAndRuns()
{
    Fixture f;
    // Registers 0..6 take BCD year, month, day, hour, minute, second and the day of week. They
    // read back two to a register, the later field in the high byte: 43 = 0x0309 (month, year), 44
    // = 0x1427 (hour, day), 45 = 0x0905 (second, minute), 46 = the day of week.
    const quint16 writes[7] = {0x09, 0x03, 0x27, 0x14, 0x05, 0x09, 5};
    for (int r = 0; r < 7; ++r)
        QCOMPARE(f.state.writeClockRegister(r, writes[r]), ModuleState::NoException);

    QVector<quint16> v;
    QCOMPARE(f.state.readHoldingRegisters(43, 4, &v), ModuleState::NoException);
    QCOMPARE(v, (QVector<quint16>{0x0309, 0x1427, 0x0905, 5}));
    QCOMPARE(f.state.moduleTime(), QDateTime(QDate(2009, 3, 27), QTime(14, 5, 9), Qt::UTC));

    // The module clock runs with the host clock, across midnight into the next day of the week.
    f.host = f.host.addSecs(10 * 3600);
    QCOMPARE(f.state.holdingRegister(43), quint16(0x0309));
    QCOMPARE(f.state.holdingRegister(44), quint16(0x0028));
    QCOMPARE(f.state.holdingRegister(45), quint16(0x0905));
    QCOMPARE(f.state.holdingRegister(46), quint16(6));
}

void TstModuleState::clockFieldsWrittenOneByOne()
{
    // From 31 January, writing February before the day must not lose the date.
    Fixture f;
    QCOMPARE(f.state.moduleTime().date(), QDate(2026, 1, 31));
    // The year goes in first, giving 2009-01-31; month 2 would make 2009-02-31, so the day becomes
    // 28, 2009 being no leap year.
    QCOMPARE(f.state.writeClockRegister(0, 0x09), ModuleState::NoException);
    QCOMPARE(f.state.writeClockRegister(1, 0x02), ModuleState::NoException);
    QCOMPARE(f.state.moduleTime().date(), QDate(2009, 2, 28));
    QCOMPARE(f.state.writeClockRegister(2, 0x14), ModuleState::NoException);
    QCOMPARE(f.state.moduleTime().date(), QDate(2009, 2, 14));
    // Day of week follows the date until it is written, then keeps the written value's step.
    QCOMPARE(f.state.dayOfWeek(), 6); // 2009-02-14 was a Saturday
    QCOMPARE(f.state.writeClockRegister(6, 0), ModuleState::NoException);
    QCOMPARE(f.state.holdingRegister(46), quint16(0));
}

void TstModuleState::clockRefusesBadBcd_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    // 0x1A holds a nibble that is no decimal digit, and 0x0109 has a high byte. Month 13, day 0,
    // hour 24 and day of week 7 are out of range, and register 7 is past the clock's seven, so it
    // is an address error.
    QTest::newRow("not BCD") << 4 << 0x1A << int(ModuleState::IllegalValue);
    QTest::newRow("month 13") << 1 << 0x13 << int(ModuleState::IllegalValue);
    QTest::newRow("day 0") << 2 << 0x00 << int(ModuleState::IllegalValue);
    QTest::newRow("hour 24") << 3 << 0x24 << int(ModuleState::IllegalValue);
    QTest::newRow("over a byte") << 0 << 0x0109 << int(ModuleState::IllegalValue);
    QTest::newRow("day of week 7") << 6 << 7 << int(ModuleState::IllegalValue);
    QTest::newRow("register 7") << 7 << 0 << int(ModuleState::IllegalAddress);
}

void TstModuleState::clockRefusesBadBcd()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(int, code);
    Fixture f;
    const QDateTime before = f.state.moduleTime();
    QCOMPARE(int(f.state.writeClockRegister(reg, quint16(value))), code);
    QCOMPARE(f.state.moduleTime(), before);
}

void TstModuleState::energyHalvesFormOneSingle()
{
    ModuleState s;
    // 12345.0f reads back as 1234.5 kWh, so the single counts tenths; the halves go to 275 (low)
    // and 276 (high) and show at 325 and 326.
    const quint32 bits = bitsOf(12345.0f);
    QCOMPARE(s.writeConfigRegister(275, quint16(bits & 0xFFFF)), ModuleState::NoException);
    QCOMPARE(s.writeConfigRegister(276, quint16(bits >> 16)), ModuleState::NoException);
    QCOMPARE(s.energyKWh(), 1234.5);
    QCOMPARE(s.holdingRegister(325), quint16(bits & 0xFFFF));
    QCOMPARE(s.holdingRegister(326), quint16(bits >> 16));

    // Small steps add up even where the single cannot hold each one.
    s.setEnergyKWh(1000000.0);
    for (int i = 0; i < 1000; ++i)
        s.addEnergyKWh(0.01);
    QVERIFY(qAbs(s.energyKWh() - 1000010.0) < 0.2);
}

void TstModuleState::runCountersCarry()
{
    ModuleState s;
    // 1233 h 59 min 58 s plus 3 s carries into hours: seconds 1 at 321, minutes 0 at 322 and hours
    // 1234 at 323; starts count at 324.
    s.setRunTime(1233, 59, 58);
    s.addRunSeconds(3);
    QCOMPARE(s.holdingRegister(321), quint16(1));
    QCOMPARE(s.holdingRegister(322), quint16(0));
    QCOMPARE(s.holdingRegister(323), quint16(1234));
    s.addStart();
    QCOMPARE(s.holdingRegister(324), quint16(1));
}

void TstModuleState::eventLogOrderAndRecordLayout()
{
    ModuleState s;
    const QDateTime t(QDate(2009, 3, 27), QTime(14, 5, 9), Qt::UTC);
    for (int i = 0; i < 5; ++i)
        s.addEvent(quint8(i), t.addSecs(i));
    QCOMPARE(s.holdingRegister(327), quint16(5));

    QByteArray p;
    // Record n is slot n, with 1 the oldest and 5 the newest here. A record is 13 bytes: a code
    // byte, then yymmddhhmmss as ASCII, so the fifth event shows 09 + 4 = 13 seconds. An unused
    // slot gives EmptyEventCode, and only slots 1..200 exist.
    QCOMPARE(s.eventRecord(5, &p), ModuleState::NoException);
    QCOMPARE(p, QByteArray("\x04"
                           "090327140513"));
    QCOMPARE(s.eventRecord(1, &p), ModuleState::NoException);
    QCOMPARE(p.at(0), char(0));
    QCOMPARE(s.eventRecord(6, &p), ModuleState::NoException);
    QCOMPARE(p.size(), 13);
    QCOMPARE(quint8(p.at(0)), ModuleState::EmptyEventCode);
    QCOMPARE(s.eventRecord(0, &p), ModuleState::IllegalAddress);
    QCOMPARE(s.eventRecord(201, &p), ModuleState::IllegalAddress);
}

void TstModuleState::eventLogWraps_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("newestSlot");
    // Until the log is full, the status is the count. From 200 on, the low byte stays 0xC8 and the
    // high byte names the newest slot, 0 for slot 200: 201 events put it in slot 1 (0x01C8), 250
    // in slot 50 (0x32C8), and 400 fill the log exactly twice.
    QTest::newRow("199") << 199 << 199 << 199;
    QTest::newRow("exactly full") << 200 << 0x00C8 << 200;
    QTest::newRow("201") << 201 << 0x01C8 << 1;
    QTest::newRow("250") << 250 << 0x32C8 << 50;
    QTest::newRow("400") << 400 << 0x00C8 << 200;
}

void TstModuleState::eventLogWraps()
{
    QFETCH(int, events);
    QFETCH(int, status);
    QFETCH(int, newestSlot);
    ModuleState s;
    for (int i = 1; i <= events; ++i)
        s.addEvent(quint8(i % 26), QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(i));
    QCOMPARE(int(s.eventLogStatus()), status);
    QCOMPARE(int(s.eventAt(newestSlot).code), events % 26);
    QCOMPARE(s.eventAt(newestSlot).when.time().second(), events % 60);
}

void TstModuleState::eventLogClear()
{
    ModuleState s;
    for (int i = 0; i < 3; ++i)
        s.addEvent(2);
    // Only clearLogCommand(255, 1) clears; 254 is refused as an address and 2 as a value, and
    // neither removes the three events.
    QCOMPARE(s.clearLogCommand(254, 1), ModuleState::IllegalAddress);
    QCOMPARE(s.clearLogCommand(255, 2), ModuleState::IllegalValue);
    QCOMPARE(s.eventCount(), 3);
    QCOMPARE(s.clearLogCommand(255, 1), ModuleState::NoException);
    QCOMPARE(s.holdingRegister(327), quint16(0));
    QByteArray p;
    QCOMPARE(s.eventRecord(1, &p), ModuleState::NoException);
    QCOMPARE(quint8(p.at(0)), ModuleState::EmptyEventCode);
    // A new log starts again at slot 1.
    s.addEvent(7);
    QCOMPARE(s.eventAt(1).code, quint8(7));
    QCOMPARE(s.holdingRegister(327), quint16(1));
}

void TstModuleState::remoteCommandsRecorded()
{
    ModuleState s;
    // Coils take 0xFF00 or 0x0000 and any other value is IllegalValue; coils 5 and 8 are refused.
    // The recorded list is the seven 0xFF00 writes in order, the 0x0000 write adds nothing, and
    // takeRemoteCommands empties it.
    for (int coil : {0, 1, 2, 3, 4, 6, 7})
        QCOMPARE(s.writeCoil(coil, 0xFF00), ModuleState::NoException);
    QCOMPARE(s.writeCoil(3, 0x0000), ModuleState::NoException);
    QCOMPARE(s.writeCoil(5, 0xFF00), ModuleState::IllegalAddress);
    QCOMPARE(s.writeCoil(8, 0xFF00), ModuleState::IllegalAddress);
    QCOMPARE(s.writeCoil(0, 0x1234), ModuleState::IllegalValue);
    QCOMPARE(s.takeRemoteCommands(), (QVector<int>{0, 1, 2, 3, 4, 6, 7}));
    QVERIFY(s.remoteCommands().isEmpty());
}

QTEST_GUILESS_MAIN(TstModuleState)
#include "tst_modulestate.moc"
