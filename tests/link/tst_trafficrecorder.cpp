// The recorder's ring and counters on scripted series of records with known times.

#include "link/trafficrecorder.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Outcome = TrafficRecord::Outcome;

// Record times are in microseconds, so Second turns seconds into that unit.
constexpr qint64 Second = 1'000'000;

// Sets only the time, the outcome and the response time, with a default of 20 ms.
TrafficRecord record(qint64 atUs, Outcome outcome, int responseUs = 20'000)
{
    TrafficRecord r;
    r.monotonicUs = atUs;
    r.outcome = outcome;
    r.responseUs = responseUs;
    return r;
}

} // namespace

class TstTrafficRecorder : public QObject
{
    Q_OBJECT
private slots:
    void percentilesByNearestRank_data();
    void percentilesByNearestRank();
    void outcomesAndSuccessShare();
    void ringKeepsTheLastRecords();
    void lastMinuteWindow();
    void clearStartsAfresh();
};

// Expected values follow nearest rank over the sorted times, rank ceil(p·n). For 5 values the
// median is rank 3 (30) and p95 is rank 5 (50). For {900, 100} the ranks are 1 and 2. For 100
// values p95 is rank 95, which is fast with 5 slow values and slow with 6.
void TstTrafficRecorder::percentilesByNearestRank_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<qint64>("median");
    QTest::addColumn<qint64>("p95");
    QTest::newRow("one") << QList<int>{700} << qint64(700) << qint64(700);
    QTest::newRow("two: the lower is the median")
        << QList<int>{900, 100} << qint64(100) << qint64(900);
    QTest::newRow("odd, unsorted") << QList<int>{50, 10, 40, 20, 30} << qint64(30) << qint64(50);
    // 1..20 ms: rank 10 and rank 19.
    QList<int> twenty;
    // Built in descending order, so the recorder has to sort before ranking.
    for (int k = 20; k >= 1; --k)
        twenty << k * 1000;
    QTest::newRow("1..20 ms") << twenty << qint64(10'000) << qint64(19'000);
    // 100 values, 95 of them fast: the 95th percentile is still fast, the 96th not.
    QList<int> tail(95, 15'000);
    tail << QList<int>(5, 380'000);
    QTest::newRow("slow tail of 5 in 100") << tail << qint64(15'000) << qint64(15'000);
    QList<int> tail6(94, 15'000);
    tail6 << QList<int>(6, 380'000);
    QTest::newRow("slow tail of 6 in 100") << tail6 << qint64(15'000) << qint64(380'000);
    QTest::newRow("repeated values") << QList<int>{5, 5, 5, 9} << qint64(5) << qint64(9);
}

// Records are 0.1 s apart from 1000.1 s on, so all of them fall inside lastMinute(at) and both
// counters must agree. The trailing NoAnswer at 400 ms would become the maximum if failures were
// counted.
void TstTrafficRecorder::percentilesByNearestRank()
{
    QFETCH(QList<int>, times);
    QFETCH(qint64, median);
    QFETCH(qint64, p95);
    TrafficRecorder rec;
    qint64 at = 1000 * Second;
    for (int us : times)
        rec.add(record(at += Second / 10, Outcome::Answered, us));
    // Failures do not count towards the response times.
    rec.add(record(at += Second / 10, Outcome::NoAnswer, 400'000));

    const qint64 min = *std::min_element(times.begin(), times.end());
    const qint64 max = *std::max_element(times.begin(), times.end());
    for (const TrafficCounters &c : {rec.sinceStart(), rec.lastMinute(at)}) {
        QCOMPARE(c.minUs, min);
        QCOMPARE(c.medianUs, median);
        QCOMPARE(c.p95Us, p95);
        QCOMPARE(c.maxUs, max);
    }
}

// Success share is answered divided by requests that went out: 8 requests minus Busy and
// Unsendable leaves 6 sent, and 3 of those answered gives 50%.
void TstTrafficRecorder::outcomesAndSuccessShare()
{
    TrafficRecorder rec;
    const QList<Outcome> series{Outcome::Answered, Outcome::Answered,  Outcome::Answered,
                                Outcome::NoAnswer, Outcome::BadCrc,    Outcome::Exception,
                                Outcome::Busy,     Outcome::Unsendable};
    qint64 at = 0;
    for (Outcome o : series)
        rec.add(record(at += Second, o, o == Outcome::Busy ? -1 : 10'000));
    const TrafficCounters c = rec.sinceStart();
    QCOMPARE(c.requests, qint64(8));
    QCOMPARE(c.count(Outcome::Answered), qint64(3));
    QCOMPARE(c.count(Outcome::NoAnswer), qint64(1));
    QCOMPARE(c.count(Outcome::Busy), qint64(1));
    QCOMPARE(c.count(Outcome::TooMany), qint64(0));
    // Refused requests never reached the line: 3 of the 6 sent were answered.
    QCOMPARE(c.successPercent, 50.0);

    // With no records, the success share is 0 and every time statistic is -1.
    TrafficRecorder none;
    QCOMPARE(none.sinceStart().successPercent, 0.0);
    QCOMPARE(none.sinceStart().medianUs, qint64(-1));
    QCOMPARE(none.lastMinute(0).maxUs, qint64(-1));
}

// With capacity 4 and 10 records, odd k is Answered with a response of k µs and even k is TooFew.
// The start field marks each record, so the ring can be shown to hold 7..10.
void TstTrafficRecorder::ringKeepsTheLastRecords()
{
    TrafficRecorder rec(nullptr, 4);
    QSignalSpy added(&rec, &TrafficRecorder::added);
    for (int k = 1; k <= 10; ++k) {
        TrafficRecord r = record(k * Second, k % 2 ? Outcome::Answered : Outcome::TooFew, k);
        r.start = k;
        rec.add(r);
    }
    QCOMPARE(added.count(), 10);
    QCOMPARE(rec.capacity(), 4);
    QCOMPARE(rec.size(), 4);
    QCOMPARE(rec.totalAdded(), qint64(10));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rec.at(i).start, 7 + i); // oldest first
    // Counted since the start, dropped records included.
    const TrafficCounters c = rec.sinceStart();
    QCOMPARE(c.requests, qint64(10));
    QCOMPARE(c.count(Outcome::TooFew), qint64(5));
    // Minimum 1 and maximum 9 come from the answered odd k only, so the TooFew record at 10 µs is
    // not counted as a response time.
    QCOMPARE(c.minUs, qint64(1));
    QCOMPARE(c.maxUs, qint64(9));
    // The last minute can only count what the ring holds.
    QCOMPARE(rec.lastMinute(10 * Second).requests, qint64(4));
}

void TstTrafficRecorder::lastMinuteWindow()
{
    TrafficRecorder rec;
    // Slow answers long ago, fast ones in the last minute.
    for (int k = 0; k < 10; ++k)
        rec.add(record(k * Second, Outcome::Answered, 300'000));
    rec.add(record(30 * Second, Outcome::NoAnswer, 400'000));
    for (int k = 0; k < 4; ++k)
        rec.add(record(100 * Second + k * Second, Outcome::Answered, 10'000 + k * 1000));
    // Ended after a later record (it waited while that one was refused): still in the window.
    rec.add(record(95 * Second, Outcome::Answered, 50'000));
    rec.add(record(104 * Second, Outcome::Busy, -1));

    // The window at 150 s runs from 90 s to 150 s. It holds the 4 fast answers at 100..103 s, the
    // 95 s answer and the Busy record at 104 s, 6 in all. Busy is left out of the share, so 5 of 5
    // sent gives 100%. The sorted times 10000, 11000, 12000, 13000, 50000 give rank 3, 12000, as
    // the median.
    const TrafficCounters m = rec.lastMinute(150 * Second);
    QCOMPARE(m.requests, qint64(6));
    QCOMPARE(m.count(Outcome::NoAnswer), qint64(0));
    QCOMPARE(m.successPercent, 100.0);
    QCOMPARE(m.minUs, qint64(10'000));
    QCOMPARE(m.medianUs, qint64(12'000));
    QCOMPARE(m.maxUs, qint64(50'000));
    // A record exactly a minute old still counts, a microsecond older not.
    QCOMPARE(rec.lastMinute(155 * Second).requests, qint64(6));
    // At 155 s plus 1 µs the window starts after 95 s, so only the record at 95 s drops out;
    // records are chosen by time, not by their position in the ring.
    QCOMPARE(rec.lastMinute(155 * Second + 1).requests, qint64(5));
    // Nothing after 'now' counts.
    QCOMPARE(rec.lastMinute(50 * Second).requests, qint64(11));
    // At 50 s only the ten early answers and the NoAnswer at 30 s qualify: 10 of 11.
    QCOMPARE(rec.lastMinute(50 * Second).successPercent, 10.0 / 11.0 * 100.0);

    // 17 records in all. The 15 answered times sort as the five fast ones followed by ten values
    // of 300000, so rank 8, the median, is 300000.
    const TrafficCounters all = rec.sinceStart();
    QCOMPARE(all.requests, qint64(17));
    QCOMPARE(all.maxUs, qint64(300'000));
    QCOMPARE(all.medianUs, qint64(300'000));
}

void TstTrafficRecorder::clearStartsAfresh()
{
    // Capacity 3 with 5 added, so the ring has already wrapped before clear() is called.
    TrafficRecorder rec(nullptr, 3);
    for (int k = 0; k < 5; ++k)
        rec.add(record(k * Second, Outcome::Answered, 1000));
    // The spy is made after the adds, so it counts only clear().
    QSignalSpy cleared(&rec, &TrafficRecorder::cleared);
    rec.clear();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(rec.size(), 0);
    QCOMPARE(rec.totalAdded(), qint64(0));
    QCOMPARE(rec.sinceStart().requests, qint64(0));
    QCOMPARE(rec.sinceStart().minUs, qint64(-1));
    // After clearing, the recorder fills again from empty.
    rec.add(record(9 * Second, Outcome::TooMany, 2000));
    QCOMPARE(rec.size(), 1);
    QCOMPARE(rec.at(0).outcome, Outcome::TooMany);
    QCOMPARE(rec.sinceStart().requests, qint64(1));
}

QTEST_GUILESS_MAIN(TstTrafficRecorder)
#include "tst_trafficrecorder.moc"
