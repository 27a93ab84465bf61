#pragma once

#include "trafficrecord.h"

#include <QByteArray>

struct Transaction;

// How requests and answers look on one kind of line. The link sends what request() builds,
// collects the bytes that arrive and asks complete() after each arrival and answer() once the
// wait has ended.
class Framing
{
public:
    enum class Verdict {
        Ok,
        WrongLength, // nothing, too little or too much arrived
        BadChecksum,
    };

    virtual ~Framing() = default;

    // The bytes of t's request, or an empty array when t's fields do not fit the frame. Also
    // built for a request that is then refused unsent.
    virtual QByteArray request(const Transaction &t) const = 0;
    // The request went out: the answers judged from now on are for it.
    virtual void sent(const QByteArray &) {}
    // True when the bytes received so far end the wait before its time-out.
    virtual bool complete(const QByteArray &received, const Transaction &t) const = 0;
    // Judges what arrived; unless the length is wrong, *answer gets the answer as the readers
    // decode it (slave, function, byte count, data).
    virtual Verdict answer(const QByteArray &received, const Transaction &t,
                           QByteArray *answer) const = 0;
    // Cuts from received what can no longer change complete(), answer() or diagnose() (what
    // arrives beyond the answer, answers to earlier requests) and returns how many bytes went:
    // a peer that streams during the wait costs no more than a frame.
    virtual qsizetype trim(QByteArray & /*received*/, const Transaction & /*t*/) const { return 0; }
    // What the bytes received for t amount to, for the traffic record; *exceptionCode set for
    // TrafficRecord::Outcome::Exception.
    virtual TrafficRecord::Outcome diagnose(const QByteArray &received, const Transaction &t,
                                            quint8 *exceptionCode) const = 0;
};
