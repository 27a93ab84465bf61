#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <array>

// The module clock as it is written: one register per field, BCD, to the module's own address.
namespace ModuleClock {

// The module keeps two-digit years from 2000.
constexpr int FirstYear = 2000;
constexpr int LastYear = 2099;

// (v div 10) x 16 + (v mod 10), for v in 0..99.
quint8 toBcd(int v);
int fromBcd(quint8 b);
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

} // namespace ModuleClock
