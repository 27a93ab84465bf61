// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliarchive.h"

#include "cliport.h"

#include "history/archive.h"
#include "history/archivelocation.h"
#include "history/historysettings.h"
#include "module/linemodules.h"

#include <QSettings>
#include <QTextStream>

namespace {
// These names are shared by addArchiveOptions, which registers the options, and by
// archivePathOption and the CliArchive constructor, which read them. Renaming one changes what the
// user types and what the code reads in one place.
const QString archiveName = QStringLiteral("archive");
const QString noArchiveName = QStringLiteral("no-archive");
const QString unitName = QStringLiteral("unit");
} // namespace

void addArchiveOptions(QCommandLineParser &parser, bool withUnit)
{
    parser.addOption({archiveName,
                      QStringLiteral("The archive of configurations and events to use instead of "
                                     "the one in the per-user data folder: a file, or "
                                     "postgresql://USER@HOST[:PORT]/DATABASE on a server."),
                      QStringLiteral("file|url")});
    // The history commands pass withUnit false and get only --archive; --no-archive and --unit are
    // offered only to the port commands that archive.
    if (!withUnit)
        return;
    parser.addOption(
        {noArchiveName, QStringLiteral("Keep nothing of this command in the archive.")});
    parser.addOption({unitName,
                      QStringLiteral("The archive's unit this module is (made when missing) "
                                     "instead of the one recognised."),
                      QStringLiteral("name")});
}

// An explicit --archive always wins; otherwise the path comes from the same settings store that
// LineModules uses.
QString archivePathOption(const QCommandLineParser &parser)
{
    if (parser.isSet(archiveName))
        return parser.value(archiveName);
    const QSettings settings(LineModules::settingsName(), QString());
    return HistorySettings::archivePath(settings);
}

QString CliArchive::notUpdatedText(const QString &path, const QString &why)
{
    return QStringLiteral("the archive %1 was not updated: %2")
        .arg(ArchiveLocation::shown(path), why);
}

CliArchive::CliArchive(const QCommandLineParser &parser, const CliTarget &target)
    : m_path(archivePathOption(parser)), m_unitName(parser.value(unitName)), m_port(target.port),
      m_address(target.address), m_origin(QStringLiteral("vrn4750-cli"))
{
    const QSettings settings(LineModules::settingsName(), QString());
    // --archive asks for it even where the settings turned archiving off.
    m_enabled = !parser.isSet(noArchiveName) &&
                (parser.isSet(archiveName) || HistorySettings::archiving(settings));
    m_backup = HistorySettings::backupBeforeWrite(settings);
}

CliArchive::~CliArchive() = default;

// Only the first failure is printed. m_failed is set either way, so usable() refuses from then on
// and no further archive call is tried.
void CliArchive::failed(const QString &why)
{
    if (!m_failed)
        QTextStream(stderr) << "vrn4750-cli: " << notUpdatedText(m_path, why) << '\n';
    m_failed = true;
}

// Opens the archive lazily, once, on the first record. After a failed open the Archive object
// stays allocated, but m_failed keeps this returning false.
bool CliArchive::usable()
{
    if (!m_enabled || m_failed)
        return false;
    if (m_archive)
        return true;
    m_archive = std::make_unique<Archive>();
    if (!m_archive->open(m_path)) {
        failed(m_archive->errorText());
        return false;
    }
    return true;
}

// The unit is cached after the first success, so description and versionTenths count only on the
// call that recognises it. A failed recognition leaves m_unit at 0 and marks the archive failed,
// so it is not retried.
qint64 CliArchive::unit(const QString &description, int versionTenths)
{
    if (m_unit || !usable())
        return m_unit;
    m_unit = m_archive->recogniseUnit({m_port, m_address, description, versionTenths}, m_unitName);
    if (!m_unit)
        failed(m_archive->errorText());
    return m_unit;
}

// Does nothing until a unit has been recognised, so it never creates one.
void CliArchive::updateUnit(const QString &description, int versionTenths)
{
    if (!m_unit || !usable())
        return;
    if (!m_archive->updateUnit(m_unit, {m_port, m_address, description, versionTenths}))
        failed(m_archive->errorText());
}

// Returns the new record's id, or 0 when there is no unit or the archive refused the record; in
// both cases the archive is then marked failed.
qint64 CliArchive::recordConfiguration(History::ConfigKind kind, const QVector<quint16> &words,
                                       const QString &description, int versionTenths, int progress,
                                       const QString &verify)
{
    const qint64 u = unit(description, versionTenths);
    if (!u)
        return 0;
    History::ConfigRecord r;
    r.kind = kind;
    r.words = words;
    r.progress = progress;
    r.verify = verify;
    r.by.origin = m_origin;
    const qint64 id = m_archive->recordConfiguration(u, r);
    if (!id)
        failed(m_archive->errorText());
    return id;
}

void CliArchive::recordEvents(const QVector<History::Event> &newestFirst)
{
    // Called without a description, so if events are the first thing kept, the unit is recognised
    // from port, address and --unit alone.
    const qint64 u = unit();
    if (u && !m_archive->recordEvents(u, newestFirst))
        failed(m_archive->errorText());
}

void CliArchive::recordTrail(const QString &what)
{
    // As with recordEvents, the unit may be recognised here without any description or version.
    const qint64 u = unit();
    if (!u)
        return;
    History::TrailRecord r;
    r.what = what;
    r.by.origin = m_origin;
    if (!m_archive->recordTrail(u, r))
        failed(m_archive->errorText());
}
