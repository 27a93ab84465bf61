// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive.h"

#include "archivequery.h"
#include "archiveschema.h"

#include "compare/configcomparison.h"
#include "config/configimage.h"

#include <QCryptographicHash>
#include <QVariant>

#include <limits>

namespace {

// Packs the words big-endian, high byte first, into a buffer of exactly 2 * ConfigImage::Words
// bytes. Words past that count are dropped and missing ones stay zero, so equal words always give
// equal bytes and therefore the same hash. For example, the word 0x1234 becomes the bytes 0x12,
// 0x34.
QByteArray wordBytes(const QVector<quint16> &words)
{
    QByteArray bytes(2 * ConfigImage::Words, '\0');
    for (int k = 0; k < ConfigImage::Words && k < words.size(); ++k) {
        bytes[2 * k] = char(words[k] >> 8);
        bytes[2 * k + 1] = char(words[k] & 0xFF);
    }
    return bytes;
}

// Undoes wordBytes and always returns ConfigImage::Words words. A shorter blob leaves the
// remaining words zero, and an odd trailing byte with no partner is ignored.
QVector<quint16> wordsOf(const QByteArray &bytes)
{
    QVector<quint16> words(ConfigImage::Words, 0);
    for (int k = 0; k < ConfigImage::Words && 2 * k + 1 < bytes.size(); ++k)
        words[k] = quint16(quint8(bytes[2 * k]) << 8 | quint8(bytes[2 * k + 1]));
    return words;
}

// The columns are read by position in configurations(), so their order here and the indexes there
// must change together.
const char configColumns[] = "c.id, c.at, c.kind, c.changed, c.progress, c.verify, c.origin, "
                             "c.level, c.tool, i.hash FROM configs c JOIN images i ON i.id = "
                             "c.image";

} // namespace

// On a query error or an unknown id, the reason is passed to fail() and nothing is returned.
std::optional<QVector<quint16>> Archive::configurationWords(qint64 configId)
{
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT i.words FROM configs c JOIN images i ON i.id = c.image "
                             "WHERE c.id = ?"));
    q.addBindValue(configId);
    if (!q.exec()) {
        fail(QString(), q);
        return std::nullopt;
    }
    if (!q.next()) {
        fail(tr("there is no configuration %1").arg(configId));
        return std::nullopt;
    }
    return wordsOf(q.value(0).toByteArray());
}

// Counts the settings that differ from the unit's configuration just before this one in (at, id)
// order. It returns -1 when there is no earlier record or the comparison fails, 0 when the earlier
// record shares the image, and nothing on a database error. config is the record's own id, or 0
// for one not yet inserted.
std::optional<int> Archive::settingsChanged(qint64 unit, qint64 imageId, const QDateTime &at,
                                            qint64 config)
{
    ArchiveQuery q(m_db);
    // The one before in time order (at, then id); a new record's id is past every other.
    q.prepare(QStringLiteral("SELECT image FROM configs WHERE unit = ? AND (at < ? OR (at = ? "
                             "AND id < ?)) ORDER BY at DESC, id DESC LIMIT 1"));
    q.addBindValue(unit);
    q.addBindValue(ArchiveSchema::timeText(at));
    q.addBindValue(ArchiveSchema::timeText(at));
    // For 0, the largest id makes every record at the same time count as earlier, just as the id
    // the new row will get lies past all of them.
    q.addBindValue(config ? config : std::numeric_limits<qint64>::max());
    if (!q.exec()) {
        fail(QString(), q);
        return std::nullopt;
    }
    if (!q.next())
        return -1;
    const qint64 before = q.value(0).toLongLong();
    if (before == imageId)
        return 0; // the same image: nothing to decode
    ArchiveQuery words(m_db);
    words.prepare(QStringLiteral("SELECT id, words FROM images WHERE id IN (?, ?)"));
    words.addBindValue(before);
    words.addBindValue(imageId);
    if (!words.exec()) {
        fail(QString(), words);
        return std::nullopt;
    }
    QVector<quint16> a, b;
    // IN returns rows in no set order, so each row is matched by its id; the two ids differ here,
    // since equal ones returned 0 above.
    while (words.next())
        (words.value(0).toLongLong() == before ? a : b) = wordsOf(words.value(1).toByteArray());
    QVector<ConfigComparison::Row> rows;
    // A comparison that fails counts as -1, the same as having no earlier record.
    if (!ConfigComparison::compare(a, b, false, &rows))
        return -1;
    return ConfigComparison::differences(rows);
}

// Recomputes the stored count of every configuration of the unit, for example after one was
// recorded out of time order. All counts are gathered before any is written, so a failure while
// counting writes nothing.
bool Archive::recountSettingsChanged(qint64 unit)
{
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT id, image, at FROM configs WHERE unit = ? "
                             "ORDER BY at, id"));
    q.addBindValue(unit);
    if (!q.exec())
        return fail(QString(), q);
    QVector<std::pair<qint64, int>> counts;
    while (q.next()) {
        const std::optional<int> changed = settingsChanged(
            unit, q.value(1).toLongLong(), ArchiveSchema::timeFromText(q.value(2).toString()),
            q.value(0).toLongLong());
        if (!changed)
            return false;
        counts.append({q.value(0).toLongLong(), *changed});
    }
    ArchiveQuery set(m_db);
    set.prepare(QStringLiteral("UPDATE configs SET changed = ? WHERE id = ?"));
    for (const auto &[id, changed] : counts) {
        set.addBindValue(changed);
        set.addBindValue(id);
        if (!set.exec())
            return fail(QString(), set);
    }
    return true;
}

// Returns the new configuration's id, or 0 when the archive is read-only or any step fails. An
// image already stored under the same SHA-256 is reused rather than stored again.
qint64 Archive::recordConfiguration(qint64 unit, const History::ConfigRecord &record)
{
    if (!requireWritable())
        return 0;
    const QByteArray bytes = wordBytes(record.words);
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // An invalid time, such as one never set, is replaced by the present time.
    const QDateTime at = record.at.isValid() ? record.at : QDateTime::currentDateTime();
    qint64 id = 0;
    const bool ok = write([&] {
        ArchiveQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO images (hash, words) VALUES (?, ?) "
                                 "ON CONFLICT (hash) DO NOTHING"));
        q.addBindValue(hash);
        q.addBindValue(bytes);
        if (!q.exec())
            return fail(QString(), q);
        q.prepare(QStringLiteral("SELECT id FROM images WHERE hash = ?"));
        q.addBindValue(hash);
        if (!q.exec() || !q.next())
            return fail(QString(), q);
        const qint64 image = q.value(0).toLongLong();
        // 0 stands for a record not yet inserted, so every earlier record at the same time counts
        // as before it.
        const std::optional<int> changed = settingsChanged(unit, image, at, 0);
        if (!changed)
            return false;
        q.prepare(QStringLiteral("INSERT INTO configs (unit, at, kind, image, changed, progress, "
                                 "verify, origin, level, tool) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(unit);
        q.addBindValue(ArchiveSchema::timeText(at));
        q.addBindValue(int(record.kind));
        q.addBindValue(image);
        q.addBindValue(*changed);
        q.addBindValue(record.progress);
        q.addBindValue(ArchiveSchema::text(record.verify));
        // Binds the last three placeholders: origin, level and tool.
        ArchiveSchema::bindProvenance(q, record.by);
        if (!q.exec())
            return fail(QString(), q);
        id = q.lastInsertId().toLongLong();
        return true;
    });
    return ok ? id : 0;
}

QVector<History::ConfigEntry> Archive::configurations(qint64 unit)
{
    QVector<History::ConfigEntry> all;
    ArchiveQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 WHERE c.unit = ? ORDER BY c.at, c.id")
                  .arg(QLatin1String(configColumns)));
    q.addBindValue(unit);
    if (!q.exec()) {
        fail(QString(), q);
        return all;
    }
    while (q.next()) {
        History::ConfigEntry e;
        e.id = q.value(0).toLongLong();
        // A 1-based position in time order, not the row id: the unit's earliest configuration is
        // number 1.
        e.number = int(all.size()) + 1;
        e.at = ArchiveSchema::timeFromText(q.value(1).toString());
        e.kind = History::ConfigKind(q.value(2).toInt());
        e.settingsChanged = q.value(3).toInt();
        e.progress = q.value(4).toInt();
        e.verify = q.value(5).toString();
        e.by = {q.value(6).toString(), q.value(7).toString(), q.value(8).toString()};
        e.hash = q.value(9).toByteArray();
        all.append(e);
    }
    return all;
}
