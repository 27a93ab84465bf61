// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlQuery>

// A query whose exec() after a prepare() that failed runs nothing and leaves prepare()'s error
// standing. Qt's PostgreSQL driver prepares on the server, where a table another session holds
// locked or a transaction another one got in the way of shows at prepare(); its exec() would
// then send an unnamed EXECUTE and report that as a syntax error instead.
class ArchiveQuery : public QSqlQuery
{
public:
    explicit ArchiveQuery(const QSqlDatabase &db) : QSqlQuery(db) {}

    bool prepare(const QString &sql)
    {
        m_prepared = QSqlQuery::prepare(sql);
        return m_prepared;
    }
    bool exec() { return m_prepared && QSqlQuery::exec(); }
    bool exec(const QString &sql)
    {
        m_prepared = false;
        return QSqlQuery::exec(sql);
    }

private:
    bool m_prepared = false;
};
