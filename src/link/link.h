#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class RetryPrompt;
class SerialPort;

// One request and what ends its wait.
struct Transaction
{
    enum class Wait {
        UntilLength, // ends as soon as exactly answerLength bytes are buffered, or the time-out
        FullTimeout, // always waits the whole time-out, then needs exactly answerLength bytes
    };

    quint8 slave = 1;
    quint8 function = 3;
    int startAddress = 0;
    qint64 countOrValue = 0; // quantity for reads, the value for writes
    int answerLength = 0;
    int timeoutMs = 400;
    Wait wait = Wait::UntilLength;
    bool checkCrc = true;
    bool keepAnswer = true; // false: the answer is discarded and Rxd_Buf keeps the last one
    // Poll and clock ticks are background work: refused while a command holds the link.
    bool background = false;
};

// The single Modbus RTU master of the tool. It owns the port's input, the answer buffer Rxd_Buf
// and the answer time-out Rxd_Timer; one transaction at a time. A wait runs a local event loop
// woken by the port and the time-out, so the window stays responsive; a request made while
// another waits is refused without touching the port.
class Link : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Ok,
        Busy,         // another transaction is waiting, or a command holds the link
        BadArguments, // the frame cannot carry the start address or the value
        PortClosed,
        PortFailed, // the port failed during the transaction
        NoAnswer,   // nothing, too little, or too much arrived before the time-out
        BadCrc,
    };

    explicit Link(SerialPort *port, QObject *parent = nullptr);

    SerialPort *port() const { return m_port; }
    void setRetryPrompt(RetryPrompt *prompt) { m_prompt = prompt; }

    // True if exactly comCount bytes with a good CRC arrived within 400 ms; they are in Rxd_Buf.
    bool Read(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr, qint64 Byte_Count,
              int ComCount);
    // Writes one value; on no answer asks the retry prompt. False only after the user gave up
    // (or when the request cannot be sent at all).
    bool WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr, qint64 Byte_Count);
    // Writes one value silently: true if an 8-byte answer arrived within 400 ms.
    bool WriteCalibrate_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr,
                              qint64 Byte_Count);

    // The shared engine behind the three operations and the inline transactions.
    Result transact(const Transaction &t);

    const QByteArray &Rxd_Buf() const { return m_rxdBuf; }
    bool Rxd_Timeout() const { return m_rxdTimeout; }
    bool Write_Fail() const { return m_writeFail; }
    // No transaction waits and no command holds the link.
    bool isIdle() const { return !m_busy && m_holds == 0; }
    bool isBusy() const { return m_busy; }
    bool isHeld() const { return m_holds > 0; }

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

private:
    Result waitForAnswer(const Transaction &t);

    SerialPort *m_port;
    RetryPrompt *m_prompt = nullptr;
    QTimer m_rxdTimer; // Rxd_Timer
    QByteArray m_rxdBuf;
    bool m_rxdTimeout = false;
    bool m_writeFail = false;
    bool m_busy = false;
    int m_holds = 0;
};
