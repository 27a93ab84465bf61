#include "busscan.h"

#include "identification.h"

#include "link/slaveaddress.h"

#include <QMetaObject>

BusScan::BusScan(Link &link, QObject *parent) : QObject(parent), m_link(link)
{
}

// Deleting a running scan lets go of the link. Never from inside its own probe's event loop:
// callers cancel and wait for finished().
BusScan::~BusScan() = default;

bool BusScan::start(int from, int to)
{
    if (isRunning() || !SlaveAddress::valid(from) || !SlaveAddress::valid(to) || from > to)
        return false;
    m_found.clear();
    m_next = from;
    m_last = to;
    m_done = 0;
    m_total = to - from + 1;
    m_cancelled = false;
    m_end = End::Completed;
    m_hold.emplace(m_link);
    QMetaObject::invokeMethod(this, &BusScan::probeNext, Qt::QueuedConnection);
    return true;
}

void BusScan::cancel()
{
    if (isRunning())
        m_cancelled = true;
}

void BusScan::probeNext()
{
    if (!isRunning())
        return;
    if (m_cancelled) {
        finish(End::Cancelled);
        return;
    }
    // A poll read that went out before the hold may still wait for its answer.
    if (m_link.isBusy()) {
        m_link.whenFree(this, "next probe", [this] { probeNext(); });
        return;
    }
    const int address = m_next;
    int version = 0;
    const bool answered = Identification(m_link).readVersion(quint8(address), &version);
    const Link::Result result = m_link.lastResult();
    if (result == Link::Result::PortClosed || result == Link::Result::PortFailed) {
        finish(End::PortFailed);
        return;
    }
    // A module answering under another address would be listed at the one asked.
    const int from = answered ? quint8(m_link.Rxd_Buf().at(0)) : 0;
    if (answered && from == address) {
        m_found.append({address, version});
        emit moduleFound(address, version);
    } else if (answered) {
        emit answerFromOther(from);
    } else if (result == Link::Result::NoAnswer) {
        emit addressSilent(address);
    }
    ++m_done;
    ++m_next;
    emit progress(m_done, m_total);
    if (m_next > m_last) {
        finish(End::Completed);
        return;
    }
    // Back to the event loop between probes: a Cancel click is seen before the next one.
    QMetaObject::invokeMethod(this, &BusScan::probeNext, Qt::QueuedConnection);
}

void BusScan::finish(End end)
{
    m_end = end;
    m_hold.reset();
    emit finished(end);
}
