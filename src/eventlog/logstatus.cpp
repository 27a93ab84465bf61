#include "logstatus.h"

namespace {

QList<int> descending(int from, int to)
{
    QList<int> run;
    for (int n = from; n >= to; --n)
        run.append(n);
    return run;
}

} // namespace

QList<QList<int>> LogStatus::readingRuns() const
{
    if (!wrapped())
        return count > 0 ? QList<QList<int>>{descending(count, 1)} : QList<QList<int>>{};
    // A newest record beyond the log is no record: read the log as when it names none, so
    // that no request goes past record 200.
    if (newest == 0 || newest >= Capacity)
        return {descending(Capacity, 1)};
    return {descending(newest, 1), descending(Capacity, newest + 1)};
}
