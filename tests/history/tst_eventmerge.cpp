// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/eventmerge.h"

#include <QTest>

using Events = QVector<History::Event>;

namespace {

// Event n: code n % 7, a date and time that move on with n unless the clock was set back.
History::Event ev(int n, int clockBack = 0)
{
    const QDateTime at = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(60 * (n - clockBack));
    return {n % 7, at.toString(QStringLiteral("yyyy-MM-dd")),
            at.toString(QStringLiteral("HH:mm:ss"))};
}

Events run(int from, int to)
{
    Events out;
    for (int n = from; n <= to; ++n)
        out << ev(n);
    return out;
}

} // namespace

// Joining reads of the ring into one history: each case is the history kept, the next read
// (oldest first) and the history that must result.
class TstEventMerge : public QObject
{
    Q_OBJECT

private slots:
    void merged_data()
    {
        QTest::addColumn<Events>("history");
        QTest::addColumn<Events>("read");
        QTest::addColumn<Events>("expected");

        QTest::newRow("first read") << Events{} << run(1, 5) << run(1, 5);
        QTest::newRow("nothing new") << run(1, 5) << run(1, 5) << run(1, 5);
        QTest::newRow("log grew") << run(1, 5) << run(1, 8) << run(1, 8);
        // The ring of 200 dropped its oldest while growing: the read begins inside the history.
        QTest::newRow("ring wrapped") << run(1, 200) << run(51, 250) << run(1, 250);
        QTest::newRow("wrapped past everything kept")
            << run(1, 200) << run(301, 500) << run(1, 200) + run(301, 500);
        QTest::newRow("log cleared, new events") << run(1, 5) << run(6, 7) << run(1, 7);
        QTest::newRow("log cleared, empty") << run(1, 5) << Events{} << run(1, 5);
        // A cut-short read lost its oldest records; the newest still join where they overlap.
        QTest::newRow("read cut short") << run(1, 10) << run(8, 12) << run(1, 12);
        // The clock went back 30 minutes after event 5: dates repeat and run backwards, but
        // the records are joined by the run they share, so nothing is dropped or doubled.
        Events back = run(1, 5);
        for (int n = 6; n <= 9; ++n)
            back << ev(n, 30);
        Events more = back.mid(2);
        more << ev(10, 30);
        QTest::newRow("clock set back") << back << more << (back + Events{ev(10, 30)});
        // The same event twice in a row (a code repeated within a second) is two records.
        const Events twice{ev(1), ev(2), ev(2)};
        QTest::newRow("repeated record")
            << twice << (twice.mid(1) + Events{ev(2)}) << (twice + Events{ev(2)});
        // A single matching record at the end is not an overlap if the read goes on
        // differently before it: only a run the read begins with counts.
        QTest::newRow("match in the middle is no overlap")
            << run(1, 5) << (Events{ev(9), ev(5)} + run(6, 7))
            << (run(1, 5) + Events{ev(9), ev(5)} + run(6, 7));
    }

    void merged()
    {
        QFETCH(Events, history);
        QFETCH(Events, read);
        QFETCH(Events, expected);
        QCOMPARE(EventMerge::merged(history, read), expected);
    }
};

QTEST_GUILESS_MAIN(TstEventMerge)
#include "tst_eventmerge.moc"
