#pragma once

#include <QString>

// The module's scaled values (tenths, hundredths) as the displays show them.
namespace FixedPoint {

// value with `decimals` places, rounded half away from zero.
QString text(double value, int decimals);

} // namespace FixedPoint
