#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>

// The module clock in both directions. It is set one field per register (BCD, the day of the
// week plain) at Protocol::ClockWriteFirst.. and read back as Protocol::Clock: four registers
// of BCD byte pairs, (month, year), (hour, day), (second, minute), then the day of the week.
namespace ModuleClock {

// The module keeps two-digit years from 2000.
constexpr int FirstYear = 2000;
constexpr int LastYear = 2099;

// (v div 10) x 16 + (v mod 10), for v in 0..99.
constexpr quint8 toBcd(int v)
{
    return quint8((v / 10) * 16 + v % 10);
}
constexpr int fromBcd(quint8 b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}
constexpr bool isBcd(quint8 b)
{
    return (b >> 4) <= 9 && (b & 0x0F) <= 9;
}
// 0 Sunday .. 6 Saturday.
int dayOfWeek(const QDate &date);

// The value of clock register reg (0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second,
// 6 day of week) for the moment t.
quint16 registerValue(int reg, const QDateTime &t);
// Registers 0..6 for a date and a time, in the order they are written.
std::array<quint16, 7> registerValues(const QDate &date, const QTime &time);

// "YYYY-MM-DD HH:MM:SS" as the command line takes it; invalid when the text is not such a
// moment or its year is outside the module's range.
QDateTime parse(const QString &text);

// Read register index (0..3 of Protocol::Clock) of a module whose clock shows t and whose
// day of the week is dayOfWeek.
quint16 readRegister(int index, const QDateTime &t, int dayOfWeek);

// The fields of an answer to Protocol::Clock, each decoded from BCD as it stands (a byte that
// is no BCD gives what its nibbles make).
struct Reading
{
    int year = 0; // two digits
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
Reading decode(const QByteArray &answer);
// As the date and time labels show them: "20YY - MM - DD", "HH : MM : SS".
QString dateText(const Reading &r);
QString timeText(const Reading &r);

} // namespace ModuleClock
