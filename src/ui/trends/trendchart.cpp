// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendchart.h"

#include "trends/trendbuffer.h"
#include "trends/trendseries.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

// Width of each value axis strip left of the plot; plotArea reserves one strip per unit, and at
// least one.
constexpr int AxisWidth = 60;
// How far from the pointer a sample may lie for the readout to name it.
constexpr int ReadoutPixels = 4;
// Bounds of the visible time span in milliseconds: 10 seconds to 48 hours; setSpan and the wheel
// both clamp to them.
constexpr qint64 MinSpan = 10 * 1000;
constexpr qint64 MaxSpan = 48LL * 3600 * 1000;

// A step of 1, 2 or 5 times a power of ten that cuts range into about `ticks` parts.
double niceStep(double range, int ticks)
{
    // raw is the exact step and power the power of ten at or below it. Range 37 with 5 ticks gives
    // raw 7.4 and power 1; 1, 2 and 5 are all smaller, so the step is 10. Range 0.8 with 2 ticks
    // gives raw 0.4 and step 0.5.
    const double raw = range / std::max(ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10 * power;
}

qint64 timeStep(qint64 span, int ticks)
{
    // Steps in milliseconds from one second to one day. The first giving at most `ticks` lines
    // wins: 10 minutes with 6 ticks passes over 1 s to 1 min and takes 2 min, 5 lines. Longer
    // spans fall back to one day.
    static const qint64 steps[] = {1000,    2000,    5000,     10000,    15000,    30000,
                                   60000,   120000,  300000,   600000,   900000,   1800000,
                                   3600000, 7200000, 10800000, 21600000, 43200000, 86400000};
    for (qint64 s : steps) {
        if (span / s <= ticks)
            return s;
    }
    return steps[std::size(steps) - 1];
}

// One value axis: its unit, the series drawn against it, and its range and tick step, which
// render() fills in.
struct Axis
{
    QString unit;
    QVector<int> series;
    double low = 0, high = 1, step = 0.2;
};

} // namespace

TrendChart::TrendChart(const TrendBuffer *buffer, QWidget *parent)
    : QWidget(parent), m_buffer(buffer)
{
    setObjectName(QStringLiteral("TrendChart"));
    // Move events then arrive without a pressed button, which the readout and the cursor line
    // need.
    setMouseTracking(true);
    setMinimumSize(480, 280);
    // render() fills its whole area white, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(1000);
    // refresh() starts this timer at most once a second, and its timeout draws and updates the
    // readout.
    connect(&m_repaint, &QTimer::timeout, this, &TrendChart::viewChanged);
}

QColor TrendChart::colour(int series)
{
    static const QColor palette[] = {
        QColor(31, 119, 180),  QColor(214, 39, 40), QColor(44, 160, 44),   QColor(255, 127, 14),
        QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(23, 190, 207),
        QColor(188, 189, 34),  QColor(0, 0, 0),     QColor(120, 120, 120), QColor(0, 90, 50)};
    // Twelve colours, taken in turn by series number, so series 12 looks like series 0.
    return palette[series % std::size(palette)];
}

void TrendChart::setSeries(const QVector<int> &series)
{
    m_series = series;
    viewChanged();
}

void TrendChart::setFollowing(bool follow)
{
    if (follow == m_follow)
        return;
    // The end is fixed at the current view end before m_follow changes, so the view does not jump
    // to an older m_end.
    if (!follow)
        m_end = viewEnd();
    m_follow = follow;
    emit followingChanged(follow);
    viewChanged();
}

void TrendChart::setSpan(qint64 ms)
{
    m_span = std::clamp(ms, MinSpan, MaxSpan);
    viewChanged();
}

// Shows the whole buffer: the end is set after setFollowing(false), which writes m_end itself. The
// clamp leaves a buffer shorter than 10 s in a 10 s view ending at its last sample, and one longer
// than 48 h showing its last 48 h.
void TrendChart::showAll()
{
    if (m_buffer->isEmpty())
        return;
    const qint64 first = m_buffer->time(0), last = m_buffer->time(m_buffer->size() - 1);
    setFollowing(false);
    m_end = last;
    setSpan(last - first);
}

qint64 TrendChart::viewEnd() const
{
    if (!m_follow)
        return m_end;
    // Following, the view ends at the newest sample, or at the current time while the buffer is
    // empty.
    return m_buffer->isEmpty() ? QDateTime::currentMSecsSinceEpoch()
                               : m_buffer->time(m_buffer->size() - 1);
}

void TrendChart::viewChanged()
{
    update();
    showReadout();
}

void TrendChart::showReadout()
{
    // m_cursorX is -1 while the pointer is outside the widget, and then no readout is sent.
    if (m_cursorX >= 0)
        emit readoutChanged(readoutAt(m_cursorX));
}

void TrendChart::refresh()
{
    // A paused view does not move, so it need not be drawn again; a live one is drawn at most
    // once a second, however fast the samples come.
    if (m_follow && isVisible() && !m_repaint.isActive())
        m_repaint.start();
}

QRect TrendChart::plotArea(const QRect &area, int axes) const
{
    // Left: 8 px plus one axis strip per unit; top: room for the unit titles; bottom: the time
    // labels and the date.
    return area.adjusted(8 + std::max(axes, 1) * AxisWidth, 28, -16, -40);
}

int TrendChart::axisCount() const
{
    // Counts distinct units the way render() groups its axes, so xOf and timeAt use the same plot
    // width as the drawing.
    QStringList units;
    for (int s : m_series) {
        if (!units.contains(TrendSeries::unit(s)))
            units << TrendSeries::unit(s);
    }
    return int(units.size());
}

int TrendChart::xOf(qint64 t) const
{
    const QRect plot = plotArea(rect(), axisCount());
    // With a 60 s span ending at 1,000,000 ms, time 970,000 lands halfway across the plot.
    return plot.left() +
           int(std::lround(double(t - (viewEnd() - m_span)) / double(m_span) * plot.width()));
}

qint64 TrendChart::timeAt(int x) const
{
    const QRect plot = plotArea(rect(), axisCount());
    const qint64 end = viewEnd();
    // The inverse of xOf; a pixel left of the plot gives a time before the view starts.
    const double share = double(x - plot.left()) / std::max(plot.width(), 1);
    return end - m_span + qint64(share * m_span);
}

void TrendChart::render(QPainter &p, const QRect &area) const
{
    p.save();
    p.fillRect(area, Qt::white);
    const qint64 t1 = viewEnd(), t0 = t1 - m_span;
    // One sample more on each side, so lines run on to the plot edges, where the clip cuts them,
    // instead of stopping at the outermost sample in view.
    const int first = std::max(m_buffer->lowerBound(t0) - 1, 0);
    const int last = std::min(m_buffer->lowerBound(t1) + 1, m_buffer->size());

    // One value axis per unit, scaled to what is in view.
    QVector<Axis> axes;
    // Series sharing a unit share an axis; axes come in the order their units first appear.
    for (int s : m_series) {
        const QString unit = TrendSeries::unit(s);
        auto it =
            std::find_if(axes.begin(), axes.end(), [&](const Axis &a) { return a.unit == unit; });
        if (it == axes.end()) {
            axes.append({unit, {}, 0, 1, 0.2});
            it = axes.end() - 1;
        }
        it->series << s;
    }
    for (int index = 0; index < axes.size(); ++index) {
        Axis &a = axes[index];
        double low = std::numeric_limits<double>::max(), high = -low;
        for (int s : a.series) {
            for (int i = first; i < last; ++i) {
                const float v = m_buffer->value(i, s);
                if (!std::isnan(v)) {
                    low = std::min(low, double(v));
                    high = std::max(high, double(v));
                }
            }
        }
        // No value in view leaves low above high, and the axis shows 0 to 1.
        if (low > high)
            low = 0, high = 1;
        const double middle = (low + high) / 2;
        // The least range is 5 % of the middle, and at least 0.5. Flat at 230: least 11.5,
        // niceStep gives 10 and the range is 40; with one axis, share 0.5 gives 210 to 250.
        const double least = std::max(std::fabs(middle) * 0.05, 0.5);
        if (high - low < least) {
            // (Nearly) flat, as 230 V, 50 Hz and 1500 RPM are: a range of about a tenth of
            // the value, where a change of a percent still shows, and each axis' values at a
            // height of their own, so that flat lines of different units neither meet nor lie
            // on the frame.
            a.step = niceStep(least, 2);
            const double range = 4 * a.step;
            const double half = (high - low) / 2 + range * 0.05;
            // Puts the values at a fraction (index+1)/(n+1) of the range from the bottom, so two
            // flat axes sit at a third and two thirds of the height. The clamp keeps half of the
            // values' spread, plus 5 % of the range, inside the axis.
            const double share = std::clamp(double(index + 1) / double(axes.size() + 1),
                                            half / range, 1 - half / range);
            a.low = middle - share * range;
            a.high = a.low + range;
            continue;
        }
        // A little room above and below, so a line at its extreme stays off the frame.
        // A range that starts at zero or above stays so.
        const double room = (high - low) * 0.05;
        // Values 2 to 12: room 0.5 gives 1.5 to 12.5, the step for 11 is 5, and the axis runs 0 to
        // 15. Values from 0.2 would go down to 0, not -0.3.
        low = low >= 0 ? std::max(low - room, 0.0) : low - room;
        high += room;
        a.step = niceStep(high - low, 5);
        a.low = std::floor(low / a.step) * a.step;
        a.high = std::ceil(high / a.step) * a.step;
    }

    const QRect plot = plotArea(area, int(axes.size()));
    const auto xOf = [&](qint64 t) {
        // Measured from t0 and the plot of the area given, not from the widget's rectangle as the
        // member xOf is, so render can paint into any area.
        return plot.left() + double(t - t0) / double(std::max<qint64>(m_span, 1)) * plot.width();
    };
    p.setPen(QColor(220, 220, 220));
    p.drawRect(plot);
    const QFontMetrics fm(p.font());

    // Time axis.
    const qint64 step = timeStep(m_span, std::max(plot.width() / 110, 2));
    const qint64 offset = QDateTime::fromMSecsSinceEpoch(t0).offsetFromUtc() * 1000LL;
    // Ticks fall on whole steps of local time: with an offset of one hour and one-hour steps, the
    // first tick is the first whole local hour after t0.
    for (qint64 t = ((t0 + offset) / step + 1) * step - offset; t <= t1; t += step) {
        const double x = xOf(t);
        p.setPen(QColor(232, 232, 232));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(Qt::black);
        const QString label = QDateTime::fromMSecsSinceEpoch(t).toString(
            step >= 60000 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
        p.drawText(QRectF(x - 50, plot.bottom() + 4, 100, fm.height()), Qt::AlignCenter, label);
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 6 + fm.height(), plot.width(), fm.height()),
               Qt::AlignCenter,
               QDateTime::fromMSecsSinceEpoch(t1).toString(QStringLiteral("yyyy-MM-dd")));

    // Value axes, the first beside the plot.
    for (int a = 0; a < axes.size(); ++a) {
        const Axis &axis = axes[a];
        // The first axis sits on the plot's left edge, and each further one a strip further left.
        const int x = plot.left() - a * AxisWidth;
        // A lone axis is black; otherwise each axis takes its first series' colour, so it can be
        // matched to its lines.
        const QColor c = axes.size() == 1 ? Qt::black : colour(axis.series.first());
        p.setPen(c);
        p.drawLine(x, plot.top(), x, plot.bottom());
        const auto yOf = [&](double v) {
            return plot.bottom() - (v - axis.low) / (axis.high - axis.low) * plot.height();
        };
        // The ticks at whole steps, wherever the range begins.
        const double firstTick = std::ceil(axis.low / axis.step - 1e-9) * axis.step;
        for (double v = firstTick; v <= axis.high + axis.step * 1e-6; v += axis.step) {
            const double y = yOf(v);
            // Only the first axis draws grid lines, so several axes don't cross the plot with
            // several grids.
            if (a == 0) {
                p.setPen(QColor(232, 232, 232));
                p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            }
            p.setPen(c);
            p.drawLine(QPointF(x - 4, y), QPointF(x, y));
            p.drawText(QRectF(x - AxisWidth + 2, y - fm.height() / 2.0, AxisWidth - 8, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 6));
        }
        p.drawText(
            QRectF(x - AxisWidth + 2, plot.top() - fm.height() - 8, AxisWidth - 6, fm.height()),
            Qt::AlignRight, axis.unit.isEmpty() ? QStringLiteral("PF") : axis.unit);

        // The lines of this axis' series, broken where a value or samples are missing (a
        // lone sample between two breaks is a dot). Many samples to a pixel: the range each
        // pixel column covers, so a long view stays quick and shows every peak.
        p.save();
        // One pixel of slack above and below, so a line along the top or bottom edge is not cut in
        // half.
        p.setClipRect(plot.adjusted(0, -1, 0, 1));
        // Dense means more than two samples per pixel column; then each column is drawn as one
        // vertical stroke over its range.
        const bool dense = (last - first) > 2 * plot.width();
        for (int s : axis.series) {
            p.setPen(QPen(colour(s), 1.6));
            QPainterPath path;
            bool open = false;
            // The smallest int marks that no column is open yet.
            int column = std::numeric_limits<int>::min();
            double low = 0, high = 0;
            int points = 0; // drawn since the last break
            QPointF lone;
            // Draws the open column as a stroke from its lowest to its highest value, joined to
            // the path before it.
            const auto flush = [&] {
                if (column == std::numeric_limits<int>::min())
                    return;
                path.lineTo(column, yOf(low));
                path.lineTo(column, yOf(high));
            };
            const auto breakLine = [&] {
                if (dense)
                    flush();
                // In the sparse mode a run of one sample would draw nothing, so it gets a dot.
                if (points == 1 && !dense)
                    path.addEllipse(lone, 1.5, 1.5);
                open = false;
                points = 0;
                column = std::numeric_limits<int>::min();
            };
            for (int i = first; i < last; ++i) {
                const float v = m_buffer->value(i, s);
                // A missing value or a gap before the sample ends the run; a gap-start sample then
                // opens a new one.
                if (std::isnan(v) || m_buffer->gapBefore(i))
                    breakLine();
                if (std::isnan(v))
                    continue;
                const double x = xOf(m_buffer->time(i));
                if (!dense) {
                    if (open)
                        path.lineTo(x, yOf(v));
                    else
                        path.moveTo(x, yOf(v));
                    open = true;
                    lone = QPointF(x, yOf(v));
                    ++points;
                    continue;
                }
                // Truncation puts every sample within one pixel column into the same stroke.
                const int col = int(x);
                if (col != column) {
                    flush();
                    if (!open)
                        path.moveTo(col, yOf(v));
                    open = true;
                    column = col;
                    low = high = v;
                } else {
                    low = std::min(low, double(v));
                    high = std::max(high, double(v));
                }
            }
            // Closes the last column, or draws the last lone dot, before the path is stroked.
            breakLine();
            p.drawPath(path);
        }
        p.restore();
    }

    // Legend, so a saved picture says what it shows.
    int ly = plot.top() + 6;
    // The legend is stacked at the plot's top left on a translucent white box, one line per series
    // in m_series order.
    for (int s : m_series) {
        const QString text = TrendSeries::header(s);
        const QRect box(plot.left() + 8, ly, fm.horizontalAdvance(text) + 24, fm.height());
        p.fillRect(box, QColor(255, 255, 255, 210));
        p.fillRect(QRect(box.left() + 2, ly + fm.height() / 2 - 2, 14, 4), colour(s));
        p.setPen(Qt::black);
        p.drawText(box.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        ly += fm.height() + 2;
    }
    if (m_buffer->isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(plot, Qt::AlignCenter,
                   tr("No measurements yet: the trends record while a "
                      "measurement page is shown."));
    }

    // The dashed cursor line shows only over the plot.
    if (m_cursorX >= plot.left() && m_cursorX <= plot.right()) {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(m_cursorX, plot.top(), m_cursorX, plot.bottom());
    }
    p.restore();
}

QString TrendChart::readoutAt(int x) const
{
    const QRect plot = plotArea(rect(), axisCount());
    if (x < plot.left() || x > plot.right())
        return {};
    // Four pixels' worth of time: a 60 s span over 600 px is 100 ms a pixel, so a sample up to 400
    // ms away is named.
    const qint64 tolerance = ReadoutPixels * m_span / std::max(plot.width(), 1);
    const int i = m_buffer->nearest(timeAt(x), tolerance);
    if (i < 0)
        return {};
    QStringList parts{
        QDateTime::fromMSecsSinceEpoch(m_buffer->time(i)).toString(QStringLiteral("HH:mm:ss"))};
    for (int s : m_series) {
        const float v = m_buffer->value(i, s);
        // A missing value shows as "-"; trimmed() removes the trailing space when a series has no
        // unit.
        parts << QStringLiteral("%1 %2 %3")
                     .arg(TrendSeries::caption(s),
                          std::isnan(v) ? QStringLiteral("-") : QString::number(double(v)),
                          TrendSeries::unit(s))
                     .trimmed();
    }
    return parts.join(QStringLiteral("   "));
}

void TrendChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Painting goes through render, so any painter and area can get the same picture.
    render(p, rect());
}

void TrendChart::wheelEvent(QWheelEvent *event)
{
    // Zoom around the time under the pointer.
    const qint64 pivot = timeAt(int(event->position().x()));
    const qint64 end = viewEnd();
    // Wheel up zooms in by 0.8; down, and a purely horizontal wheel, zoom out by 1.25.
    const double factor = event->angleDelta().y() > 0 ? 0.8 : 1.25;
    const qint64 span = std::clamp(qint64(m_span * factor), MinSpan, MaxSpan);
    // The pivot keeps its share of the span before the end: span 100 s ending at 1000 s with the
    // pivot at 950 s gives 0.5, and zooming to 80 s moves the end to 990 s. While following, the
    // end stays on the newest sample instead.
    const double share = double(end - pivot) / std::max<qint64>(m_span, 1);
    if (!m_follow)
        m_end = pivot + qint64(share * span);
    // The pointer is recorded before setSpan redraws, so the new readout is taken at the pointer.
    m_cursorX = int(event->position().x());
    setSpan(span);
    event->accept();
}

void TrendChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragX = int(event->position().x());
        // The drag is measured from these starting values rather than step by step, so rounding
        // does not add up over a long drag.
        m_dragEnd = viewEnd();
    }
}

void TrendChart::mouseMoveEvent(QMouseEvent *event)
{
    const int x = int(event->position().x());
    // A move of up to 2 pixels counts as part of a click, so a slightly shaky click does not stop
    // following.
    if (m_dragX >= 0 && std::abs(x - m_dragX) > 2) {
        setFollowing(false);
        const QRect plot = plotArea(rect(), axisCount());
        // Dragging right moves the end earlier, so the curves follow the pointer: 100 px over a
        // 600 px plot with a 60 s span moves the end 10 s.
        m_end = m_dragEnd - qint64(double(x - m_dragX) / std::max(plot.width(), 1) * m_span);
    }
    m_cursorX = x;
    viewChanged();
}

void TrendChart::mouseReleaseEvent(QMouseEvent *)
{
    // -1 ends the drag, so later moves only move the cursor.
    m_dragX = -1;
}

void TrendChart::leaveEvent(QEvent *)
{
    // Leaving removes the cursor line and empties the readout.
    m_cursorX = -1;
    emit readoutChanged(QString());
    update();
}
