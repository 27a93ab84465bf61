// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QDateTime;
class QSqlQuery;

namespace History {
struct Provenance;
}

// The archive's tables, as the steps that take a file from each schema version to the next.
// Step i (from 0) brings version i to i + 1; a new version adds a step and never edits one.
namespace ArchiveSchema {

// Set in every archive, so a SQLite file of something else is recognised and left alone.
constexpr int ApplicationId = 0x56524e41;

const QList<QStringList> &steps();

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
