#include "closestname.h"

#include <algorithm>
#include <vector>

namespace {

// Insertions, deletions, substitutions and swaps of neighbours, each one edit.
int editDistance(const QString &a, const QString &b)
{
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[size_t(i)][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const size_t ui = size_t(i), uj = size_t(j);
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            d[ui][uj] = std::min({d[ui - 1][uj] + 1, d[ui][uj - 1] + 1, d[ui - 1][uj - 1] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d[ui][uj] = std::min(d[ui][uj], d[ui - 2][uj - 2] + 1);
        }
    }
    return d[size_t(n)][size_t(m)];
}

} // namespace

QString closestName(const QString &typed, const QStringList &names)
{
    const QString t = typed.toLower();
    if (t.isEmpty())
        return {};
    QString best;
    int bestDistance = 0;
    for (const QString &name : names) {
        // A start of a name ("calib") is what was meant as much as a typing slip.
        const int distance = name.startsWith(t) ? 1 : editDistance(t, name);
        if (best.isEmpty() || distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    // Beyond a third of the name's letters it is more likely another word altogether.
    const int allowed = std::max(2, int(best.size()) / 3);
    return bestDistance <= allowed ? best : QString();
}
