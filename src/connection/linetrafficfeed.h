#pragma once

#include <QObject>

class Link;
class TrafficRecorder;
struct TrafficRecord;

// Hands every record of a link to a recorder, a failed port told once: the first record that
// finds the port failed is kept (without its request when the request never left), the
// requests refused after it on the closed port are not, and the port opening again is a row of
// its own. Polling a lost port would otherwise add a row per tick.
class LineTrafficFeed : public QObject
{
    Q_OBJECT
public:
    LineTrafficFeed(Link *link, TrafficRecorder *recorder, QObject *parent = nullptr);

    bool portFailed() const { return m_failed; }

private:
    void take(const TrafficRecord &record);
    void opened();

    Link *m_link;
    TrafficRecorder *m_recorder;
    bool m_failed = false;
};
