// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet/fleetarchive.h"

#include "config/configimage.h"
#include "history/archive.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Records made by many lines at once, each in a thread of its own, all in one archive file.
class TestFleetArchive : public QObject
{
    Q_OBJECT
private slots:
    void parallelLinesLoseNothing();
    // The file holds plain text, not an archive. The archive must say it is unusable and emit
    // failed exactly once, although three threads hand it fifteen trail entries and three
    // configurations. The file's bytes must stay as they were.
    void aFileThatIsNoArchiveIsToldOnceAndKept();
};

namespace {

FleetModule moduleOfLine(int line)
{
    return {QStringLiteral("unit-%1").arg(line),
            QStringLiteral("tcp://127.0.0.1:%1").arg(4001 + line), 1 + line, line + 1};
}

// Every line records as a fleet job does: a configuration now and then, a trail entry each time.
void recordFromLines(FleetArchive &archive, int lines, int records)
{
    // The threads are all created before any is started, so their records overlap in time. Each
    // lambda holds the archive by reference, so every thread must be waited for before this
    // function returns.
    QVector<QThread *> threads;
    for (int l = 0; l < lines; ++l) {
        threads << QThread::create([&archive, l, records] {
            const FleetModule m = moduleOfLine(l);
            for (int r = 0; r < records; ++r) {
                // Records 0, 10, 20 and so on also store a configuration. With 60 records that
                // makes 6 per line; with 5 records it is only record 0.
                if (r % 10 == 0)
                    archive.recordConfiguration(m, History::ConfigKind::Read,
                                                QVector<quint16>(ConfigImage::Words, quint16(r)),
                                                QStringLiteral("line %1").arg(l));
                archive.recordTrail(m, QStringLiteral("line %1 record %2").arg(l).arg(r));
            }
        });
    }
    for (QThread *t : std::as_const(threads))
        t->start();
    // Each thread is waited for before its QThread object is deleted, because deleting a running
    // thread is an error in Qt.
    for (QThread *t : std::as_const(threads)) {
        t->wait();
        delete t;
    }
    // What the lines handed over is written in the archive's own thread.
    QCoreApplication::sendPostedEvents(&archive);
}

} // namespace

void TestFleetArchive::parallelLinesLoseNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    constexpr int Lines = 12, Records = 60;
    {
        // The inner block ends the FleetArchive's life before the same file is opened again for
        // checking.
        FleetArchive archive(path, QStringLiteral("test"));
        QSignalSpy failed(&archive, &FleetArchive::failed);
        QVERIFY(archive.usable());
        recordFromLines(archive, Lines, Records);
        QCOMPARE(failed.count(), 0);
    }

    // The check reads the file through Archive, read-only, rather than through the FleetArchive
    // that wrote it.
    Archive check;
    QVERIFY2(check.open(path, Archive::Mode::ReadOnly), qPrintable(check.errorText()));
    const QVector<History::Unit> units = check.units();
    // There is exactly one unit per line. A unit created twice by racing threads would make this
    // count wrong.
    QCOMPARE(units.size(), Lines);
    for (int l = 0; l < Lines; ++l) {
        const FleetModule m = moduleOfLine(l);
        const std::optional<History::Unit> unit = check.unitNamed(m.name);
        QVERIFY2(unit, qPrintable(m.name));
        QCOMPARE(unit->port, m.port);
        QCOMPARE(unit->address, m.address);
        // Every record of the line, in the order the line made them.
        const QVector<History::TrailEntry> trail = check.trail(unit->id);
        QCOMPARE(trail.size(), Records);
        for (int r = 0; r < Records; ++r)
            QCOMPARE(trail[r].what, QStringLiteral("line %1 record %2").arg(l).arg(r));
        // 60 records with one configuration every tenth record gives 6 configurations per unit.
        QCOMPARE(check.configurations(unit->id).size(), Records / 10);
    }
}

void TestFleetArchive::aFileThatIsNoArchiveIsToldOnceAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    const QByteArray notes = QByteArrayLiteral("not a database, someone's notes\n");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(notes);
    f.close();

    FleetArchive archive(path, QStringLiteral("test"));
    QSignalSpy failed(&archive, &FleetArchive::failed);
    QVERIFY(!archive.usable());
    // A failing archive must not fail the callers: the lines still run to the end.
    recordFromLines(archive, 3, 5);
    QCOMPARE(failed.count(), 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), notes);
}

QTEST_GUILESS_MAIN(TestFleetArchive)
#include "tst_fleetarchive.moc"
