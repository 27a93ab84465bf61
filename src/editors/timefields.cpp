#include "timefields.h"

#include <QStringList>
#include <algorithm>

namespace TimeFields {

int hourLimit(Kind kind)
{
    return kind == Kind::TimeOfDay ? 24 : 100;
}

HoursMinutes parse(const QString &text)
{
    // A masked box drops its blanks, so a field may be one digit or none: split at the colon.
    const int colon = int(text.indexOf(QLatin1Char(':')));
    const QString hours = colon < 0 ? text : text.left(colon);
    const QString minutes = colon < 0 ? QString() : text.mid(colon + 1);
    const auto number = [](const QString &field) {
        int v = 0;
        for (const QChar c : field) {
            if (c.isDigit())
                v = std::min(v * 10 + c.digitValue(), 9999);
        }
        return v;
    };
    return {number(hours), number(minutes)};
}

bool fits(HoursMinutes t, Kind kind)
{
    if (t.hours < 0 || t.hours >= hourLimit(kind) || t.minutes < 0 || t.minutes > 59)
        return false;
    return kind == Kind::TimeOfDay || t.hours > 0 || t.minutes > 0;
}

HoursMinutes corrected(HoursMinutes t, Kind kind)
{
    t.hours = std::clamp(t.hours, 0, hourLimit(kind) - 1);
    t.minutes = std::clamp(t.minutes, 0, 59);
    if (kind == Kind::Duration && t.hours == 0 && t.minutes == 0)
        t.minutes = 1; // a run lasts at least a minute
    return t;
}

QString text(HoursMinutes t)
{
    return QStringLiteral("%1:%2")
        .arg(t.hours, 2, 10, QLatin1Char('0'))
        .arg(t.minutes, 2, 10, QLatin1Char('0'));
}

} // namespace TimeFields
