// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class TrendBuffer;

// The trend plot, drawn with QPainter: a time axis, one value axis per unit of the series
// shown, a line per series. Live, it follows the newest sample; the wheel zooms the time axis
// around the pointer, dragging pans (and stops following), and a cursor line reads the values
// under the pointer.
class TrendChart : public QWidget
{
    Q_OBJECT
public:
    explicit TrendChart(const TrendBuffer *buffer, QWidget *parent = nullptr);

    void setSeries(const QVector<int> &series);
    const QVector<int> &series() const { return m_series; }
    static QColor colour(int series);

    // Following the newest sample (live) or holding the view (paused).
    bool isFollowing() const { return m_follow; }
    void setFollowing(bool follow);
    // Width of the time axis in milliseconds.
    qint64 span() const { return m_span; }
    void setSpan(qint64 ms);
    // The whole recording in view.
    void showAll();
    qint64 viewEnd() const;

    // Draws the chart into any paint device area (the screen, a PNG, an SVG).
    void render(QPainter &p, const QRect &area) const;
    // The readout of the sample nearest in time to the pointer at x, if one lies within a few
    // pixels of it: "12:01:05  Generator L1-N 231 V  ..."; "" for none, or outside the plot.
    QString readoutAt(int x) const;
    // Where a time lies across the widget, as drawn now.
    int xOf(qint64 t) const;

signals:
    void readoutChanged(const QString &text);
    void followingChanged(bool follow);

public slots:
    // A new sample arrived: a live chart moves on.
    void refresh();

protected:
    void paintEvent(QPaintEvent *) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *) override;

private:
    // The view moved or changed scale: drawn again, and the readout follows the pointer.
    void viewChanged();
    void showReadout();
    QRect plotArea(const QRect &area, int axes) const;
    int axisCount() const;
    qint64 timeAt(int x) const;

    const TrendBuffer *m_buffer;
    QVector<int> m_series;
    bool m_follow = true;
    qint64 m_span = 5 * 60 * 1000;
    qint64 m_end = 0; // the right edge while not following
    int m_cursorX = -1;
    int m_dragX = -1;
    qint64 m_dragEnd = 0;
    QTimer m_repaint;
};
