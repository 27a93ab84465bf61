// SPDX-License-Identifier: GPL-3.0-or-later
#include "historysettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
// These keys are shared by the window and the command line; renaming one leaves the values already
// stored under the old key unread.
const QString archiveFileKey = QStringLiteral("history/archiveFile");
const QString archivingKey = QStringLiteral("history/archiving");
const QString backupKey = QStringLiteral("history/backupBeforeWrite");
} // namespace

namespace HistorySettings {

// GenericDataLocation is used instead of AppDataLocation so the path does not depend on the asking
// program's application name; on Linux this is usually ~/.local/share/vrn4750/archive.sqlite.
QString defaultArchivePath()
{
    // The window's data folder (AppDataLocation of "vrn4750"), also for the command line,
    // whose application name differs.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vrn4750/archive.sqlite");
}

QString archivePath(const QSettings &settings)
{
    // An empty stored value counts as unset, so clearing the path goes back to the default.
    const QString path = settings.value(archiveFileKey).toString();
    return path.isEmpty() ? defaultArchivePath() : path;
}

void setArchivePath(QSettings &settings, const QString &path)
{
    settings.setValue(archiveFileKey, path);
}

bool archiving(const QSettings &settings)
{
    // A missing key reads as true, so archiving stays on until it is explicitly set off;
    // backupBeforeWrite defaults the same way.
    return settings.value(archivingKey, true).toBool();
}

void setArchiving(QSettings &settings, bool on)
{
    settings.setValue(archivingKey, on);
}

bool backupBeforeWrite(const QSettings &settings)
{
    return settings.value(backupKey, true).toBool();
}

void setBackupBeforeWrite(QSettings &settings, bool on)
{
    settings.setValue(backupKey, on);
}

} // namespace HistorySettings
