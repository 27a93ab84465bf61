// SPDX-License-Identifier: GPL-3.0-or-later
#include "trailtexts.h"

#include "maintenance/maintenanceprotocol.h"
#include "maintenance/modulesettings.h"

namespace TrailTexts {

// The moment is written with a 24-hour clock and seconds, and " (the PC's time)" is appended only
// when fromPc is set.
QString clockSet(const QDateTime &moment, bool fromPc)
{
    return QStringLiteral("Clock set to %1%2")
        .arg(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             fromPc ? QStringLiteral(" (the PC's time)") : QString());
}

QString runTimePreset(qint64 hours, qint64 minutes)
{
    // For example, 3 and 15 give "Run time preset to 3 h 15 min"; the numbers are neither padded
    // nor wrapped.
    return QStringLiteral("Run time preset to %1 h %2 min").arg(hours).arg(minutes);
}

QString startsPreset(qint64 starts)
{
    return QStringLiteral("Starts preset to %1").arg(starts);
}

QString energyPreset(const QString &energy)
{
    // energy is inserted as given, so its decimal form is whatever the caller passes.
    return QStringLiteral("Energy preset to %1 kWh").arg(energy);
}

QString calibrationRestored()
{
    return QStringLiteral("Default calibration restored");
}

// Maps the coil numbers named in MaintenanceProtocol to the command line's words; any other coil
// yields an empty string.
QString remoteCommandWord(int coil)
{
    using namespace MaintenanceProtocol;
    switch (coil) {
    case Start:
        return QStringLiteral("start");
    case Stop:
        return QStringLiteral("stop");
    case Test:
        return QStringLiteral("test");
    case Auto:
        return QStringLiteral("auto");
    case Manual:
        return QStringLiteral("manual");
    case MainsSwitch:
        return QStringLiteral("mains");
    case GensSwitch:
        return QStringLiteral("gens");
    default:
        return QString();
    }
}

QString remoteCommand(const QString &word)
{
    return QStringLiteral("Remote command: %1").arg(word);
}

QString modulePasswordChanged()
{
    return QStringLiteral("Module password changed");
}

// Any value other than ModuleSettings::Chinese is recorded as english.
QString moduleLanguageSet(int language)
{
    return QStringLiteral("Module language set to %1")
        .arg(language == ModuleSettings::Chinese ? QStringLiteral("chinese")
                                                 : QStringLiteral("english"));
}

QString eventLogCleared()
{
    return QStringLiteral("Event log cleared");
}

// For example, timersOnly with verify "OK" gives "timers only; OK", and timersOnly with an empty
// verify gives "timers only". Without timersOnly the verify text is returned alone, possibly
// empty.
QString writtenNote(bool timersOnly, const QString &verify)
{
    if (!timersOnly)
        return verify;
    return verify.isEmpty() ? QStringLiteral("timers only")
                            : QStringLiteral("timers only; ") + verify;
}

QString notReadBack()
{
    return QStringLiteral("not read back");
}

} // namespace TrailTexts
