#include "curvechart.h"

#include "curves/curveedit.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>

CurveChart::CurveChart(CurveEdit &edit, double pixelsPerTwip, QWidget *parent)
    : QWidget(parent), m_edit(edit), m_layout(CurveChartLayout::forKind(edit.kind())),
      m_scale(pixelsPerTwip)
{
    setObjectName(QStringLiteral("CurveChart"));
    setFixedSize(qRound(DesignWidth * m_scale), qRound(DesignHeight * m_scale));
    connect(&m_edit, &CurveEdit::changed, this, qOverload<>(&QWidget::update));
}

double CurveChart::scaleFor(const QWidget *reference)
{
    const QScreen *screen =
        reference && reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double natural = dpi / 1440.0;
    const double available = screen ? screen->availableGeometry().width() : 1280;
    // About three fifths of the screen's width, never smaller than the design nor huge.
    const double enlarge = std::clamp(0.6 * available / (DesignWidth * natural), 1.0, 2.0);
    return natural * enlarge;
}

QRect CurveChart::toPixels(const QRectF &twips) const
{
    return QRectF(twips.topLeft() * m_scale, twips.size() * m_scale).toAlignedRect();
}

QPointF CurveChart::dotCentre(int p) const
{
    return QPointF(m_layout.columns[p], m_edit.scale().yFor(m_edit.value(p))) * m_scale;
}

void CurveChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in twips; Qt scales to device pixels, so it stays sharp.
    painter.scale(m_scale, m_scale);
    const ChartScale &scale = m_edit.scale();
    const QRectF frame = m_layout.frame;

    painter.fillRect(frame, Qt::white);
    // Guide lines at the labelled values.
    painter.setPen(QPen(QColor(215, 215, 215), 10, Qt::DotLine));
    for (int v : m_layout.axisValues) {
        const double y = scale.yFor(v);
        if (y > frame.top() + 1 && y < frame.bottom() - 1)
            painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    painter.setPen(QPen(Qt::black, 15));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // Value-axis labels, right-aligned left of the frame and centred on their values.
    QFont labels = font();
    labels.setPixelSize(165);
    painter.setFont(labels);
    for (int v : m_layout.axisValues) {
        const QRectF box(0, scale.yFor(v) - 120, frame.left() - 75, 240);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }

    // The curve: 15 red segments joining the dot centres.
    QPointF centres[CurvePoints];
    for (int p = 0; p < CurvePoints; ++p)
        centres[p] = QPointF(m_layout.columns[p], scale.yFor(m_edit.value(p)));
    painter.setPen(QPen(QColor(255, 0, 0), 22, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(centres, CurvePoints);

    // The dots, then the selection marker over the selected one.
    const double r = CurveChartLayout::dotSize / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    for (const QPointF &c : centres)
        painter.drawEllipse(c, r, r);
    const QPointF selected = centres[m_edit.currentPoint()];
    painter.setBrush(QColor(0, 160, 255));
    painter.setPen(QPen(Qt::black, 15));
    painter.drawRect(QRectF(selected.x() - r, selected.y() - r, 2 * r, 2 * r));
}

int CurveChart::dotAt(const QPointF &twips) const
{
    // A little more than the dot itself, so a 9-pixel dot is easy to hit.
    const double reach = CurveChartLayout::dotSize * 0.9;
    int best = -1;
    double bestDistance = reach;
    for (int p = 0; p < CurvePoints; ++p) {
        const QPointF c(m_layout.columns[p], m_edit.scale().yFor(m_edit.value(p)));
        const double d = std::hypot(twips.x() - c.x(), twips.y() - c.y());
        if (d <= bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void CurveChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int p = dotAt(toTwips(event->position()));
    if (p < 0)
        return;
    m_edit.select(p);
    m_dragging = true;
}

void CurveChart::mouseMoveEvent(QMouseEvent *event)
{
    // The press grabbed the mouse: moves arrive even beyond the chart and are held to it.
    if (m_dragging)
        m_edit.dragTo(toTwips(event->position()).y());
}

void CurveChart::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
