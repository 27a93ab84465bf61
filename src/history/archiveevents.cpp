// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archivequery.h"
#include "archiveschema.h"
#include "eventmerge.h"

#include "eventlog/eventrecord.h"
#include "eventlog/eventtexts.h"

#include <QVariant>

#include <algorithm>

namespace {

// eventFrom() reads these columns by position, so their order matters.
const char eventColumns[] = "unit, seq, code, date, time, archived FROM events";

// The date and time are kept as the text stored; only the archived time is parsed.
History::ArchivedEvent eventFrom(const QSqlQuery &q)
{
    History::ArchivedEvent e;
    e.unit = q.value(0).toLongLong();
    e.seq = q.value(1).toLongLong();
    e.event.code = q.value(2).toInt();
    e.event.date = q.value(3).toString();
    e.event.time = q.value(4).toString();
    e.archived = ArchiveSchema::timeFromText(q.value(5).toString());
    return e;
}

} // namespace

// The last count events by seq, returned oldest first: rows come newest first and each is
// prepended. For example, with seq 1 to 10 and count 3 the result is events 8, 9 and 10.
QVector<History::Event> Archive::eventTail(qint64 unit, int count)
{
    QVector<History::Event> tail;
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 WHERE unit = ? ORDER BY seq DESC LIMIT ?")
                  .arg(QLatin1String(eventColumns)));
    q.addBindValue(unit);
    q.addBindValue(count);
    if (!q.exec()) {
        fail(QString(), q);
        return tail;
    }
    while (q.next())
        tail.prepend(eventFrom(q).event);
    return tail;
}

// The read is reversed to oldest first and compared with an archived tail of the same length. The
// first kept events of the read are taken as already archived, and only the rest are appended,
// with seq continuing from the unit's highest. result receives the numbers read, kept and added.
bool Archive::recordEvents(qint64 unit, const QVector<History::Event> &newestFirst,
                           History::MergeResult *result)
{
    if (!requireWritable())
        return false;
    const QVector<History::Event> read(newestFirst.crbegin(), newestFirst.crend());
    int kept = 0;
    const bool ok = write([&] {
        // Only the last records of the history can be in a read of the ring.
        const QVector<History::Event> tail = eventTail(unit, int(read.size()));
        // eventTail() reports a failure only through m_error; an empty tail on its own is also
        // what a unit with no events gives.
        if (!m_error.isEmpty())
            return false;
        kept = EventMerge::overlap(tail, read);
        ArchiveQuery q(m_db);
        // coalesce makes a unit's first event get seq 1.
        q.prepare(QStringLiteral("SELECT coalesce(max(seq), 0) FROM events WHERE unit = ?"));
        q.addBindValue(unit);
        if (!q.exec() || !q.next())
            return fail(QString(), q);
        qint64 seq = q.value(0).toLongLong();
        // One archived time is used for the whole batch.
        const QString now = ArchiveSchema::timeText(QDateTime::currentDateTime());
        q.prepare(QStringLiteral("INSERT INTO events (unit, seq, code, date, time, archived) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
        for (qsizetype i = kept; i < read.size(); ++i) {
            q.addBindValue(unit);
            q.addBindValue(++seq);
            q.addBindValue(read.at(i).code);
            q.addBindValue(ArchiveSchema::text(read.at(i).date));
            q.addBindValue(ArchiveSchema::text(read.at(i).time));
            q.addBindValue(now);
            if (!q.exec())
                return fail(QString(), q);
        }
        return true;
    });
    if (ok && result)
        *result = {int(read.size()), kept, int(read.size()) - kept};
    return ok;
}

QVector<History::ArchivedEvent> Archive::events(qint64 unit)
{
    History::EventQuery all;
    all.unit = unit;
    return searchEvents(all);
}

QVector<History::ArchivedEvent> Archive::searchEvents(const History::EventQuery &query)
{
    QVector<History::ArchivedEvent> found;
    QStringList where;
    QVariantList values;
    // A unit of 0 searches every unit.
    if (query.unit) {
        where << QStringLiteral("unit = ?");
        values << query.unit;
    }
    if (!query.text.isEmpty()) {
        // The texts are the installed translation's, so the codes are found here, not in SQL.
        QStringList codes;
        // Every code below EmptyCode whose non-empty text contains the search is collected. With
        // no match, the search returns nothing without querying. The codes are numbers made here,
        // so they go into the SQL text directly.
        for (int code = 0; code < EventRecord::EmptyCode; ++code) {
            const QString text = EventTexts::Event_Type(code);
            if (!text.isEmpty() && text.contains(query.text, Qt::CaseInsensitive))
                codes << QString::number(code);
        }
        if (codes.isEmpty())
            return found;
        where << QStringLiteral("code IN (%1)").arg(codes.join(QLatin1Char(',')));
    }
    // The bounds are inclusive and are compared with the stored date text.
    if (query.from.isValid()) {
        where << QStringLiteral("date >= ?");
        values << query.from.toString(Qt::ISODate);
    }
    if (query.to.isValid()) {
        where << QStringLiteral("date <= ?");
        values << query.to.toString(Qt::ISODate);
    }
    QString sql = QStringLiteral("SELECT %1").arg(QLatin1String(eventColumns));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY unit, seq");
    // A limit of 0 or less means no limit.
    if (query.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(query.limit);
    ArchiveQuery q(m_db);
    // The rows are read once, in order.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
    if (!q.exec()) {
        fail(QString(), q);
        return found;
    }
    while (q.next())
        found.append(eventFrom(q));
    return found;
}
