// The link fed arbitrary answers through a scripted port: bytes split into chunks, late (after
// the time-out, so they land in a later transaction), doubled, from a foreign slave, exception
// answers, a port that fails. Whatever arrives, a transaction is Ok only when exactly the
// expected number of bytes arrived after its request (with a good CRC where it is checked),
// Rxd_Buf holds only such an answer, and the link is free again afterwards. Each transaction,
// refused ones included, leaves one traffic record that agrees with its result and holds the
// bytes that went out and came back.
#include "fuzzsupport.h"
#include "scriptedport.h"

#include "link/link.h"
#include "link/modbuscrc.h"
#include "link/requestframe.h"
#include "link/trafficrecorder.h"

#include <QList>
#include <optional>

namespace {

class ScriptPort : public ScriptedPort
{
public:
    struct Chunk
    {
        QByteArray bytes;
        int delayMs = 0;
    };
    struct Reply
    {
        QList<Chunk> chunks;
        int failAfterMs = -1; // the device goes away
        bool refuseWrite = false;
    };

    bool write(const QByteArray &bytes) override
    {
        if (!isOpen())
            return false;
        const Reply r = replies.isEmpty() ? Reply{} : replies.takeFirst();
        if (r.refuseWrite)
            return false;
        requestSent(bytes);
        for (const Chunk &c : r.chunks)
            deliverAfter(c.delayMs, c.bytes);
        if (r.failAfterMs >= 0)
            failAfter(r.failAfterMs);
        return true;
    }
    QList<Reply> replies;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    FuzzBytes in(data, size);
    ScriptPort port;
    port.open(QStringLiteral("fuzz"));
    Link link(&port);
    int finished = 0, sent = 0, received = 0;
    QObject::connect(&link, &Link::finished, [&] { ++finished; });
    QObject::connect(&link, &Link::requestSent, [&] { ++sent; });
    QObject::connect(&link, &Link::answerReceived, [&] { ++received; });
    TrafficRecorder recorder(nullptr, 8);
    recorder.attach(&link);
    int nestedRefused = 0;
    // A tick that fires while a transaction waits must be refused without touching the port.
    bool nestedTried = false;
    QObject::connect(&port, &Transport::readyRead, &link, [&] {
        if (!nestedTried || !link.isBusy())
            return;
        nestedTried = false;
        const int writes = port.writes;
        Transaction t;
        t.answerLength = 7;
        FUZZ_CHECK(link.transact(t) == Link::Result::Busy);
        FUZZ_CHECK(port.writes == writes);
        ++nestedRefused;
    });

    for (int n = 0; n < 6 && !in.atEnd(); ++n) {
        const quint8 mode = in.byte();
        Transaction t;
        t.slave = in.byte();
        t.function = in.byte();
        t.startAddress = in.byte() << 7 | in.byte(); // up to 32767 and beyond
        t.countOrValue = in.byte() << 9 | in.byte();
        t.answerLength = in.byte() % 64;
        t.timeoutMs = 1 + (mode & 3);
        t.wait = mode & 4 ? Transaction::Wait::FullTimeout : Transaction::Wait::UntilLength;
        t.checkCrc = !(mode & 8);
        t.keepAnswer = !(mode & 16);
        t.background = mode & 32;
        nestedTried = mode & 64;
        if (mode & 128 && !port.isOpen())
            port.open(QStringLiteral("fuzz")); // the adapter is back

        ScriptPort::Reply reply;
        const quint8 shape = in.byte();
        reply.refuseWrite = (shape & 0xF0) == 0xF0;
        t.echo = shape & 8; // a write, whose answer must repeat it
        if ((shape & 0xF0) == 0xE0)
            reply.failAfterMs = shape & 3;
        for (int c = shape & 3; c >= 0; --c) {
            const quint8 how = in.byte();
            QByteArray bytes = in.bytes(how & 31);
            if (how & 32) // a well-formed frame: the fuzzer cannot guess CRCs
                bytes = ModbusCrc::appended(bytes);
            if (how & 64)
                bytes += bytes; // doubled
            // On time, or after the time-out: late bytes land in whatever comes next.
            const int delay = how & 128 ? t.timeoutMs + 2 : 0;
            reply.chunks.append({bytes, delay});
        }
        port.replies.append(reply);

        std::optional<Link::Hold> hold;
        if (shape & 4)
            hold.emplace(link);
        const QByteArray bufBefore = link.Rxd_Buf();
        const int writesBefore = port.writes, finishedBefore = finished;
        const int sentBefore = sent, receivedBefore = received;
        const qint64 recordsBefore = recorder.totalAdded();
        nestedRefused = 0;

        const Link::Result r = link.transact(t);

        FUZZ_CHECK(!link.isBusy());
        const bool wrote = port.writes > writesBefore;
        FUZZ_CHECK(sent - sentBefore == (wrote ? 1 : 0));
        FUZZ_CHECK(received - receivedBefore == (r == Link::Result::Ok ? 1 : 0));
        if (wrote) {
            FUZZ_CHECK(port.lastRequest.size() == RequestFrame::Size);
            FUZZ_CHECK(ModbusCrc::checks(port.lastRequest));
            FUZZ_CHECK(quint8(port.lastRequest.at(0)) == t.slave);
            FUZZ_CHECK(quint8(port.lastRequest.at(1)) == t.function);
        }
        switch (r) {
        case Link::Result::Busy:
            FUZZ_CHECK(t.background && hold);
            [[fallthrough]];
        case Link::Result::BadArguments:
        case Link::Result::PortClosed:
            FUZZ_CHECK(!wrote && finished == finishedBefore);
            port.replies.clear(); // the reply was never asked for
            break;
        case Link::Result::Ok:
            FUZZ_CHECK(wrote && port.sinceRequest.size() == t.answerLength);
            FUZZ_CHECK(!t.checkCrc || ModbusCrc::checks(port.sinceRequest));
            FUZZ_CHECK(!t.echo || port.sinceRequest.mid(1, 5) == port.lastRequest.mid(1, 5));
            FUZZ_CHECK(link.Rxd_Buf() == (t.keepAnswer ? port.sinceRequest : bufBefore));
            break;
        case Link::Result::NotEcho:
            FUZZ_CHECK(wrote && t.echo && port.sinceRequest.size() == t.answerLength);
            FUZZ_CHECK(port.sinceRequest.mid(1, 5) != port.lastRequest.mid(1, 5));
            break;
        case Link::Result::BadCrc:
            FUZZ_CHECK(wrote && t.checkCrc && port.sinceRequest.size() == t.answerLength);
            FUZZ_CHECK(!ModbusCrc::checks(port.sinceRequest));
            FUZZ_CHECK(link.Rxd_Buf() == (t.keepAnswer ? port.sinceRequest : bufBefore));
            break;
        case Link::Result::NoAnswer:
            FUZZ_CHECK(wrote && link.Rxd_Buf() == bufBefore);
            if (t.wait == Transaction::Wait::FullTimeout)
                FUZZ_CHECK(port.sinceRequest.size() != t.answerLength);
            break;
        case Link::Result::PortFailed:
            FUZZ_CHECK(link.Rxd_Buf() == bufBefore);
            break;
        }
        if (r != Link::Result::Busy && r != Link::Result::BadArguments &&
            r != Link::Result::PortClosed)
            FUZZ_CHECK(finished == finishedBefore + 1);

        using O = TrafficRecord::Outcome;
        FUZZ_CHECK(recorder.totalAdded() - recordsBefore == 1 + nestedRefused);
        const TrafficRecord &rec = recorder.at(recorder.size() - 1);
        FUZZ_CHECK(rec.slave == t.slave && rec.function == t.function);
        FUZZ_CHECK((rec.responseUs >= 0) == wrote);
        if (wrote) {
            FUZZ_CHECK(rec.request == port.lastRequest);
            // The answer and one byte more are kept; the rest is counted.
            FUZZ_CHECK(rec.received == port.sinceRequest.left(t.answerLength + 1));
            FUZZ_CHECK(rec.droppedBytes == port.sinceRequest.size() - rec.received.size());
        }
        switch (r) {
        case Link::Result::Ok:
            FUZZ_CHECK(rec.outcome == O::Answered || rec.outcome == O::OtherSlave ||
                       rec.outcome == O::Exception || (rec.outcome == O::BadCrc && !t.checkCrc));
            break;
        case Link::Result::BadCrc:
            FUZZ_CHECK(rec.outcome == O::BadCrc);
            break;
        case Link::Result::NotEcho:
            FUZZ_CHECK(rec.outcome == O::NotEcho);
            break;
        case Link::Result::NoAnswer:
            FUZZ_CHECK(rec.outcome == O::NoAnswer || rec.outcome == O::TooFew ||
                       rec.outcome == O::TooMany || rec.outcome == O::Exception ||
                       rec.outcome == O::OtherSlave);
            FUZZ_CHECK((rec.outcome == O::NoAnswer) == rec.received.isEmpty());
            break;
        case Link::Result::PortFailed:
        case Link::Result::PortClosed:
            FUZZ_CHECK(rec.outcome == O::PortFailed);
            break;
        case Link::Result::Busy:
            FUZZ_CHECK(rec.outcome == O::Busy);
            break;
        case Link::Result::BadArguments:
            FUZZ_CHECK(rec.outcome == O::Unsendable && rec.request.isEmpty());
            break;
        }
        if (rec.outcome == O::Exception) {
            FUZZ_CHECK(rec.received.size() == 5 && quint8(rec.received.at(0)) == t.slave);
            FUZZ_CHECK(quint8(rec.received.at(1)) == (t.function | 0x80));
            FUZZ_CHECK(rec.exceptionCode == quint8(rec.received.at(2)));
        }
    }
    return 0;
}
