#pragma once

#include "curves/chartscale.h"

#include <QWidget>

class CurveEdit;

// The client area of a curve editor, laid out in twips as the dialog was designed and scaled
// to the screen with its proportions kept. It paints the chart (frame, value-axis labels,
// dots, selection marker, red segments) and places the other widgets of the dialog by their
// twip rectangles. A press on a dot selects it; dragging moves the selected point vertically.
class CurveChart : public QWidget
{
    Q_OBJECT
public:
    // The design surface: the dialog's client area.
    static constexpr int DesignWidth = 8700;
    static constexpr int DesignHeight = 5130;

    CurveChart(CurveEdit &edit, double pixelsPerTwip, QWidget *parent = nullptr);

    double pixelsPerTwip() const { return m_scale; }
    const CurveChartLayout &layout() const { return m_layout; }
    QRect toPixels(const QRectF &twips) const;
    QPointF toTwips(const QPointF &pixels) const { return pixels / m_scale; }
    void place(QWidget *child, const QRectF &twips) const { child->setGeometry(toPixels(twips)); }
    // The centre of dot p, in pixels.
    QPointF dotCentre(int p) const;

    // Pixels per twip for this screen: twips at the screen's resolution, enlarged so the dialog
    // takes a comfortable part of the screen's width.
    static double scaleFor(const QWidget *reference);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int dotAt(const QPointF &twips) const;

    CurveEdit &m_edit;
    CurveChartLayout m_layout;
    double m_scale;
    bool m_dragging = false;
};
