/*
 * Owns the three monitoring timers and names them and sets their intervals. drive connects the
 * poll and the alarm banners, and setPage changes only the poll's interval.
 */
#include "polltimers.h"

#include "monitormodel.h"
#include "pollcycle.h"

PollTimers::PollTimers(QObject *parent) : QObject(parent)
{
    const struct
    {
        QTimer *timer;
        const char *name;
        int interval;
    } timers[] = {
        {&Sample_Timer, "Sample_Timer", PollCycle::intervalFor(MonitorPage::Mimic)},
        {&Alarms_Timer, "Alarms_Timer", 500},
        {&PCTime_Timer, "PCTime_Timer", 1000},
    };
    for (const auto &t : timers) {
        t.timer->setObjectName(QLatin1String(t.name));
        t.timer->setInterval(t.interval);
    }
}

void PollTimers::drive(PollCycle *poll, MonitorModel *model)
{
    // m_page is read at each timeout, so setPage affects the next tick without reconnecting.
    connect(&Sample_Timer, &QTimer::timeout, poll, [this, poll] { poll->tick(m_page); });
    connect(&Alarms_Timer, &QTimer::timeout, model, &MonitorModel::alarmsTick);
}

void PollTimers::start()
{
    for (QTimer *timer : {&Sample_Timer, &Alarms_Timer, &PCTime_Timer}) {
        // QTimer::start would restart a running timer from zero.
        if (!timer->isActive())
            timer->start();
    }
}

void PollTimers::stop()
{
    for (QTimer *timer : {&Sample_Timer, &Alarms_Timer, &PCTime_Timer})
        timer->stop();
}

void PollTimers::stopDisplays()
{
    Alarms_Timer.stop();
    PCTime_Timer.stop();
}

void PollTimers::setPage(int page)
{
    m_page = page;
    if (page != MonitorPage::EventLog)
        Sample_Timer.setInterval(PollCycle::intervalFor(page));
}
