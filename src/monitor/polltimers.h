#pragma once

#include <QObject>
#include <QTimer>

class MonitorModel;
class PollCycle;

// The three timers of the monitoring tab, which run and stop together: the poll (its pace
// follows the page shown), the alarm banners' flashing and the PC clock.
class PollTimers : public QObject
{
    Q_OBJECT
public:
    explicit PollTimers(QObject *parent = nullptr);

    // The poll ticks for the page shown; the banners flash on the model.
    void drive(PollCycle *poll, MonitorModel *model);

    // Starts the timers that are not running: a running one keeps its pace.
    void start();
    void stop();
    // A silent module: the banners and the clock stop, the poll goes on looking for it.
    void stopDisplays();

    // The monitoring page now shown; the event log page keeps the poll's pace as it found it.
    void setPage(int page);
    int page() const { return m_page; }

    QTimer Sample_Timer;
    QTimer Alarms_Timer;
    QTimer PCTime_Timer;

private:
    int m_page = 0;
};
