#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>

// What the 104 status coils drive. The lists persist between polls: entries leave only when
// their coil is seen clear.
struct StatusView
{
    QStringList WARN_List, SHUTDOWN_List, TRIP_List;
    bool normal = true;                // coil 0 clear: "NORMAL" and "No Alarms" shown
    std::array<bool, 4> modeLeds{};    // Test, Auto, Manual, Stop (coils 59..62)
    std::array<bool, 6> inputClosed{}; // digital inputs 1..6 (coils 64..69)
    bool emergencyStopClosed = false;  // coil 70
    std::array<bool, 8> outputs{};     // start, fuel, outputs 1..6 (coils 72..79)
    std::array<bool, 4> leds{};        // LED1..LED4 (coils 80..83)
    bool mainsNormal = false;          // coil 84
    bool genNormal = false;            // coil 86
};

namespace StatusDecoder {

// Display_Status: decodes the answer of the coil read 0..103 into view, in the module's order
// (the order fixes where new list entries land). inputType holds the alarm-name codes.
void Display_Status(const QByteArray &answer, const std::array<int, 6> &inputType,
                    StatusView &view);

} // namespace StatusDecoder
