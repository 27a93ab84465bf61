#pragma once

#include "module/protocol.h"

// Registers and coils of the module's calibration, remote commands, front-panel password and
// display language (the clock and the run counters are in module/addresses.h).
namespace MaintenanceProtocol {

// Calibration values of the coolant temperature, oil pressure and fuel level senders.
constexpr int CalibrationTempRegister = 263;
constexpr int CalibrationOilRegister = 265;
constexpr int CalibrationFuelRegister = 267;
constexpr int CalibrationReadFirst = Protocol::readBackRegister(CalibrationTempRegister); // 313
constexpr int CalibrationReadCount = 5;
constexpr int CalibrationMinimum = 800;
constexpr int CalibrationMaximum = 1200;
constexpr int CalibrationStandard = 1000;

// Front-panel password and display language: configuration words 49 and 50.
constexpr int PasswordRegister = 49;
constexpr int LanguageRegister = 50;
constexpr int PasswordReadRegister = Protocol::configReadRegister(PasswordRegister); // 99
constexpr int LanguageReadRegister = Protocol::configReadRegister(LanguageRegister); // 100

// Remote commands: coil = button index; 5 is no command.
constexpr quint16 CoilOn = 0xFF00;
constexpr int RemoteTimeoutMs = 200;
enum RemoteCoil : quint8 {
    Start = 0,
    Stop = 1,
    Test = 2,
    Auto = 3,
    Manual = 4,
    MainsSwitch = 6,
    GensSwitch = 7,
};
constexpr bool isRemoteCommand(int coil)
{
    return (coil >= Start && coil <= Manual) || coil == MainsSwitch || coil == GensSwitch;
}

} // namespace MaintenanceProtocol
