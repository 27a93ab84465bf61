#pragma once

#include <QWidget>

class QTableWidget;
struct TrafficCounters;

// The running figures of the line beside the traffic table: requests, each outcome, success
// and response times, since the start and over the last minute.
class TrafficCountersView : public QWidget
{
    Q_OBJECT
public:
    explicit TrafficCountersView(QWidget *parent = nullptr);

    void showCounters(const TrafficCounters &sinceStart, const TrafficCounters &lastMinute);
    // The text of a figure (requests, success, min, median, 95 %, max, then each outcome)
    // since the start (period 0) or over the last minute (1), for tests.
    QString cell(int period, int figure) const;
    // The height that shows every figure.
    int fullHeight() const { return m_fullHeight; }

private:
    void showPeriod(int period, const TrafficCounters &c);

    QTableWidget *m_table;
    int m_fullHeight = 0;
};
