// The clock and run-counter codec: answers written out by hand decode to the texts the pages
// show, and what the simulator encodes reads back as the moment it encoded.

#include "module/addresses.h"
#include "module/moduleclock.h"
#include "module/runcountercodec.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A read answer (slave, function, byte count, registers, CRC left zero) holding values.
QByteArray answerOf(const QList<quint16> &values)
{
    QByteArray a;
    a.append(char(1)).append(char(Protocol::ReadHoldingRegisters)).append(char(2 * values.size()));
    for (quint16 v : values)
        a.append(char(v >> 8)).append(char(v & 0xFF));
    return a.append(2, '\0');
}

quint32 bitsOf(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace

class TstClockCounters : public QObject
{
    Q_OBJECT
private slots:
    void clockTexts_data()
    {
        QTest::addColumn<QList<quint16>>("registers");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Registers: (month, year), (hour, day), (second, minute), day of the week.
        QTest::newRow("first moment")
            << QList<quint16>{0x0100, 0x0001, 0x0000, 6} << "2000 - 01 - 01"
            << "00 : 00 : 00";
        QTest::newRow("last moment")
            << QList<quint16>{0x1299, 0x2331, 0x5959, 4} << "2099 - 12 - 31"
            << "23 : 59 : 59";
        // A byte that is no BCD shows what its nibbles make (0xFF: 15 tens and 15).
        QTest::newRow("not BCD") << QList<quint16>{0x1AFF, 0x0F01, 0x0000, 0} << "20165 - 20 - 01"
                                 << "15 : 00 : 00";
        // An answer cut short reads its missing registers as zero.
        QTest::newRow("one register") << QList<quint16>{0x0309} << "2009 - 03 - 00"
                                      << "00 : 00 : 00";
    }
    void clockTexts()
    {
        QFETCH(QList<quint16>, registers);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const ModuleClock::Reading r = ModuleClock::decode(answerOf(registers));
        QCOMPARE(ModuleClock::dateText(r), date);
        QCOMPARE(ModuleClock::timeText(r), time);
    }

    // The registers a module shows for a moment decode to that moment, field by field: the
    // simulator's side and the tool's side of the clock stay one codec.
    void clockReadsBackWhatItShows()
    {
        QDateTime t(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
        const QDateTime end(QDate(2099, 12, 31), QTime(23, 59, 59), Qt::UTC);
        for (; t <= end; t = t.addSecs(7 * 86400 + 3 * 3600 + 17 * 60 + 11)) {
            QList<quint16> regs;
            for (int i = 0; i < Protocol::Clock.count; ++i)
                regs << ModuleClock::readRegister(i, t, ModuleClock::dayOfWeek(t.date()));
            const ModuleClock::Reading r = ModuleClock::decode(answerOf(regs));
            const QDate d = t.date();
            const QTime time = t.time();
            QCOMPARE(QDate(2000 + r.year, r.month, r.day), d);
            QCOMPARE(QTime(r.hour, r.minute, r.second), time);
            QCOMPARE(int(regs.at(3)), d.dayOfWeek() % 7);
        }
    }

    void counterTexts_data()
    {
        QTest::addColumn<QList<quint16>>("registers");
        QTest::addColumn<QString>("runTime");
        QTest::addColumn<QString>("energy");
        const auto withEnergy = [](quint16 seconds, quint16 minutes, quint16 hours, float single) {
            const quint32 bits = bitsOf(single);
            return QList<quint16>{
                seconds, minutes, hours, 0, quint16(bits & 0xFFFF), quint16(bits >> 16)};
        };
        QTest::newRow("zero") << withEnergy(0, 0, 0, 0.0f) << "0:0:0"
                              << "0.0 kWh";
        // Seconds and minutes are the low bytes of their registers.
        QTest::newRow("high bytes ignored")
            << withEnergy(0x0107, 0xFF3B, 65535, 5.0f) << "65535:59:7"
            << "0.5 kWh";
        QTest::newRow("tenths round half away from zero") << withEnergy(0, 0, 0, 12.5f) << "0:0:0"
                                                          << "1.3 kWh";
        QTest::newRow("not a number")
            << withEnergy(0, 0, 0, std::numeric_limits<float>::quiet_NaN()) << "0:0:0"
            << "0.0 kWh";
        QTest::newRow("infinite") << withEnergy(0, 0, 0, std::numeric_limits<float>::infinity())
                                  << "0:0:0"
                                  << "0.0 kWh";
    }
    void counterTexts()
    {
        QFETCH(QList<quint16>, registers);
        QFETCH(QString, runTime);
        QFETCH(QString, energy);
        const RunCounterCodec::Reading r = RunCounterCodec::decode(answerOf(registers));
        QCOMPARE(RunCounterCodec::runTimeText(r), runTime);
        QCOMPARE(RunCounterCodec::energyText(r), energy);
    }
};

QTEST_GUILESS_MAIN(TstClockCounters)
#include "tst_clockcounters.moc"
