#pragma once

#include "echocanceller.h"
#include "serialport.h"
#include "trafficrecord.h"
#include "transaction.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>

class Framing;
class RetryPrompt;

// The single Modbus master of the tool. It collects what the port receives, keeps the answer
// buffer Rxd_Buf and the answer time-out Rxd_Timer; one transaction at a time. The framing
// builds the request and judges the answer. A transaction runs a local event loop woken by the
// port and the time-out, so the window stays responsive; a request made meanwhile is refused
// without touching the port.
class Link : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Ok,
        Busy,         // refused unasked: another transaction runs, or a command holds the link
        BadArguments, // the frame cannot carry the start address or the value
        PortClosed,
        PortFailed, // the port failed during the transaction
        NoAnswer,   // nothing, too little, or too much arrived before the time-out
        BadCrc,
        NotEcho, // a write's answer does not repeat the function, register and value written
    };

    // Idle: free. Sending: taken, the request goes out once the events already queued have
    // run. Waiting: the request is out, the answer is being collected.
    enum class State { Idle, Sending, Waiting };

    explicit Link(SerialPort *port, QObject *parent = nullptr);
    ~Link() override;

    SerialPort *port() const { return m_port; }
    void setRetryPrompt(RetryPrompt *prompt) { m_prompt = prompt; }
    // RTU, or MBAP while the port's line needs it; replaced by hand, it stays until the port
    // asks for another framing. Not while a transaction runs.
    void setFraming(std::unique_ptr<Framing> framing);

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
    // No transaction waits and no command holds the link.
    bool isIdle() const { return m_state == State::Idle && m_holds == 0; }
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
    Result run(const Transaction &t);
    // record: null unless someone listens to trafficRecorded.
    Result exchange(const Transaction &t, const QByteArray &request, TrafficRecord *record);

    SerialPort *m_port;
    RetryPrompt *m_prompt = nullptr;
    std::unique_ptr<Framing> m_framing;
    SerialPort::LineFraming m_lineFraming = SerialPort::LineFraming::Rtu; // what m_framing serves
    QTimer m_rxdTimer;                                                    // Rxd_Timer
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
};
