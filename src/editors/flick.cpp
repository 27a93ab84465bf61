/*
 * Runs one blink at a time on a repeating timer: flick() stores the newest code and starts only an
 * idle timer; each tick flips and emits the phase, and after Toggles ticks it stops and emits
 * finished.
 */
#include "flick.h"

Flick::Flick(QObject *parent) : QObject(parent)
{
    Flick_Timer.setInterval(IntervalMs);
    connect(&Flick_Timer, &QTimer::timeout, this, &Flick::tick);
}

void Flick::flick(int code)
{
    FlickIndex = code;
    if (Flick_Timer.isActive())
        return;
    m_ticks = 0;
    m_code = -1;
    m_shown = true;
    Flick_Timer.start();
}

void Flick::tick()
{
    if (m_ticks == 0)
        m_code = FlickIndex;
    ++m_ticks;
    m_shown = !m_shown;
    emit toggled(m_code, m_shown);
    if (m_ticks < Toggles)
        return;
    Flick_Timer.stop();
    const int code = m_code;
    m_code = -1;
    m_shown = true; // an even number of toggles: already shown, kept explicit
    emit finished(code);
}
