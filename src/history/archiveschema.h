// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QDateTime;
class QSqlQuery;

namespace History {
struct Provenance;
}

// The archive's tables, as the steps that take an archive from each schema version to the
// next. Step i (from 0) brings version i to i + 1; a new version adds a step and never edits one.
// One text for SQLite and PostgreSQL: the few words that differ are spelt as {key} (a 64-bit key
// given by the database), {ref} (a 64-bit column that refers to one) and {blob} (bytes).
namespace ArchiveSchema {

enum class Dialect { Sqlite, Postgres };

// Set in every archive, so a database of something else is recognised and left alone.
constexpr int ApplicationId = 0x56524e41;

QList<QStringList> steps(Dialect dialect);
// Where a PostgreSQL database keeps what SQLite keeps in its application id and user version.
QString postgresInfoTable();

// Times as stored: UTC, ISO 8601 with milliseconds, so they sort as text.
QString timeText(const QDateTime &at);
// An empty text for a null one: Qt SQL binds a null QString as NULL, which no text column takes.
inline QString text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}
QDateTime timeFromText(const QString &text);
// Binds who made a record (origin, access level, tool version: this tool's when not given), in
// that order, as the configs and trail tables take them.
void bindProvenance(QSqlQuery &q, const History::Provenance &by);

} // namespace ArchiveSchema
