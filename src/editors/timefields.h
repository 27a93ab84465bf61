#pragma once

#include <QString>

// The "hh:mm" boxes of the scheduler: a time of day (hours 00 to 23) and a run duration (hours
// 00 to 99, never 00:00). The box's mask lets any two digits through on each side of the colon;
// these rules keep what stays in the box, and what is written from it, to values the module
// and the decoder take.
namespace TimeFields {

enum class Kind { TimeOfDay, Duration };

struct HoursMinutes
{
    int hours = 0;
    int minutes = 0;
};

// 24 for a time of day, 100 for a duration: the hours stay below it.
int hourLimit(Kind kind);

// The numbers either side of the colon; a missing or blank field counts as 0.
HoursMinutes parse(const QString &text);

// Whether the pair is one the kind takes.
bool fits(HoursMinutes t, Kind kind);

// Each field pulled into its limits; a duration of no time becomes one minute.
HoursMinutes corrected(HoursMinutes t, Kind kind);

// "hh:mm", at least two digits each.
QString text(HoursMinutes t);

} // namespace TimeFields
