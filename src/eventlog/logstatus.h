#pragma once

#include <QList>
#include <QtGlobal>

// The event log's status word and the order its records are read in, newest first.
struct LogStatus
{
    static constexpr int Capacity = 200;

    int count = 0;  // records held; Capacity or more once the log has wrapped
    int newest = 0; // newest record of a wrapped log; 0 (or beyond 200) stands for record 200

    static LogStatus decode(quint16 word) { return {word & 0xFF, word >> 8}; }
    bool wrapped() const { return count >= Capacity; }

    // The record numbers to read, as one or two runs. A run ends at a record that cannot be
    // read or shown; the next run still follows.
    QList<QList<int>> readingRuns() const;
};
