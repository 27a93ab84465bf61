#include "mbapframing.h"

#include "modbuscrc.h"
#include "rtuframing.h"
#include "transaction.h"

namespace {

// The RTU frame's unit id and PDU: what an MBAP length counts.
constexpr int RtuCrcSize = 2;

// Answers to earlier requests show only in the traffic record: a couple of the longest ADUs'
// worth of them is kept.
constexpr qsizetype KeptEarlierAnswers = 2 * (Mbap::LengthBase + Mbap::MaxLength);

int expectedLength(const Transaction &t)
{
    return t.answerLength - RtuCrcSize;
}

} // namespace

QByteArray MbapFraming::request(const Transaction &t) const
{
    // The same checks and layout as on a serial line.
    const QByteArray rtu = RtuFraming().request(t);
    if (rtu.isEmpty())
        return rtu;
    return Mbap::wrap(quint16(m_transactionId + 1), rtu.chopped(RtuCrcSize));
}

void MbapFraming::sent(const QByteArray &request)
{
    Mbap::Header h;
    if (Mbap::readHeader(request, 0, &h))
        m_transactionId = h.transactionId;
}

MbapFraming::Found MbapFraming::find(const QByteArray &received) const
{
    Found f;
    qsizetype at = 0;
    while (at < received.size()) {
        Mbap::Header h;
        if (!Mbap::readHeader(received, at, &h)) {
            f.kind = Found::Partial;
            return f;
        }
        if (!h.valid()) {
            // Nothing tells where the next ADU would start: the rest is lost.
            f.kind = Found::Malformed;
            f.at = at;
            return f;
        }
        if (received.size() - at < h.aduSize()) {
            f.kind = Found::Partial;
            return f;
        }
        if (h.transactionId == m_transactionId) {
            f.kind = Found::Match;
            f.at = at;
            f.header = h;
            f.trailing = at + h.aduSize() != received.size();
            return f;
        }
        at += h.aduSize(); // an answer to an earlier request
    }
    return f;
}

bool MbapFraming::complete(const QByteArray &received, const Transaction &t) const
{
    if (t.wait != Transaction::Wait::UntilLength)
        return false;
    const Found f = find(received);
    // A whole answer ends the wait, also one of the wrong length: nothing more is coming.
    return f.kind == Found::Match && !f.trailing;
}

Framing::Judgement MbapFraming::judge(const QByteArray &received, const Transaction &t) const
{
    const Found f = find(received);
    Judgement j;
    j.outcome = outcome(received, f, t, &j.exceptionCode);
    if (f.kind == Found::Match && !f.trailing && f.header.length == expectedLength(t))
        j.answer = ModbusCrc::appended(received.mid(f.at + Mbap::LengthBase, f.header.length));
    return j;
}

qsizetype MbapFraming::trim(QByteArray &received, const Transaction &) const
{
    qsizetype cut = 0;
    while (received.size() - cut > KeptEarlierAnswers) {
        Mbap::Header h;
        if (!Mbap::readHeader(received, cut, &h) || !h.valid() ||
            received.size() - cut < h.aduSize() || h.transactionId == m_transactionId)
            break;
        cut += h.aduSize();
    }
    received.remove(0, cut);
    // After the answer, or a header that is not Modbus's, one byte more tells all there is.
    const Found f = find(received);
    qsizetype keep = received.size();
    if (f.kind == Found::Match)
        keep = f.at + f.header.aduSize() + 1;
    else if (f.kind == Found::Malformed)
        keep = f.at + Mbap::HeaderSize;
    if (received.size() <= keep)
        return cut;
    const qsizetype dropped = cut + received.size() - keep;
    received.truncate(keep);
    return dropped;
}

TrafficRecord::Outcome MbapFraming::outcome(const QByteArray &received, const Found &f,
                                            const Transaction &t, quint8 *exceptionCode)
{
    using Outcome = TrafficRecord::Outcome;
    switch (f.kind) {
    case Found::Nothing:
        return Outcome::NoAnswer;
    case Found::Partial:
        return Outcome::TooFew;
    case Found::Malformed:
        // The network's corrupt frame, as a wrong CRC is the serial line's.
        return Outcome::BadCrc;
    case Found::Match:
        break;
    }
    if (f.trailing)
        return Outcome::TooMany;
    const qsizetype pdu = f.at + Mbap::HeaderSize;
    const quint8 function = quint8(received.at(pdu));
    if (function == (t.function | 0x80) && f.header.length == 3) {
        if (exceptionCode)
            *exceptionCode = quint8(received.at(pdu + 1));
        return Outcome::Exception;
    }
    // The module takes requests to address 0 as its own.
    if (t.slave != 0 && f.header.unit != t.slave)
        return Outcome::OtherSlave;
    if (f.header.length < expectedLength(t))
        return Outcome::TooFew;
    if (f.header.length > expectedLength(t))
        return Outcome::TooMany;
    return Outcome::Answered;
}
