// SPDX-License-Identifier: GPL-3.0-or-later
#include "archiveschema.h"

#include "historyrecords.h"
#include "vrnversion.h"

#include <QSqlQuery>
#include <QVariant>

#include <QDateTime>

namespace ArchiveSchema {

// Only the step from 0 to 1 is here. Its statements run in order, so units and images are created
// before the tables that refer to them. The default of -1 for changed is the same value
// settingsChanged gives when there is no earlier record. UNIQUE (unit, seq) keeps each event
// number once per unit. The list is built once and shared.
const QList<QStringList> &steps()
{
    // clang-format off
    static const QList<QStringList> all = {
        // 0 -> 1
        {
            QStringLiteral("CREATE TABLE units (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
                           "description TEXT NOT NULL DEFAULT '', address INTEGER NOT NULL, "
                           "version INTEGER NOT NULL DEFAULT 0, port TEXT NOT NULL, "
                           "first_seen TEXT NOT NULL, last_seen TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX units_place ON units (port, address)"),
            // Each configuration once, by the SHA-256 of its words.
            QStringLiteral("CREATE TABLE images (id INTEGER PRIMARY KEY, hash BLOB NOT NULL UNIQUE, "
                           "words BLOB NOT NULL)"),
            QStringLiteral("CREATE TABLE configs (id INTEGER PRIMARY KEY, "
                           "unit INTEGER NOT NULL REFERENCES units (id), at TEXT NOT NULL, "
                           "kind INTEGER NOT NULL, image INTEGER NOT NULL REFERENCES images (id), "
                           "changed INTEGER NOT NULL DEFAULT -1, "
                           "progress INTEGER NOT NULL DEFAULT 100, verify TEXT NOT NULL DEFAULT '', "
                           "origin TEXT NOT NULL DEFAULT '', level TEXT NOT NULL DEFAULT '', "
                           "tool TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX configs_unit ON configs (unit, at, id)"),
            QStringLiteral("CREATE TABLE events (id INTEGER PRIMARY KEY, "
                           "unit INTEGER NOT NULL REFERENCES units (id), seq INTEGER NOT NULL, "
                           "code INTEGER NOT NULL, date TEXT NOT NULL, time TEXT NOT NULL, "
                           "archived TEXT NOT NULL, UNIQUE (unit, seq))"),
            QStringLiteral("CREATE INDEX events_code ON events (code, date)"),
            QStringLiteral("CREATE TABLE trail (id INTEGER PRIMARY KEY, "
                           "unit INTEGER NOT NULL REFERENCES units (id), at TEXT NOT NULL, "
                           "what TEXT NOT NULL, origin TEXT NOT NULL DEFAULT '', "
                           "level TEXT NOT NULL DEFAULT '', tool TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX trail_unit ON trail (unit, at, id)"),
        },
    };
    // clang-format on
    return all;
}

// Converted to UTC with milliseconds, so text order is time order whatever the local zone.
QString timeText(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// Returns local time; text that does not parse gives an invalid QDateTime.
QDateTime timeFromText(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
}

// Null texts are bound as empty ones. An empty tool version is replaced by this build's
// VRN_VERSION.
void bindProvenance(QSqlQuery &q, const History::Provenance &by)
{
    q.addBindValue(text(by.origin));
    q.addBindValue(text(by.accessLevel));
    q.addBindValue(by.toolVersion.isEmpty() ? QStringLiteral(VRN_VERSION) : by.toolVersion);
}

} // namespace ArchiveSchema
