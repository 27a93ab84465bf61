/*
 * Holds each curve kind's frame and full scale. ChartScale::forKind and CurveChartLayout::forKind
 * both build on the same frameOf table, so the mapping and the drawn frame agree.
 */
#include "chartscale.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// Frames: oil left 645 top 540, 7680 x 3195; temperature left 735 top 720, 7680 x 2625; fuel
// as temperature but 50 higher and 50 taller.
QRectF frameOf(CurveKind kind)
{
    switch (kind) {
    case CurveKind::OilPressure:
        return {645, 540, 7680, 3195};
    case CurveKind::Temperature:
        return {735, 720, 7680, 2625};
    case CurveKind::FuelLevel:
        break;
    }
    // Reached for FuelLevel and for any value not named in the switch.
    return {735, 670, 7680, 2675};
}

int fullScaleOf(CurveKind kind)
{
    switch (kind) {
    case CurveKind::OilPressure:
        return 200;
    case CurveKind::Temperature:
        return 250;
    case CurveKind::FuelLevel:
        break;
    }
    // The fuel full scale of 255, likewise for any value not named above.
    return 255;
}

} // namespace

ChartScale ChartScale::forKind(CurveKind kind)
{
    const QRectF frame = frameOf(kind);
    return ChartScale(fullScaleOf(kind), frame.top(), frame.height());
}

double ChartScale::yFor(int value) const
{
    // Oil example: top 540, height 3195, scale 200. Value 100 gives 540 + 100 * 3195 / 200 =
    // 2137.5.
    return m_top + (m_fullScale - value) * m_height / m_fullScale;
}

int ChartScale::valueAt(double y) const
{
    const double offset = std::floor(clampY(y) - m_top);
    // Reading 2137.5 back: the offset is floor(1597.5) = 1597, and 1597 / 15.975 ≈ 99.97. So 200 -
    // 99.97 = 100.03, which floors to 100. The frame edges 540 and 3735 read 200 and 0.
    return int(std::floor(m_fullScale - offset / (m_height / m_fullScale)));
}

double ChartScale::clampY(double y) const
{
    return std::clamp(y, m_top, bottom());
}

CurveChartLayout CurveChartLayout::forKind(CurveKind kind)
{
    CurveChartLayout layout{kind, frameOf(kind), {}, {}};
    static constexpr std::array<int, CurvePoints> oilColumns = {660,  1140, 1665, 2190, 2715, 3225,
                                                                3735, 4245, 4755, 5265, 5775, 6285,
                                                                6810, 7320, 7830, 8310};
    // Every kind starts from the oil columns. The shift below puts the first temperature and fuel
    // column at 750 and the last at 8400.
    layout.columns = oilColumns;
    if (kind == CurveKind::OilPressure) {
        layout.axisValues = {200, 175, 150, 125, 100, 75, 50, 25, 0};
    } else {
        // The temperature and fuel charts stand 90 twips further right.
        for (int &x : layout.columns)
            x += 90;
        layout.axisValues = {250, 200, 150, 100, 50, 0};
    }
    return layout;
}
