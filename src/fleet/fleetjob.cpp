// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleetjob.h"

namespace {

struct KindWord
{
    FleetJob::Kind kind;
    const char *word;
};

// Both directions read this one table, so a kind's word and its parsing stay in step. A kind left
// out has no word and cannot be parsed.
constexpr KindWord kindWords[] = {
    {FleetJob::Kind::Probe, "probe"},
    {FleetJob::Kind::Status, "status"},
    {FleetJob::Kind::ReadConfig, "read-config"},
    {FleetJob::Kind::Events, "events"},
    {FleetJob::Kind::WriteConfig, "write-config"},
    {FleetJob::Kind::ClockPc, "clock"},
};

} // namespace

QString FleetJob::word(Kind kind)
{
    for (const KindWord &k : kindWords) {
        if (k.kind == kind)
            return QLatin1String(k.word);
    }
    return QString();
}

// The comparison is exact and case-sensitive. When nothing matches, *kind is left unchanged.
bool FleetJob::fromWord(const QString &word, Kind *kind)
{
    for (const KindWord &k : kindWords) {
        if (word == QLatin1String(k.word)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

QString FleetResult::resultWord() const
{
    // Cancelled counts as failed here, since ok() is true only for Ok.
    return ok() ? QStringLiteral("ok") : QStringLiteral("failed");
}
