// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariant>

// The archives of the history tests: SQLite files in an empty folder, or, when the program
// runs with VRN_TEST_ARCHIVE=postgresql (the *_postgresql tests of ctest), databases made afresh
// on the throw-away server of scripts/testpg.sh (VRN_TEST_PGHOST: its socket folder,
// VRN_TEST_PGUSER: a trusted superuser) and dropped at the end.
class TestArchives
{
public:
    TestArchives() = default;
    TestArchives(const TestArchives &) = delete;
    TestArchives &operator=(const TestArchives &) = delete;
    ~TestArchives()
    {
        if (m_databases.isEmpty())
            return;
        {
            QSqlDatabase admin = server(QStringLiteral("postgres"));
            QSqlQuery q(admin);
            for (const QString &db : std::as_const(m_databases))
                q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
        }
        QSqlDatabase::removeDatabase(connectionName(QStringLiteral("postgres")));
    }

    static bool onServer() { return qgetenv("VRN_TEST_ARCHIVE") == "postgresql"; }
    static QString backend()
    {
        return onServer() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    }

    // Why the archives cannot be had here (no server started, no driver), or nothing.
    QString unavailable()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        if (!onServer())
            return QString();
        if (qEnvironmentVariableIsEmpty("VRN_TEST_PGHOST"))
            return QStringLiteral("no PostgreSQL server for the tests: VRN_TEST_PGHOST is unset "
                                  "(scripts/testpg.sh starts one)");
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            return QStringLiteral("Qt SQL has no PostgreSQL driver (libqt6sql6-psql)");
        QSqlDatabase admin = server(QStringLiteral("postgres"));
        if (!admin.isOpen())
            return QStringLiteral("the test server does not answer: ") + admin.lastError().text();
        return QString();
    }

    // Where a new archive goes, with nothing there yet: a file in the folder, or a new, empty
    // database on the server.
    QString fresh(const QString &name)
    {
        if (!onServer())
            return m_dir.filePath(name + QStringLiteral(".sqlite"));
        static QAtomicInt count;
        const QString db = QStringLiteral("vrn_%1_%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(count.fetchAndAddRelaxed(1));
        QSqlQuery q(server(QStringLiteral("postgres")));
        if (!q.exec(QStringLiteral("CREATE DATABASE %1").arg(db)))
            qWarning("CREATE DATABASE %s: %s", qPrintable(db), qPrintable(q.lastError().text()));
        m_databases << db;
        return location(db);
    }
    // The address of a database on the test server.
    static QString location(const QString &database)
    {
        return QStringLiteral("postgresql://%1@%2/%3")
            .arg(qEnvironmentVariable("VRN_TEST_PGUSER"),
                 QString::fromLatin1(
                     QUrl::toPercentEncoding(qEnvironmentVariable("VRN_TEST_PGHOST"))),
                 database);
    }

    QString folder() const { return m_dir.path(); }

    // The first value of sql run on the archive at where through a connection of its own
    // (invalid when it fails), and a statement without a result.
    QVariant value(const QString &where, const QString &sql)
    {
        QVariant v;
        {
            QSqlDatabase db = open(where);
            QSqlQuery q(db);
            if (db.isOpen() && q.exec(sql) && q.next())
                v = q.value(0);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionFor(where));
        return v;
    }
    bool exec(const QString &where, const QString &sql)
    {
        bool ok = false;
        {
            QSqlDatabase db = open(where);
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok)
                qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionFor(where));
        return ok;
    }
    // Nothing has been made there: no file, or a database without a table.
    bool untouched(const QString &where)
    {
        if (!onServer())
            return !QFile::exists(where);
        return value(where, QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                           "WHERE table_schema = current_schema()"))
                   .toInt() == 0;
    }

private:
    static QString connectionName(const QString &what) { return QStringLiteral("test:") + what; }
    static QString databaseOf(const QString &where) { return where.section(QLatin1Char('/'), -1); }
    static QString connectionFor(const QString &where)
    {
        return connectionName(onServer() ? databaseOf(where) : where);
    }
    static QSqlDatabase server(const QString &database)
    {
        const QString name = connectionName(database);
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(qEnvironmentVariable("VRN_TEST_PGHOST"));
        db.setUserName(qEnvironmentVariable("VRN_TEST_PGUSER"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("options='-c client_min_messages=error'"));
        db.open();
        return db;
    }
    QSqlDatabase open(const QString &where)
    {
        if (!onServer()) {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName(where));
            db.setDatabaseName(where);
            db.open();
            return db;
        }
        return server(databaseOf(where));
    }

    QTemporaryDir m_dir;
    QStringList m_databases;
};

// In initTestCase: the whole program is skipped, with why, where its archives cannot be had;
// with VRN_REQUIRE_PG set (CI) that is a failure instead.
#define VRN_NEED_TEST_ARCHIVES(archives)                                                           \
    do {                                                                                           \
        const QString why_ = (archives).unavailable();                                             \
        if (!why_.isEmpty()) {                                                                     \
            if (qEnvironmentVariableIsSet("VRN_REQUIRE_PG"))                                       \
                QFAIL(qPrintable(why_));                                                           \
            QSKIP(qPrintable(why_));                                                               \
        }                                                                                          \
    } while (false)
