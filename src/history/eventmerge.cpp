// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventmerge.h"

#include <algorithm>

namespace EventMerge {

int overlap(const QVector<History::Event> &history, const QVector<History::Event> &read)
{
    // A read holds at most the ring's 200 records, so trying each length is cheap.
    const qsizetype n = history.size();
    for (qsizetype length = std::min(n, read.size()); length > 0; --length) {
        if (std::equal(read.cbegin(), read.cbegin() + length, history.cend() - length))
            return int(length);
    }
    return 0;
}

QVector<History::Event> merged(const QVector<History::Event> &history,
                               const QVector<History::Event> &read)
{
    QVector<History::Event> all = history;
    const int kept = overlap(history, read);
    all.append(read.mid(kept));
    return all;
}

} // namespace EventMerge
