// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "archiveschema.h"
#include "historyrecords.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QSqlQuery;
struct ArchiveLocation;

// The archive of everything the tool has seen of the modules: one SQLite file (write-ahead
// log), or a database on a PostgreSQL server that a team shares (see ArchiveLocation); each
// record in one transaction, a schema version migrated on open. Every call that fails returns
// false / 0 / nothing and leaves errorText() saying why; a failed record changes nothing. A
// file or database that is not an archive is never written to, let alone replaced.
class Archive
{
    Q_DECLARE_TR_FUNCTIONS(Archive)
public:
    enum class Mode { ReadWrite, ReadOnly };
    // The schema this build writes; a file of a newer one is read but never written.
    static constexpr int SchemaVersion = 1;

    Archive();
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    // path: a file, or a postgresql:// address. ReadWrite creates the file when it is missing
    // (a server's database must exist, empty or an archive) and brings an older schema up to
    // date; ReadOnly needs the archive to exist and changes nothing in it.
    bool open(const QString &path, Mode mode = Mode::ReadWrite);
    void close();
    // Copies the write-ahead log into the file itself (closing leaves it beside the file for
    // the next program), so that archive.sqlite alone holds everything: before a copy, or on
    // leaving the window. False when another program is writing; nothing to do on a server.
    bool checkpoint();
    bool isOpen() const;
    QString path() const { return m_path; }
    QString errorText() const { return m_error; }

    // --- units
    // The unit this module is: the one named name when given (made when missing), otherwise
    // the last seen one on the port and address whose known description and version agree,
    // or a new one named by its description ("module A on PORT" when that is empty). Its
    // last-seen time and what the key knows are brought up to date. 0 on failure.
    qint64 recogniseUnit(const History::UnitKey &key, const QString &name = QString());
    // What key knows replaces what the unit had (after a write that changed the description,
    // so that the next read knows the module again); last seen becomes now.
    bool updateUnit(qint64 id, const History::UnitKey &key);
    // By name.
    QVector<History::Unit> units();
    std::optional<History::Unit> unit(qint64 id);
    std::optional<History::Unit> unitNamed(const QString &name);
    // Refused when newName is empty or taken by another unit.
    bool renameUnit(qint64 id, const QString &newName);
    // Everything of from goes to into (configurations and trail by time, the two event
    // histories joined where they overlap); from is then gone.
    bool mergeUnits(qint64 from, qint64 into);

    // --- configurations
    // Each image is stored once; a record of one already kept costs a row. The count of
    // settings changed is taken from the unit's configuration before it. The id, or 0.
    qint64 recordConfiguration(qint64 unit, const History::ConfigRecord &record);
    QVector<History::ConfigEntry> configurations(qint64 unit);
    // The 373 words of a configuration, as recorded.
    std::optional<QVector<quint16>> configurationWords(qint64 configId);

    // --- events
    // A read of the module's log, newest first as the module gives it, merged into the unit's
    // history: the longest run at the history's end that the read begins with is taken as
    // already there, the rest is added after it. Give whole reads only: a read cut short
    // leaves a gap that a later read is not joined across.
    bool recordEvents(qint64 unit, const QVector<History::Event> &newestFirst,
                      History::MergeResult *result = nullptr);
    // Oldest first.
    QVector<History::ArchivedEvent> events(qint64 unit);
    QVector<History::ArchivedEvent> searchEvents(const History::EventQuery &query);

    // --- trail
    qint64 recordTrail(qint64 unit, const History::TrailRecord &record);
    QVector<History::TrailEntry> trail(qint64 unit);
    QVector<History::TimelineEntry> timeline(qint64 unit);

private:
    bool fail(const QString &what, const QSqlQuery &query);
    bool fail(const QString &text);
    bool openOnce(const QString &path, Mode mode);
    bool openFile(const QString &path);
    bool openServer(const ArchiveLocation &where);
    // The schema version the archive holds (0: none yet), and the one migrate() made of before.
    int storedVersion(bool *ok);
    bool storeVersion(int before);
    int storedServerVersion(bool *ok);
    bool storeServerVersion(int before);
    // Runs work (statements only) in one transaction. A writer that another one's transaction
    // got in the way of (on a server a serialization failure, a deadlock, a key taken
    // meanwhile; SQLite takes the file for writing at the start, and finds it busy) is run
    // again from the start after a short pause, a bounded number of times.
    bool write(const std::function<bool()> &work);
    // schema: the transaction changes the schema.
    bool begin(bool schema = false);
    bool commit();
    void rollback();
    bool migrate();
    bool requireWritable();
    // From the configuration before config (0: a new record) to imageId; -1 when none, nothing
    // when it could not be read.
    std::optional<int> settingsChanged(qint64 unit, qint64 imageId, const QDateTime &at,
                                       qint64 config);
    bool recountSettingsChanged(qint64 unit);
    QVector<History::Event> eventTail(qint64 unit, int count);
    QString freeName(const QString &wanted);
    // Brings u up to what key knows, inside a transaction.
    bool touchUnit(const History::Unit &u, const History::UnitKey &key);

    QSqlDatabase m_db;
    ArchiveSchema::Dialect m_dialect = ArchiveSchema::Dialect::Sqlite;
    // The statement that failed lost to another writer: the transaction may be run again.
    bool m_conflict = false;
    // write()'s work is running, and a statement of it failed.
    bool m_working = false;
    bool m_workFailed = false;
    QString m_connection;
    QString m_path;
    QString m_error;
    bool m_readOnly = false;
    QString m_readOnlyReason;
};
