#pragma once

#include "trafficrecord.h"

#include <QObject>

#include <map>
#include <vector>

class Link;

// Running figures over a set of records.
struct TrafficCounters
{
    static constexpr int OutcomeCount = int(TrafficRecord::Outcome::PortOpened) + 1;

    qint64 requests = 0;                 // transactions: a port opened again is none
    qint64 byOutcome[OutcomeCount] = {}; // indexed by TrafficRecord::Outcome
    qint64 echoed = 0;                   // the request came back before the answer
    double successPercent = 0; // answered / requests sent (Busy and Unsendable not counted)
    // Response times of the answered transactions, in microseconds; -1 with none. Median and
    // 95th percentile by nearest rank: the smallest time that many percent are not above.
    qint64 minUs = -1;
    qint64 medianUs = -1;
    qint64 p95Us = -1;
    qint64 maxUs = -1;

    qint64 count(TrafficRecord::Outcome outcome) const { return byOutcome[int(outcome)]; }
};

// Keeps the last records of a link in a ring of bounded size and counts them, since the start
// (or the last clear) and over the last minute. Attached to a link it costs the link one signal
// per transaction; a link with no recorder attached builds no records.
class TrafficRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultCapacity = 10000;

    explicit TrafficRecorder(QObject *parent = nullptr, int capacity = DefaultCapacity);

    void attach(Link *link);
    void add(const TrafficRecord &record);
    void clear();

    int capacity() const;
    int size() const;
    // i = 0 is the oldest record kept.
    const TrafficRecord &at(int i) const;
    // Records added since the start or the last clear, also those the ring has dropped.
    qint64 totalAdded() const;

    TrafficCounters sinceStart() const;
    // Over the minute before nowMonotonicUs (the monotonic clock of TrafficRecord), counted
    // from the records the ring still holds.
    TrafficCounters lastMinute(qint64 nowMonotonicUs) const;
    TrafficCounters lastMinute() const { return lastMinute(TrafficRecord::nowMonotonicUs()); }

signals:
    // A record was added (the oldest may have been dropped to make room).
    void added();
    void cleared();

private:
    int m_capacity;
    std::vector<TrafficRecord> m_ring; // grows to m_capacity, then m_oldest wraps around it
    int m_oldest = 0;
    qint64 m_totalAdded = 0;
    qint64 m_requests = 0;
    qint64 m_byOutcome[TrafficCounters::OutcomeCount] = {};
    qint64 m_echoed = 0;
    // Response time (us) -> how many answered transactions took it: exact, and bounded by
    // the spread of the times rather than by how long the recorder runs.
    std::map<int, qint64> m_responseTimes;
    qint64 m_answered = 0;
};
