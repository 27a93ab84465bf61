// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archiveschema.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

QAtomicInt connectionCount;

int pragmaNumber(QSqlDatabase &db, const char *name, bool *ok)
{
    QSqlQuery q(db);
    *ok = q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next();
    return *ok ? q.value(0).toInt() : 0;
}

} // namespace

Archive::Archive()
    : m_connection(QStringLiteral("vrn_history_%1").arg(connectionCount.fetchAndAddRelaxed(1)))
{
}

Archive::~Archive()
{
    close();
}

bool Archive::isOpen() const
{
    return m_db.isOpen();
}

void Archive::close()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool Archive::fail(const QString &text)
{
    m_error = text;
    return false;
}

bool Archive::fail(const QString &what, const QSqlQuery &query)
{
    const QSqlError e = query.lastError();
    QString why = e.databaseText();
    if (why.isEmpty())
        why = e.text();
    return fail(what.isEmpty() ? why : what + QStringLiteral(": ") + why);
}

bool Archive::open(const QString &path, Mode mode)
{
    close();
    m_path = path;
    m_error.clear();
    m_readOnly = mode == Mode::ReadOnly;
    m_readOnlyReason.clear();
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return fail(tr("%1 is not a file").arg(QDir::toNativeSeparators(path)));
    if (!file.exists()) {
        if (m_readOnly)
            return fail(tr("%1 does not exist").arg(QDir::toNativeSeparators(path)));
        if (!QDir().mkpath(file.absolutePath()))
            return fail(
                tr("cannot make the folder %1").arg(QDir::toNativeSeparators(file.absolutePath())));
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    // A short wait for another program's record; the module's work is done by then.
    m_db.setConnectOptions(m_readOnly
                               ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=250;QSQLITE_OPEN_READONLY")
                               : QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    if (!m_db.open()) {
        fail(m_db.lastError().databaseText().isEmpty() ? m_db.lastError().text()
                                                       : m_db.lastError().databaseText());
        close();
        return false;
    }
    // The first statement is where SQLite finds a file that is not a database.
    bool ok = false;
    const int version = pragmaNumber(m_db, "user_version", &ok);
    if (!ok) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("PRAGMA user_version"));
        fail(tr("%1 is not a readable archive").arg(QDir::toNativeSeparators(path)), q);
        close();
        return false;
    }
    const int application = pragmaNumber(m_db, "application_id", &ok);
    int tables = 0;
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next())
            tables = q.value(0).toInt();
    }
    // Only an empty file or one of ours is ever written to.
    if (application != ArchiveSchema::ApplicationId && (version != 0 || tables != 0)) {
        fail(tr("%1 is a database of another program").arg(QDir::toNativeSeparators(path)));
        close();
        return false;
    }
    if (version > SchemaVersion) { // a newer tool's archive: read what is known, change nothing
        m_readOnly = true;
        m_readOnlyReason = tr("it was made by a newer version of the tool");
    }
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // A command opens the archive for one record: closing it leaves the write-ahead log for the
    // next to go on with rather than copying it into the file and syncing both every time
    // (tens of milliseconds); the log is copied back as it grows.
    const QVariant handle = m_db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData()))
            sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    if (!m_readOnly) {
        // A record survives the program being killed; only a power cut may lose the last one.
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
            !q.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) || !migrate()) {
            if (m_error.isEmpty())
                fail(QString(), q);
            close();
            return false;
        }
    }
    return true;
}

bool Archive::migrate()
{
    bool ok = false;
    const int version = pragmaNumber(m_db, "user_version", &ok);
    const QList<QStringList> &steps = ArchiveSchema::steps();
    Q_ASSERT(steps.size() == SchemaVersion);
    if (version >= SchemaVersion)
        return true;
    if (!begin())
        return false;
    QSqlQuery q(m_db);
    for (int step = version; step < SchemaVersion; ++step) {
        for (const QString &statement : steps.at(step)) {
            if (!q.exec(statement)) {
                fail(tr("cannot bring the archive to version %1").arg(step + 1), q);
                rollback();
                return false;
            }
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA application_id = %1").arg(ArchiveSchema::ApplicationId)) ||
        !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))) {
        fail(QString(), q);
        rollback();
        return false;
    }
    return commit();
}

bool Archive::requireWritable()
{
    if (!isOpen())
        return fail(tr("the archive is not open"));
    if (m_readOnly)
        return fail(m_readOnlyReason.isEmpty() ? tr("the archive is open for reading only")
                                               : m_readOnlyReason);
    return true;
}

bool Archive::begin()
{
    // Taken for writing at once: two programs never both hold a read they mean to upgrade.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(QString(), q);
    return true;
}

bool Archive::commit()
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("COMMIT")))
        return true;
    fail(QString(), q);
    rollback();
    return false;
}

void Archive::rollback()
{
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("ROLLBACK"));
}

bool Archive::checkpoint()
{
    if (!requireWritable())
        return false;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !q.next())
        return fail(QString(), q);
    // The first column is 1 when another connection kept it from finishing.
    return q.value(0).toInt() == 0 || fail(tr("another program is writing to the archive"));
}
