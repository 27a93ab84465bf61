// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowarchive.h"

#include "appcontext.h"
#include "statusline.h"

#include "access/accesslevel.h"
#include "access/session.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "history/archive.h"
#include "history/archivelocation.h"
#include "history/historysettings.h"
#include "history/unitdescription.h"
#include "module/linemodules.h"

#include <QSettings>

namespace {

// The file the command line reads its archive settings from.
std::unique_ptr<QSettings> archiveSettings()
{
    // Each call opens a new QSettings on the name LineModules gives, with an empty application
    // name; every settings getter and setter below goes through it.
    return std::make_unique<QSettings>(LineModules::settingsName(), QString());
}

} // namespace

WindowArchive::WindowArchive(AppContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

// Runs only when an archive object is held.
WindowArchive::~WindowArchive()
{
    // Fold the write-ahead log back into the file, so that a copy of the archive alone is whole.
    if (m_archive)
        m_archive->checkpoint();
}

bool WindowArchive::archiving() const
{
    return HistorySettings::archiving(*archiveSettings());
}

void WindowArchive::setArchiving(bool on)
{
    HistorySettings::setArchiving(*archiveSettings(), on);
}

bool WindowArchive::backupBeforeWrite() const
{
    return HistorySettings::backupBeforeWrite(*archiveSettings());
}

void WindowArchive::setBackupBeforeWrite(bool on)
{
    HistorySettings::setBackupBeforeWrite(*archiveSettings(), on);
}

QString WindowArchive::path() const
{
    return HistorySettings::archivePath(*archiveSettings());
}

void WindowArchive::setPath(const QString &path)
{
    HistorySettings::setArchivePath(*archiveSettings(), path);
    // Dropping the held archive makes the next archive() call open the new path.
    m_archive.reset();
}

// The held archive is reused only while it is open and its path is the one the settings give now;
// otherwise a new one replaces it. On failure the error goes to *why before the object is dropped,
// so m_archive is null afterwards.
Archive *WindowArchive::archive(QString *why)
{
    const QString file = path();
    if (m_archive && m_archive->isOpen() && m_archive->path() == file)
        return m_archive.get();
    m_archive = std::make_unique<Archive>();
    if (m_archive->open(file))
        return m_archive.get();
    if (why)
        *why = m_archive->errorText();
    m_archive.reset();
    return nullptr;
}

bool WindowArchive::wantsBackup()
{
    // Because of the short-circuit, archive() is tried, and the file opened, only when both
    // settings are on.
    return archiving() && backupBeforeWrite() && archive();
}

QString WindowArchive::notUpdatedText(const QString &path, const QString &why)
{
    return tr("The archive %1 was not updated: %2").arg(ArchiveLocation::shown(path), why);
}

// For example, a status line reading "Written." becomes "Written." followed by the not-updated
// text; an empty status line gets the not-updated text alone.
void WindowArchive::failed(const QWidget *from, const QString &why)
{
    // Beside what the command itself said, which stands.
    const QString said = StatusLine::current(from);
    const QString text = notUpdatedText(path(), why);
    StatusLine::show(from, said.isEmpty() ? text : said + QLatin1Char(' ') + text);
}

History::UnitKey WindowArchive::key(const QString &description, int versionTenths) const
{
    History::UnitKey k;
    // The port and the address stay empty when the context has no port manager or address.
    if (m_context.ports)
        k.port = m_context.ports->currentPortName();
    if (m_context.address)
        k.address = m_context.address->current();
    k.description = description;
    k.versionTenths = versionTenths;
    return k;
}

QString WindowArchive::origin()
{
    return QStringLiteral("vrn4750");
}

History::Provenance WindowArchive::provenance() const
{
    History::Provenance by;
    by.origin = origin();
    // The access level is recorded only when there is a session.
    if (m_context.session)
        by.accessLevel = AccessLevels::recordName(m_context.session->AccessLevel);
    return by;
}

// Returns 0 both when archiving is off, which is silent, and on failure, after a note on the
// status line. Callers take 0 as nothing to record. A nonzero id means m_archive is open, and the
// record functions use it directly.
qint64 WindowArchive::unit(const QWidget *from, const QString &description, int versionTenths)
{
    if (!archiving())
        return 0;
    QString why;
    Archive *a = archive(&why);
    if (!a) {
        failed(from, why);
        return 0;
    }
    const qint64 id = a->recogniseUnit(key(description, versionTenths));
    if (!id)
        failed(from, a->errorText());
    return id;
}

void WindowArchive::recordModuleWords(const QWidget *from, History::ConfigKind kind,
                                      const QVector<quint16> &moduleWords, int versionTenths)
{
    if (!archiving())
        return;
    // Without an editor, the read is described as not Chinese.
    const bool chinese = m_context.editor && m_context.editor->chinese();
    const UnitDescription::ArchivedRead read = UnitDescription::archivedRead(moduleWords, chinese);
    // archivedRead turns the module words into file words and a description. recordFileWords then
    // checks archiving again through unit().
    recordFileWords(from, kind, read.words, read.description, versionTenths);
}

void WindowArchive::recordFileWords(const QWidget *from, History::ConfigKind kind,
                                    const QVector<quint16> &fileWords, const QString &description,
                                    int versionTenths, int progress, const QString &verify)
{
    const qint64 id = unit(from, description, versionTenths);
    if (!id)
        return;
    History::ConfigRecord r;
    r.kind = kind;
    r.words = fileWords;
    r.progress = progress;
    r.verify = verify;
    r.by = provenance();
    if (!m_archive->recordConfiguration(id, r)) {
        failed(from, m_archive->errorText());
        return;
    }
    // Emitted only after a successful write.
    emit recorded();
}

void WindowArchive::updateUnit(const QWidget *from, const QString &description, int versionTenths)
{
    // The unit is looked up with an empty description and version 0, as recordEvents and
    // recordTrail do, and then given the new key.
    const qint64 id = unit(from, QString(), 0);
    if (id && !m_archive->updateUnit(id, key(description, versionTenths)))
        failed(from, m_archive->errorText());
}

void WindowArchive::recordEvents(const QWidget *from, const QVector<History::Event> &newestFirst)
{
    // An empty list returns before the archive is opened.
    if (newestFirst.isEmpty())
        return;
    const qint64 id = unit(from, QString(), 0);
    if (!id)
        return;
    if (!m_archive->recordEvents(id, newestFirst)) {
        failed(from, m_archive->errorText());
        return;
    }
    emit recorded();
}

void WindowArchive::recordTrail(const QWidget *from, const QString &what)
{
    const qint64 id = unit(from, QString(), 0);
    if (!id)
        return;
    History::TrailRecord r;
    r.what = what;
    r.by = provenance();
    if (!m_archive->recordTrail(id, r)) {
        failed(from, m_archive->errorText());
        return;
    }
    emit recorded();
}
