// SPDX-License-Identifier: GPL-3.0-or-later
// bench_archive [FOLDER] [SCALE]
//
// Builds an archive of 1,000 units, 10,000 configurations and 1,000,000 events (divided by
// SCALE, default 1) in FOLDER (a temporary folder unless given) through the archive's own
// calls, then times on it: archiving one configuration read (opening the file as the command
// line does, recognising the unit, recording a changed and an unchanged image), merging one
// 200-record event read, a unit's timeline, an event search in one unit and in all, and
// states the file's size per configuration. Prints median and maximum of each.

#include "cputime.h"

#include "config/registermap.h"
#include "editors/editorstate.h"
#include "history/archive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

QTextStream out(stdout);

QVector<quint16> baseWords()
{
    EditorState s(false);
    s.startUp();
    return RegisterMap(s).fileWords();
}

// Unit u's configuration number v: a few timers and a threshold moved, the description its own.
QVector<quint16> image(const QVector<quint16> &base, int u, int v)
{
    QVector<quint16> w = base;
    w[13] = quint16(u % 50 + 1);
    w[14] = quint16(v % 30 + 1);
    w[15] = quint16((u + v) % 20 + 1);
    w[32] = quint16(u % 7 + 10 * (v % 3));
    w[207] = quint16(('A' + u % 26) | ('a' + u / 26 % 26) << 8);
    return w;
}

// Event n of unit u: a thousand spread over ten years.
History::Event event(int u, int n)
{
    const QDateTime at =
        QDateTime(QDate(2016, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(n) * 315271 + u * 17);
    static const int codes[] = {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 58, 59};
    return {codes[(n + u) % 12], at.toString(QStringLiteral("yyyy-MM-dd")),
            at.toString(QStringLiteral("HH:mm:ss"))};
}

void report(const char *what, QVector<double> ms, const char *goal)
{
    std::sort(ms.begin(), ms.end());
    out << what << ": median " << QString::number(ms.at(ms.size() / 2), 'f', 2) << " ms, max "
        << QString::number(ms.last(), 'f', 2) << " ms over " << ms.size() << " runs (goal " << goal
        << ")\n";
    out.flush();
}

QVector<double> timed(int runs, const std::function<void(int)> &work)
{
    QVector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work(i);
        ms << t.nsecsElapsed() / 1e6;
    }
    return ms;
}

bool check(bool ok, const Archive &a)
{
    if (!ok)
        out << "failed: " << a.errorText() << '\n';
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const int scale = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 1;
    const int units = 1000 / scale;
    const int readsPerUnit = 10;     // 10,000 configurations
    const int eventReadsPerUnit = 5; // of 200 records, 1,000 new in all per unit
    const int eventsPerUnit = 1000;
    const QString path = folder + QStringLiteral("/bench.sqlite");
    // REUSE=1: time an archive built by an earlier run in FOLDER.
    const bool reuse = qEnvironmentVariableIntValue("REUSE") == 1 && QFileInfo::exists(path);
    if (!reuse)
        QFile::remove(path);
    const QVector<quint16> base = baseWords();

    Archive a;
    if (!check(a.open(path), a))
        return 1;
    QElapsedTimer build;
    build.start();
    QVector<qint64> ids;
    if (reuse) {
        for (int u = 0; u < units; ++u)
            ids << a.recogniseUnit({QStringLiteral("/dev/ttyUSB%1").arg(u % 4), 1,
                                    QStringLiteral("Site %1").arg(u), 25});
    }
    // Half of each unit's reads find the configuration unchanged: a row, not a copy.
    for (int u = 0; !reuse && u < units; ++u) {
        const qint64 id = a.recogniseUnit(
            {QStringLiteral("/dev/ttyUSB%1").arg(u % 4), 1, QStringLiteral("Site %1").arg(u), 25});
        if (!check(id, a))
            return 1;
        ids << id;
        for (int v = 0; v < readsPerUnit; ++v) {
            History::ConfigRecord r;
            r.kind = v % 4 == 3 ? History::ConfigKind::Backup : History::ConfigKind::Read;
            r.words = image(base, u, v / 2);
            r.at = QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addDays(u % 300 + 30 * v);
            if (!check(a.recordConfiguration(id, r), a))
                return 1;
        }
    }
    const qint64 configBytes = QFileInfo(path).size();
    out << units << " units, " << units * readsPerUnit << " configurations ("
        << units * readsPerUnit / 2 << " distinct images) in " << build.elapsed() / 1000.0
        << " s; file " << configBytes << " bytes\n";
    out.flush();
    build.restart();
    for (int u = 0; !reuse && u < units; ++u) {
        // Each read: the ring's 200 newest, of which 0 were kept before.
        for (int r = 0; r < eventReadsPerUnit; ++r) {
            QVector<History::Event> newestFirst;
            const int newest = (r + 1) * eventsPerUnit / eventReadsPerUnit;
            for (int n = newest - 1; n >= newest - 200; --n)
                newestFirst << event(u, n);
            if (!check(a.recordEvents(ids.at(u), newestFirst), a))
                return 1;
        }
        if (u % 100 == 99) {
            out << "  events of " << u + 1 << " units in " << build.elapsed() / 1000.0 << " s\n";
            out.flush();
        }
    }
    a.close();
    const qint64 totalBytes = QFileInfo(path).size() + QFileInfo(path + "-wal").size();
    out << units * eventsPerUnit << " events in " << build.elapsed() / 1000.0 << " s; file "
        << totalBytes << " bytes\n";
    // Without the events: the configurations' share. Each image once: about its 746 bytes
    // and hash; each further read of it a row of some 100 bytes.
    out << "size per configuration: " << configBytes / (units * readsPerUnit)
        << " bytes (half of the reads repeat an image)\n";
    out.flush();

    const int runs = 50;
    const qint64 some = ids.at(units / 2);
    int version = 1000;
    // What a command adds to its read: open, recognise, record (a changed image, compared
    // with the one before; an unchanged one).
    for (const bool changed : {true, false}) {
        QVector<double> open, unit, record, close, all, cpu;
        for (int i = 0; i < runs; ++i) {
            const double cpuBefore = cpuSeconds();
            QElapsedTimer t;
            t.start();
            Archive c;
            c.open(path);
            open << t.nsecsElapsed() / 1e6;
            const qint64 u = c.recogniseUnit({QStringLiteral("/dev/ttyUSB%1").arg(i % 4), 1,
                                              QStringLiteral("Site %1").arg(i), 25});
            unit << t.nsecsElapsed() / 1e6 - open.last();
            History::ConfigRecord r;
            r.words = image(base, i, changed ? ++version : version);
            check(c.recordConfiguration(u, r), c);
            record << t.nsecsElapsed() / 1e6 - open.last() - unit.last();
            c.close();
            all << t.nsecsElapsed() / 1e6;
            cpu << (cpuSeconds() - cpuBefore) * 1000;
            close << all.last() - open.last() - unit.last() - record.last();
        }
        out << (changed ? "a changed" : "an unchanged") << " configuration read archived:\n";
        report("  open the archive", open, "-");
        report("  recognise the unit", unit, "-");
        report("  record the configuration", record, "-");
        report("  close the archive", close, "-");
        report("  all of it, as a command adds it", all, "under 5 ms");
        report("  its CPU time (a loaded machine's waits left out)", cpu, "-");
    }
    check(a.open(path), a);
    report("record a configuration, archive kept open",
           timed(runs,
                 [&](int i) {
                     History::ConfigRecord r;
                     r.words = image(base, units / 2, ++version + i);
                     check(a.recordConfiguration(some, r), a);
                 }),
           "under 5 ms");
    int next = eventsPerUnit;
    report("merge a 200-record event read (20 new)",
           timed(runs,
                 [&](int) {
                     next += 20;
                     QVector<History::Event> newestFirst;
                     for (int n = next - 1; n >= next - 200; --n)
                         newestFirst << event(units / 2, n);
                     check(a.recordEvents(some, newestFirst), a);
                 }),
           "under 5 ms");
    int entries = 0;
    report("a unit's timeline",
           timed(runs, [&](int i) { entries = int(a.timeline(ids.at(i * 7 % units)).size()); }),
           "under 100 ms");
    out << "  (" << entries << " entries each)\n";
    int found = 0;
    report("event search in one unit: text and a year",
           timed(runs,
                 [&](int i) {
                     found = int(a.searchEvents({ids.at(i * 13 % units), QStringLiteral("shutdown"),
                                                 QDate(2017, 1, 1), QDate(2017, 12, 31), 0})
                                     .size());
                 }),
           "under 200 ms");
    out << "  (" << found << " events found)\n";
    report("event search in all units: text and a month, first 1,000",
           timed(10,
                 [&](int) {
                     found = int(a.searchEvents({0, QStringLiteral("fail to start"),
                                                 QDate(2017, 3, 1), QDate(2017, 3, 31), 1000})
                                     .size());
                 }),
           "under 200 ms");
    out << "  (" << found << " events found)\n";
    report("a unit's whole event history",
           timed(runs, [&](int i) { found = int(a.events(ids.at(i * 3 % units)).size()); }),
           "under 200 ms");
    out << "  (" << found << " events)\n";
    return 0;
}
