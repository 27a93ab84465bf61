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

Framing::Verdict RtuFraming::answer(const QByteArray &received, const Transaction &t,
                                    QByteArray *answer) const
{
    if (received.size() != t.answerLength)
        return Verdict::WrongLength;
    *answer = received;
    return t.checkCrc && !ModbusCrc::checks(received) ? Verdict::BadChecksum : Verdict::Ok;
}
