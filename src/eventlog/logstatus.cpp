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
    if (newest == 0)
        return {descending(Capacity, 1)};
    return {descending(newest, 1), descending(Capacity, newest + 1)};
}
