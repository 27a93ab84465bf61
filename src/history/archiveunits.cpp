// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archivequery.h"
#include "archiveschema.h"
#include "eventmerge.h"

#include <QDateTime>
#include <QVariant>

namespace {

// This is the column list without the SELECT keyword but with its FROM clause, so callers write
// "SELECT %1 WHERE ...". unitFrom reads these columns by position, so reordering them here must be
// matched there.
const char unitColumns[] =
    "id, name, description, address, version, port, first_seen, last_seen FROM units";

// Expects a row selected with unitColumns and reads it by column index; both times go through
// timeFromText.
History::Unit unitFrom(const QSqlQuery &q)
{
    History::Unit u;
    u.id = q.value(0).toLongLong();
    u.name = q.value(1).toString();
    u.description = q.value(2).toString();
    u.address = q.value(3).toInt();
    u.versionTenths = q.value(4).toInt();
    u.port = q.value(5).toString();
    u.firstSeen = ArchiveSchema::timeFromText(q.value(6).toString());
    u.lastSeen = ArchiveSchema::timeFromText(q.value(7).toString());
    return u;
}

// Known fields must agree; an unknown one agrees with anything.
bool agrees(const History::Unit &u, const History::UnitKey &key)
{
    // A field that is empty or 0 on either side is unknown and agrees with anything. For example,
    // key "Pump A" agrees with a unit whose description is empty but not with "Pump B"; key
    // version 15 agrees with a unit at 0.
    if (!key.description.isEmpty() && !u.description.isEmpty() && key.description != u.description)
        return false;
    return key.versionTenths == 0 || u.versionTenths == 0 || key.versionTenths == u.versionTenths;
}

} // namespace

// Tries wanted, then "wanted (2)", "wanted (3)" and so on, until unitNamed finds no unit. For
// example, with "Gen" and "Gen (2)" taken, it returns "Gen (3)".
QString Archive::freeName(const QString &wanted)
{
    QString name = wanted;
    for (int n = 2; unitNamed(name); ++n)
        name = QStringLiteral("%1 (%2)").arg(wanted).arg(n);
    return name;
}

// Returns the id of the matched or newly created unit, or 0 when the archive is not writable or
// write reports failure. With a name, the unit of that name is taken without checking port,
// address or agrees(). Without one, the candidates are the units on the same port and address,
// most recently seen first.
qint64 Archive::recogniseUnit(const History::UnitKey &key, const QString &name)
{
    if (!requireWritable())
        return 0;
    qint64 id = 0;
    const bool ok = write([&] {
        std::optional<History::Unit> found;
        if (!name.isEmpty()) {
            found = unitNamed(name);
        } else {
            ArchiveQuery q(m_db);
            q.prepare(QStringLiteral("SELECT %1 WHERE port = ? AND address = ? "
                                     "ORDER BY last_seen DESC, id DESC")
                          .arg(QLatin1String(unitColumns)));
            q.addBindValue(ArchiveSchema::text(key.port));
            q.addBindValue(key.address);
            if (!q.exec())
                return fail(QString(), q);
            // The one with the same description before one that never had its description read.
            std::optional<History::Unit> undescribed;
            // Rows come newest first. For example, with key "Pump" and rows [undescribed, "Pump"],
            // the first is kept as a fallback and the second wins. With no exact match, the newest
            // agreeing unit that has no description is used.
            while (q.next()) {
                const History::Unit u = unitFrom(q);
                if (!agrees(u, key))
                    continue;
                // With no description in the key, the first agreeing row (the newest) is taken at
                // once.
                if (key.description.isEmpty() || u.description == key.description) {
                    found = u;
                    break;
                }
                if (!undescribed)
                    undescribed = u;
            }
            if (!found)
                found = undescribed;
        }
        // An existing match keeps its id and is refreshed by touchUnit, which also fills in its
        // unknown fields from key.
        if (found) {
            id = found->id;
            return touchUnit(*found, key);
        }
        // A name, not a message: the same whichever language made it.
        const QString wanted =
            !name.isEmpty() ? name
            : !key.description.isEmpty()
                ? key.description
                : QStringLiteral("module %1 on %2").arg(key.address).arg(key.port);
        // A new unit gets the same time text for first_seen and last_seen.
        const QString now = ArchiveSchema::timeText(QDateTime::currentDateTime());
        ArchiveQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO units (name, description, address, version, port, "
                                 "first_seen, last_seen) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // Only a generated name goes through freeName. For example, a key on port COM3, address 1,
        // with no description gets "module 1 on COM3", or "module 1 on COM3 (2)" if that name is
        // taken. An explicit name reaches here only after unitNamed found no unit with it.
        q.addBindValue(name.isEmpty() ? freeName(wanted) : name);
        q.addBindValue(ArchiveSchema::text(key.description));
        q.addBindValue(key.address);
        q.addBindValue(key.versionTenths);
        q.addBindValue(ArchiveSchema::text(key.port));
        q.addBindValue(now);
        q.addBindValue(now);
        if (!q.exec())
            return fail(QString(), q);
        id = q.lastInsertId().toLongLong();
        return true;
    });
    return ok ? id : 0;
}

// Returns false when id names no unit; unit() has then reported it through fail().
bool Archive::updateUnit(qint64 id, const History::UnitKey &key)
{
    if (!requireWritable())
        return false;
    return write([&] {
        const std::optional<History::Unit> u = unit(id);
        return u && touchUnit(*u, key);
    });
}

// Each field of key that is known (non-empty text, non-zero number) replaces the stored value, and
// unknown ones keep u's, so a command that read no configuration leaves description and version
// alone. last_seen is set to now on every call. This runs inside the caller's write, not a write
// of its own.
bool Archive::touchUnit(const History::Unit &u, const History::UnitKey &key)
{
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE units SET last_seen = ?, port = ?, address = ?, "
                             "description = ?, version = ? WHERE id = ?"));
    q.addBindValue(ArchiveSchema::timeText(QDateTime::currentDateTime()));
    q.addBindValue(ArchiveSchema::text(key.port.isEmpty() ? u.port : key.port));
    // Address 0 counts as unknown as well, so this never stores an address of 0.
    q.addBindValue(key.address ? key.address : u.address);
    q.addBindValue(
        ArchiveSchema::text(key.description.isEmpty() ? u.description : key.description));
    q.addBindValue(key.versionTenths ? key.versionTenths : u.versionTenths);
    q.addBindValue(u.id);
    return q.exec() || fail(QString(), q);
}

// Units are ordered by name; a failed query is reported through fail() and yields an empty vector.
QVector<History::Unit> Archive::units()
{
    QVector<History::Unit> all;
    ArchiveQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT %1 ORDER BY name").arg(QLatin1String(unitColumns)))) {
        fail(QString(), q);
        return all;
    }
    while (q.next())
        all.append(unitFrom(q));
    return all;
}

// A missing id is reported through fail() as well as returning nullopt, so callers such as
// updateUnit and renameUnit can simply return false.
std::optional<History::Unit> Archive::unit(qint64 id)
{
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 WHERE id = ?").arg(QLatin1String(unitColumns)));
    q.addBindValue(id);
    if (!q.exec()) {
        fail(QString(), q);
        return std::nullopt;
    }
    if (!q.next()) {
        fail(tr("there is no unit %1").arg(id));
        return std::nullopt;
    }
    return unitFrom(q);
}

// Only the first matching row is read.
std::optional<History::Unit> Archive::unitNamed(const QString &name)
{
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 WHERE name = ?").arg(QLatin1String(unitColumns)));
    q.addBindValue(name);
    if (!q.exec()) {
        fail(QString(), q);
        return std::nullopt;
    }
    if (!q.next()) {
        fail(tr("there is no unit named \"%1\"").arg(name));
        return std::nullopt;
    }
    return unitFrom(q);
}

bool Archive::renameUnit(qint64 id, const QString &newName)
{
    if (!requireWritable())
        return false;
    // The name is trimmed first, so " Gen " and "Gen" are the same name, and an all-blank name is
    // refused.
    const QString name = newName.trimmed();
    if (name.isEmpty())
        return fail(tr("a unit needs a name"));
    return write([&] {
        // A unit renamed to its own current name passes this check and has the same value written
        // again.
        if (const auto other = unitNamed(name); other && other->id != id)
            return fail(tr("there is a unit named \"%1\" already").arg(name));
        // The id is checked only after the name, so a taken name is reported even for an unknown
        // id.
        if (!unit(id))
            return false;
        ArchiveQuery q(m_db);
        q.prepare(QStringLiteral("UPDATE units SET name = ? WHERE id = ?"));
        q.addBindValue(name);
        q.addBindValue(id);
        return q.exec() || fail(QString(), q);
    });
}

// Moves the configurations and trail of from onto into, rebuilds into's event history from both
// units, widens into's seen range, and deletes from. The whole sequence runs inside one write
// call.
bool Archive::mergeUnits(qint64 from, qint64 into)
{
    if (!requireWritable())
        return false;
    if (from == into)
        return fail(tr("a unit cannot be merged into itself"));
    return write([&] {
        const std::optional<History::Unit> a = unit(from);
        // into is looked up only when from exists, so only one "no unit" failure is reported.
        const std::optional<History::Unit> b = a ? unit(into) : std::nullopt;
        if (!a || !b)
            return false;
        // The two event histories, the one that began earlier first, joined where they overlap.
        QVector<History::ArchivedEvent> first = events(from);
        QVector<History::ArchivedEvent> second = events(into);
        // The list whose first event was archived earlier goes first. For example, if from's first
        // event was archived after into's, the lists swap, and into's history leads, followed by
        // from's events beyond the overlap.
        if (!first.isEmpty() && !second.isEmpty() &&
            second.first().archived < first.first().archived)
            std::swap(first, second);
        const auto plain = [](const QVector<History::ArchivedEvent> &list) {
            QVector<History::Event> out;
            out.reserve(list.size());
            for (const History::ArchivedEvent &e : list)
                out.append(e.event);
            return out;
        };
        QVector<History::ArchivedEvent> joined = first;
        // overlap compares only code, date and time, never archived. The leading events of second
        // that repeat the end of first are dropped, keeping first's copies.
        joined.append(second.mid(EventMerge::overlap(plain(first), plain(second))));

        ArchiveQuery q(m_db);
        const auto run = [this, &q](const QString &sql, const QVariantList &values) {
            q.prepare(sql);
            for (const QVariant &v : values)
                q.addBindValue(v);
            return q.exec() || fail(QString(), q);
        };
        // && short-circuits, so no later statement runs after the first one fails.
        bool ok = run(QStringLiteral("UPDATE configs SET unit = ? WHERE unit = ?"), {into, from}) &&
                  run(QStringLiteral("UPDATE trail SET unit = ? WHERE unit = ?"), {into, from}) &&
                  run(QStringLiteral("DELETE FROM events WHERE unit IN (?, ?)"), {from, into});
        if (ok) {
            // The insert is prepared once and the six values are bound again for each exec. ok
            // ends the loop at the first failure.
            q.prepare(QStringLiteral("INSERT INTO events (unit, seq, code, date, time, archived) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"));
            for (qsizetype i = 0; ok && i < joined.size(); ++i) {
                const History::ArchivedEvent &e = joined.at(i);
                q.addBindValue(into);
                q.addBindValue(qint64(i + 1));
                q.addBindValue(e.event.code);
                q.addBindValue(ArchiveSchema::text(e.event.date));
                q.addBindValue(ArchiveSchema::text(e.event.time));
                q.addBindValue(ArchiveSchema::timeText(e.archived));
                ok = q.exec() || fail(QString(), q);
            }
        }
        // into keeps the earlier first_seen and the later last_seen of the two units, compared as
        // stored time text strings. from is deleted only after into has taken over everything
        // else.
        const QString firstSeen = ArchiveSchema::timeText(a->firstSeen);
        const QString lastSeen = ArchiveSchema::timeText(a->lastSeen);
        return ok &&
               run(QStringLiteral(
                       "UPDATE units SET "
                       "first_seen = CASE WHEN first_seen < ? THEN first_seen ELSE ? END, "
                       "last_seen = CASE WHEN last_seen > ? THEN last_seen ELSE ? END "
                       "WHERE id = ?"),
                   {firstSeen, firstSeen, lastSeen, lastSeen, into}) &&
               run(QStringLiteral("DELETE FROM units WHERE id = ?"), {from}) &&
               recountSettingsChanged(into);
    });
}
