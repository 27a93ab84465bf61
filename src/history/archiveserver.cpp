// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archivelocation.h"
#include "archiveschema.h"

#include <QSqlError>
#include <QSqlQuery>

// The archive as a database on a PostgreSQL server. What SQLite keeps in the file's header
// (the application id, the schema version) is the one row of ArchiveSchema::postgresInfoTable().

namespace {

const QString driverName = QStringLiteral("QPSQL");

// Whether this database has the table yet, as of this statement: read from the catalog like any
// table (to_regclass() may go by what this session last heard, and miss a table that another
// program made while this one waited for the lock of the schema).
QString infoTableExists()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = "
                          "current_schema() AND tablename = '%1')")
        .arg(ArchiveSchema::postgresInfoTable());
}

} // namespace

bool Archive::openServer(const ArchiveLocation &where)
{
    // Asked first: adding a connection of a missing driver would only warn on stderr.
    if (!QSqlDatabase::isDriverAvailable(driverName))
        return fail(tr("Qt SQL has no PostgreSQL driver here (Debian package libqt6sql6-psql)"));
    m_db = QSqlDatabase::addDatabase(driverName, m_connection);
    m_db.setHostName(where.host);
    m_db.setPort(where.port ? where.port : -1);
    m_db.setUserName(where.user);
    m_db.setDatabaseName(where.database);
    // No password: libpq reads PGPASSWORD or ~/.pgpass itself. A server that does not answer,
    // or a table another program holds locked, is given up after a while; the server's notices
    // stay off stderr.
    m_db.setConnectOptions(
        QStringLiteral("connect_timeout=10;application_name=vrn4750;"
                       "options='-c client_min_messages=error -c lock_timeout=5000'"));
    if (!m_db.open()) {
        const QSqlError e = m_db.lastError();
        return fail(
            tr("cannot connect: %1")
                .arg((e.databaseText().isEmpty() ? e.text() : e.databaseText()).simplified()));
    }
    // An empty database becomes an archive; one of another program's is left alone.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT %1, (SELECT count(*) FROM pg_catalog.pg_tables WHERE "
                               "schemaname = current_schema())")
                    .arg(infoTableExists())) ||
        !q.next())
        return fail(QString(), q);
    const bool ours = q.value(0).toBool();
    const int tables = q.value(1).toInt();
    const QString shown = ArchiveLocation::shown(m_path);
    if (!ours && tables != 0)
        return fail(tr("%1 is a database of another program").arg(shown));
    if (!ours && m_readOnly)
        return fail(tr("%1 holds no archive").arg(shown));
    if (!ours)
        return true; // migrate() makes it one
    if (!q.exec(QStringLiteral("SELECT application, version FROM %1")
                    .arg(ArchiveSchema::postgresInfoTable())) ||
        !q.next())
        return fail(QString(), q);
    if (q.value(0).toInt() != ArchiveSchema::ApplicationId)
        return fail(tr("%1 is a database of another program").arg(shown));
    if (q.value(1).toInt() > SchemaVersion) {
        m_readOnly = true;
        m_readOnlyReason = tr("it was made by a newer version of the tool");
    }
    if (m_readOnly &&
        !q.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")))
        return fail(QString(), q);
    return true;
}

int Archive::storedServerVersion(bool *ok)
{
    QSqlQuery q(m_db);
    *ok = q.exec(QStringLiteral("SELECT %1").arg(infoTableExists())) && q.next();
    if (*ok && !q.value(0).toBool())
        return 0;
    *ok =
        *ok &&
        q.exec(QStringLiteral("SELECT version FROM %1").arg(ArchiveSchema::postgresInfoTable())) &&
        q.next();
    if (!*ok) {
        fail(tr("cannot read the archive's version"), q);
        return 0;
    }
    return q.value(0).toInt();
}

bool Archive::storeServerVersion(int before)
{
    QSqlQuery q(m_db);
    const QString table = ArchiveSchema::postgresInfoTable();
    const bool ok =
        before == 0
            ? q.exec(QStringLiteral("CREATE TABLE %1 (application INTEGER NOT NULL, "
                                    "version INTEGER NOT NULL)")
                         .arg(table)) &&
                  q.exec(QStringLiteral("INSERT INTO %1 VALUES (%2, %3)")
                             .arg(table)
                             .arg(ArchiveSchema::ApplicationId)
                             .arg(SchemaVersion))
            : q.exec(QStringLiteral("UPDATE %1 SET version = %2").arg(table).arg(SchemaVersion));
    return ok || fail(QString(), q);
}
