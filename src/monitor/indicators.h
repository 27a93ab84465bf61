#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>

// Captions of the input, output and LED indicators, named after the functions configured in
// the module (holding registers 203..218).
struct IndicatorCaptions
{
    std::array<QString, 6> Input_Label;
    std::array<QString, 6> Out_Label;
    std::array<QString, 4> Led_Label;
    // Some output or LED switches a transfer switch: the two switch buttons are offered.
    bool AtsSwitchShown = false;
};

namespace Indicators {

// Output functions that drive a transfer switch ("ATS to Mains", "ATS to Gens").
constexpr int AtsToMains = 58;
constexpr int AtsToGens = 59;

// Set_Display_InOutLed_Value: inputFunctions and outputFunctions are the option lists of the
// digital-input and output functions; an index beyond a list gives an empty caption.
IndicatorCaptions decode(const QByteArray &answer, const QStringList &inputFunctions,
                         const QStringList &outputFunctions);

} // namespace Indicators
