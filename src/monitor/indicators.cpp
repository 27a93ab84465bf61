/*
 * Maps the function numbers configured in holding registers 203..218 to caption texts through the
 * given option lists. Along the way it notes whether any output or LED drives a transfer switch.
 */
#include "indicators.h"

#include "module/registers.h"

namespace Indicators {

IndicatorCaptions decode(const QByteArray &answer, const QStringList &inputFunctions,
                         const QStringList &outputFunctions)
{
    const auto low = [&answer](int r) { return Registers::low(Registers::value(answer, 203, r)); };
    IndicatorCaptions c;
    const auto outLed = [&](int function) {
        if (function == AtsToMains || function == AtsToGens)
            c.AtsSwitchShown = true;
        return outputFunctions.value(function);
    };
    for (int i = 1; i <= 6; ++i)
        c.Input_Label[i - 1] = inputFunctions.value(low(202 + i) & 0x0F);
    for (int j = 1; j <= 6; ++j)
        c.Out_Label[j - 1] = outLed(low(208 + j));
    for (int k = 0; k < 4; ++k)
        c.Led_Label[k] = outLed(low(215 + k));
    return c;
}

} // namespace Indicators
