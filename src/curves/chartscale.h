#pragma once

#include "curvearrays.h"

#include <QList>
#include <QRectF>

#include <array>

// What a curve chart shows: oil pressure in PSI, temperature in degrees C, fuel level in %.
enum class CurveKind { OilPressure, Temperature, FuelLevel };

// Value <-> vertical position on a curve chart, in twips of the dialog's own layout. A value
// v sits at top + (S - v) * height / S; a position reads back as the whole part of
// S - (whole part of (y - top)) / (height / S), so a value placed and read back is itself.
class ChartScale
{
public:
    ChartScale(int fullScale, double top, double height)
        : m_fullScale(fullScale), m_top(top), m_height(height)
    {
    }
    static ChartScale forKind(CurveKind kind);

    int fullScale() const { return m_fullScale; }
    double top() const { return m_top; }
    double height() const { return m_height; }
    double bottom() const { return m_top + m_height; }

    double yFor(int value) const;
    // y is first held inside the frame, so the result is within 0 .. full scale.
    int valueAt(double y) const;
    double clampY(double y) const;

private:
    int m_fullScale;
    double m_top;
    double m_height;
};

// The dialog's layout in twips: the chart frame, the columns of the 16 points and the labels
// of the value axis (top to bottom).
struct CurveChartLayout
{
    static CurveChartLayout forKind(CurveKind kind);

    CurveKind kind;
    QRectF frame;
    std::array<int, CurvePoints> columns;
    QList<int> axisValues;
    static constexpr int dotSize = 135;
};
