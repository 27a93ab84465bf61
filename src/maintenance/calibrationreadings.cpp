/*
 * Turns a sender's type and its register value into the text beside a calibration slider, and
 * decides whether that slider may move. kindOf() classes the sender, noReading() writes the fixed
 * text of each non-analogue kind, and each reading function formats only the analogue case in its
 * own units.
 */
#include "calibrationreadings.h"

#include "module/addresses.h"
#include "module/fixedpoint.h"

#include <QCoreApplication>

#include <cmath>

namespace {

enum class Kind { NotUsed, Switch, Open, Analogue };

// Type 0 is not used and types 1 and 2 are switches; any other type is analogue unless the value
// is Protocol::OpenSender.
Kind kindOf(int senderType, quint16 value)
{
    if (senderType == 0)
        return Kind::NotUsed;
    if (senderType == 1 || senderType == 2)
        return Kind::Switch;
    return value == Protocol::OpenSender ? Kind::Open : Kind::Analogue;
}

// What every sender shows when it has no reading to trim.
bool noReading(Kind kind, bool switchHigh, CalibrationReadings::Reading *r)
{
    switch (kind) {
    case Kind::NotUsed:
        r->text = QStringLiteral("XXX");
        return true;
    case Kind::Switch:
        r->text = switchHigh ? QCoreApplication::translate("CalibrationReadings", "High")
                             : QCoreApplication::translate("CalibrationReadings", "Low");
        return true;
    case Kind::Open:
        r->text = QStringLiteral("+ + +");
        return true;
    case Kind::Analogue:
        break;
    }
    // Only the analogue kind gets here, so it alone enables the slider, and false tells the caller
    // to write the text itself.
    r->sliderEnabled = true;
    return false;
}

} // namespace

namespace CalibrationReadings {

Reading temperature(int senderType, quint16 value)
{
    Reading r;
    const quint8 low = quint8(value & 0xFF);
    if (noReading(kindOf(senderType, value), low != 0, &r))
        return r;
    // Rounds half up to whole °F: 21 °C gives 37.8 + 32 + 0.5 = 70.3, floored to 70.
    const int f = int(std::floor(value * 9.0 / 5.0 + 32.0 + 0.5));
    r.text = QString::number(value) + QStringLiteral("°C") + QString(9, QLatin1Char(' ')) +
             QString::number(f) + QStringLiteral("°F");
    return r;
}

Reading oilPressure(int senderType, quint16 value)
{
    Reading r;
    const quint8 low = quint8(value & 0xFF);
    // Here a switch reads Low only when its low byte is 1, while the temperature switch reads High
    // for any nonzero low byte.
    if (noReading(kindOf(senderType, value), low != 1, &r))
        return r;
    // The value is taken as kPa: divided by 100 for bar and multiplied by 0.145 for PSI, so 400
    // shows as 4 bar and 58 PSI.
    r.text = FixedPoint::text(value / 100.0, 2) + QStringLiteral(" Bar     ") +
             FixedPoint::text(value * 0.145, 1) + QStringLiteral("PSI     ") +
             QString::number(value) + QStringLiteral("KPa");
    return r;
}

Reading fuelLevel(int senderType, quint16 value)
{
    Reading r;
    const quint8 low = quint8(value & 0xFF);
    if (noReading(kindOf(senderType, value), low != 1, &r))
        return r;
    r.text = QString::number(value) + QStringLiteral(" %");
    return r;
}

} // namespace CalibrationReadings
