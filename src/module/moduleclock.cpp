/*
 * Builds the module clock's register values and decodes its read answer. A write uses one BCD
 * field per register, through registerValues and registerValue. A read returns fewer registers,
 * each packing two BCD bytes: readRegister() produces them and decode() takes them apart, low byte
 * first. dateText() and timeText() format a decoded Reading for display.
 */
#include "moduleclock.h"

#include "addresses.h"
#include "registers.h"

namespace {

QString twoDigits(int v)
{
    // Pads to two digits with a zero: 5 gives "05".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace ModuleClock {

int dayOfWeek(const QDate &date)
{
    // Sunday is 7 % 7 = 0; Monday to Saturday keep 1 to 6.
    return date.dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
}

quint16 registerValue(int reg, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime time = t.time();
    switch (reg) {
    case 0:
        // Year 2024 gives 24, written as 0x24.
        return toBcd(d.year() % 2000 % 100);
    case 1:
        return toBcd(d.month());
    case 2:
        return toBcd(d.day());
    case 3:
        return toBcd(time.hour());
    case 4:
        return toBcd(time.minute());
    case 5:
        return toBcd(time.second());
    case 6:
        return quint16(dayOfWeek(d));
    default:
        return 0;
    }
}

std::array<quint16, 7> registerValues(const QDate &date, const QTime &time)
{
    const QDateTime t(date, time, Qt::UTC); // wall time: no gap or fold of a zone
    std::array<quint16, 7> values{};
    for (int reg = 0; reg < 7; ++reg)
        values[size_t(reg)] = registerValue(reg, t);
    return values;
}

QDateTime parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return {};
    const QDate date = QDate::fromString(parts.at(0), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(parts.at(1), QStringLiteral("HH:mm:ss"));
    // Years outside FirstYear..LastYear do not fit two digits counted from 2000, so they are
    // refused. The split must also give exactly two parts separated by spaces.
    if (!date.isValid() || !time.isValid() || date.year() < FirstYear || date.year() > LastYear)
        return {};
    return QDateTime(date, time, Qt::UTC);
}

quint16 readRegister(int index, const QDateTime &t, int dayOfWeek)
{
    const QDate d = t.date();
    const QTime time = t.time();
    switch (index) {
    case 0:
        // The month goes in the high byte and the two-digit year in the low byte: March 2024 gives
        // 0x0324.
        return quint16(toBcd(d.month()) << 8 | toBcd(d.year() % 100));
    case 1:
        return quint16(toBcd(time.hour()) << 8 | toBcd(d.day()));
    case 2:
        return quint16(toBcd(time.second()) << 8 | toBcd(time.minute()));
    default:
        // Every index from 3 on holds the day of the week, not BCD-encoded.
        return quint16(dayOfWeek);
    }
}

Reading decode(const QByteArray &answer)
{
    const int first = Protocol::Clock.start;
    const auto reg = [&answer, first](int index) {
        // Each field is found relative to the start of the clock read block within the answer.
        return Registers::value(answer, first, first + index);
    };
    const quint16 yearMonth = reg(0), dayHour = reg(1), minuteSecond = reg(2);
    Reading r;
    r.year = fromBcd(Registers::low(yearMonth));
    r.month = fromBcd(Registers::high(yearMonth));
    r.day = fromBcd(Registers::low(dayHour));
    r.hour = fromBcd(Registers::high(dayHour));
    r.minute = fromBcd(Registers::low(minuteSecond));
    r.second = fromBcd(Registers::high(minuteSecond));
    return r;
}

QString dateText(const Reading &r)
{
    // The century is fixed at 20: year 24, month 3, day 5 read "2024 - 03 - 05".
    return QStringLiteral("20") + twoDigits(r.year) + QStringLiteral(" - ") + twoDigits(r.month) +
           QStringLiteral(" - ") + twoDigits(r.day);
}

QString timeText(const Reading &r)
{
    return twoDigits(r.hour) + QStringLiteral(" : ") + twoDigits(r.minute) + QStringLiteral(" : ") +
           twoDigits(r.second);
}

} // namespace ModuleClock
