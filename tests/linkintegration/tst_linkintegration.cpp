// The real serial port and transaction engine against the module simulator on a pseudo-terminal.

#include "scriptedretry.h"

#include "link/linetiming.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "link/trafficrecorder.h"
#include "sim/modulesimulator.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(Link::Result)
Q_DECLARE_METATYPE(FaultSwitches::Fault)
Q_DECLARE_METATYPE(TrafficRecord::Outcome)

namespace {

// Reads answer register k as a big-endian 16-bit value after the 3 header bytes: k = 0 takes bytes
// 3 and 4.
quint16 word(const QByteArray &answer, int k)
{
    return quint16(quint8(answer.at(3 + 2 * k)) << 8 | quint8(answer.at(4 + 2 * k)));
}

// Function 5 with 0xFF00 is a Modbus write-single-coil "on". Its 8-byte answer is the echo of the
// request, which remoteCommandCoils compares with what the simulator received.
Transaction coilWrite(int coil)
{
    Transaction t;
    t.slave = 1;
    t.function = 5;
    t.startAddress = coil;
    t.countOrValue = 0xFF00;
    t.answerLength = 8;
    t.timeoutMs = 200;
    t.checkCrc = false;
    return t;
}

// The row labels fix the answer length at 5 + 2·count bytes: 1 register → 7, 43 → 91, 125 → 255.
Transaction registerRead(int start, int count)
{
    Transaction t;
    t.slave = 1;
    t.function = 3;
    t.startAddress = start;
    t.countOrValue = count;
    t.answerLength = RequestFrame::registerAnswerLength(count);
    return t;
}

} // namespace

class TstLinkIntegration : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void holdingRegisters_data();
    void holdingRegisters();
    void coilsAndInputRegisters();
    void identification();
    void configWritesReadBackFiftyHigher_data();
    void configWritesReadBackFiftyHigher();
    void clockWriteAtOwnAddress();
    void remoteCommandCoils();
    void eventRecordAndClear();
    void faultsFail_data();
    void faultsFail();
    void delay_data();
    void delay();
    void trafficOutcomeOfEachFault_data();
    void trafficOutcomeOfEachFault();
    void lateAnswerDoesNotLeakIntoNextRead();
    void wireTimeEmulation();
    void silentIntervalBeforeEveryRequest();
    void retryResendsIdenticalFrame();
    void retryGivesUp();
    void nestedTransactionRefused();
    void portDisappearsMidWait();
    void portDisappearsDuringConfigWrite();

private:
    // init() creates these three and cleanup() resets them in reverse. The link goes first because
    // it was given the port's raw pointer, and the port goes before the simulator whose terminal
    // it opened.
    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<QtSerialPort> m_port;
    std::unique_ptr<Link> m_link;
};

// Every test starts with a fresh simulator on a new pseudo-terminal; a failure here prints the
// simulator's error and stops that test.
void TstLinkIntegration::init()
{
    m_sim = std::make_unique<ModuleSimulator>();
    QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
    m_port = std::make_unique<QtSerialPort>();
    QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
    m_link = std::make_unique<Link>(m_port.get());
}

void TstLinkIntegration::cleanup()
{
    m_link.reset();
    m_port.reset();
    m_sim.reset();
}

void TstLinkIntegration::holdingRegisters_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::newRow("one register, 7 bytes") << 246 << 1;
    QTest::newRow("states 35..42") << 35 << 8;
    QTest::newRow("measurements 0..42, 91 bytes") << 0 << 43;
    QTest::newRow("clock 43..46") << 43 << 4;
    QTest::newRow("counters 321..326") << 321 << 6;
    QTest::newRow("configuration block 1, 255 bytes") << 50 << 125;
    QTest::newRow("configuration block 3") << 300 << 123;
}

void TstLinkIntegration::holdingRegisters()
{
    QFETCH(int, start);
    QFETCH(int, count);
    // Each configuration word gets a distinct non-zero value, so a register read from the wrong
    // address shows up as a mismatch.
    for (int k = 0; k < ModuleState::ConfigWordCount; ++k)
        m_sim->state().setConfigWord(k, quint16(0x0100 + k));
    m_sim->state().setRunTime(1234, 5, 7);

    QVERIFY(m_link->Read(1, 3, start, count, RequestFrame::registerAnswerLength(count)));
    const QByteArray &a = m_link->Rxd_Buf();
    QCOMPARE(a.size(), RequestFrame::registerAnswerLength(count));
    for (int k = 0; k < count; ++k) {
        if (start + k >= 43 && start + k <= 45)
            continue; // the clock may tick between answer and check
        QCOMPARE(word(a, k), m_sim->state().holdingRegister(start + k));
    }
}

// 104 coils pack into 13 bytes, so the answer is 3 + 13 + 2 = 18. Coils 4 and 103 check both ends
// of the packing. Coil n is bit n%8 of byte 3 + n/8, so coil 103 is bit 7 of byte 15.
void TstLinkIntegration::coilsAndInputRegisters()
{
    m_sim->state().setCoil(103, true);
    m_sim->state().setCoil(4, true);
    QVERIFY(m_link->Read(1, 1, 0, 104, 18));
    const QByteArray &c = m_link->Rxd_Buf();
    QCOMPARE(quint8(c.at(2)), quint8(13));
    for (int n = 0; n < ModuleState::CoilCount; ++n) {
        const bool set = quint8(c.at(3 + n / 8)) >> (n % 8) & 1;
        QCOMPARE(set, m_sim->state().coil(n));
    }

    // Function 4 reads input registers 1..4: 3 + 8 + 2 = 13 bytes.
    QVERIFY(m_link->Read(1, 4, 1, 4, 13));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(word(m_link->Rxd_Buf(), k), m_sim->state().inputRegister(1 + k));
}

void TstLinkIntegration::identification()
{
    m_sim->state().setVersion(1, 5);
    QVERIFY(m_link->Read(1, 17, 0, 1, 6));
    // Bytes 1..3 are function 17 followed by the two version numbers set above.
    QCOMPARE(m_link->Rxd_Buf().mid(1, 3), QByteArray::fromHex("110105"));
}

void TstLinkIntegration::configWritesReadBackFiftyHigher_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::newRow("configuration word") << 183 << 500;
    QTest::newRow("module password") << 49 << 4321;
    QTest::newRow("module language") << 50 << 1;
    QTest::newRow("calibration") << 265 << 950;
    QTest::newRow("hours run") << 273 << 65535;
}

// The write goes to slave 0 and the read comes from slave 1, 50 registers above the written one;
// Write_Fail must stay clear after a good write.
void TstLinkIntegration::configWritesReadBackFiftyHigher()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QVERIFY(m_link->WriteConfig_Value(0, 6, reg, value));
    QVERIFY(!m_link->Write_Fail());
    QVERIFY(m_link->Read(1, 3, reg + 50, 1, 7));
    QCOMPARE(int(word(m_link->Rxd_Buf(), 0)), value);
}

void TstLinkIntegration::clockWriteAtOwnAddress()
{
    // The assertions below read these values as the date 2009-03-27 and the time 14:05:09.
    const int values[7] = {0x09, 0x03, 0x27, 0x14, 0x05, 0x09, 5};
    for (int r = 0; r < 7; ++r)
        QVERIFY(m_link->WriteCalibrate_Value(1, 6, r, values[r]));
    QVERIFY(m_link->Read(1, 3, 43, 4, 13));
    // Register 43 holds the first two values packed together, with the second as the high byte:
    // 0x0309.
    QCOMPARE(word(m_link->Rxd_Buf(), 0), quint16(0x0309));
    QCOMPARE(word(m_link->Rxd_Buf(), 3), quint16(5));
    const QDateTime t = m_sim->state().moduleTime();
    QCOMPARE(t.date(), QDate(2009, 3, 27));
    // A window of 10 s, because the simulated clock runs on after it is written.
    QVERIFY(t.time() >= QTime(14, 5, 9) && t.time() < QTime(14, 5, 19));
}

void TstLinkIntegration::remoteCommandCoils()
{
    QCOMPARE(m_link->transact(coilWrite(0)), Link::Result::Ok);
    QCOMPARE(m_link->Rxd_Buf(), m_sim->receivedRequests().last()); // the echo
    QCOMPARE(m_link->transact(coilWrite(7)), Link::Result::Ok);
    QCOMPARE(m_sim->state().remoteCommands(), (QVector<int>{0, 7}));
}

// Two events go in; register 327 then reads 2. The function 12 read of entry 2 returns event code
// 0x41 (65) and the time of the second event, 60 s after t, as the digit string.
void TstLinkIntegration::eventRecordAndClear()
{
    const QDateTime t(QDate(2009, 3, 27), QTime(14, 5, 9), Qt::UTC);
    m_sim->state().addEvent(2, t);
    m_sim->state().addEvent(65, t.addSecs(60));
    QVERIFY(m_link->Read(1, 3, 327, 1, 7));
    QCOMPARE(word(m_link->Rxd_Buf(), 0), quint16(2));
    QVERIFY(m_link->Read(1, 12, 2, 1, 17));
    QCOMPARE(m_link->Rxd_Buf().mid(1, 14), QByteArray("\x0c\x41"
                                                      "090327140609"));

    // This write to register 255 with function 12 empties the event record, and the count read
    // back drops to 0.
    QVERIFY(m_link->WriteConfig_Value(1, 12, 255, 1));
    QCOMPARE(m_sim->state().eventCount(), 0);
    QVERIFY(m_link->Read(1, 3, 327, 1, 7));
    QCOMPARE(word(m_link->Rxd_Buf(), 0), quint16(0));
}

// Only a bad CRC has its own Link result; an extra byte, a missing byte and an exception answer
// all come back as NoAnswer.
void TstLinkIntegration::faultsFail_data()
{
    QTest::addColumn<FaultSwitches::Fault>("fault");
    QTest::addColumn<Link::Result>("result");
    QTest::newRow("silent") << FaultSwitches::Silent << Link::Result::NoAnswer;
    QTest::newRow("wrong CRC") << FaultSwitches::BadCrc << Link::Result::BadCrc;
    QTest::newRow("one byte too many") << FaultSwitches::ExtraByte << Link::Result::NoAnswer;
    QTest::newRow("one byte too few") << FaultSwitches::ShortByte << Link::Result::NoAnswer;
    QTest::newRow("exception answer") << FaultSwitches::Exception << Link::Result::NoAnswer;
}

void TstLinkIntegration::faultsFail()
{
    QFETCH(FaultSwitches::Fault, fault);
    QFETCH(Link::Result, result);
    m_sim->faults().set(fault, 1);
    QCOMPARE(m_link->transact(registerRead(35, 8)), result);
    // The fault was for one request: the next one is answered.
    QVERIFY(m_link->Read(1, 3, 35, 8, 21));
}

void TstLinkIntegration::delay_data()
{
    // Read waits 400 ms for its answer.
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("taken");
    QTest::newRow("350 ms") << 350 << true;
    QTest::newRow("450 ms") << 450 << false;
}

void TstLinkIntegration::delay()
{
    QFETCH(int, delayMs);
    QFETCH(bool, taken);
    m_sim->faults().setDelay(delayMs, 1);
    QCOMPARE(m_link->Read(1, 3, 0, 43, 91), taken);
}

// The Link result is coarse, while the recorder tells TooMany, TooFew and Exception apart from
// NoAnswer.
void TstLinkIntegration::trafficOutcomeOfEachFault_data()
{
    using O = TrafficRecord::Outcome;
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<Link::Result>("result");
    QTest::addColumn<O>("outcome");
    QTest::newRow("none") << -1 << 0 << Link::Result::Ok << O::Answered;
    QTest::newRow("silent") << int(FaultSwitches::Silent) << 0 << Link::Result::NoAnswer
                            << O::NoAnswer;
    QTest::newRow("wrong CRC") << int(FaultSwitches::BadCrc) << 0 << Link::Result::BadCrc
                               << O::BadCrc;
    QTest::newRow("extra byte") << int(FaultSwitches::ExtraByte) << 0 << Link::Result::NoAnswer
                                << O::TooMany;
    QTest::newRow("short byte") << int(FaultSwitches::ShortByte) << 0 << Link::Result::NoAnswer
                                << O::TooFew;
    QTest::newRow("cut short") << int(FaultSwitches::CutShort) << 0 << Link::Result::NoAnswer
                               << O::TooFew;
    QTest::newRow("exception") << int(FaultSwitches::Exception) << 0 << Link::Result::NoAnswer
                               << O::Exception;
    QTest::newRow("delayed within the time-out")
        << int(FaultSwitches::Delay) << 150 << Link::Result::Ok << O::Answered;
    QTest::newRow("delayed beyond the time-out")
        << int(FaultSwitches::Delay) << 500 << Link::Result::NoAnswer << O::NoAnswer;
}

// The record of each fault the simulator can put on the line, with the bytes it sent.
void TstLinkIntegration::trafficOutcomeOfEachFault()
{
    QFETCH(int, fault);
    QFETCH(int, delayMs);
    QFETCH(Link::Result, result);
    QFETCH(TrafficRecord::Outcome, outcome);
    // Delay needs a time in milliseconds, so it goes through setDelay rather than set.
    if (fault == FaultSwitches::Delay)
        m_sim->faults().setDelay(delayMs, 1);
    else if (fault >= 0)
        m_sim->faults().set(FaultSwitches::Fault(fault), 1);
    TrafficRecorder recorder;
    // Once attached, the recorder logs each transaction on this link; exactly one record is
    // expected.
    recorder.attach(m_link.get());

    QCOMPARE(m_link->transact(registerRead(35, 8)), result);
    QCOMPARE(recorder.size(), 1);
    const TrafficRecord &r = recorder.at(0);
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.port, m_sim->portName());
    QCOMPARE(r.request, RequestFrame::build(1, 3, 35, 8));
    QCOMPARE(int(r.exceptionCode),
             outcome == TrafficRecord::Outcome::Exception ? int(ModuleState::DeviceFailure) : 0);
    // What came back is what the simulator sent within the time-out.
    const QVector<SimFrame> &frames = m_sim->frames();
    QByteArray sent;
    // Apart from NoAnswer, the simulator logged the request and one sent frame, and the record
    // must hold exactly those bytes.
    if (outcome != TrafficRecord::Outcome::NoAnswer) {
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(1).direction, SimFrame::Sent);
        sent = frames.at(1).bytes;
    }
    QCOMPARE(r.received, sent);
    // The response takes at least the delay or the time-out, whichever is shorter, less 1 ms of
    // slack: a 150 ms delay needs 149000 µs or more.
    QVERIFY(r.responseUs >= qMin(delayMs, Transaction::DefaultTimeoutMs) * 1000 - 1000);
    QCOMPARE(recorder.sinceStart().successPercent,
             outcome == TrafficRecord::Outcome::Answered ? 100.0 : 0.0);
}

// The 600 ms delay outlasts the wait, so the 17-byte answer for 6 registers arrives only after the
// read has given up. The following 1-register read must return its own 7 bytes and nothing left
// over from that answer.
void TstLinkIntegration::lateAnswerDoesNotLeakIntoNextRead()
{
    m_sim->faults().setDelay(600, 1);
    QCOMPARE(m_link->transact(registerRead(321, 6)), Link::Result::NoAnswer);
    // Wait until the late 17-byte answer is on the line, then read something else.
    QSignalSpy logged(m_sim.get(), &ModuleSimulator::frameLogged);
    QVERIFY(logged.wait(2000));
    QCOMPARE(logged.at(0).at(0).value<SimFrame>().direction, SimFrame::Sent);
    QVERIFY(m_link->Read(1, 3, 246, 1, 7));
    QCOMPARE(m_link->Rxd_Buf().size(), 7);
}

void TstLinkIntegration::wireTimeEmulation()
{
    m_sim->setWireTimeEmulation(true);
    QVERIFY(m_link->Read(1, 3, 0, 43, 91));
    const QVector<SimFrame> &f = m_sim->frames();
    // Only the request and the answer were logged.
    QCOMPARE(f.size(), 2);
    // The answer leaves no earlier than both frames take on a 9600-baud line.
    QVERIFY(f.at(0).time.msecsTo(f.at(1).time) >= ModuleSimulator::wireTimeMs(8 + 91) - 1);
}

// A slave on a 9600-baud line hears a request that begins within 3.5 character times of the
// last answer as part of that answer: reads and writes back to back all answered means the
// link kept the silence, and the simulator measured it.
void TstLinkIntegration::silentIntervalBeforeEveryRequest()
{
    m_sim->setWireTimeEmulation(true);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_link->transact(Transaction::read(1, 3, 246, 1, 7)), Link::Result::Ok);
        QVERIFY(m_link->WriteCalibrate_Value(0, 6, 51, 100 + i));
    }
    // Four reads and four writes make 8 requests and 7 gaps between them, because no silence is
    // measured before the first request.
    QCOMPARE(m_sim->receivedRequests().size(), 8);
    QCOMPARE(m_sim->silencesMeasured(), 7);
    QVERIFY2(m_sim->shortestSilenceUs() >= LineTiming::SilentIntervalUs,
             qPrintable(QString::number(m_sim->shortestSilenceUs())));
}

// The first two requests get no answer, so the prompt is asked twice and a third, identical frame
// succeeds.
void TstLinkIntegration::retryResendsIdenticalFrame()
{
    ScriptedRetry prompt(5);
    m_link->setRetryPrompt(&prompt);
    m_sim->faults().set(FaultSwitches::Silent, 2);
    QVERIFY(m_link->WriteConfig_Value(0, 6, 51, 3));
    QCOMPARE(prompt.asked, 2);
    const QVector<QByteArray> sent = m_sim->receivedRequests();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(1), sent.at(0));
    QCOMPARE(sent.at(2), sent.at(0));
    QCOMPARE(sent.at(0), RequestFrame::build(0, 6, 51, 3));
    QCOMPARE(m_sim->state().configWord(51), quint16(3)); // only the heard write acted
}

void TstLinkIntegration::retryGivesUp()
{
    // Every answer is an exception here. The prompt is asked twice and two requests go out, after
    // which the write fails and sets Write_Fail.
    ScriptedRetry prompt(1);
    m_link->setRetryPrompt(&prompt);
    m_sim->faults().set(FaultSwitches::Exception);
    QVERIFY(!m_link->WriteConfig_Value(0, 6, 51, 3));
    QVERIFY(m_link->Write_Fail());
    QCOMPARE(prompt.asked, 2);
    QCOMPARE(m_sim->receivedRequests().size(), 2);
}

void TstLinkIntegration::nestedTransactionRefused()
{
    // While the outer read waits for its slow answer, a handler (as a timer tick would) tries
    // another transaction the moment the module has heard the first request.
    m_sim->faults().setDelay(150, 1);
    // Starts as Ok, so a Busy result can only have come from the inner call.
    Link::Result inner = Link::Result::Ok;
    int innerRuns = 0;
    const QMetaObject::Connection c =
        connect(m_sim.get(), &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
            // Only the first received frame triggers the inner call, so the handler does not run
            // again on later frames.
            if (f.direction == SimFrame::Received && innerRuns++ == 0)
                inner = m_link->transact(registerRead(0, 1));
        });
    // Disconnects even when a check returns early, because the lambda holds these locals by
    // reference.
    const auto disconnect = qScopeGuard([c] { QObject::disconnect(c); });
    QCOMPARE(m_link->transact(registerRead(35, 8)), Link::Result::Ok);
    QCOMPARE(innerRuns, 1);
    QCOMPARE(inner, Link::Result::Busy);
    QCOMPARE(m_sim->receivedRequests().size(), 1); // the refused request never went out
    // The outer read still gets its full 21-byte answer for 8 registers.
    QCOMPARE(m_link->Rxd_Buf().size(), 21);
}

// The simulator stays silent and is unplugged 50 ms into the wait. The link must report
// PortFailed, leave the port closed and become idle. Later calls get PortClosed until the port is
// opened again.
void TstLinkIntegration::portDisappearsMidWait()
{
    m_sim->faults().set(FaultSwitches::Silent);
    QTimer::singleShot(50, m_sim.get(), &ModuleSimulator::unplug);
    const Link::Result r = m_link->transact(registerRead(35, 8));
    QCOMPARE(r, Link::Result::PortFailed);
    QVERIFY(!m_port->isOpen());
    QVERIFY(m_link->isIdle());
    QCOMPARE(m_link->transact(registerRead(35, 8)), Link::Result::PortClosed);

    // A new adapter: the simulator on a new pseudo-terminal, the port opened there.
    m_sim->faults().clearAll();
    QVERIFY(m_sim->openPseudoTerminal());
    QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
    // After reopening on the new pseudo-terminal, reads work again over the same Link.
    QVERIFY(m_link->Read(1, 3, 35, 8, 21));
}

void TstLinkIntegration::portDisappearsDuringConfigWrite()
{
    // Unplugging during a configuration write sends the failure to the prompt once, and the write
    // ends as failed.
    ScriptedRetry prompt(0);
    m_link->setRetryPrompt(&prompt);
    m_sim->faults().set(FaultSwitches::Silent);
    QTimer::singleShot(50, m_sim.get(), &ModuleSimulator::unplug);
    QVERIFY(!m_link->WriteConfig_Value(0, 6, 51, 3));
    QCOMPARE(prompt.asked, 1); // the failure goes to the Retry/Cancel question
    QVERIFY(m_link->Write_Fail());
}

QTEST_GUILESS_MAIN(TstLinkIntegration)
#include "tst_linkintegration.moc"
