// The link on a Modbus TCP port fed arbitrary answers: ADUs for the request, for earlier
// requests or with a made-up id, wrong protocol ids and length fields, other unit ids, raw
// bytes between them, all cut into reads anywhere and merged across them, some arriving late,
// and connections closed mid-answer. Whatever arrives, every request is a well-formed ADU with
// the next transaction id; a transaction is Ok only when the last bytes received are the ADU
// with its own id and the answer's length, Rxd_Buf then holds that ADU as an RTU frame with its
// CRC, and the link is free again afterwards.
#include "fuzzsupport.h"
#include "scriptedport.h"

#include "link/link.h"
#include "link/mbap.h"
#include "link/modbuscrc.h"

#include <QList>

#include <algorithm>

namespace {

class GatewayPort : public ScriptedPort
{
public:
    // One piece of what comes back, built once the request (and so its id) is known.
    struct Piece
    {
        quint8 idMode = 0; // 0 the request's id, 1 the one before, 2 rawId
        quint16 rawId = 0;
        quint16 protocolId = 0;
        int length = -1; // -1: the right length for unit and pdu
        quint8 unit = 1;
        QByteArray pdu;
        QByteArray raw; // raw bytes instead of an ADU when not empty
    };
    struct Reply
    {
        QList<Piece> pieces;
        QList<int> cuts;     // where the bytes are split into reads
        int lateFrom = -1;   // reads from this one on come after the time-out
        int closeAfter = -1; // the connection closes after this many reads
    };

    LineFraming lineFraming() const override { return LineFraming::Mbap; }

    bool write(const QByteArray &bytes) override
    {
        if (!isOpen())
            return false;
        const Reply r = replies.isEmpty() ? Reply{} : replies.takeFirst();
        requestSent(bytes);
        Mbap::Header h;
        const quint16 id = Mbap::readHeader(bytes, 0, &h) ? h.transactionId : 0;
        QByteArray stream;
        for (const Piece &p : r.pieces) {
            if (!p.raw.isEmpty()) {
                stream += p.raw;
                continue;
            }
            const quint16 pieceId = p.idMode == 0 ? id : p.idMode == 1 ? quint16(id - 1) : p.rawId;
            QByteArray adu = Mbap::wrap(pieceId, char(p.unit) + p.pdu);
            if (p.length >= 0) {
                adu[4] = char(p.length >> 8);
                adu[5] = char(p.length & 0xFF);
            }
            adu[2] = char(p.protocolId >> 8);
            adu[3] = char(p.protocolId & 0xFF);
            stream += adu;
        }
        QList<QByteArray> reads;
        int from = 0;
        for (int cut : r.cuts) {
            if (cut > from && cut < stream.size()) {
                reads.append(stream.mid(from, cut - from));
                from = cut;
            }
        }
        reads.append(stream.mid(from));
        for (int i = 0; i < reads.size(); ++i) {
            const int delay = r.lateFrom >= 0 && i >= r.lateFrom ? timeoutMs + 2 : i % 2;
            if (r.closeAfter == i) {
                failAfter(delay);
                break;
            }
            deliverAfter(delay, reads.at(i));
        }
        return true;
    }
    QList<Reply> replies;
    int timeoutMs = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    FuzzBytes in(data, size);
    GatewayPort port;
    port.open(QStringLiteral("mbtcp://fuzz:502"));
    Link link(&port);
    int finished = 0;
    QObject::connect(&link, &Link::finished, [&] { ++finished; });
    quint16 lastId = 0;
    bool sentBefore = false;

    for (int n = 0; n < 6 && !in.atEnd(); ++n) {
        const quint8 mode = in.byte();
        Transaction t;
        t.slave = in.byte();
        t.function = in.byte() & 0x7F;
        t.startAddress = in.byte() << 7 | in.byte();
        t.countOrValue = in.byte() << 8 | in.byte();
        t.answerLength = 4 + in.byte() % 40;
        t.timeoutMs = 1 + (mode & 3);
        t.wait = mode & 4 ? Transaction::Wait::FullTimeout : Transaction::Wait::UntilLength;
        t.checkCrc = !(mode & 8);
        t.keepAnswer = !(mode & 16);
        t.echo = mode & 32;
        if (mode & 128 && !port.isOpen())
            port.open(QStringLiteral("mbtcp://fuzz:502")); // connected again
        port.timeoutMs = t.timeoutMs;

        GatewayPort::Reply reply;
        const quint8 shape = in.byte();
        for (int p = (shape & 3) + 1; p > 0; --p) {
            GatewayPort::Piece piece;
            const quint8 how = in.byte();
            piece.idMode = how % 3;
            if (piece.idMode == 2)
                piece.rawId = quint16(in.byte() << 8 | in.byte());
            if (how & 4)
                piece.protocolId = in.byte();
            if (how & 8)
                piece.length = in.byte() << 1 | (how & 1);
            piece.unit = how & 16 ? in.byte() : t.slave;
            if (how & 32) {
                piece.raw = in.bytes(1 + in.byte() % 16);
            } else if (how & 64) {
                // An answer of the expected size: function, then what the readers take.
                piece.pdu = char(t.function) + in.bytes(size_t(qMax(0, t.answerLength - 4)));
            } else {
                piece.pdu = in.bytes(in.byte() % 24);
            }
            reply.pieces.append(piece);
        }
        for (int c = (shape >> 2) & 3; c > 0; --c)
            reply.cuts.append(in.byte() % 48);
        std::sort(reply.cuts.begin(), reply.cuts.end());
        if (shape & 16)
            reply.lateFrom = (shape >> 5) & 1;
        if (shape & 64)
            reply.closeAfter = (shape >> 7) & 1;
        port.replies.append(reply);

        const QByteArray bufBefore = link.Rxd_Buf();
        const int writesBefore = port.writes, finishedBefore = finished;

        const Link::Result r = link.transact(t);

        FUZZ_CHECK(!link.isBusy());
        const bool wrote = port.writes > writesBefore;
        if (wrote) {
            Mbap::Header h;
            FUZZ_CHECK(port.lastRequest.size() == Mbap::HeaderSize + 5);
            FUZZ_CHECK(Mbap::readHeader(port.lastRequest, 0, &h) && h.valid());
            FUZZ_CHECK(h.length == 6 && h.unit == t.slave);
            FUZZ_CHECK(quint8(port.lastRequest.at(7)) == t.function);
            FUZZ_CHECK(!sentBefore || h.transactionId == quint16(lastId + 1));
            lastId = h.transactionId;
            sentBefore = true;
        }
        switch (r) {
        case Link::Result::Busy:
            FUZZ_CHECK(false); // nothing holds the link here
            break;
        case Link::Result::BadArguments:
        case Link::Result::PortClosed:
            FUZZ_CHECK(!wrote && finished == finishedBefore);
            port.replies.clear();
            break;
        case Link::Result::Ok: {
            FUZZ_CHECK(wrote);
            const QByteArray rtu = t.keepAnswer ? link.Rxd_Buf() : QByteArray();
            if (t.keepAnswer) {
                FUZZ_CHECK(rtu.size() == t.answerLength && ModbusCrc::checks(rtu));
                FUZZ_CHECK(port.sinceRequest.endsWith(Mbap::wrap(lastId, rtu.chopped(2))));
                FUZZ_CHECK(!t.echo || rtu.mid(1, 5) == port.lastRequest.mid(7, 5));
            } else {
                FUZZ_CHECK(link.Rxd_Buf() == bufBefore);
            }
            break;
        }
        case Link::Result::BadCrc:
            FUZZ_CHECK(false); // TCP carries no CRC to be wrong
            break;
        case Link::Result::NotEcho:
            FUZZ_CHECK(wrote && t.echo);
            break;
        case Link::Result::NoAnswer:
        case Link::Result::PortFailed:
            FUZZ_CHECK(link.Rxd_Buf() == bufBefore);
            break;
        }
        if (r != Link::Result::BadArguments && r != Link::Result::PortClosed)
            FUZZ_CHECK(finished == finishedBefore + 1);
    }
    return 0;
}
