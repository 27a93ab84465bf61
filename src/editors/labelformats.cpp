/*
 * Turns raw control values into translated captions: values are scaled from tenths or hundredths
 * or offset, rounded through fixed(), and put into tr() templates, so each format's spacing lives
 * in its translatable text.
 */
#include "labelformats.h"

#include <cmath>

QString LabelFormats::fixed(double value, int decimals)
{
    // Round half away from zero, as the displayed formats do, not half to even.
    const double scale = std::pow(10.0, decimals);
    // The 1e-9 nudge lifts products that land just under a half after the binary multiply, such as
    // 0.145 * 100 = 14.4999..., so round() still carries them away from zero.
    const double rounded = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    return QString::number(rounded, 'f', decimals);
}

QString LabelFormats::voltsPhN(int v)
{
    return tr("%1V Ph-N").arg(v);
}

QString LabelFormats::hertz(int tenths)
{
    return tr("%1Hz").arg(fixed(tenths / 10.0, 1));
}

QString LabelFormats::hertzSpaced(int tenths)
{
    return tr("%1 Hz").arg(fixed(tenths / 10.0, 1));
}

QString LabelFormats::rpm(int v)
{
    return tr("%1RPM").arg(v);
}

QString LabelFormats::rpmSpaced(int v)
{
    return tr("%1 RPM").arg(v);
}

QString LabelFormats::volts(int tenths)
{
    return tr("%1V").arg(fixed(tenths / 10.0, 1));
}

QString LabelFormats::voltsSpaced(int tenths)
{
    return tr("%1 V").arg(fixed(tenths / 10.0, 1));
}

QString LabelFormats::percent(int v)
{
    return tr("%1%").arg(v);
}

QString LabelFormats::percentSpaced(int v)
{
    return tr("%1 %").arg(v);
}

QString LabelFormats::minutes(int v)
{
    return tr("%1m").arg(v);
}

QString LabelFormats::pressure(int kpa)
{
    // Bar is kPa / 100 and PSI is bar * 14.5: 103 gives 1.03 Bar and 14.935, shown as 14.9 PSI.
    return tr("%1 Bar     %2 PSI     %3 KPa")
        .arg(fixed(kpa / 100.0, 2), fixed(kpa / 100.0 * 14.5, 1))
        .arg(kpa);
}

QString LabelFormats::crankPressure(int kpa)
{
    return tr("%1Bar     %2PSI      %3KPa")
        .arg(fixed(kpa / 100.0, 2), fixed(kpa / 100.0 * 14.5, 2))
        .arg(kpa);
}

QString LabelFormats::celsius(int c)
{
    // Whole part of the Fahrenheit value (floor, also below zero).
    const int fahrenheit = int(std::floor(c * 9.0 / 5.0 + 32.0));
    // Example: -1 gives 30.2, floored to 30°F.
    return tr("%1°C        %2°F").arg(c).arg(fahrenheit);
}

QString LabelFormats::coolant(int v)
{
    return celsius(v + 80);
}

QString LabelFormats::ambient(int v)
{
    return celsius(v);
}

QString LabelFormats::overCurrent(int percent, double fullLoadAmps)
{
    // The amps are that percent of the full-load current: 110% of 500.0 gives 550.0A.
    return tr("%1%    %2A").arg(percent).arg(fixed(fullLoadAmps * percent / 100.0, 1));
}

QString LabelFormats::seconds(int v)
{
    return tr("%1s").arg(v);
}

QString LabelFormats::minutesSeconds(int v)
{
    if (v < 60)
        return seconds(v);
    if (v < 3600)
        return tr("%1m  %2s").arg(v / 60).arg(v % 60);
    return QString();
}

QString LabelFormats::hoursMinutesSeconds(int v)
{
    if (v < 3600)
        return minutesSeconds(v);
    // 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and 125 % 60 = 5, so "1h  2m  5s"; below an hour
    // minutesSeconds formats it.
    return tr("%1h  %2m  %3s").arg(v / 3600).arg(v % 3600 / 60).arg(v % 60);
}

QString LabelFormats::tenthSeconds(int v)
{
    return tr("%1s").arg(fixed(v / 10.0, 1));
}
