#include "fixedpoint.h"

#include <cmath>

namespace FixedPoint {

QString text(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The small nudge keeps values such as 21.75 from rounding down through binary error.
    const double scaled = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
    return QString::number(scaled / scale, 'f', decimals);
}

} // namespace FixedPoint
