// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trendbuffer.h"

#include <QObject>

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

signals:
    void sampled();

private:
    MonitorModel *m_model;
    TrendBuffer m_buffer;
    std::function<qint64()> m_now;
};
