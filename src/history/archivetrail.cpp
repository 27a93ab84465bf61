// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archivequery.h"
#include "archiveschema.h"

#include <QVariant>

#include <algorithm>

qint64 Archive::recordTrail(qint64 unit, const History::TrailRecord &record)
{
    if (!requireWritable())
        return 0;
    const QString at =
        ArchiveSchema::timeText(record.at.isValid() ? record.at : QDateTime::currentDateTime());
    qint64 id = 0;
    const bool ok = write([&] {
        ArchiveQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO trail (unit, at, what, origin, level, tool) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(unit);
        q.addBindValue(at);
        q.addBindValue(ArchiveSchema::text(record.what));
        ArchiveSchema::bindProvenance(q, record.by);
        if (!q.exec())
            return fail(QString(), q);
        id = q.lastInsertId().toLongLong();
        return true;
    });
    return ok ? id : 0;
}

// Entries come back oldest first, with ties on the stored time text broken by id, so in insertion
// order. A failed query goes to fail() and returns an empty vector, which looks the same as a unit
// with no trail.
QVector<History::TrailEntry> Archive::trail(qint64 unit)
{
    QVector<History::TrailEntry> all;
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT id, at, what, origin, level, tool FROM trail "
                             "WHERE unit = ? ORDER BY at, id"));
    q.addBindValue(unit);
    if (!q.exec()) {
        fail(QString(), q);
        return all;
    }
    while (q.next()) {
        History::TrailEntry e;
        e.id = q.value(0).toLongLong();
        e.at = ArchiveSchema::timeFromText(q.value(1).toString());
        e.what = q.value(2).toString();
        e.by = {q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
        all.append(e);
    }
    return all;
}

// Configurations are appended before trail entries, and stable_sort keeps that order among equal
// times. So a configuration and a trail entry with the same time list the configuration first.
QVector<History::TimelineEntry> Archive::timeline(qint64 unit)
{
    QVector<History::TimelineEntry> all;
    for (const History::ConfigEntry &c : configurations(unit))
        all.append({true, c, {}});
    for (const History::TrailEntry &t : trail(unit))
        all.append({false, {}, t});
    std::stable_sort(all.begin(), all.end(),
                     [](const History::TimelineEntry &a, const History::TimelineEntry &b) {
                         // at() returns config.at or trail.at depending on isConfiguration, so
                         // each kind is compared by its own time.
                         return a.at() < b.at();
                     });
    return all;
}
