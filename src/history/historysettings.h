// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSettings;

// Where the window and the command line find the archive and whether they keep it, in the
// settings both read (~/.config/vrn4750.conf).
namespace HistorySettings {

// archive.sqlite in the per-user data folder the window keeps its files in, whichever
// program asks.
QString defaultArchivePath();

// history/archiveFile: the archive (a file or a postgresql:// address, see ArchiveLocation),
// defaultArchivePath() when unset or empty.
QString archivePath(const QSettings &settings);
void setArchivePath(QSettings &settings, const QString &path);
// history/archiving: reads, writes, events and the trail are kept (on unless set off).
bool archiving(const QSettings &settings);
void setArchiving(QSettings &settings, bool on);
// history/backupBeforeWrite: a configuration write reads the module's first and keeps it.
bool backupBeforeWrite(const QSettings &settings);
void setBackupBeforeWrite(QSettings &settings, bool on);

} // namespace HistorySettings
