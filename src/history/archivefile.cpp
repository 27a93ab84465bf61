// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archiveschema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

// The archive as an SQLite file.

namespace {

int pragmaNumber(QSqlDatabase &db, const char *name, bool *ok)
{
    QSqlQuery q(db);
    *ok = q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next();
    return *ok ? q.value(0).toInt() : 0;
}

} // namespace

bool Archive::openFile(const QString &path)
{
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
        return fail(m_db.lastError().databaseText().isEmpty() ? m_db.lastError().text()
                                                              : m_db.lastError().databaseText());
    }
    // The three readings in one transaction: another program making the tables meanwhile is
    // seen before or after, never half-way (tables without the application's mark).
    m_db.transaction();
    // The first statement is where SQLite finds a file that is not a database.
    bool ok = false;
    const int version = pragmaNumber(m_db, "user_version", &ok);
    if (!ok) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("PRAGMA user_version"));
        m_db.rollback();
        return fail(tr("%1 is not a readable archive").arg(QDir::toNativeSeparators(path)), q);
    }
    const int application = pragmaNumber(m_db, "application_id", &ok);
    int tables = 0;
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next())
            tables = q.value(0).toInt();
    }
    m_db.rollback(); // only read
    // Only an empty file or one of ours is ever written to.
    if (application != ArchiveSchema::ApplicationId && (version != 0 || tables != 0))
        return fail(tr("%1 is a database of another program").arg(QDir::toNativeSeparators(path)));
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
    // A record survives the program being killed; only a power cut may lose the last one.
    if (!m_readOnly && (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
                        !q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))))
        return fail(QString(), q);
    return true;
}

int Archive::storedVersion(bool *ok)
{
    if (m_dialect == ArchiveSchema::Dialect::Postgres)
        return storedServerVersion(ok);
    const int version = pragmaNumber(m_db, "user_version", ok);
    if (!*ok)
        fail(tr("cannot read the archive's version"));
    return version;
}

bool Archive::storeVersion(int before)
{
    if (m_dialect == ArchiveSchema::Dialect::Postgres)
        return storeServerVersion(before);
    QSqlQuery q(m_db);
    return (q.exec(
                QStringLiteral("PRAGMA application_id = %1").arg(ArchiveSchema::ApplicationId)) &&
            q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))) ||
           fail(QString(), q);
}

bool Archive::checkpoint()
{
    if (!requireWritable())
        return false;
    if (m_dialect == ArchiveSchema::Dialect::Postgres)
        return true; // the server keeps its own log
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !q.next())
        return fail(QString(), q);
    // The first column is 1 when another connection kept it from finishing.
    return q.value(0).toInt() == 0 || fail(tr("another program is writing to the archive"));
}
