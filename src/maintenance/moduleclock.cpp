/*
 * Turns a date and time into the seven values written to the module clock, one BCD field per
 * register, and parses the command line's moment for it. parse() yields the QDateTime that
 * registerValue() and registerValues() then take apart field by field.
 */
#include "moduleclock.h"

namespace ModuleClock {

quint8 toBcd(int v)
{
    // The tens digit goes into the high nibble: 59 gives 5 x 16 + 9 = 89, which is 0x59.
    return quint8((v / 10) * 16 + v % 10);
}

int fromBcd(quint8 b)
{
    // This is the inverse of toBcd: 0x59 (89) gives 5 x 10 + 9 = 59.
    return (b >> 4) * 10 + (b & 0x0F);
}

int dayOfWeek(const QDate &date)
{
    return date.dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
}

quint16 registerValue(int reg, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime time = t.time();
    switch (reg) {
    case 0:
        // For 2024 both remainders give 24, written as 0x24.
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
    if (!date.isValid() || !time.isValid() || date.year() < FirstYear || date.year() > LastYear)
        return {};
    return QDateTime(date, time, Qt::UTC);
}

} // namespace ModuleClock
