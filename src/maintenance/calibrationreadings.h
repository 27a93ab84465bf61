#pragma once

#include <QString>
#include <QtGlobal>

// The readings beside the calibration sliders. They are not the monitoring page's texts: the
// temperature has no blank before "°C" and a switch-type oil input reads "Low" when its low byte
// is 1.
namespace CalibrationReadings {

struct Reading
{
    QString text;
    bool sliderEnabled = false; // only an analogue sender delivering a value can be trimmed
};

// senderType: low byte + high byte of the sender's type register; value: the sender register.
Reading temperature(int senderType, quint16 value);
Reading oilPressure(int senderType, quint16 value);
Reading fuelLevel(int senderType, quint16 value);

} // namespace CalibrationReadings
