// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/archive.h"

#include "config/registermap.h"
#include "editors/editorstate.h"
#include "history/unitdescription.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using History::ConfigKind;

namespace {

// The defaults with the description set and n timer words moved on.
QVector<quint16> configuration(const QString &description, int changedTimers = 0)
{
    EditorState s(false);
    s.startUp();
    s.Text1[5]->setText(description);
    QVector<quint16> words = RegisterMap(s).fileWords();
    for (int k = 13; k < 13 + changedTimers; ++k)
        words[k] += 1;
    return words;
}

History::ConfigRecord record(ConfigKind kind, const QVector<quint16> &words)
{
    History::ConfigRecord r;
    r.kind = kind;
    r.words = words;
    r.by.origin = QStringLiteral("test");
    return r;
}

int count(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("count");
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
    return {code, QStringLiteral("2026-03-01"),
            QStringLiteral("10:%1:00").arg(minute, 2, 10, QLatin1Char('0'))};
}

} // namespace

// The archive's file, units, configurations, event history and trail, each in an empty folder.
class TstArchive : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void createsVersionedWalArchiveAndReopens()
    {
        const QString path = file(QStringLiteral("sub/archive.sqlite"));
        {
            Archive a;
            QVERIFY2(a.open(path), qPrintable(a.errorText()));
            QVERIFY2(a.recogniseUnit({QStringLiteral("/dev/ttyUSB0"), 1, {}, 0}),
                     qPrintable(a.errorText()));
        }
        // Closing leaves the log for the next program; a checkpoint puts it into the file.
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        {
            Archive a;
            QVERIFY(a.open(path));
            QVERIFY2(a.checkpoint(), qPrintable(a.errorText()));
        }
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        QCOMPARE(count(path, QStringLiteral("PRAGMA user_version")), Archive::SchemaVersion);
        QCOMPARE(count(path, QStringLiteral("SELECT count(*) FROM units")), 1);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "mode");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        }
        QSqlDatabase::removeDatabase("mode");
        Archive again;
        QVERIFY(again.open(path, Archive::Mode::ReadOnly));
        QCOMPARE(again.units().size(), 1);
    }

    // A file the archive cannot use is told and left exactly as it was.
    void refusesFilesItMustNotWrite_data()
    {
        QTest::addColumn<QByteArray>("content");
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
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        const QString path = file(QStringLiteral("refused-%1.sqlite").arg(QTest::currentDataTag()));
        if (!sql.isEmpty()) {
            QCOMPARE(count(path, sql), -1); // a statement without a row
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        Archive a;
        QVERIFY(!a.open(path));
        QVERIFY2(a.errorText().contains(reason), qPrintable(a.errorText()));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) ||
                QFileInfo(path + QStringLiteral("-wal")).size() == 0);
    }

    void readOnlyOpenNeedsTheFileAndWritesNothing()
    {
        Archive a;
        QVERIFY(!a.open(file(QStringLiteral("missing.sqlite")), Archive::Mode::ReadOnly));
        QVERIFY2(a.errorText().contains(QStringLiteral("does not exist")),
                 qPrintable(a.errorText()));
        QVERIFY(!QFile::exists(file(QStringLiteral("missing.sqlite"))));

        const QString path = file(QStringLiteral("ro.sqlite"));
        {
            Archive w;
            QVERIFY(w.open(path));
        }
        QVERIFY(a.open(path, Archive::Mode::ReadOnly));
        QCOMPARE(a.recogniseUnit({QStringLiteral("P"), 1, {}, 0}), 0);
        QVERIFY(!a.errorText().isEmpty());
    }

    // Which unit a module is, by description, address, version and port.
    void recognisesUnits()
    {
        Archive a;
        QVERIFY(a.open(file(QStringLiteral("units.sqlite"))));
        const QString usb = QStringLiteral("/dev/ttyUSB0");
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
        QCOMPARE(a.unit(other)->name, QStringLiteral("Pump house (2)"));
        // Another address or port is another unit; no description names it by place.
        const qint64 blank = a.recogniseUnit({QStringLiteral("tcp://10.0.0.5:4001"), 7, {}, 0});
        QCOMPARE(a.unit(blank)->name, QStringLiteral("module 7 on tcp://10.0.0.5:4001"));
        // A unit first met without its description takes it when a read brings it.
        QCOMPARE(
            a.recogniseUnit({QStringLiteral("tcp://10.0.0.5:4001"), 7, QStringLiteral("Mill"), 0}),
            blank);
        QCOMPARE(a.unit(blank)->description, QStringLiteral("Mill"));
        // Named explicitly: that unit, made when missing.
        QCOMPARE(a.recogniseUnit({usb, 1, {}, 0}, QStringLiteral("Pump house")), pump);
        const qint64 named = a.recogniseUnit({usb, 3, {}, 0}, QStringLiteral("Spare"));
        QCOMPARE(a.unitNamed(QStringLiteral("Spare"))->id, named);
        QCOMPARE(a.units().size(), 5);
    }

    void renamesAndRefusesTakenNames()
    {
        Archive a;
        QVERIFY(a.open(file(QStringLiteral("rename.sqlite"))));
        const qint64 x = a.recogniseUnit({QStringLiteral("P"), 1, QStringLiteral("X"), 0});
        a.recogniseUnit({QStringLiteral("P"), 2, QStringLiteral("Y"), 0});
        QVERIFY(!a.renameUnit(x, QStringLiteral("Y")));
        QVERIFY(!a.renameUnit(x, QStringLiteral("  ")));
        QVERIFY(a.renameUnit(x, QStringLiteral("Site X")));
        QCOMPARE(a.unit(x)->name, QStringLiteral("Site X"));
    }

    // Two reads between which settings changed, a repeated read, a backup, a stopped write.
    void keepsConfigurationsOnceWithTheirChanges()
    {
        const QString path = file(QStringLiteral("configs.sqlite"));
        Archive a;
        QVERIFY(a.open(path));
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
        QCOMPARE(changed, (QList<int>{-1, 3, 0, 3}));
        QCOMPARE(list.at(3).progress, 42);
        QVERIFY(!list.at(0).by.toolVersion.isEmpty());
        QCOMPARE(*a.configurationWords(list.at(0).id), first);
        QCOMPARE(*a.configurationWords(list.at(1).id), second);
        // Four records, two images.
        QCOMPARE(count(path, QStringLiteral("SELECT count(*) FROM images")), 2);
    }

    // Reads of a ring that grew and wrapped, then was cleared, give one history.
    void mergesEventReads()
    {
        Archive a;
        QVERIFY(a.open(file(QStringLiteral("events.sqlite"))));
        const qint64 u = a.recogniseUnit({QStringLiteral("P"), 1, {}, 0});
        // The module's ring of 4 (newest first, as read).
        QVector<History::Event> truth;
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
        QVERIFY(a.recordEvents(u, ring(4), &result));
        QCOMPARE(result.overlap, 1);
        QCOMPARE(result.added, 3);
        QVERIFY(a.recordEvents(u, ring(4), &result)); // read again: nothing new
        QCOMPARE(result.added, 0);
        // Cleared, then two new events whose clock was set back to the first ones' minutes.
        truth << ev(1, 0) << ev(2, 1);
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
        QVERIFY(a.open(file(QStringLiteral("search.sqlite"))));
        const qint64 u = a.recogniseUnit({QStringLiteral("P"), 1, {}, 0});
        const qint64 v = a.recogniseUnit({QStringLiteral("P"), 2, {}, 0});
        // Code 0 "Emergency stop", 3 "Over speed shutdown", 11 "Fail to start".
        QVector<History::Event> read{{11, QStringLiteral("2026-03-05"), QStringLiteral("08:00:00")},
                                     {3, QStringLiteral("2026-03-02"), QStringLiteral("08:00:00")},
                                     {0, QStringLiteral("2026-02-27"), QStringLiteral("08:00:00")}};
        QVERIFY(a.recordEvents(u, read));
        QVERIFY(a.recordEvents(v, {read.at(1)}));
        const auto codes = [&a](const History::EventQuery &query) {
            QList<int> out;
            for (const History::ArchivedEvent &e : a.searchEvents(query))
                out << e.event.code;
            return out;
        };
        QCOMPARE(codes({u, {}, {}, {}, 0}), (QList<int>{0, 3, 11}));
        QCOMPARE(codes({u, QStringLiteral("SHUTDOWN"), {}, {}, 0}), QList<int>{3});
        QCOMPARE(codes({u, QStringLiteral("no such event"), {}, {}, 0}), QList<int>{});
        QCOMPARE(codes({u, {}, QDate(2026, 3, 1), QDate(2026, 3, 2), 0}), QList<int>{3});
        QCOMPARE(codes({u, {}, QDate(2026, 3, 2), {}, 0}), (QList<int>{3, 11}));
        QCOMPARE(codes({0, QStringLiteral("speed"), {}, {}, 0}), (QList<int>{3, 3}));
    }

    void timelineAndMergeOfUnits()
    {
        const QString path = file(QStringLiteral("merge.sqlite"));
        Archive a;
        QVERIFY(a.open(path));
        const qint64 from = a.recogniseUnit({QStringLiteral("P"), 1, QStringLiteral("A"), 0});
        const qint64 into = a.recogniseUnit({QStringLiteral("Q"), 1, QStringLiteral("B"), 0});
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

        QVERIFY2(a.mergeUnits(from, into), qPrintable(a.errorText()));
        QVERIFY(!a.unit(from));
        QVERIFY(!a.mergeUnits(from, into));
        const QVector<History::TimelineEntry> line = a.timeline(into);
        QCOMPARE(line.size(), 4);
        QVERIFY(line.at(0).isConfiguration);
        QVERIFY(!line.at(1).isConfiguration);
        QCOMPARE(line.at(1).trail.what, QStringLiteral("Clock set"));
        // Counts follow the new order: A, A+1 timer, A+2 timers.
        QList<int> changed;
        for (const History::ConfigEntry &e : a.configurations(into))
            changed << e.settingsChanged;
        QCOMPARE(changed, (QList<int>{-1, 1, 1}));
        QVector<History::Event> kept;
        for (const History::ArchivedEvent &e : a.events(into))
            kept << e.event;
        QCOMPARE(kept, (QVector<History::Event>{ev(1, 1), ev(2, 2), ev(3, 3)}));
    }
};

QTEST_GUILESS_MAIN(TstArchive)
#include "tst_archive.moc"
