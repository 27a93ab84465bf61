#pragma once

#include "trafficrecord.h"

#include <QByteArray>

struct Transaction;

// How requests and answers look on one kind of line. The link sends what request() builds,
// collects the bytes that arrive, asks complete() after each arrival and, once the wait has
// ended, has judge() tell once what they amount to: its result and the traffic record's outcome
// both follow from that judgement.
class Framing
{
public:
    struct Judgement
    {
        // What the line carried, as the traffic record names it; exceptionCode set for
        // TrafficRecord::Outcome::Exception.
        TrafficRecord::Outcome outcome = TrafficRecord::Outcome::NoAnswer;
        quint8 exceptionCode = 0;
        // The answer as the readers decode it (slave, function, byte count, data, CRC) when it
        // has the expected length, whatever else is wrong with it; empty otherwise.
        QByteArray answer;
    };

    virtual ~Framing() = default;

    // The bytes of t's request, or an empty array when t's fields do not fit the frame. Also
    // built for a request that is then refused unsent.
    virtual QByteArray request(const Transaction &t) const = 0;
    // The request went out: the answers judged from now on are for it.
    virtual void sent(const QByteArray &) {}
    // True when the bytes received so far end the wait before its time-out.
    virtual bool complete(const QByteArray &received, const Transaction &t) const = 0;
    // Cuts from received what can no longer change complete() or judge() (what arrives beyond
    // the answer, answers to earlier requests) and returns how many bytes went: a peer that
    // streams during the wait costs no more than a frame.
    virtual qsizetype trim(QByteArray & /*received*/, const Transaction & /*t*/) const { return 0; }
    virtual Judgement judge(const QByteArray &received, const Transaction &t) const = 0;
};
