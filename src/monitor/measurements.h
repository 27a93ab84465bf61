#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Turning measurement registers into the texts of the measurement labels.
namespace Measurements {

struct LabelText
{
    QString label; // objectName, e.g. "Gen_ULN_Label(0)"
    QString text;
};

// Set_Display_Value: the labels fed by holding registers 0..34 (answer of the read 0..42).
// The reactive power is left out when the active power exceeds the apparent power.
QList<LabelText> displayValues(const QByteArray &answer);

enum class Sender { Temperature, OilPressure, FuelLevel };
// A sender reading by its configured type: 0 unused, 1/2 switch input, 3+ analogue.
QString senderReading(Sender sender, int type, quint16 value);

QString pileVoltage(quint16 tenths);

} // namespace Measurements
