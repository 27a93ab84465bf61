#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The four state texts of the module (state registers 35..42) with their running timers.
namespace StateTexts {

// " s" after a whole number of seconds; empty while the timer is 0.
QString secondsSuffix(int seconds);
// The same for a timer kept in tenths, rounded to whole seconds.
QString tenthsSuffix(int tenths);

// Texts for known values; nullopt leaves the labels as they are.
std::optional<QString> engineState(int value, int remainingSeconds);
std::optional<QString> supervisorState(int value, int remainingSeconds);
std::optional<QString> mainsState(int value, int remainingTenths);
// Unknown values blank the load-switching labels (one blank).
QString loadState(int value);

// All four from the answer of holding registers 35..42.
struct Decoded
{
    std::optional<QString> superState, genState, mainState;
    QString loadState;
};
Decoded decode(const QByteArray &answer);

} // namespace StateTexts
