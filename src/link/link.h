#pragma once

#include "echocanceller.h"
#include "trafficrecord.h"
#include "transaction.h"
#include "transport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class Framing;
class RetryPrompt;

// The single Modbus master of the tool and the one scheduler of its line. It collects what the
// port receives, keeps the answer buffer Rxd_Buf and the answer time-out Rxd_Timer; one
// transaction at a time. Before each request on a serial line it keeps the standard's silent
// interval; the time-out starts once the request has left the port. The framing builds the
// request and judges the answer. A transaction, and the making of a network connection, runs a
// local event loop woken by the port and the timers, so the window stays responsive; a request
// made meanwhile is refused without touching the port, and work that must run once the line is
// free is queued here (whenFree).
class Link : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Ok,
        Busy, // refused unasked: another transaction runs, a command holds the link, or (background
              // requests) work is queued
        BadArguments, // the frame cannot carry the start address or the value
        PortClosed,
        PortFailed, // the port failed during the transaction
        NoAnswer,   // nothing, too little, or too much arrived before the time-out
        BadCrc,
        NotEcho, // a write's answer does not repeat the function, register and value written
    };

    // Idle: free. Connecting: open() waits for a network connection. Sending: taken, the
    // request goes out once the events already queued have run and the line has been silent
    // for the interval. Waiting: the request is out, the answer is being collected.
    enum class State { Idle, Connecting, Sending, Waiting };

    explicit Link(Transport *port, QObject *parent = nullptr);
    ~Link() override;

    Transport *port() const { return m_port; }
    void setRetryPrompt(RetryPrompt *prompt) { m_prompt = prompt; }
    // RTU, or MBAP while the port's line needs it; replaced by hand, it stays until the port
    // asks for another framing. Not while a transaction runs.
    void setFraming(std::unique_ptr<Framing> framing);

    // Opens the port by name. A network connection is waited for here as an answer is, within
    // the port's connect time-out: Opened or Failed, never Connecting. Refused (Failed, the port
    // untouched) while a transaction or another connection waits: what waits goes on.
    Transport::OpenResult open(const QString &portName);

    // Runs work once no transaction waits and the work queued before it has run: now when the
    // line is free, otherwise from the event loop after the line's wait has ended, first in
    // first out. Work queued again under the same context and name before it ran replaces the
    // earlier entry at its place; a null name is never coalesced (each click a command).
    // Dropped when context is destroyed first. While work is queued, background requests are
    // refused (a poll tick skips).
    void whenFree(QObject *context, const char *name, std::function<void()> work);
    // True if exactly comCount bytes with a good CRC arrived within the time-out (400 ms, plus
    // the network allowance on a network port); they are in Rxd_Buf.
    bool Read(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr, qint64 Byte_Count,
              int ComCount);
    // Writes one value; when the module does not confirm it asks the retry prompt. False only
    // after the user gave up (or when the request cannot be sent at all). Confirmed means an
    // answer that repeats the write (Transaction::write).
    bool WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr, qint64 Byte_Count);
    // Writes one value silently: true if its confirmation arrived within the time-out.
    bool WriteCalibrate_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr,
                              qint64 Byte_Count);

    // The shared engine behind the three operations and every read the module layer describes.
    Result transact(const Transaction &t);

    // How the last transaction ended (for a write through the retry prompt: its last attempt),
    // and a short lower-case text for it (empty for Ok).
    Result lastResult() const { return m_lastResult; }
    QString lastResultText() const { return resultText(m_lastResult); }
    static QString resultText(Result r);
    // What the line carried for the last transaction that was sent, as the traffic record
    // names it ("too many bytes"), also with nobody recording.
    TrafficRecord::Outcome lastOutcome() const { return m_lastOutcome.outcome; }
    QString lastOutcomeText() const;

    const QByteArray &Rxd_Buf() const { return m_rxdBuf; }
    bool Rxd_Timeout() const { return m_rxdTimeout; }
    bool Write_Fail() const { return m_writeFail; }
    // No transaction waits, no command holds the link and no work is queued for it.
    bool isIdle() const { return m_state == State::Idle && m_holds == 0 && m_queue.isEmpty(); }
    // A transaction runs.
    bool isBusy() const { return m_state != State::Idle; }
    State state() const { return m_state; }
    bool isHeld() const { return m_holds > 0; }
    // Whether the adapter on the open port hands back each request before the answer, as far
    // as decided since it was opened (see EchoCanceller).
    EchoCanceller::State echoState() const { return m_echo.state(); }

    // A command that runs a series of transactions holds the link so that background ticks
    // cannot slip in between them.
    class Hold
    {
    public:
        explicit Hold(Link &link) : m_link(link) { ++m_link.m_holds; }
        ~Hold() { --m_link.m_holds; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        Link &m_link;
    };

signals:
    // A request went out / a complete answer came in (for the activity lamps).
    void requestSent();
    void answerReceived();
    // A transaction ended, well or not: the line is free again.
    void finished();
    // What a transaction did on the line, refused ones included; emitted just before
    // finished(). Records are built only while something is connected here.
    void trafficRecorded(const TrafficRecord &record);
    // The adapter on the port was found to echo every request; once per opening of the port.
    void echoDetected();

private:
    struct Work
    {
        QPointer<QObject> context;
        QByteArray name;
        std::function<void()> run;
    };

    Result run(const Transaction &t);
    // The line became free: the queued work runs from the event loop.
    void lineFree();
    void runQueue();
    // How much longer the line must stay silent before a request may go out.
    qint64 silenceLeftUs() const;
    // record: null unless someone listens to trafficRecorded.
    Result exchange(const Transaction &t, const QByteArray &request, TrafficRecord *record);

    Transport *m_port;
    RetryPrompt *m_prompt = nullptr;
    std::unique_ptr<Framing> m_framing;
    Transport::LineFraming m_lineFraming = Transport::LineFraming::Rtu; // what m_framing serves
    QTimer m_rxdTimer;                                                  // Rxd_Timer
    QByteArray m_received; // since the request went out
    QByteArray m_rxdBuf;
    bool m_rxdTimeout = false;
    bool m_writeFail = false;
    State m_state = State::Idle;
    Result m_lastResult = Result::Ok;
    // Outcome, exception code and first byte received of the last transaction sent.
    TrafficRecord m_lastOutcome;
    qint64 m_dropped = 0; // bytes received beyond what the framing keeps
    EchoCanceller m_echo;
    int m_holds = 0;
    QElapsedTimer m_lineActive; // since the last byte received or the last request left
    QTimer m_silenceTimer;
    QList<Work> m_queue;
};
