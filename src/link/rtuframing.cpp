#include "rtuframing.h"

#include "modbuscrc.h"
#include "requestframe.h"
#include "transaction.h"

namespace {

// An answer length byte of the module cannot describe more than this.
constexpr int MaxAnswerLength = 255;

} // namespace

QByteArray RtuFraming::request(const Transaction &t) const
{
    if (!RequestFrame::argumentsFit(t.startAddress, t.countOrValue) || t.answerLength <= 0 ||
        t.answerLength > MaxAnswerLength)
        return QByteArray();
    return RequestFrame::build(t.slave, t.function, t.startAddress, t.countOrValue);
}

bool RtuFraming::complete(const QByteArray &received, const Transaction &t) const
{
    // A byte too many is no answer either: it keeps the wait going to its time-out.
    return t.wait == Transaction::Wait::UntilLength && received.size() == t.answerLength;
}

Framing::Judgement RtuFraming::judge(const QByteArray &received, const Transaction &t) const
{
    Judgement j;
    j.outcome = outcome(received, t, &j.exceptionCode);
    if (received.size() == t.answerLength)
        j.answer = received;
    return j;
}

qsizetype RtuFraming::trim(QByteArray &received, const Transaction &t) const
{
    // One byte beyond the answer's length already makes it too long.
    const qsizetype keep = qsizetype(qMax(t.answerLength, 0)) + 1;
    if (received.size() <= keep)
        return 0;
    const qsizetype dropped = received.size() - keep;
    received.truncate(keep);
    return dropped;
}

TrafficRecord::Outcome RtuFraming::outcome(const QByteArray &received, const Transaction &t,
                                           quint8 *exceptionCode)
{
    using Outcome = TrafficRecord::Outcome;
    if (received.isEmpty())
        return Outcome::NoAnswer;
    // Address, function | 0x80, code, CRC: the link waits for a longer answer and times out,
    // but the line did carry a reason.
    // The module takes requests to address 0 as its own and answers with its address.
    const bool fromSlave = t.slave == 0 || quint8(received.at(0)) == t.slave;
    if (received.size() == 5 && quint8(received.at(1)) == (t.function | 0x80) &&
        ModbusCrc::checks(received)) {
        if (!fromSlave)
            return Outcome::OtherSlave;
        *exceptionCode = quint8(received.at(2));
        return Outcome::Exception;
    }
    if (received.size() < t.answerLength)
        return Outcome::TooFew;
    if (received.size() > t.answerLength)
        return Outcome::TooMany;
    // Judged even where the link does not check it (writes): the record tells the line's state.
    if (!ModbusCrc::checks(received))
        return Outcome::BadCrc;
    return fromSlave ? Outcome::Answered : Outcome::OtherSlave;
}
