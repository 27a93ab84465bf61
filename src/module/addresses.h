#pragma once

#include "protocol.h"

// The reads of the monitoring: the probe, the identification, what entering the monitoring tab
// reads once and what every poll tick reads.
namespace Protocol {

// Any answer to this one register means the module is there.
constexpr Read Probe{ReadHoldingRegisters, 246, 1};
constexpr Read Version{Identification, 0, 1};

// Read once on entering the monitoring tab.
constexpr Read InputTypes{ReadHoldingRegisters, 254, 2}; // digital inputs 1..6, a nibble each
constexpr Read AcSystem{ReadHoldingRegisters, 97, 1};
constexpr Read InOutLed{ReadHoldingRegisters, 203, 16}; // input, output and LED functions
constexpr int InOutLedTimeoutMs = 200;

// Read by every poll tick.
constexpr Read Timers{ReadHoldingRegisters, 35, 8};
constexpr Read Status{ReadCoils, 0, 104};
// ... and on the measurement pages.
constexpr Read Measurements{ReadHoldingRegisters, 0, 43};
constexpr Read Clock{ReadHoldingRegisters, 43, 4};
constexpr Read Counters{ReadHoldingRegisters, 321, 6};
constexpr Read SenderRegisters{ReadHoldingRegisters, 17, 5};
constexpr Read SenderInputs{ReadInputRegisters, 1, 4};
// The sender type of each analogue input is the configuration word of its input list.
constexpr int OilSenderWord = 54, TempSenderWord = 87, FuelSenderWord = 120, Oil2SenderWord = 278,
              Temp2SenderWord = 311;
constexpr Read configWord(int word)
{
    return {ReadHoldingRegisters, configReadRegister(word), 1};
}

} // namespace Protocol
