#include "fakeport.h"

#include "link/framing.h"
#include "link/linetiming.h"
#include "link/link.h"
#include "link/mbap.h"
#include "link/mbapframing.h"
#include "link/modbuscrc.h"
#include "link/requestframe.h"
#include "link/retryprompt.h"
#include "link/trafficrecorder.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

QByteArray withCrc(const char *hex)
{
    return ModbusCrc::appended(QByteArray::fromHex(hex));
}

class ScriptedPrompt : public RetryPrompt
{
public:
    QList<bool> replies;
    int asked = 0;
    bool retryWrite() override
    {
        ++asked;
        return !replies.isEmpty() && replies.takeFirst();
    }
};

// A line protocol of text lines, to show that the link leaves the frames to its framing.
class LineFraming : public Framing
{
public:
    QByteArray request(const Transaction &t) const override
    {
        return "R" + QByteArray::number(t.startAddress) + "\n";
    }
    bool complete(const QByteArray &received, const Transaction &) const override
    {
        return received.endsWith('\n');
    }
    Judgement judge(const QByteArray &received, const Transaction &) const override
    {
        Judgement j;
        if (received.isEmpty())
            return j;
        j.outcome = TrafficRecord::Outcome::TooFew;
        if (!received.endsWith('\n'))
            return j;
        j.answer = received.chopped(1);
        j.outcome = received.startsWith("OK") ? TrafficRecord::Outcome::Answered
                                              : TrafficRecord::Outcome::BadCrc;
        return j;
    }
};

} // namespace

// One turn of echoingAdapter: a transaction and what came of it, or the port opened again.
struct Step
{
    enum Kind { Read, Read3, Write, Reopen } kind = Read;
    QByteArray answer; // the module's, after the echo when the port echoes
    bool echo = false;
    bool taken = false;
    bool removed = false; // the record says the echo was removed
};

Q_DECLARE_METATYPE(Link::Result)
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(EchoCanceller::State)
Q_DECLARE_METATYPE(TrafficRecord::Outcome)
Q_DECLARE_METATYPE(QList<FakePort::Answer>)

class TestLink : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_port = new FakePort;
        m_port->open(QStringLiteral("fake"));
        m_link = new Link(m_port);
    }
    void cleanup()
    {
        delete m_link;
        delete m_port;
    }

    void crcOfKnownFrame()
    {
        // 01 03 00 00 00 01 is sent with the CRC bytes 84 0A (VL first).
        QCOMPARE(RequestFrame::build(1, 3, 0, 1), QByteArray::fromHex("010300000001840a"));
        ModbusCrc crc;
        for (char c : QByteArray::fromHex("010300000001"))
            crc.Calc_CRC(quint8(c));
        QCOMPARE(crc.VL, quint8(0x84));
        QCOMPARE(crc.VH, quint8(0x0A));
    }

    void frameCarriesStartAndValueBigEndian()
    {
        const QByteArray f = RequestFrame::build(0, 6, 372, 0xABCD);
        QCOMPARE(f.left(6), QByteArray::fromHex("00060174abcd"));
        QVERIFY(ModbusCrc::checks(f));
    }

    void readAnswers_data()
    {
        using O = TrafficRecord::Outcome;
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("endedByTimeout");
        QTest::addColumn<O>("outcome");
        QTest::addColumn<int>("exceptionCode");

        const QByteArray good = withCrc("010302002a"); // register value 42
        QByteArray swapped = good;
        std::swap(swapped[5], swapped[6]);
        QTest::newRow("exact") << QList<QByteArray>{good} << true << false << O::Answered << 0;
        QTest::newRow("in pieces") << QList<QByteArray>{good.left(2), good.mid(2, 3), good.mid(5)}
                                   << true << false << O::Answered << 0;
        QTest::newRow("short") << QList<QByteArray>{good.left(6)} << false << true << O::TooFew
                               << 0;
        QTest::newRow("one byte too many")
            << QList<QByteArray>{good + QByteArray(1, '\0')} << false << true << O::TooMany << 0;
        QTest::newRow("swapped crc")
            << QList<QByteArray>{swapped} << false << false << O::BadCrc << 0;
        // Taken as before; the record tells who answered.
        QTest::newRow("other slave, good crc")
            << QList<QByteArray>{withCrc("070302002a")} << true << false << O::OtherSlave << 0;
        QTest::newRow("exception answer")
            << QList<QByteArray>{withCrc("018302")} << false << true << O::Exception << 2;
        QTest::newRow("exception from another slave")
            << QList<QByteArray>{withCrc("098302")} << false << true << O::OtherSlave << 0;
        QTest::newRow("silence") << QList<QByteArray>{} << false << true << O::NoAnswer << 0;
    }
    void readAnswers()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, accepted);
        QFETCH(bool, endedByTimeout);
        QFETCH(TrafficRecord::Outcome, outcome);
        QFETCH(int, exceptionCode);
        m_port->answers = {FakePort::Answer{chunks}};
        TrafficRecorder recorder;
        recorder.attach(m_link);
        QSignalSpy finished(m_link, &Link::finished);

        QCOMPARE(m_link->Read(1, 3, 100, 1, 7), accepted);
        QCOMPARE(m_port->written, QList<QByteArray>{RequestFrame::build(1, 3, 100, 1)});
        QCOMPARE(m_link->Rxd_Timeout(), endedByTimeout);
        if (accepted)
            QCOMPARE(quint8(m_link->Rxd_Buf().at(4)), quint8(42));
        QCOMPARE(m_port->bytesAvailable(), 0); // nothing left for the next transaction

        QCOMPARE(recorder.size(), 1);
        const TrafficRecord &r = recorder.at(0);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(int(r.exceptionCode), exceptionCode);
        QCOMPARE(r.port, QStringLiteral("fake"));
        QCOMPARE(r.slave, quint8(1));
        QCOMPARE(r.function, quint8(3));
        QCOMPARE(r.start, 100);
        QCOMPARE(r.value, qint64(1));
        QCOMPARE(r.request, m_port->written.at(0));
        QCOMPARE(r.received, chunks.isEmpty() ? QByteArray() : chunks.join());
        QVERIFY(r.responseUs > 0);
        // A wait to the time-out lasts it; an answer ends it early.
        QCOMPARE(r.responseUs >= Transaction::DefaultTimeoutMs * 1000 - 1000, endedByTimeout);
        QVERIFY(r.wallMs > 0 && r.monotonicUs > 0);
        QCOMPARE(finished.count(), 1);
    }

    void refusedAndFailedTransactionsAreRecorded()
    {
        using O = TrafficRecord::Outcome;
        TrafficRecorder recorder;
        recorder.attach(m_link);
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
        // Fires while the outer Read waits, as a poll tick would.
        QTimer::singleShot(1, m_link, [&] { m_link->Read(1, 1, 0, 104, 18); });
        QVERIFY(m_link->Read(1, 3, 100, 1, 7));
        QVERIFY(!m_link->Read(1, 3, 40000, 1, 7)); // start beyond the frame
        m_port->answers = {FakePort::Answer{{QByteArray::fromHex("0103")}, true}};
        QVERIFY(!m_link->Read(2, 3, 5, 1, 7)); // two bytes, then the device goes away
        QVERIFY(!m_link->Read(3, 3, 6, 1, 7)); // closed by now

        QCOMPARE(recorder.size(), 5);
        // In the order they ended: the refused tick before the transaction it interrupted.
        const QList<O> outcomes{O::Busy, O::Answered, O::Unsendable, O::PortFailed, O::PortFailed};
        for (int i = 0; i < recorder.size(); ++i)
            QCOMPARE(recorder.at(i).outcome, outcomes.at(i));
        const TrafficRecord &busy = recorder.at(0);
        QCOMPARE(busy.function, quint8(1));
        QCOMPARE(busy.request, RequestFrame::build(1, 1, 0, 104)); // what it would have sent
        QCOMPARE(busy.responseUs, -1);
        QVERIFY(busy.received.isEmpty());
        QCOMPARE(recorder.at(2).start, 40000);
        QVERIFY(recorder.at(2).request.isEmpty());
        QCOMPARE(recorder.at(2).responseUs, -1);
        QCOMPARE(recorder.at(3).received, QByteArray::fromHex("0103"));
        QVERIFY(recorder.at(3).responseUs >= 0);
        QCOMPARE(recorder.at(4).slave, quint8(3));
        QCOMPARE(recorder.at(4).responseUs, -1);
        QCOMPARE(recorder.sinceStart().successPercent, 100.0 / 3.0);
    }

    void argumentsTheFrameCannotCarry_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<qint64>("value");
        QTest::newRow("value above 65535") << 0 << qint64(65536);
        QTest::newRow("negative value") << 0 << qint64(-1);
        QTest::newRow("negative start") << -1 << qint64(1);
    }
    void argumentsTheFrameCannotCarry()
    {
        QFETCH(int, start);
        QFETCH(qint64, value);
        ScriptedPrompt prompt;
        m_link->setRetryPrompt(&prompt);
        QVERIFY(!m_link->Read(1, 3, start, value, 7));
        QVERIFY(!m_link->WriteConfig_Value(0, 6, start, value));
        QVERIFY(!m_link->WriteCalibrate_Value(0, 6, start, value));
        QVERIFY(m_port->written.isEmpty());
        QCOMPARE(prompt.asked, 0);
    }

    void retryResendsTheSameFrame()
    {
        ScriptedPrompt prompt;
        prompt.replies = {true};
        m_link->setRetryPrompt(&prompt);
        m_port->answers = {FakePort::Answer{}, FakePort::Answer{{withCrc("000600050102")}}};

        QVERIFY(m_link->WriteConfig_Value(0, 6, 5, 258));
        QCOMPARE(prompt.asked, 1);
        QCOMPARE(m_port->written.size(), 2);
        QCOMPARE(m_port->written.at(0), m_port->written.at(1));
        QVERIFY(!m_link->Write_Fail());
    }

    void cancelGivesUp()
    {
        ScriptedPrompt prompt;
        prompt.replies = {false};
        m_link->setRetryPrompt(&prompt);
        QVERIFY(!m_link->WriteConfig_Value(0, 6, 5, 1));
        QCOMPARE(prompt.asked, 1);
        QCOMPARE(m_port->written.size(), 1);
        QVERIFY(m_link->Write_Fail());
    }

    // A write counts only when its answer repeats the function, register and value written;
    // the address byte may be the module's own (configuration writes go to address 0).
    void writeAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        const QByteArray echo = RequestFrame::build(0, 6, 5, 258);
        QByteArray badCrc = echo;
        badCrc[7] = char(badCrc.at(7) ^ 0x01);
        QTest::newRow("echo") << echo << true;
        QTest::newRow("from the module's own address") << withCrc("010600050102") << true;
        QTest::newRow("wrong crc") << badCrc << false;
        QTest::newRow("other function") << withCrc("000300050102") << false;
        QTest::newRow("other register") << withCrc("000600060102") << false;
        QTest::newRow("other value") << withCrc("000600050103") << false;
        QTest::newRow("garbage") << QByteArray::fromHex("55aa55aa55aa55aa") << false;
    }
    void writeAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, taken);
        ScriptedPrompt prompt; // gives up at once
        m_link->setRetryPrompt(&prompt);
        TrafficRecorder recorder;
        recorder.attach(m_link);
        m_port->answers = {FakePort::Answer{{answer}}, FakePort::Answer{{answer}}};
        QCOMPARE(m_link->WriteConfig_Value(0, 6, 5, 258), taken);
        QCOMPARE(m_link->Write_Fail(), !taken);
        QCOMPARE(prompt.asked, taken ? 0 : 1);
        QCOMPARE(m_link->WriteCalibrate_Value(0, 6, 5, 258), taken);
        QCOMPARE(m_link->lastResult() == Link::Result::Ok, taken);
        // The traffic record calls a refused answer a failure too.
        QCOMPARE(recorder.size(), 2);
        QCOMPARE(recorder.at(1).failed(), !taken);
    }

    // A peer that streams during a wait: the link keeps what the framing can judge (the answer
    // and one byte more) and counts the rest.
    void streamingPeerIsNotKept()
    {
        const QByteArray flood(256 * 1024, '\x55');
        m_port->answers = {FakePort::Answer{{flood, flood}}};
        TrafficRecorder recorder;
        recorder.attach(m_link);
        QVERIFY(!m_link->Read(1, 3, 100, 1, 7));
        QCOMPARE(m_link->lastResult(), Link::Result::NoAnswer);
        QCOMPARE(recorder.size(), 1);
        const TrafficRecord &r = recorder.at(0);
        QCOMPARE(r.outcome, TrafficRecord::Outcome::TooMany);
        QCOMPARE(r.received, flood.left(8));
        QCOMPARE(r.droppedBytes, 2 * flood.size() - 8);
    }

    // Over Modbus TCP answers to earlier requests are skipped: a gateway that streams them
    // costs no more than a frame or two, and the answer after them is still taken.
    void streamingGatewayIsNotKept()
    {
        m_link->setFraming(std::make_unique<MbapFraming>());
        const QByteArray pdu = QByteArray::fromHex("010302002a");
        QByteArray stale;
        while (stale.size() < 512 * 1024)
            stale += Mbap::wrap(0x7777, pdu);
        const QByteArray answer = Mbap::wrap(1, pdu); // the first request's id
        m_port->answers = {FakePort::Answer{{stale, answer}}};
        TrafficRecorder recorder;
        recorder.attach(m_link);
        QVERIFY(m_link->Read(1, 3, 100, 1, 7));
        QCOMPARE(quint8(m_link->Rxd_Buf().at(4)), quint8(42));
        QCOMPARE(recorder.size(), 1);
        const TrafficRecord &r = recorder.at(0);
        QCOMPARE(r.outcome, TrafficRecord::Outcome::Answered);
        QVERIFY(r.received.endsWith(answer));
        QVERIFY2(r.received.size() <= 2 * (Mbap::LengthBase + Mbap::MaxLength) + answer.size(),
                 qPrintable(QString::number(r.received.size())));
        QCOMPARE(r.droppedBytes + r.received.size(), stale.size() + answer.size());
    }

    void writeAnswerDoesNotReplaceLastReadAnswer()
    {
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}},
                           FakePort::Answer{{withCrc("000600050001")}}};
        QVERIFY(m_link->Read(1, 3, 100, 1, 7));
        const QByteArray read = m_link->Rxd_Buf();
        QVERIFY(m_link->WriteCalibrate_Value(0, 6, 5, 1));
        QCOMPARE(m_link->Rxd_Buf(), read);
    }

    void requestDuringWaitIsRefused()
    {
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
        bool nestedResult = true;
        int writtenAtNested = -1;
        // Fires while the outer Read waits, as a poll tick would.
        QTimer::singleShot(1, m_link, [&] {
            writtenAtNested = int(m_port->written.size());
            nestedResult = m_link->Read(1, 1, 0, 104, 18);
        });
        QVERIFY(m_link->Read(1, 3, 100, 1, 7));
        QCOMPARE(writtenAtNested, 1);
        QVERIFY(!nestedResult);
        QCOMPARE(m_port->written.size(), 1);
    }

    // Every request waits until the line has been silent for 3.5 character times since the
    // last byte on it: also the one right after an answer.
    void silentIntervalBeforeEveryRequest()
    {
        const QByteArray answer = withCrc("010302002a");
        for (int i = 0; i < 3; ++i) {
            m_port->answers = {FakePort::Answer{{answer}}};
            const qint64 lastAnswerUs = m_port->receivedAtUs;
            QVERIFY(m_link->Read(1, 3, 100, 1, 7));
            const qint64 silenceUs = m_port->writtenAtUs.last() - lastAnswerUs;
            if (i > 0)
                QVERIFY2(silenceUs >= LineTiming::SilentIntervalUs,
                         qPrintable(QString::number(silenceUs)));
        }
    }

    // The answer's time-out runs from the moment the port says the request has left, not from
    // the write; a port that never says so still ends the wait one time-out after the write.
    void timeoutStartsWhenTheRequestHasLeft_data()
    {
        QTest::addColumn<int>("sentAfterMs");
        QTest::addColumn<int>("answerAfterMs");
        QTest::addColumn<Link::Result>("result");
        QTest::newRow("slow to leave, answered in time") << 200 << 300 << Link::Result::Ok;
        QTest::newRow("left at once, answer late") << 0 << 300 << Link::Result::NoAnswer;
        QTest::newRow("never said to leave") << -1 << 300 << Link::Result::NoAnswer;
        QTest::newRow("never said to leave, answered") << -1 << 100 << Link::Result::Ok;
    }
    void timeoutStartsWhenTheRequestHasLeft()
    {
        QFETCH(int, sentAfterMs);
        QFETCH(int, answerAfterMs);
        QFETCH(Link::Result, result);
        Transaction t = Transaction::read(1, 3, 100, 1, 7);
        t.timeoutMs = 200;
        m_port->sentAfterMs = sentAfterMs;
        m_port->answerAfterMs = answerAfterMs;
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
        QCOMPARE(m_link->transact(t), result);
    }

    // Work that must wait for the line runs once it is free, in the order it was queued; work
    // queued again under its name takes the place of the earlier entry, work whose object is
    // gone is dropped, and background requests are refused while anything is queued.
    void queuedWorkRunsOnceTheLineIsFree()
    {
        QStringList ran;
        Link::Result tickWhileQueued = Link::Result::Ok;
        Transaction tick = Transaction::read(1, 3, 100, 1, 7);
        tick.background = true;
        auto *gone = new QObject;
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
        QTimer::singleShot(1, m_link, [&] {
            m_link->whenFree(this, "entry", [&] { ran << "entry 1"; });
            m_link->whenFree(this, nullptr, [&] { ran << "command"; });
            m_link->whenFree(gone, nullptr, [&] { ran << "gone"; });
            m_link->whenFree(this, nullptr, [&] { ran << "command"; });
            m_link->whenFree(this, "entry", [&] { ran << "entry 2"; });
            QVERIFY(!m_link->isIdle());
            delete gone;
        });
        QVERIFY(m_link->Read(1, 3, 100, 1, 7));
        QVERIFY(ran.isEmpty()); // not from inside the wait that has just ended
        QVERIFY(!m_link->isIdle());
        tickWhileQueued = m_link->transact(tick);
        QCOMPARE(tickWhileQueued, Link::Result::Busy);
        QTRY_COMPARE(ran, (QStringList{"entry 2", "command", "command"}));
        QVERIFY(m_link->isIdle());
        // On a free line it runs at once.
        m_link->whenFree(this, "entry", [&] { ran << "now"; });
        QCOMPARE(ran.last(), QStringLiteral("now"));
    }

    void holdRefusesBackgroundWorkOnly()
    {
        Transaction tick;
        tick.function = 1;
        tick.answerLength = 18;
        tick.countOrValue = 104;
        tick.background = true;
        {
            Link::Hold hold(*m_link);
            QCOMPARE(m_link->transact(tick), Link::Result::Busy);
            m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
            QVERIFY(m_link->Read(1, 3, 100, 1, 7)); // the command itself goes on
        }
        QVERIFY(m_link->isIdle());
        QCOMPARE(m_link->transact(tick), Link::Result::NoAnswer);
    }

    void fullTimeoutWaitStillNeedsExactLength()
    {
        Transaction t;
        t.countOrValue = 1;
        t.answerLength = 7;
        t.timeoutMs = 50;
        t.wait = Transaction::Wait::FullTimeout;
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
        QCOMPARE(m_link->transact(t), Link::Result::Ok);
        QVERIFY(m_link->Rxd_Timeout()); // it waited the whole time
        m_port->answers = {FakePort::Answer{{withCrc("010302002a") + "x"}}};
        QCOMPARE(m_link->transact(t), Link::Result::NoAnswer);
    }

    void portThatGoesAwayEndsTheWait()
    {
        m_port->answers = {FakePort::Answer{{}, true}};
        QCOMPARE(m_link->transact([] {
            Transaction t;
            t.countOrValue = 1;
            t.answerLength = 7;
            t.timeoutMs = 60000; // only the failure can end this wait in time
            return t;
        }()),
                 Link::Result::PortFailed);
        QVERIFY(!m_link->Rxd_Timeout());
        QVERIFY(m_link->isIdle());
        QVERIFY(!m_link->Read(1, 3, 100, 1, 7)); // closed: fails at once, nothing sent
        QCOMPARE(m_port->written.size(), 1);
    }

    void lastResultIsKept_data()
    {
        QTest::addColumn<QList<FakePort::Answer>>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<Link::Result>("result");
        const QList<FakePort::Answer> good{FakePort::Answer{{withCrc("010302002a")}}};
        QByteArray badCrc = withCrc("010302002a");
        badCrc[6] = char(badCrc[6] ^ 1);
        QTest::newRow("answered") << good << false << qint64(1) << Link::Result::Ok;
        QTest::newRow("silence") << QList<FakePort::Answer>{} << false << qint64(1)
                                 << Link::Result::NoAnswer;
        QTest::newRow("bad crc") << QList<FakePort::Answer>{FakePort::Answer{{badCrc}}} << false
                                 << qint64(1) << Link::Result::BadCrc;
        QTest::newRow("port closed") << good << true << qint64(1) << Link::Result::PortClosed;
        QTest::newRow("value too big")
            << good << false << qint64(65536) << Link::Result::BadArguments;
    }
    void lastResultIsKept()
    {
        QFETCH(QList<FakePort::Answer>, answers);
        QFETCH(bool, closed);
        QFETCH(qint64, value);
        QFETCH(Link::Result, result);
        // Each call leaves its own result, whatever the one before left.
        QVERIFY(!m_link->Read(1, 3, -1, 1, 7));
        m_port->answers = answers;
        if (closed)
            m_port->close();
        QCOMPARE(m_link->Read(1, 3, 100, value, 7), result == Link::Result::Ok);
        QCOMPARE(m_link->lastResult(), result);
        QCOMPARE(m_link->lastResultText().isEmpty(), result == Link::Result::Ok);
        QCOMPARE(m_link->lastResultText(), Link::resultText(result));
    }

    void queuedEventsRunBeforeTheRequestGoesOut()
    {
        m_port->answers = {FakePort::Answer{{withCrc("010302002a")}}};
        Link::State stateAtQueued = Link::State::Idle, stateAtSent = Link::State::Idle;
        int writtenAtQueued = -1;
        Link::Result nested = Link::Result::Ok;
        // Queued before the read starts, as a click would be: it runs first and finds the line
        // taken but nothing sent yet.
        QMetaObject::invokeMethod(
            m_link,
            [&] {
                stateAtQueued = m_link->state();
                writtenAtQueued = int(m_port->written.size());
                m_link->Read(1, 1, 0, 104, 18);
                nested = m_link->lastResult();
            },
            Qt::QueuedConnection);
        connect(m_link, &Link::requestSent, this, [&] { stateAtSent = m_link->state(); });
        QVERIFY(m_link->Read(1, 3, 100, 1, 7));
        QCOMPARE(stateAtQueued, Link::State::Sending);
        QCOMPARE(writtenAtQueued, 0);
        QCOMPARE(nested, Link::Result::Busy);
        QCOMPARE(stateAtSent, Link::State::Waiting);
        QCOMPARE(m_link->state(), Link::State::Idle);
        QCOMPARE(m_link->lastResult(), Link::Result::Ok);
        QCOMPARE(m_port->written.size(), 1);
    }

    void framingBuildsAndJudgesTheFrames()
    {
        m_link->setFraming(std::make_unique<LineFraming>());
        m_port->answers = {FakePort::Answer{{"OK 4", "2\n"}}, FakePort::Answer{{"NO\n"}}};
        const Transaction t = Transaction::read(1, 3, 100, 1, 7);
        QCOMPARE(m_link->transact(t), Link::Result::Ok);
        QCOMPARE(m_link->Rxd_Buf(), QByteArray("OK 42"));
        QVERIFY(!m_link->Rxd_Timeout()); // the framing ended the wait, not the time-out
        QCOMPARE(m_link->transact(t), Link::Result::BadCrc);
        QCOMPARE(m_port->written, (QList<QByteArray>{"R100\n", "R100\n"}));
    }

    // An adapter that hands each request back is decided from a read (its answer differs from
    // its request) and from then on its echo is removed from every answer, writes' too. A
    // write's answer repeats its request, so it never decides; a port opened again is decided
    // again.
    void echoingAdapter_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<EchoCanceller::State>("state");
        QTest::addColumn<int>("detected");
        using S = EchoCanceller::State;
        const QByteArray probeAnswer = withCrc("010302002a");
        // 3 registers from 0x0600: the byte count is the start's high byte, and the data can
        // repeat the rest of the request, so the answer's first 8 bytes are the request's.
        const QByteArray request3 = RequestFrame::build(1, 3, 0x0600, 3);
        const QByteArray lookalike =
            withCrc(QByteArray("\x01\x03\x06", 3).toHex() + request3.mid(3).toHex() + "7f");
        QVERIFY(lookalike.startsWith(request3));
        const QByteArray writeAnswer = RequestFrame::build(1, 6, 5, 258);
        // kind, the module's answer, echoed, taken, echo removed in the record
        const Step probe{Step::Read, probeAnswer, true, true, true};
        const Step quietProbe{Step::Read, probeAnswer, false, true, false};
        const Step echoedWrite{Step::Write, writeAnswer, true, true, true};
        const Step quietWrite{Step::Write, writeAnswer, false, true, false};
        const Step reopen{Step::Reopen, QByteArray(), false, false, false};

        QTest::newRow("read decides, writes follow")
            << QList<Step>{probe, echoedWrite, probe} << S::Present << 1;
        QTest::newRow("quiet port") << QList<Step>{quietProbe, quietWrite} << S::Absent << 0;
        QTest::newRow("write answer never decides") << QList<Step>{quietWrite} << S::Unknown << 0;
        // The echo and then the module's answer, the same bytes: the write is judged by the
        // second, and the port is seen to echo.
        QTest::newRow("write before any read, echoed")
            << QList<Step>{echoedWrite, probe} << S::Present << 1;
        QTest::newRow("echo without an answer does not decide")
            << QList<Step>{{Step::Read, QByteArray(), true, false, false}} << S::Unknown << 0;
        QTest::newRow("answer that begins like its request")
            << QList<Step>{{Step::Read3, lookalike, false, true, false}} << S::Absent << 0;
        QTest::newRow("reopened port is decided again")
            << QList<Step>{probe, reopen, quietProbe} << S::Absent << 1;
        QTest::newRow("reopened port echoes again")
            << QList<Step>{probe, reopen, probe} << S::Present << 2;
    }
    void echoingAdapter()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(EchoCanceller::State, state);
        QFETCH(int, detected);
        TrafficRecorder recorder;
        recorder.attach(m_link);
        QSignalSpy echoDetected(m_link, &Link::echoDetected);
        int records = 0;
        for (const Step &step : steps) {
            if (step.kind == Step::Reopen) {
                m_port->close();
                m_port->open(QStringLiteral("fake"));
                continue;
            }
            m_port->echo = step.echo;
            m_port->answers = {FakePort::Answer{{step.answer}}};
            bool taken = false;
            if (step.kind == Step::Write)
                taken = m_link->WriteCalibrate_Value(1, 6, 5, 258);
            else if (step.kind == Step::Read3)
                taken = m_link->Read(1, 3, 0x0600, 3, 11);
            else
                taken = m_link->Read(1, 3, 246, 1, 7);
            QCOMPARE(taken, step.taken);
            if (step.taken && step.kind != Step::Write)
                QCOMPARE(m_link->Rxd_Buf(), step.answer);
            QCOMPARE(recorder.size(), ++records);
            const TrafficRecord &r = recorder.at(records - 1);
            QCOMPARE(r.echo, step.removed);
            if (step.taken)
                QCOMPARE(r.received, step.answer);
        }
        QCOMPARE(m_link->echoState(), state);
        QCOMPARE(echoDetected.count(), detected);
        QCOMPARE(recorder.sinceStart().echoed,
                 qint64(std::count_if(steps.begin(), steps.end(),
                                      [](const Step &s) { return s.removed; })));
    }

private:
    FakePort *m_port = nullptr;
    Link *m_link = nullptr;
};

QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
