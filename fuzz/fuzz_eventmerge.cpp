// SPDX-License-Identifier: GPL-3.0-or-later
// The event history against a model of the module's ring: the bytes log events, set the clock
// back, clear the log and read it, on a ring of 1 to 16 records (the module's holds 200; the
// merge does not depend on the size). After every read the history ends with what was read
// and holds no more events than were ever seen; while no two events logged share code, date
// and time, it is exactly every event seen, in the order logged, each once.
#include "fuzzsupport.h"

#include "history/eventmerge.h"

#include <QDateTime>
#include <QSet>
#include <QVector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBytes in(data, size);
    const int capacity = 1 + in.byte() % 16;
    QVector<History::Event> logged; // every event, in the order logged
    QVector<int> ring;              // indexes into logged, oldest first
    QVector<History::Event> history;
    QSet<int> seen;
    QSet<QString> tuples;
    bool unique = true;
    QDateTime clock(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    while (!in.atEnd()) {
        const quint8 op = in.byte();
        const quint8 arg = in.byte();
        switch (op % 4) {
        case 0: // events at one-minute steps
            for (int i = 0; i <= arg % 8; ++i) {
                clock = clock.addSecs(60);
                const History::Event e{arg % 3 + i % 2,
                                       clock.toString(QStringLiteral("yyyy-MM-dd")),
                                       clock.toString(QStringLiteral("HH:mm:ss"))};
                const QString key = QStringLiteral("%1 %2 %3").arg(e.code).arg(e.date, e.time);
                unique = unique && !tuples.contains(key);
                tuples.insert(key);
                ring.append(int(logged.size()));
                logged.append(e);
                if (ring.size() > capacity)
                    ring.removeFirst();
            }
            break;
        case 1: // the clock set back
            clock = clock.addSecs(-60 * qint64(arg));
            break;
        case 2:
            ring.clear();
            break;
        default: {
            QVector<History::Event> read;
            for (int i : std::as_const(ring)) {
                read.append(logged.at(i));
                seen.insert(i);
            }
            history = EventMerge::merged(history, read);
            FUZZ_CHECK(history.size() >= read.size());
            FUZZ_CHECK(history.mid(history.size() - read.size()) == read);
            FUZZ_CHECK(history.size() <= seen.size());
            if (unique) {
                QList<int> order = seen.values();
                std::sort(order.begin(), order.end());
                QVector<History::Event> expected;
                for (int i : std::as_const(order))
                    expected.append(logged.at(i));
                FUZZ_CHECK(history == expected);
            }
            break;
        }
        }
    }
    return 0;
}
