// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trendbuffer.h"

#include <QObject>
#include <QTimer>

#include <functional>

class MonitorModel;

// Takes a sample of every trend series each time the poll has shown new measurements: the
// numbers come from the monitor's labels, so a trend needs no read of its own.
class TrendRecorder : public QObject
{
    Q_OBJECT
public:
    // capacity: samples kept (the oldest go first); 0 for 24 hours at the monitoring rate.
    explicit TrendRecorder(MonitorModel *model, int capacity = 0, QObject *parent = nullptr);

    const TrendBuffer &buffer() const { return m_buffer; }
    void clear() { m_buffer.clear(); }
    // The clock of the samples (tests set their own), milliseconds since the epoch.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }

    // One sample of the labels as they read now.
    void sample();

    // What the recording does now, for the window to say.
    enum class Activity {
        Recording,               // samples come with every poll
        PageWithoutMeasurements, // the monitoring page shown polls no measurements
        Waiting, // no sample for a gap's time: the poll stopped or the module is silent
    };
    Activity activity() const;
    // The monitoring page shown (MonitorPage::Page); -1, the start, for one not known.
    void setPage(int page);
    int page() const { return m_page; }

signals:
    void sampled();
    void activityChanged();

private:
    MonitorModel *m_model;
    TrendBuffer m_buffer;
    std::function<qint64()> m_now;
    int m_page = -1;
    // Runs for a gap's time after each sample: stopped, the samples have stopped coming.
    QTimer m_flowing;
};
