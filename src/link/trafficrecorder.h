#pragma once

#include "trafficrecord.h"

#include <QObject>

#include <vector>

class Link;

// Running figures over a set of records.
struct TrafficCounters
{
    qint64 requests = 0;
    qint64 byOutcome[10] = {}; // indexed by TrafficRecord::Outcome
    double successPercent = 0; // answered / requests sent (Busy and Unsendable not counted)
    // Response times of the answered transactions, in microseconds; -1 with none.
    qint64 minUs = -1;
    qint64 medianUs = -1;
    qint64 p95Us = -1;
    qint64 maxUs = -1;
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
    // Over the minute before nowMonotonicUs (the monotonic clock of TrafficRecord).
    TrafficCounters lastMinute(qint64 nowMonotonicUs) const;

signals:
    // A record was added (the oldest may have been dropped to make room).
    void added();
    void cleared();
};
