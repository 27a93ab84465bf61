// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// What the trail records of a change, the same whichever program made it and whatever the
// language of the run: a record, not a message.
namespace TrailTexts {

QString clockSet(const QDateTime &moment, bool fromPc);
QString runTimePreset(qint64 hours, qint64 minutes);
QString startsPreset(qint64 starts);
// energy as its box shows it (one decimal place).
QString energyPreset(const QString &energy);
QString calibrationRestored();
// The command line's word of a remote command coil ("start", ... "gens"); empty for a coil
// that is no command.
QString remoteCommandWord(int coil);
QString remoteCommand(const QString &word);
// Never the password itself.
QString modulePasswordChanged();
// language: ModuleSettings::Language.
QString moduleLanguageSet(int language);
QString eventLogCleared();

// The note of a configuration written: the timers alone (an Operator's write), the verify
// result as shown.
QString writtenNote(bool timersOnly, const QString &verify);
// The verify result of a write whose configuration could not be read back.
QString notReadBack();

} // namespace TrailTexts
