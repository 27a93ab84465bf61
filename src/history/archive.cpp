// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archivelocation.h"
#include "archiveschema.h"

#include <QAtomicInt>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

namespace {

QAtomicInt connectionCount;

// How often a writer that lost to another one is run again; the pauses between grow from
// about 10 ms to about half a second, with chance keeping two writers from meeting again.
constexpr int writeAttempts = 10;

// The errors of a transaction that a concurrent one got in the way of: PostgreSQL's SQLSTATEs,
// SQLite's result code.
bool lostToAnotherWriter(ArchiveSchema::Dialect dialect, const QString &code)
{
    if (dialect == ArchiveSchema::Dialect::Sqlite)
        return !code.isEmpty() && (code.toInt() & 0xff) == SQLITE_BUSY; // past the busy timeout
    return code == QLatin1String("40001")                               // serialization_failure
           || code == QLatin1String("40P01")                            // deadlock_detected
           || code == QLatin1String("23505"); // unique_violation: taken since it was looked up
}

// A pause, not a spin: the other writer's transaction is given time to end.
void pauseBeforeAttempt(int attempt)
{
    QThread::msleep(
        QRandomGenerator::global()->bounded(5u << qMin(attempt, 6), 10u << qMin(attempt, 6)));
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
    if (lostToAnotherWriter(m_dialect, e.nativeErrorCode()))
        m_conflict = true;
    if (m_working) {
        // Whatever the work does next, this attempt is rolled back. On a server the transaction
        // is taken back to its start at once: one that failed refuses everything, even Qt's
        // freeing of the work's prepared statements (with a warning on stderr each).
        m_workFailed = true;
        if (m_dialect == ArchiveSchema::Dialect::Postgres)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT work"));
    }
    // A server's messages run over several lines: one line, as every other message.
    QString why = e.databaseText().simplified();
    if (why.isEmpty())
        why = e.text().simplified();
    return fail(what.isEmpty() ? why : what + QStringLiteral(": ") + why);
}

bool Archive::open(const QString &path, Mode mode)
{
    // Two programs opening a new archive at once: one makes the tables, the other may find the
    // file busy for longer than the busy timeout, and opens again once it is done.
    for (int attempt = 1;; ++attempt) {
        m_conflict = false;
        if (openOnce(path, mode))
            return true;
        if (!m_conflict || attempt == writeAttempts)
            return false;
        pauseBeforeAttempt(attempt);
    }
}

bool Archive::openOnce(const QString &path, Mode mode)
{
    close();
    m_path = path;
    m_error.clear();
    m_readOnly = mode == Mode::ReadOnly;
    m_readOnlyReason.clear();
    const ArchiveLocation where = ArchiveLocation::parse(path);
    if (!where.error.isEmpty())
        return fail(where.error);
    m_dialect = where.server ? ArchiveSchema::Dialect::Postgres : ArchiveSchema::Dialect::Sqlite;
    if (!(where.server ? openServer(where) : openFile(path)) || (!m_readOnly && !migrate())) {
        close();
        return false;
    }
    return true;
}

bool Archive::migrate()
{
    bool ok = false;
    if (storedVersion(&ok) >= SchemaVersion && ok)
        return true;
    if (!ok)
        return false;
    // Again inside the transaction: another program may have done it meanwhile.
    if (!begin(true))
        return false;
    if (m_dialect == ArchiveSchema::Dialect::Postgres) {
        // One program at a time changes the schema; the next finds it done.
        QSqlQuery lock(m_db);
        if (!lock.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)")
                           .arg(ArchiveSchema::ApplicationId))) {
            fail(QString(), lock);
            rollback();
            return false;
        }
    }
    const int version = storedVersion(&ok);
    if (!ok || version >= SchemaVersion) {
        rollback();
        return ok;
    }
    const QList<QStringList> steps = ArchiveSchema::steps(m_dialect);
    Q_ASSERT(steps.size() == SchemaVersion);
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
    if (!storeVersion(version)) {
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

bool Archive::write(const std::function<bool()> &work)
{
    for (int attempt = 1;; ++attempt) {
        m_conflict = false;
        m_error.clear();
        if (begin()) { // SQLite: fails when another program kept the file past the busy timeout
            m_workFailed = false;
            m_working = true;
            const bool done = work() && !m_workFailed;
            m_working = false;
            if (!done)
                rollback();
            else if (commit()) // which rolls back when it fails
                return true;
        }
        if (!m_conflict || attempt == writeAttempts)
            return false;
        pauseBeforeAttempt(attempt);
    }
}

bool Archive::begin(bool schema)
{
    QSqlQuery q(m_db);
    bool ok = false;
    if (m_dialect == ArchiveSchema::Dialect::Sqlite) {
        // Taken for writing at once: two programs never both hold a read they mean to upgrade.
        ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else if (schema) {
        // Under migrate()'s lock, each statement sees what the program before it did.
        ok = q.exec(QStringLiteral("BEGIN"));
    } else {
        // A transaction that would see another's changes half-way fails instead, and write()
        // runs it again; fail() goes back to the savepoint.
        ok = q.exec(QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE")) &&
             q.exec(QStringLiteral("SAVEPOINT work"));
    }
    if (ok)
        return true;
    fail(QString(), q);
    if (m_dialect == ArchiveSchema::Dialect::Postgres)
        rollback();
    return false;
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
