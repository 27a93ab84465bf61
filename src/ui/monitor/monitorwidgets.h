#pragma once

#include <QColor>
#include <QLabel>
#include <QLine>
#include <QWidget>

// A round lamp: lit colour when on, white when off (the activity lamps), or a fixed colour
// shown or hidden by the model (the status pictures).
class LampWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LampWidget(const QString &name, const QColor &lit, QWidget *parent = nullptr);
    void setOn(bool on);
    bool isOn() const { return m_on; }
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_lit;
    bool m_on = true;
};

// A banner that switches to the alarm page when clicked.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// One stroke of a contact drawing; the model shows the strokes of the open or closed state.
class ContactStroke : public QWidget
{
    Q_OBJECT
public:
    ContactStroke(const QString &name, const QLine &line, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLine m_line;
};

// The fixed part of a contact: two terminals and their leads; the blade is a ContactStroke.
class ContactBase : public QWidget
{
    Q_OBJECT
public:
    explicit ContactBase(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {90, 30}; }

protected:
    void paintEvent(QPaintEvent *) override;
};

// Mains, transfer switch, load and generator. The switch blade follows the load-switching
// state; the lamps are child widgets placed on the drawing.
class MimicWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MimicWidget(QWidget *parent = nullptr);
    // Register 37: 0, 2, 4 on mains; 1, 3, 5 on the generator; 6 and others open.
    void setLoadSwitching(int state);
    QSize sizeHint() const override { return {560, 260}; }
    QSize minimumSizeHint() const override { return {560, 260}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    int m_load = -1;
};
