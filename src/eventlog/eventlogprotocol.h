#pragma once

#include "module/protocol.h"

// The event log's part of the module's address space.
namespace EventLogProtocol {

// The log status (records held, newest record once wrapped), a configuration word the module
// keeps itself.
constexpr int StatusWord = 277;
constexpr int StatusRegister = Protocol::configReadRegister(StatusWord);
constexpr int StatusAnswerLength = Protocol::registerAnswerLength(1);
constexpr Protocol::Read Status{Protocol::ReadHoldingRegisters, StatusRegister, 1};
// Function 12 with a record number 1..200 reads that record.
constexpr int FirstRecord = 1;
constexpr int LastRecord = 200;
constexpr int RecordAnswerLength = Protocol::eventRecordAnswerLength;
constexpr Protocol::Read record(int n)
{
    return {Protocol::EventRecord, n, 1};
}
// Function 12 to this register with this value erases the log.
constexpr int ClearRegister = 255;
constexpr int ClearValue = 1;

} // namespace EventLogProtocol
