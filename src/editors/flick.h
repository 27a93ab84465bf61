#pragma once

#include <QObject>
#include <QTimer>

// Draws attention to a level that a rule has just moved: the bar named by its blink code
// toggles eight times, 300 ms apart, and ends as visible as it was. The code is taken on the
// first tick, so a cascade of rules shows the last bar it moved; codes set while a blink runs
// are kept in FlickIndex but do not change the running blink.
class Flick : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 300;
    static constexpr int Toggles = 8;

    explicit Flick(QObject *parent = nullptr);

    void flick(int code);

    // Code of the bar being blinked, -1 before the first tick and after the last.
    int blinkingCode() const { return m_code; }
    bool isRunning() const { return Flick_Timer.isActive(); }
    // False while the blinking bar is in its hidden phase.
    bool barShown() const { return m_shown; }

    int FlickIndex = 0;
    QTimer Flick_Timer;

signals:
    // The bar of `code` is to be drawn (shown) or left out (hidden) for this phase.
    void toggled(int code, bool shown);
    void finished(int code);

private:
    void tick();

    int m_ticks = 0;
    int m_code = -1;
    bool m_shown = true;
};
