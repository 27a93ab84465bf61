// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Where an archive is kept: an SQLite file, or a database on a PostgreSQL server named
// postgresql://[USER@]HOST[:PORT]/DATABASE. HOST is a name, an address ([...] for IPv6) or,
// percent-encoded, the folder of the server's Unix socket (postgresql://me@%2Frun%2Fpostgresql/db);
// without it libpq's default socket is used. The password is never part of it: libpq takes it
// from PGPASSWORD or ~/.pgpass, so the tool neither keeps nor shows one.
struct ArchiveLocation
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveLocation)
public:
    bool server = false;
    QString file; // when not on a server
    QString user; // empty: libpq's default (the login name)
    QString host; // empty: libpq's default socket
    int port = 0; // 0: libpq's default
    QString database;
    QString error; // why the text names no archive; nothing else is set then

    static ArchiveLocation parse(const QString &text);
    // Names a server rather than a file (postgresql:// or postgres://).
    static bool isServer(const QString &text);
    // The text as messages and the window show it: a file with the system's separators, an
    // address without any password typed into it.
    static QString shown(const QString &text);
};
