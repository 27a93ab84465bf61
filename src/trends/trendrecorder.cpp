// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendrecorder.h"

#include "trendseries.h"

#include "monitor/monitormodel.h"
#include "monitor/monitorpage.h"
#include "monitor/pollcycle.h"

#include <QDateTime>

#include <vector>

namespace {

// The measurement pages poll fastest; a day at that rate is the most the ring must hold.
int dayAtMonitoringRate()
{
    // The default ring size is whatever TrendBuffer::dayCapacity gives for the engine page's poll
    // interval.
    return TrendBuffer::dayCapacity(PollCycle::intervalFor(MonitorPage::Engine));
}

} // namespace

TrendRecorder::TrendRecorder(MonitorModel *model, int capacity, QObject *parent)
    : QObject(parent), m_model(model),
      m_buffer(TrendSeries::count(), capacity > 0 ? capacity : dayAtMonitoringRate()),
      m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // A sample is taken each time the model reports that it has shown measurements.
    connect(model, &MonitorModel::measurementsShown, this, &TrendRecorder::sample);
    m_flowing.setSingleShot(true);
    // A single shot of GapMs, restarted by every sample, so it times out only when no sample has
    // come for a whole gap; the timeout announces the change to Waiting.
    m_flowing.setInterval(int(TrendBuffer::GapMs));
    connect(&m_flowing, &QTimer::timeout, this, &TrendRecorder::activityChanged);
}

TrendRecorder::Activity TrendRecorder::activity() const
{
    // A known page without measurements takes precedence over the timer; with page -1 the timer
    // alone decides.
    if (m_page >= 0 && !MonitorPage::showsMeasurements(m_page))
        return Activity::PageWithoutMeasurements;
    return m_flowing.isActive() ? Activity::Recording : Activity::Waiting;
}

void TrendRecorder::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit activityChanged();
}

void TrendRecorder::sample()
{
    const auto &series = TrendSeries::all();
    std::vector<float> values(series.size());
    for (int i = 0; i < series.size(); ++i)
        values[i] = float(TrendSeries::number(m_model->text(QLatin1String(series[i].label))));
    m_buffer.append(m_now(), values.data());
    // Only the first sample after the timer lapsed, or the very first one, changes the activity,
    // so activityChanged is emitted for that sample only.
    const bool resumed = !m_flowing.isActive();
    m_flowing.start();
    emit sampled();
    if (resumed)
        emit activityChanged();
}
