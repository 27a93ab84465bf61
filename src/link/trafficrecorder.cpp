/*
 * Keeps a bounded ring of a link's records together with running figures over them. add() appends
 * until the ring is full and then overwrites the slot at m_oldest, and it updates totals and a
 * histogram of answered response times that do not shrink when the ring overwrites a record.
 * clear() resets both and emits cleared(). sinceStart() reads those totals and walks the histogram
 * for its ranks. lastMinute() instead scans the ring from the newest record backwards and sorts
 * the times it finds.
 */
#include "trafficrecorder.h"

#include "link.h"

#include <algorithm>

namespace {

constexpr qint64 MinuteUs = 60'000'000;

// Nearest rank (1-based) of the p-th percentile in n sorted values.
qint64 rank(int percent, qint64 n)
{
    // Ceiling of percent × n / 100, never below 1: for n = 7 the median rank is (350 + 99) / 100 =
    // 4 and the 95th is (665 + 99) / 100 = 7, the largest value.
    return std::max<qint64>(1, (percent * n + 99) / 100);
}

void finish(TrafficCounters &c)
{
    // Busy and Unsendable records never went out, so they leave the denominator: 10 requests with
    // 2 refused and 6 answered give 6 / 8 = 75%. With nothing sent the figure stays 0 instead of
    // dividing by zero.
    const qint64 refused =
        c.count(TrafficRecord::Outcome::Busy) + c.count(TrafficRecord::Outcome::Unsendable);
    const qint64 sent = c.requests - refused;
    c.successPercent =
        sent > 0 ? 100.0 * double(c.count(TrafficRecord::Outcome::Answered)) / double(sent) : 0.0;
}

void count(TrafficCounters &c, const TrafficRecord &r)
{
    // A PortOpened record is counted under its outcome but not as a request.
    c.requests += r.isTransaction() ? 1 : 0;
    ++c.byOutcome[int(r.outcome)];
    c.echoed += r.echo ? 1 : 0;
}

} // namespace

TrafficRecorder::TrafficRecorder(QObject *parent, int capacity)
    : QObject(parent), m_capacity(std::max(1, capacity))
{
}

void TrafficRecorder::attach(Link *link)
{
    connect(link, &Link::trafficRecorded, this, &TrafficRecorder::add);
}

void TrafficRecorder::add(const TrafficRecord &record)
{
    // With capacity 3, the first three records are appended; the fourth overwrites slot 0 and
    // moves m_oldest to 1, so slot 1 now holds the oldest.
    if (int(m_ring.size()) < m_capacity) {
        if (m_ring.empty())
            m_ring.reserve(size_t(m_capacity)); // once: the ring never reallocates
        m_ring.push_back(record);
    } else {
        m_ring[size_t(m_oldest)] = record;
        m_oldest = (m_oldest + 1) % m_capacity;
    }
    ++m_totalAdded;
    m_requests += record.isTransaction() ? 1 : 0;
    ++m_byOutcome[int(record.outcome)];
    m_echoed += record.echo ? 1 : 0;
    // Only answered records with a measured time feed the histogram, and m_answered stays equal to
    // the histogram's total count, which the ranks in sinceStart() depend on.
    if (record.outcome == TrafficRecord::Outcome::Answered && record.responseUs >= 0) {
        ++m_responseTimes[record.responseUs];
        ++m_answered;
    }
    emit added();
}

void TrafficRecorder::clear()
{
    m_ring.clear();
    // Frees the reserved storage; the next add() reserves the full capacity again.
    m_ring.shrink_to_fit();
    m_oldest = 0;
    m_totalAdded = 0;
    m_requests = 0;
    std::fill(std::begin(m_byOutcome), std::end(m_byOutcome), 0);
    m_echoed = 0;
    m_responseTimes.clear();
    m_answered = 0;
    emit cleared();
}

int TrafficRecorder::capacity() const
{
    return m_capacity;
}

int TrafficRecorder::size() const
{
    return int(m_ring.size());
}

const TrafficRecord &TrafficRecorder::at(int i) const
{
    Q_ASSERT(i >= 0 && i < size());
    // Before the ring is full m_oldest is 0 and the modulo leaves i unchanged.
    return m_ring[size_t((m_oldest + i) % m_capacity)];
}

qint64 TrafficRecorder::totalAdded() const
{
    return m_totalAdded;
}

TrafficCounters TrafficRecorder::sinceStart() const
{
    TrafficCounters c;
    c.requests = m_requests;
    std::copy(std::begin(m_byOutcome), std::end(m_byOutcome), std::begin(c.byOutcome));
    c.echoed = m_echoed;
    finish(c);
    // The histogram is empty here and begin() must not be dereferenced, so the times stay -1.
    if (m_answered == 0)
        return c;
    c.minUs = m_responseTimes.begin()->first;
    c.maxUs = m_responseTimes.rbegin()->first;
    const qint64 medianRank = rank(50, m_answered);
    const qint64 p95Rank = rank(95, m_answered);
    qint64 seen = 0;
    // Adds counts in ascending time until each rank is reached: times 10, 10, 20, 30 (n = 4) reach
    // median rank 2 at 10 and 95th rank 4 at 30. The 95th rank is never below the median's, so the
    // loop can stop there.
    for (const auto &[us, n] : m_responseTimes) {
        seen += n;
        if (c.medianUs < 0 && seen >= medianRank)
            c.medianUs = us;
        if (seen >= p95Rank) {
            c.p95Us = us;
            break;
        }
    }
    return c;
}

TrafficCounters TrafficRecorder::lastMinute(qint64 nowMonotonicUs) const
{
    TrafficCounters c;
    std::vector<int> times;
    const qint64 from = nowMonotonicUs - MinuteUs;
    // Records come in the order their transactions ended, which may differ from the order of
    // their times by a transaction's length (a request refused while another waited): look a
    // minute further back before stopping.
    for (int i = size() - 1; i >= 0; --i) {
        const TrafficRecord &r = at(i);
        if (r.monotonicUs < from - MinuteUs)
            break;
        // Records after now, or in the extra minute looked back, are skipped without ending the
        // scan.
        if (r.monotonicUs < from || r.monotonicUs > nowMonotonicUs)
            continue;
        count(c, r);
        if (r.outcome == TrafficRecord::Outcome::Answered && r.responseUs >= 0)
            times.push_back(r.responseUs);
    }
    finish(c);
    if (times.empty())
        return c;
    std::sort(times.begin(), times.end());
    const auto n = qint64(times.size());
    c.minUs = times.front();
    c.maxUs = times.back();
    // Ranks are 1-based, hence the - 1 when indexing.
    c.medianUs = times[size_t(rank(50, n) - 1)];
    c.p95Us = times[size_t(rank(95, n) - 1)];
    return c;
}
