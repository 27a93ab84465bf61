// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historyrecords.h"

#include <QVector>

// Joining reads of the module's event ring into one history. The ring numbers nothing and its
// clock may have been set back, so an event is known only by its code, date and time, and two
// reads are joined where a run of records agrees, never by dates.
namespace EventMerge {

// The longest run at the end of history (oldest first) that read (oldest first) begins with:
// the records of read already kept. 0 when the log was cleared or wrapped past all of them.
int overlap(const QVector<History::Event> &history, const QVector<History::Event> &read);

// history with the records of read beyond the overlap added after it.
QVector<History::Event> merged(const QVector<History::Event> &history,
                               const QVector<History::Event> &read);

} // namespace EventMerge
