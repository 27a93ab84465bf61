/*
 * Paints two flags in code on fixed grids, scaled to the widget's rect on every paint, and turns a
 * left-button release inside the widget into clicked(). paintEvent picks the grid from m_flag and
 * sets the painter's transform before the paint helper runs; the star helper builds the
 * five-pointed outlines the Chinese flag uses.
 */
#include "flagimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPainterPath star(QPointF centre, qreal radius, qreal pointingAngle)
{
    QPainterPath path;
    // Ten vertices 36 degrees apart alternate between the outer radius and 0.382 of it; vertex 0
    // is an outer point along pointingAngle, so with -pi/2 (y grows downwards) a star of radius 3
    // at (5, 5) starts at (5, 2).
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? radius : radius * 0.382;
        const qreal a = pointingAngle + i * M_PI / 5;
        const QPointF p = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Drawn on a 60 x 30 grid.
void paintUnitedKingdom(QPainter &p)
{
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xC8, 0x10, 0x2E);
    // The clip keeps the wide diagonal pens inside the flag's edges; each layer covers the one
    // before, so the red lines must come after the white ones.
    p.setClipRect(QRectF(0, 0, 60, 30));
    p.fillRect(QRectF(0, 0, 60, 30), blue);
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    p.setPen(QPen(red, 2));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), red);
    p.fillRect(QRectF(0, 12, 60, 6), red);
}

// Drawn on a 30 x 20 grid: the large star at (5, 5), the small ones turned towards it.
void paintChina(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 30, 20), QColor(0xEE, 0x1C, 0x25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    const QPointF big(5, 5);
    p.drawPath(star(big, 3, -M_PI / 2));
    // Each small star's first point takes the direction from its centre to the big star's centre,
    // e.g. from (10, 2) the vector (-5, 3).
    for (const QPointF small : {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)}) {
        const QPointF d = big - small;
        p.drawPath(star(small, 1, qAtan2(d.y(), d.x())));
    }
}

} // namespace

FlagImage::FlagImage(Flag flag, QWidget *parent) : QWidget(parent), m_flag(flag)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FlagImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    if (m_flag == UnitedKingdom) {
        // 2:1 flag centred in the 3:2 box, the box's rest left blank.
        const qreal h = area.width() / 2;
        // With the 60 x 40 size hint, h is 30, the flag moves down 5 and the scale is 1 : 1.
        p.translate(0, (area.height() - h) / 2);
        p.scale(area.width() / 60, h / 30);
        paintUnitedKingdom(p);
    } else {
        p.scale(area.width() / 30, area.height() / 20);
        paintChina(p);
    }
}

void FlagImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
