#pragma once

#include "module/addresses.h"

#include "calibrationreadings.h"

#include <array>

class Link;

// Calibration of the coolant temperature, oil pressure and fuel level senders: values written
// at 263/265/267 (broadcast address) and read back at 313/315/317, with the sender readings.
class CalibrationService
{
public:
    enum Sender { Temperature = 0, OilPressure = 1, FuelLevel = 2 };
    static constexpr int SenderCount = 3;
    static int writeRegister(Sender sender);

    explicit CalibrationService(Link &link) : m_link(link) {}

    // One pass of the clock timer's calibration reads. A failed read skips only its own part;
    // the sender types are kept between passes.
    struct Tick
    {
        bool valuesRead = false;
        std::array<quint16, SenderCount> values{};
        bool readingsRead = false;
        std::array<CalibrationReadings::Reading, SenderCount> readings{};
    };
    Tick tick(quint8 slave, bool background = false);

    // A slider's value, silently (false: no answer).
    bool writeValue(Sender sender, quint16 value);
    // 1000 to oil, then temperature, then fuel, each whatever the previous gave; a write
    // without an answer asks the link's retry prompt. True when all three were answered.
    bool restoreDefaults();

private:
    Link &m_link;
    // The sender types, by Protocol::SenderInput.
    std::array<int, Protocol::SenderInputCount> m_senderTypes{};
};
