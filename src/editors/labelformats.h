#pragma once

#include <QCoreApplication>
#include <QString>

// The caption texts shown beside the editors: engineering values of the raw control values.
class LabelFormats
{
    Q_DECLARE_TR_FUNCTIONS(LabelFormats)
public:
    // "##0.0"-style fixed point: at least one integer digit, `decimals` after the point.
    static QString fixed(double value, int decimals);

    static QString voltsPhN(int v);         // 184 -> "184V Ph-N"
    static QString hertz(int tenths);       // 450 -> "45.0Hz"
    static QString hertzSpaced(int tenths); // 150 -> "15.0 Hz"
    static QString rpm(int v);              // "1270RPM"
    static QString rpmSpaced(int v);        // "450 RPM"
    static QString volts(int tenths);       // "8.0V"
    static QString voltsSpaced(int tenths); // "6.0 V"
    static QString percent(int v);          // "25%"
    static QString percentSpaced(int v);    // "10 %"
    static QString minutes(int v);          // "480m"
    static QString pressure(int kpa);       // "1.03 Bar     14.9 PSI     103 KPa"
    static QString crankPressure(int kpa);  // "2.00Bar     29.00PSI      200KPa"
    static QString celsius(int c);          // 0 -> "0°C        32°F"
    static QString coolant(int v);          // 15 -> "95°C        203°F"
    static QString ambient(int v);          // 40 -> "40°C        104°F"
    static QString overCurrent(int percent, double fullLoadAmps); // "100%    500.0A"

    // Timer labels.
    static QString seconds(int v);             // S:   "30s"
    static QString minutesSeconds(int v);      // MS:  "1m  30s"; empty from 3600 on (not rewritten)
    static QString hoursMinutesSeconds(int v); // HMS: "1h  2m  5s"
    static QString tenthSeconds(int v);        // T:   "30.0s"
};
