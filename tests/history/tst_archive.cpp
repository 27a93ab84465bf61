// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/archive.h"
#include "history/archivelocation.h"

#include "config/registermap.h"
#include "editors/editorstate.h"
#include "history/unitdescription.h"
#include "testarchives.h"
#include "writerrounds.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using History::ConfigKind;

namespace {

// The defaults with the description set and n timer words moved on.
QVector<quint16> configuration(const QString &description, int changedTimers = 0)
{
    // Starting the editor state up gives the factory values; the description goes into Text1[5]
    // and RegisterMap turns the state into file words.
    EditorState s(false);
    s.startUp();
    s.Text1[5]->setText(description);
    QVector<quint16> words = RegisterMap(s).fileWords();
    // Each changed timer adds one to a word from 13 on; changedTimers 3 changes words 13, 14 and
    // 15, which is what settingsChanged counts as 3 below.
    for (int k = 13; k < 13 + changedTimers; ++k)
        words[k] += 1;
    return words;
}

History::ConfigRecord record(ConfigKind kind, const QVector<quint16> &words)
{
    // Only kind, words and origin are set; the other fields keep their defaults.
    History::ConfigRecord r;
    r.kind = kind;
    r.words = words;
    r.by.origin = QStringLiteral("test");
    return r;
}

// A connection of its own name is used; the inner scope destroys the database handle and query
// before removeDatabase, so the connection is not still in use when it is removed.
int count(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("count");
    // -1 stays when the file cannot be opened, the statement fails or it returns no row.
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}

History::Event ev(int code, int minute)
{
    // The date is fixed and the minute gives the time; ev(3, 7) is at 10:07:00 on that day.
    return {code, QStringLiteral("2026-03-01"),
            QStringLiteral("10:%1:00").arg(minute, 2, 10, QLatin1Char('0'))};
}

} // namespace

// The archive's file or database, units, configurations, event history and trail, each in an
// empty folder or a new database (TestArchives: the SQLite run, or the PostgreSQL one).
class TstArchive : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TestArchives m_archives;
    // Paths in the temporary folder, for the SQLite-only cases.
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // A new archive location from TestArchives, a file or a database depending on the backend.
    QString fresh(const QString &name) { return m_archives.fresh(name); }

private slots:
    // The whole test case stops here when no test archive backend is available.
    void initTestCase()
    {
        VRN_NEED_TEST_ARCHIVES(m_archives);
        qInfo("archives on %s", qPrintable(TestArchives::backend()));
    }

    void createsVersionedArchiveAndReopens()
    {
        const QString where = fresh(QStringLiteral("sub/archive"));
        {
            Archive a;
            QVERIFY2(a.open(where), qPrintable(a.errorText()));
            QVERIFY2(a.recogniseUnit({QStringLiteral("/dev/ttyUSB0"), 1, {}, 0}),
                     qPrintable(a.errorText()));
        }
        // On a server the application id and schema version are in archive_info; in an SQLite file
        // the version is user_version and the log mode is WAL.
        if (TestArchives::onServer()) {
            QCOMPARE(m_archives.value(where, QStringLiteral("SELECT application FROM archive_info"))
                         .toInt(),
                     ArchiveSchema::ApplicationId);
            QCOMPARE(
                m_archives.value(where, QStringLiteral("SELECT version FROM archive_info")).toInt(),
                Archive::SchemaVersion);
        } else {
            const QString &path = where;
            // Closing leaves the log for the next program; a checkpoint puts it into the file.
            QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
            {
                Archive a;
                QVERIFY(a.open(path));
                QVERIFY2(a.checkpoint(), qPrintable(a.errorText()));
            }
            // After the checkpoint the write-ahead log is empty.
            QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
            QCOMPARE(count(path, QStringLiteral("PRAGMA user_version")), Archive::SchemaVersion);
            {
                // A separate connection named "mode" reads the journal mode; it is removed after
                // its scope ends.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "mode");
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
                QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
            }
            QSqlDatabase::removeDatabase("mode");
        }
        QCOMPARE(m_archives.value(where, QStringLiteral("SELECT count(*) FROM units")).toInt(), 1);
        Archive again;
        // A read-only open of the existing archive sees the one unit.
        QVERIFY(again.open(where, Archive::Mode::ReadOnly));
        QCOMPARE(again.units().size(), 1);
        // Opened again for writing, it is taken as it is.
        Archive writer;
        QVERIFY2(writer.open(where), qPrintable(writer.errorText()));
        QCOMPARE(writer.units().size(), 1);
    }

    // A file the archive cannot use is told and left exactly as it was.
    void refusesFilesItMustNotWrite_data()
    {
        QTest::addColumn<QByteArray>("content");
        // When sql is given, the file is made by running it rather than by writing content.
        QTest::addColumn<QString>("sql"); // run on a fresh SQLite file first, if given
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database")
            << QByteArray(8192, 'x') << QString() << QStringLiteral("not a readable archive");
        QTest::newRow("another program's database")
            << QByteArray() << QStringLiteral("CREATE TABLE t (x)")
            << QStringLiteral("database of another program");
    }
    void refusesFilesItMustNotWrite()
    {
        if (TestArchives::onServer())
            QSKIP("an SQLite file's case");
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        // The data tag makes each row's file name distinct.
        const QString path = file(QStringLiteral("refused-%1.sqlite").arg(QTest::currentDataTag()));
        if (!sql.isEmpty()) {
            // Running the CREATE through count() makes a new SQLite file holding a foreign table;
            // -1 only because the statement returns no row.
            QCOMPARE(count(path, sql), -1); // a statement without a row
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The bytes before the open are kept so the check after can prove nothing was written.
        const QByteArray bytes = before.readAll();
        before.close();
        Archive a;
        QVERIFY(!a.open(path));
        QVERIFY2(a.errorText().contains(reason), qPrintable(a.errorText()));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        // The open may leave a write-ahead log only if it is empty.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) ||
                QFileInfo(path + QStringLiteral("-wal")).size() == 0);
    }

    // A database the archive cannot use, or a server it cannot reach, is told on one line and
    // left as it was; a newer tool's archive is read and not written.
    void refusesDatabasesItMustNotWrite_data()
    {
        QTest::addColumn<QString>("setup"); // statements run on a fresh database first
        // An address used as is; when empty, a fresh database gets the setup statements.
        QTest::addColumn<QString>("where"); // instead of that database, if given
        QTest::addColumn<QString>("reason");
        QTest::newRow("another program's database")
            << QStringLiteral("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (7)") << QString()
            << QStringLiteral("is a database of another program");
        QTest::newRow("another program's table of ours")
            << QStringLiteral("CREATE TABLE archive_info (application INTEGER, version INTEGER); "
                              "INSERT INTO archive_info VALUES (1, 1)")
            << QString() << QStringLiteral("is a database of another program");
        // A server address whose database was never made.
        QTest::newRow("no such database") << QString() << TestArchives::location("vrn_none")
                                          << QStringLiteral("\"vrn_none\" does not exist");
        // A socket folder that does not exist, percent-encoded into the host part, so no server
        // can be reached.
        QTest::newRow("no server") << QString()
                                   << QStringLiteral("postgresql://vrntest@%1/db")
                                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                              m_dir.filePath(QStringLiteral("nothing")))))
                                   << QStringLiteral("cannot connect: connection to server on "
                                                     "socket");
    }
    void refusesDatabasesItMustNotWrite()
    {
        if (!TestArchives::onServer())
            QSKIP("a PostgreSQL server's case");
        QFETCH(QString, setup);
        QFETCH(QString, where);
        QFETCH(QString, reason);
        if (where.isEmpty()) {
            where = fresh(QStringLiteral("refused"));
            // The setup text is split on "; " and each statement is run on its own.
            for (const QString &statement : setup.split(QStringLiteral("; ")))
                QVERIFY(m_archives.exec(where, statement));
        }
        // The schema's table names, joined in order, to compare before and after the refused
        // opens.
        const auto contents = [this, &where] {
            return m_archives
                .value(where, QStringLiteral("SELECT string_agg(table_name, ',' ORDER BY "
                                             "table_name) FROM information_schema.tables "
                                             "WHERE table_schema = current_schema()"))
                .toString();
        };
        const QString before = contents();
        // Both modes must be refused with the same reason on a single line.
        for (const Archive::Mode mode : {Archive::Mode::ReadWrite, Archive::Mode::ReadOnly}) {
            Archive a;
            QVERIFY(!a.open(where, mode));
            QVERIFY2(a.errorText().contains(reason), qPrintable(a.errorText()));
            QVERIFY2(!a.errorText().contains(QLatin1Char('\n')), qPrintable(a.errorText()));
        }
        QCOMPARE(contents(), before);
    }

    void newerArchiveIsReadAndNotWritten()
    {
        const QString where = fresh(QStringLiteral("newer"));
        {
            Archive a;
            QVERIFY(a.open(where));
            QVERIFY(a.recogniseUnit({QStringLiteral("P"), 1, QStringLiteral("Kept"), 0}));
        }
        // A version of 99 marks the archive as made by a newer tool: it still opens and its units
        // are read.
        QVERIFY(m_archives.exec(where, TestArchives::onServer()
                                           ? QStringLiteral("UPDATE archive_info SET version = 99")
                                           : QStringLiteral("PRAGMA user_version = 99")));
        Archive a;
        QVERIFY2(a.open(where), qPrintable(a.errorText()));
        QCOMPARE(a.units().size(), 1);
        // Any attempt to write returns 0 with a newer-version error, and the unit count stays at
        // one.
        QCOMPARE(a.recogniseUnit({QStringLiteral("P"), 2, QStringLiteral("New"), 0}), 0);
        QVERIFY2(a.errorText().contains(QStringLiteral("newer version")),
                 qPrintable(a.errorText()));
        QCOMPARE(m_archives.value(where, QStringLiteral("SELECT count(*) FROM units")).toInt(), 1);
    }

    // The addresses of an archive on a server, and the texts that are files.
    void readsArchiveLocations_data()
    {
        QTest::addColumn<QString>("text");
        // A server address's parts are joined with | for comparison; the port is 0 when not given.
        QTest::addColumn<QString>("expected"); // user|host|port|database, or what the error says
        QTest::newRow("file") << "/home/me/archive.sqlite"
                              << "file";
        QTest::newRow("user, host, database") << "postgresql://eng@db.example/site"
                                              << "eng|db.example|0|site";
        QTest::newRow("port") << "postgresql://eng@10.1.2.3:5433/site"
                              << "eng|10.1.2.3|5433|site";
        QTest::newRow("IPv6") << "postgres://eng@[::1]:5433/site"
                              << "eng|::1|5433|site";
        QTest::newRow("socket folder") << "postgresql://eng@%2Ftmp%2Fpg%20x:6000/site%2Da"
                                       << "eng|/tmp/pg x|6000|site-a";
        QTest::newRow("no user, default socket") << "POSTGRESQL:///site"
                                                 << "||0|site";
        QTest::newRow("password") << "postgresql://eng:s3cret@db/site"
                                  << "a password does not go into the address";
        QTest::newRow("no database") << "postgresql://eng@db/"
                                     << "the database's name is missing";
        QTest::newRow("no database, no slash") << "postgresql://eng@db"
                                               << "the database's name is missing";
        QTest::newRow("parameters") << "postgresql://eng@db/site?sslmode=require"
                                    << "nothing after the database's name";
        QTest::newRow("port not a number") << "postgresql://eng@db:x/site"
                                           << "the port is not a number";
        QTest::newRow("port too big") << "postgresql://eng@db:65536/site"
                                      << "the port is not a number";
        QTest::newRow("empty port") << "postgresql://eng@db:/site"
                                    << "the port is not a number";
        QTest::newRow("IPv6 unclosed") << "postgresql://eng@[::1/site"
                                       << "closing ]";
    }
    void readsArchiveLocations()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const ArchiveLocation l = ArchiveLocation::parse(text);
        // On a parse error the location is marked as a server with no parts filled, and
        // Archive::open reports exactly the parser's error.
        if (!l.error.isEmpty()) {
            QVERIFY2(l.error.contains(expected), qPrintable(l.error));
            // Never shown with the password.
            QVERIFY2(!l.error.contains(QStringLiteral("s3cret")), qPrintable(l.error));
            QVERIFY(l.server && l.database.isEmpty() && l.host.isEmpty());
            Archive a;
            QVERIFY(!a.open(text));
            QCOMPARE(a.errorText(), l.error);
            return;
        }
        // Text that is not a server address is a file path kept unchanged.
        if (expected == QLatin1String("file")) {
            QVERIFY(!l.server);
            QCOMPARE(l.file, text);
            return;
        }
        QVERIFY(l.server);
        QCOMPARE(QStringList({l.user, l.host, QString::number(l.port), l.database})
                     .join(QLatin1Char('|')),
                 expected);
        // For these addresses without a password, the shown text equals the text given.
        QCOMPARE(ArchiveLocation::shown(text), text);
    }

    void readOnlyOpenNeedsTheArchiveAndWritesNothing()
    {
        Archive a;
        const QString missing = fresh(QStringLiteral("missing"));
        // A read-only open of an archive that does not exist fails and creates nothing.
        QVERIFY(!a.open(missing, Archive::Mode::ReadOnly));
        QVERIFY2(a.errorText().contains(TestArchives::onServer()
                                            ? QStringLiteral("holds no archive")
                                            : QStringLiteral("does not exist")),
                 qPrintable(a.errorText()));
        QVERIFY(m_archives.untouched(missing));

        const QString path = fresh(QStringLiteral("ro"));
        {
            Archive w;
            QVERIFY(w.open(path));
        }
        // Read-only open of an existing archive works, but recogniseUnit returns 0 and sets an
        // error.
        QVERIFY(a.open(path, Archive::Mode::ReadOnly));
        QCOMPARE(a.recogniseUnit({QStringLiteral("P"), 1, {}, 0}), 0);
        QVERIFY(!a.errorText().isEmpty());
    }

    // Which unit a module is, by description, address, version and port.
    void recognisesUnits()
    {
        Archive a;
        QVERIFY(a.open(fresh(QStringLiteral("units"))));
        const QString usb = QStringLiteral("/dev/ttyUSB0");
        // Port, address, description and version; the unit takes its name from the description.
        const qint64 pump = a.recogniseUnit({usb, 1, QStringLiteral("Pump house"), 25});
        QVERIFY(pump);
        QCOMPARE(a.unit(pump)->name, QStringLiteral("Pump house"));
        // Same place, same module.
        QCOMPARE(a.recogniseUnit({usb, 1, QStringLiteral("Pump house"), 25}), pump);
        // Nothing read but the place: the one last seen there.
        QCOMPARE(a.recogniseUnit({usb, 1, {}, 0}), pump);
        // Another module on the same adapter and address (the next site).
        const qint64 hospital = a.recogniseUnit({usb, 1, QStringLiteral("Hospital"), 25});
        QVERIFY(hospital && hospital != pump);
        QCOMPARE(a.recogniseUnit({usb, 1, {}, 0}), hospital);
        // A known version that differs is another module.
        const qint64 other = a.recogniseUnit({usb, 1, QStringLiteral("Pump house"), 26});
        QVERIFY(other != pump);
        // The second unit that would have the same name gets " (2)" after it.
        QCOMPARE(a.unit(other)->name, QStringLiteral("Pump house (2)"));
        // Another address or port is another unit; no description names it by place.
        const qint64 blank = a.recogniseUnit({QStringLiteral("tcp://10.0.0.5:4001"), 7, {}, 0});
        // With no description the name is made from address and port.
        QCOMPARE(a.unit(blank)->name, QStringLiteral("module 7 on tcp://10.0.0.5:4001"));
        // A unit first met without its description takes it when a read brings it.
        QCOMPARE(
            a.recogniseUnit({QStringLiteral("tcp://10.0.0.5:4001"), 7, QStringLiteral("Mill"), 0}),
            blank);
        QCOMPARE(a.unit(blank)->description, QStringLiteral("Mill"));
        // Named explicitly: that unit, made when missing.
        QCOMPARE(a.recogniseUnit({usb, 1, {}, 0}, QStringLiteral("Pump house")), pump);
        // A name given explicitly for an unknown place makes a unit with that name.
        const qint64 named = a.recogniseUnit({usb, 3, {}, 0}, QStringLiteral("Spare"));
        QCOMPARE(a.unitNamed(QStringLiteral("Spare"))->id, named);
        // Five units: pump, hospital, the other pump, the one at address 7 and Spare.
        QCOMPARE(a.units().size(), 5);
    }

    void renamesAndRefusesTakenNames()
    {
        Archive a;
        QVERIFY(a.open(fresh(QStringLiteral("rename"))));
        const qint64 x = a.recogniseUnit({QStringLiteral("P"), 1, QStringLiteral("X"), 0});
        a.recogniseUnit({QStringLiteral("P"), 2, QStringLiteral("Y"), 0});
        // A name another unit holds, or one of only spaces, is refused.
        QVERIFY(!a.renameUnit(x, QStringLiteral("Y")));
        QVERIFY(!a.renameUnit(x, QStringLiteral("  ")));
        QVERIFY(a.renameUnit(x, QStringLiteral("Site X")));
        QCOMPARE(a.unit(x)->name, QStringLiteral("Site X"));
    }

    // Two reads between which settings changed, a repeated read, a backup, a stopped write.
    void keepsConfigurationsOnceWithTheirChanges()
    {
        const QString path = fresh(QStringLiteral("configs"));
        Archive a;
        QVERIFY(a.open(path));
        // Both carry the description "Site" and differ in three timer words.
        const QVector<quint16> first = configuration(QStringLiteral("Site"));
        const QVector<quint16> second = configuration(QStringLiteral("Site"), 3);
        const qint64 u =
            a.recogniseUnit({QStringLiteral("P"), 1, UnitDescription::of(first, false), 0});
        QCOMPARE(a.unit(u)->name, QStringLiteral("Site"));
        const qint64 c1 = a.recordConfiguration(u, record(ConfigKind::Read, first));
        QVERIFY2(c1, qPrintable(a.errorText()));
        QVERIFY(a.recordConfiguration(u, record(ConfigKind::Read, second)));
        QVERIFY(a.recordConfiguration(u, record(ConfigKind::Backup, second)));
        History::ConfigRecord stopped = record(ConfigKind::Stopped, first);
        stopped.progress = 42;
        QVERIFY(a.recordConfiguration(u, stopped));

        const QVector<History::ConfigEntry> list = a.configurations(u);
        QCOMPARE(list.size(), 4);
        QList<int> numbers, changed;
        QList<ConfigKind> kinds;
        for (const History::ConfigEntry &e : list) {
            numbers << e.number;
            changed << e.settingsChanged;
            kinds << e.kind;
        }
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(kinds, (QList<ConfigKind>{ConfigKind::Read, ConfigKind::Read, ConfigKind::Backup,
                                           ConfigKind::Stopped}));
        // The first record has no predecessor, so -1; second against first 3; backup same as
        // second 0; stopped back to first 3.
        QCOMPARE(changed, (QList<int>{-1, 3, 0, 3}));
        QCOMPARE(list.at(3).progress, 42);
        QVERIFY(!list.at(0).by.toolVersion.isEmpty());
        // Words come back from a record's id exactly as stored.
        QCOMPARE(*a.configurationWords(list.at(0).id), first);
        QCOMPARE(*a.configurationWords(list.at(1).id), second);
        // Four records, two images.
        QCOMPARE(m_archives.value(path, QStringLiteral("SELECT count(*) FROM images")).toInt(), 2);
    }

    // Reads of a ring that grew and wrapped, then was cleared, give one history.
    void mergesEventReads()
    {
        Archive a;
        QVERIFY(a.open(fresh(QStringLiteral("events"))));
        const qint64 u = a.recogniseUnit({QStringLiteral("P"), 1, {}, 0});
        // The module's ring of 4 (newest first, as read).
        QVector<History::Event> truth;
        // The ring takes the newest held events, newest first; with six in truth and held 4 it
        // gives events 5, 4, 3 and 2.
        const auto ring = [&truth](int held) {
            QVector<History::Event> r;
            for (qsizetype i = truth.size() - 1; i >= 0 && r.size() < held; --i)
                r << truth.at(i);
            return r;
        };
        for (int m = 0; m < 3; ++m)
            truth << ev(m, m);
        History::MergeResult result;
        QVERIFY(a.recordEvents(u, ring(4), &result));
        QCOMPARE(result.added, 3);
        for (int m = 3; m < 6; ++m) // grew to 6: the ring holds 2..5
            truth << ev(m, m);
        // The second read is 5 to 2: event 2 is the overlap with the first read, and 3, 4, 5 are
        // added.
        QVERIFY(a.recordEvents(u, ring(4), &result));
        QCOMPARE(result.overlap, 1);
        QCOMPARE(result.added, 3);
        QVERIFY(a.recordEvents(u, ring(4), &result)); // read again: nothing new
        QCOMPARE(result.added, 0);
        // Cleared, then two new events whose clock was set back to the first ones' minutes.
        truth << ev(1, 0) << ev(2, 1);
        // The new read is ev(2,1) then ev(1,0); both are added, though their minutes repeat
        // earlier ones, and the kept history, oldest first, equals truth.
        QVERIFY(a.recordEvents(u, ring(2), &result));
        QCOMPARE(result.added, 2);
        QVector<History::Event> kept;
        for (const History::ArchivedEvent &e : a.events(u))
            kept << e.event;
        QCOMPARE(kept, truth);
    }

    void searchesEventsByTextAndDate()
    {
        Archive a;
        QVERIFY(a.open(fresh(QStringLiteral("search"))));
        const qint64 u = a.recogniseUnit({QStringLiteral("P"), 1, {}, 0});
        const qint64 v = a.recogniseUnit({QStringLiteral("P"), 2, {}, 0});
        // Code 0 "Emergency stop", 3 "Over speed shutdown", 11 "Fail to start".
        QVector<History::Event> read{{11, QStringLiteral("2026-03-05"), QStringLiteral("08:00:00")},
                                     {3, QStringLiteral("2026-03-02"), QStringLiteral("08:00:00")},
                                     {0, QStringLiteral("2026-02-27"), QStringLiteral("08:00:00")}};
        // Unit u gets all three events and unit v only the over-speed one.
        QVERIFY(a.recordEvents(u, read));
        QVERIFY(a.recordEvents(v, {read.at(1)}));
        const auto codes = [&a](const History::EventQuery &query) {
            QList<int> out;
            for (const History::ArchivedEvent &e : a.searchEvents(query))
                out << e.event.code;
            return out;
        };
        // Results come oldest first: code 0 on 27 February, 3 on 2 March, 11 on 5 March.
        QCOMPARE(codes({u, {}, {}, {}, 0}), (QList<int>{0, 3, 11}));
        // The text search ignores case: SHUTDOWN finds "Over speed shutdown".
        QCOMPARE(codes({u, QStringLiteral("SHUTDOWN"), {}, {}, 0}), QList<int>{3});
        QCOMPARE(codes({u, QStringLiteral("no such event"), {}, {}, 0}), QList<int>{});
        // Both dates are inclusive: 1 to 2 March finds the event on the 2nd.
        QCOMPARE(codes({u, {}, QDate(2026, 3, 1), QDate(2026, 3, 2), 0}), QList<int>{3});
        QCOMPARE(codes({u, {}, QDate(2026, 3, 2), {}, 0}), (QList<int>{3, 11}));
        // Unit 0 searches every unit, so the over-speed event is found once for u and once for v.
        QCOMPARE(codes({0, QStringLiteral("speed"), {}, {}, 0}), (QList<int>{3, 3}));
    }

    void timelineAndMergeOfUnits()
    {
        const QString path = fresh(QStringLiteral("merge"));
        Archive a;
        QVERIFY(a.open(path));
        const qint64 from = a.recogniseUnit({QStringLiteral("P"), 1, QStringLiteral("A"), 0});
        const qint64 into = a.recogniseUnit({QStringLiteral("Q"), 1, QStringLiteral("B"), 0});
        // Configurations are recorded out of time order: from at t0 and t0 plus two days, into at
        // t0 plus one day.
        const QDateTime t0 = QDateTime::currentDateTime().addDays(-3);
        History::ConfigRecord r = record(ConfigKind::Read, configuration(QStringLiteral("A")));
        r.at = t0;
        QVERIFY(a.recordConfiguration(from, r));
        r.words = configuration(QStringLiteral("A"), 2);
        r.at = t0.addDays(2);
        QVERIFY(a.recordConfiguration(from, r));
        r.words = configuration(QStringLiteral("A"), 1);
        r.at = t0.addDays(1);
        QVERIFY(a.recordConfiguration(into, r));
        QVERIFY(a.recordTrail(into, {QStringLiteral("Clock set"), t0.addSecs(60), {}}));
        QVERIFY(a.recordEvents(from, {ev(2, 2), ev(1, 1)}));
        QVERIFY(a.recordEvents(into, {ev(3, 3), ev(2, 2)}));

        // After the merge the from unit is gone, and merging it again fails.
        QVERIFY2(a.mergeUnits(from, into), qPrintable(a.errorText()));
        QVERIFY(!a.unit(from));
        QVERIFY(!a.mergeUnits(from, into));
        // Three configurations and one trail entry, ordered by time: the t0 read, the clock set a
        // minute later, then the reads of day one and day two.
        const QVector<History::TimelineEntry> line = a.timeline(into);
        QCOMPARE(line.size(), 4);
        QVERIFY(line.at(0).isConfiguration);
        QVERIFY(!line.at(1).isConfiguration);
        QCOMPARE(line.at(1).trail.what, QStringLiteral("Clock set"));
        // Counts follow the new order: A, A+1 timer, A+2 timers.
        QList<int> changed;
        for (const History::ConfigEntry &e : a.configurations(into))
            changed << e.settingsChanged;
        // Recounted in the merged order: A first (-1), A with one timer changed (1), then A with
        // two (1).
        QCOMPARE(changed, (QList<int>{-1, 1, 1}));
        QVector<History::Event> kept;
        for (const History::ArchivedEvent &e : a.events(into))
            kept << e.event;
        // The event 2 read by both units is kept once, and the history runs oldest first.
        QCOMPARE(kept, (QVector<History::Event>{ev(1, 1), ev(2, 2), ev(3, 3)}));
    }

    // Two programs archiving into one archive at the same time, each record's transaction
    // racing the other's: both make the same new units, keep the same image, read the same
    // event log. Every record is there exactly once.
    void twoWritersLoseNothing()
    {
        const QString where = fresh(QStringLiteral("writers"));
        // Forty rounds per writer, both racing on the same sites.
        constexpr int rounds = 40;
        QProcess writers[2];
        // If a check fails early, both processes are killed and waited for, so none outlives the
        // test.
        const auto stop = qScopeGuard([&writers] {
            for (QProcess &p : writers) {
                p.kill();
                p.waitForFinished();
            }
        });
        for (int w = 0; w < 2; ++w) {
            // The writers' standard output goes straight to the test's.
            writers[w].setProcessChannelMode(QProcess::ForwardedOutputChannel);
            writers[w].start(QStringLiteral(ARCHIVE_WRITER),
                             {where, QString::number(w), QString::number(rounds)});
        }
        for (QProcess &p : writers) {
            QVERIFY(p.waitForFinished(240000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            // A writer prints its first failure on stderr, so empty stderr and exit 0 mean every
            // record was kept.
            QCOMPARE(p.readAllStandardError(), QByteArray());
            QCOMPARE(p.exitCode(), 0);
        }

        Archive a;
        QVERIFY2(a.open(where, Archive::Mode::ReadOnly), qPrintable(a.errorText()));
        QStringList names;
        for (const History::Unit &u : a.units())
            names << u.name;
        QStringList expected{QStringLiteral("Shared"), QStringLiteral("Writer 0"),
                             QStringLiteral("Writer 1")};
        for (int r = 0; r < rounds; ++r)
            expected << WriterRounds::site(r).description;
        names.sort();
        expected.sort();
        QCOMPARE(names, expected); // no unit twice, none as "Site N (2)"

        QStringList trail;
        for (int r = 0; r < rounds; ++r) {
            const qint64 site = a.unitNamed(WriterRounds::site(r).description)->id;
            const QVector<History::ConfigEntry> configs = a.configurations(site);
            // Each site gets one configuration from each writer; they are the same words, so the
            // two hashes match.
            QCOMPARE(configs.size(), 2);
            QCOMPARE(*a.configurationWords(configs.at(0).id), WriterRounds::siteWords(r));
            QCOMPARE(configs.at(1).hash, configs.at(0).hash);
            for (const History::TrailEntry &t : a.trail(site))
                trail << t.what;
        }
        QStringList expectedTrail;
        for (int w = 0; w < 2; ++w) {
            for (int r = 0; r < rounds; ++r)
                expectedTrail << WriterRounds::trailText(w, r);
        }
        trail.sort();
        expectedTrail.sort();
        QCOMPARE(trail, expectedTrail);
        // rounds site images, and rounds of each writer's own.
        QCOMPARE(m_archives.value(where, QStringLiteral("SELECT count(*) FROM images")).toInt(),
                 3 * rounds);

        const auto events = [&a](const QString &unit) {
            QVector<History::Event> kept;
            for (const History::ArchivedEvent &e : a.events(a.unitNamed(unit)->id))
                kept << e.event;
            return kept;
        };
        const auto oldestFirst = [](QVector<History::Event> newestFirst) {
            std::reverse(newestFirst.begin(), newestFirst.end());
            return newestFirst;
        };
        // The shared log, recorded by both writers in every round, is kept once, oldest first.
        QCOMPARE(events(QStringLiteral("Shared")), oldestFirst(WriterRounds::sharedRead()));
        for (int w = 0; w < 2; ++w) {
            const QString unit = WriterRounds::ownUnit(w).description;
            QCOMPARE(a.configurations(a.unitNamed(unit)->id).size(), rounds);
            // A writer's own log holds what its last round's read holds, oldest first; its
            // configurations number one per round.
            QCOMPARE(events(unit),
                     oldestFirst(WriterRounds::ring(WriterRounds::ownLogged(rounds - 1),
                                                    WriterRounds::ownLogged(rounds - 1))));
        }
    }
};

QTEST_GUILESS_MAIN(TstArchive)
#include "tst_archive.moc"
