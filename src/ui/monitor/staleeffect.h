#pragma once

#include <QGraphicsEffect>

// Draws a widget grey and faded: a value that no longer follows the module.
class StaleEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter *painter) override;
};
