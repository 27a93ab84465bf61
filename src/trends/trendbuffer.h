// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// A ring of timed samples, one value per series each (NaN: no value that time). It grows up to
// its capacity, then every new sample replaces the oldest, so memory stays bounded.
class TrendBuffer
{
public:
    TrendBuffer(int series, int capacity);

    int seriesCount() const { return m_series; }
    int capacity() const { return m_capacity; }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // values holds one number per series.
    void append(qint64 msecsSinceEpoch, const float *values);
    void clear();

    // Oldest first: 0 is the oldest sample held, size() - 1 the newest.
    qint64 time(int i) const { return m_times[slot(i)]; }
    float value(int i, int series) const { return m_values[size_t(slot(i)) * m_series + series]; }
    // The first sample at or after t (size() if none); the times never go back.
    int lowerBound(qint64 t) const;
    // The sample nearest to t within tolerance either side; -1 for none.
    int nearest(qint64 t, qint64 tolerance) const;

    // Samples further apart than this have a gap between them: the poll missed several rounds
    // (another page shown, the module silent, the port closed), and nothing is known of the
    // time between. A slow round, even one with a time-out, stays well within it.
    static constexpr qint64 GapMs = 3000;
    // Sample i starts anew after a gap (the first sample held does too).
    bool gapBefore(int i) const { return i == 0 || time(i) - time(i - 1) > GapMs; }

    // Memory held by the samples.
    qint64 bytes() const;

    // Samples for 24 hours at the monitoring poll interval.
    static int dayCapacity(int pollIntervalMs) { return 24 * 3600 * 1000 / pollIntervalMs; }

private:
    int slot(int i) const { return (m_start + i) % m_capacity; }

    int m_series;
    int m_capacity;
    int m_start = 0; // slot of the oldest sample
    int m_size = 0;
    std::vector<qint64> m_times;
    std::vector<float> m_values;
};
