/*
 * Sits between a link and a recorder: take receives each record the link reports and forwards it,
 * while m_failed (set by the first port failure, cleared by the port's opened signal) decides
 * whether later failure records are dropped and whether a reopening row is written.
 */
#include "linetrafficfeed.h"

#include "link/link.h"
#include "link/transport.h"
#include "link/trafficrecorder.h"

#include <QDateTime>

LineTrafficFeed::LineTrafficFeed(Link *link, TrafficRecorder *recorder, QObject *parent)
    : QObject(parent), m_link(link), m_recorder(recorder)
{
    connect(link, &Link::trafficRecorded, this, &LineTrafficFeed::take);
    connect(link->port(), &Transport::opened, this, &LineTrafficFeed::opened);
}

void LineTrafficFeed::take(const TrafficRecord &record)
{
    if (record.outcome != TrafficRecord::Outcome::PortFailed) {
        m_recorder->add(record);
        return;
    }
    if (m_failed)
        return;
    m_failed = true;
    // A responseUs of 0 or more means the request was sent before the port failed, so the record
    // goes in whole; a negative value means it never left, so its request bytes are cleared first.
    if (record.responseUs >= 0) {
        m_recorder->add(record);
        return;
    }
    TrafficRecord unsent = record;
    unsent.request.clear();
    m_recorder->add(unsent);
}

void LineTrafficFeed::opened()
{
    if (!m_failed)
        return;
    m_failed = false;
    TrafficRecord back;
    back.monotonicUs = TrafficRecord::nowMonotonicUs();
    back.wallMs = QDateTime::currentMSecsSinceEpoch();
    back.port = m_link->port()->portName();
    back.outcome = TrafficRecord::Outcome::PortOpened;
    m_recorder->add(back);
}
