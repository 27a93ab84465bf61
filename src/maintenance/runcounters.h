#pragma once

#include <QString>
#include <QtGlobal>

// The run counters as they are preset: the four entry boxes of the "Engine Run" page and the
// values they send.
namespace RunCounters {

// The boxes RunText(0..3): hours, minutes, number of starts, energy (kWh).
enum Box { Hours = 0, Minutes = 1, Starts = 2, Energy = 3 };
constexpr int BoxCount = 4;
// Each box's largest value (and its spinner's range).
qint64 maximum(int box);

// Whether a box can hold this text while the user types: digits only, and in the energy box
// one decimal point with at most one digit after it (tenths of a kWh).
bool typeable(int box, const QString &text);
// The leading number of a text; empty or non-numeric text is 0.
double numericValue(const QString &text);
// What a box shows once it loses the focus: the decimal form of its value, clamped to the box's
// maximum.
QString normalised(int box, const QString &text);
// The whole number a box sends (the energy in tenths of a kWh).
qint64 sentValue(int box, const QString &text);

} // namespace RunCounters
