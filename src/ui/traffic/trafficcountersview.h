#pragma once

#include <QWidget>

#include <vector>

class QLabel;
struct TrafficCounters;

// The running figures of the line above the traffic table: requests, each outcome, success
// and response times, since the start and over the last minute.
class TrafficCountersView : public QWidget
{
    Q_OBJECT
public:
    explicit TrafficCountersView(QWidget *parent = nullptr);

    void showCounters(const TrafficCounters &sinceStart, const TrafficCounters &lastMinute);
    // The text in a cell (row 0: since the start, 1: the last minute), for tests.
    QString cell(int row, int column) const;

private:
    void showRow(int row, const TrafficCounters &c);

    std::vector<std::vector<QLabel *>> m_cells;
};
