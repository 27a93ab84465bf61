#pragma once

#include "requestframe.h"

#include <QtGlobal>

// One request and what ends its wait.
struct Transaction
{
    enum class Wait {
        UntilLength, // ends as soon as exactly answerLength bytes are buffered, or the time-out
        FullTimeout, // always waits the whole time-out, then needs exactly answerLength bytes
    };
    static constexpr int DefaultTimeoutMs = 400;

    quint8 slave = 1;
    quint8 function = 3;
    int startAddress = 0;
    qint64 countOrValue = 0; // quantity for reads, the value for writes
    int answerLength = 0;
    int timeoutMs = DefaultTimeoutMs;
    Wait wait = Wait::UntilLength;
    bool checkCrc = true;
    // A write: the answer counts only if it repeats the request's function, start and value
    // (its address byte may be the module's own, as for a request to address 0).
    bool echo = false;
    bool keepAnswer = true; // false: the answer is discarded and Rxd_Buf keeps the last one
    // Poll and clock ticks are background work: refused while a command holds the link.
    bool background = false;

    // A read of count items from start whose answer is answerLength bytes with a good CRC,
    // kept in Rxd_Buf; the usual wait.
    static Transaction read(quint8 slave, quint8 function, int start, qint64 count,
                            int answerLength)
    {
        Transaction t;
        t.slave = slave;
        t.function = function;
        t.startAddress = start;
        t.countOrValue = count;
        t.answerLength = answerLength;
        return t;
    }

    // A write of value to start, answered by its echo with a good CRC; Rxd_Buf keeps the last
    // read.
    static Transaction write(quint8 slave, quint8 function, int start, qint64 value)
    {
        Transaction t;
        t.slave = slave;
        t.function = function;
        t.startAddress = start;
        t.countOrValue = value;
        t.answerLength = RequestFrame::Size;
        t.echo = true;
        t.keepAnswer = false;
        return t;
    }
};
