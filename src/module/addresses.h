#pragma once

#include "protocol.h"

// The reads of the monitoring: the probe, the identification, what entering the monitoring tab
// reads once and what every poll tick reads; beside them the registers that set the clock and
// the run counters.
namespace Protocol {

// Any answer to this one register means the module is there.
constexpr Read Probe{ReadHoldingRegisters, 246, 1};
constexpr Read Version{Identification, 0, 1};

// Read once on entering the monitoring tab.
constexpr Read InputTypes{ReadHoldingRegisters, 254, 2}; // digital inputs 1..6, a nibble each
constexpr Read AcSystem{ReadHoldingRegisters, 97, 1};
constexpr int InOutLedTimeoutMs = 200;
// Input, output and LED functions.
constexpr Read InOutLed = Read{ReadHoldingRegisters, 203, 16}.waiting(InOutLedTimeoutMs);

// Read by every poll tick.
constexpr Read Timers{ReadHoldingRegisters, 35, 8};
constexpr Read Status{ReadCoils, 0, 104};
// ... and on the measurement pages.
constexpr Read Measurements{ReadHoldingRegisters, 0, 43};
// The module clock (ModuleClock reads and writes it): read as four registers of BCD byte
// pairs, set one field per register (year, month, day, hour, minute, second, day of the week)
// at the module's own address.
constexpr Read Clock{ReadHoldingRegisters, 43, 4};
constexpr int ClockWriteFirst = 0;
constexpr int ClockWriteCount = 7;
// The run counters (RunCounterCodec): preset at the broadcast address, read back 50 higher.
constexpr int CounterSecondsRegister = 271;
constexpr int CounterMinutesRegister = 272;
constexpr int CounterHoursRegister = 273;
constexpr int CounterStartsRegister = 274;
constexpr int EnergyLowRegister = 275;
constexpr int EnergyHighRegister = 276;
constexpr Read Counters{ReadHoldingRegisters, readBackRegister(CounterSecondsRegister), 6};
// The sender readings: coolant, oil pressure 1 and fuel level (18 and 20 are not shown).
constexpr int CoolantReadingRegister = 17, OilReadingRegister = 19, FuelReadingRegister = 21;
constexpr Read SenderRegisters{ReadHoldingRegisters, CoolantReadingRegister, 5};
// The module's mark for an open or out-of-range analogue sender.
constexpr quint16 OpenSender = 0x7FFF;
constexpr Read SenderInputs{ReadInputRegisters, 1, 4};
constexpr Read configWord(int word)
{
    return {ReadHoldingRegisters, configReadRegister(word), 1};
}

// The five analogue inputs, in the one order every table of sender types keeps.
enum SenderInput { OilSender, TempSender, FuelSender, Oil2Sender, Temp2Sender };
constexpr int SenderInputCount = 5;
// The sender type of each input is the configuration word of its sender list, read 50
// higher.
constexpr int SenderTypeWords[SenderInputCount] = {54, 87, 120, 278, 311};
constexpr Read senderTypeRead(SenderInput input)
{
    return configWord(SenderTypeWords[input]);
}
// The type is the low byte plus the high byte of that register.
constexpr int senderType(quint16 value)
{
    return (value & 0xFF) + (value >> 8);
}

} // namespace Protocol
