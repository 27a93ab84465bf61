// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendbuffer.h"

#include <algorithm>
#include <cstdlib>

// Both are clamped to at least 1, so the modulo in slot() never divides by zero.
TrendBuffer::TrendBuffer(int series, int capacity)
    : m_series(std::max(series, 1)), m_capacity(std::max(capacity, 1))
{
}

void TrendBuffer::append(qint64 msecsSinceEpoch, const float *values)
{
    if (m_size < m_capacity) {
        // Growing: memory follows the samples taken, never beyond the capacity.
        if (m_times.size() == m_times.capacity()) {
            // Reservations double from 1024 up to the limit: with capacity 3000 they are 1024,
            // 2048, then 3000.
            const size_t next =
                std::min<size_t>(std::max<size_t>(2 * m_times.size(), 1024), size_t(m_capacity));
            m_times.reserve(next);
            m_values.reserve(next * m_series);
        }
        // While growing, m_start stays 0, so slot i is index i.
        m_times.push_back(msecsSinceEpoch);
        m_values.insert(m_values.end(), values, values + m_series);
        ++m_size;
        return;
    }
    // When full, the oldest slot is overwritten and becomes the newest: with capacity 4 and
    // m_start 3, the sample goes to slot 3 and m_start wraps to 0.
    m_times[m_start] = msecsSinceEpoch;
    std::copy(values, values + m_series, m_values.begin() + size_t(m_start) * m_series);
    m_start = (m_start + 1) % m_capacity;
}

void TrendBuffer::clear()
{
    m_times.clear();
    m_values.clear();
    // clear() alone keeps the capacity; shrinking lets bytes() fall back.
    m_times.shrink_to_fit();
    m_values.shrink_to_fit();
    m_start = 0;
    m_size = 0;
}

int TrendBuffer::lowerBound(qint64 t) const
{
    int low = 0, high = m_size;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (time(mid) < t)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

int TrendBuffer::nearest(qint64 t, qint64 tolerance) const
{
    int best = -1;
    qint64 distance = tolerance;
    const int after = lowerBound(t);
    // Only the neighbours on each side of t can be nearest; with `<=` the later one wins a tie.
    for (int i : {after - 1, after}) {
        if (i < 0 || i >= m_size)
            continue;
        const qint64 d = std::llabs(time(i) - t);
        if (d <= distance) {
            best = i;
            distance = d;
        }
    }
    return best;
}

qint64 TrendBuffer::bytes() const
{
    // Counts the reserved capacity, not the samples held.
    return qint64(m_times.capacity() * sizeof(qint64) + m_values.capacity() * sizeof(float));
}
