#pragma once

#include "link/requestframe.h"
#include "link/transaction.h"

// The module's Modbus address spaces as the tool uses them: every function code, register
// address and answer length is written here once. Services and decoders take them from here.
namespace Protocol {

// Function codes.
enum Function : quint8 {
    ReadCoils = 1,
    ReadHoldingRegisters = 3,
    ReadInputRegisters = 4,
    WriteCoil = 5,
    WriteRegister = 6,
    EventRecord = 12,
    Identification = 17,
};

// Requests to this address reach the module whatever its own address is.
constexpr quint8 BroadcastAddress = 0;

// Holding registers: configuration word k is read at ConfigReadBase + k and written at k.
constexpr int ConfigReadBase = 50;
constexpr int ConfigWords = 373;
constexpr int configReadRegister(int word)
{
    return ConfigReadBase + word;
}
// The module reads a written value back at the write address + 50.
constexpr int readBackRegister(int writeRegister)
{
    return writeRegister + ConfigReadBase;
}

// Answer lengths (bytes, CRC included).
constexpr int registerAnswerLength(int registers)
{
    return RequestFrame::registerAnswerLength(registers);
}
constexpr int coilAnswerLength(int coils)
{
    return (coils + 7) / 8 + 5;
}
// A function-6 or function-5 answer echoes the request.
constexpr int echoAnswerLength = RequestFrame::Size;
constexpr int identificationAnswerLength = 6;
// Function 12 answers one event record.
constexpr int eventRecordAnswerLength = 17;

// The one description of a read: what is asked for and how its wait ends. The answer length
// follows from the function and the quantity.
struct Read
{
    Function function;
    int start;
    int count;
    int timeoutMs = Transaction::DefaultTimeoutMs;
    Transaction::Wait wait = Transaction::Wait::UntilLength;
    // A timer's read: refused while a command holds the link.
    bool background = false;

    constexpr int answerLength() const
    {
        switch (function) {
        case ReadCoils:
            return coilAnswerLength(count);
        case Identification:
            return identificationAnswerLength;
        case EventRecord:
            return eventRecordAnswerLength;
        default:
            return registerAnswerLength(count);
        }
    }

    constexpr Read inBackground(bool yes = true) const
    {
        Read r = *this;
        r.background = yes;
        return r;
    }
    constexpr Read waiting(int ms, Transaction::Wait how = Transaction::Wait::UntilLength) const
    {
        Read r = *this;
        r.timeoutMs = ms;
        r.wait = how;
        return r;
    }

    Transaction transaction(quint8 slave) const
    {
        Transaction t = Transaction::read(slave, function, start, count, answerLength());
        t.timeoutMs = timeoutMs;
        t.wait = wait;
        t.background = background;
        return t;
    }
};

constexpr Read holdingRegisters(int first, int count)
{
    return {ReadHoldingRegisters, first, count};
}

} // namespace Protocol
