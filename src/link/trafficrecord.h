#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

// What one transaction of the link did on the line, as the traffic view and --trace show it.
struct TrafficRecord
{
    enum class Outcome : quint8 {
        Answered,   // the answer was taken
        NoAnswer,   // nothing arrived before the time-out
        TooFew,     // fewer bytes than the answer needs
        TooMany,    // more bytes than the answer has
        BadCrc,     // the answer's length was right, its checksum wrong
        Exception,  // the module answered with an exception (exceptionCode)
        OtherSlave, // a well-formed answer came from another slave address
        NotEcho,    // a write's answer did not repeat the function, register and value written
        PortFailed, // the port was closed or failed during the transaction
        Busy,       // refused unsent: the line was busy with another request
        Unsendable, // refused unsent: the request does not fit the frame
        PortOpened, // no transaction: the port opened again after it had failed
    };

    qint64 monotonicUs = 0; // when the request was made, on the process's monotonic clock
    qint64 wallMs = 0;      // the same moment as milliseconds since the epoch, for display
    QString port;
    quint8 slave = 0;
    quint8 function = 0;
    int start = 0;
    qint64 value = 0; // quantity for reads, the value for writes
    QByteArray request;
    QByteArray received;     // whatever arrived, also when it was wrong, up to what could be judged
    qint64 droppedBytes = 0; // what arrived beyond that and was not kept
    bool echo = false;       // the adapter handed the request back first; received is without it
    Outcome outcome = Outcome::NoAnswer;
    quint8 exceptionCode = 0;
    int responseUs = -1; // request out to wait's end; -1 when nothing was sent

    bool failed() const { return outcome != Outcome::Answered && outcome != Outcome::PortOpened; }
    bool isTransaction() const { return outcome != Outcome::PortOpened; }

    // The monotonic clock of monotonicUs, in microseconds.
    static qint64 nowMonotonicUs()
    {
        return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs() / 1000;
    }
};
