// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendcsv.h"

#include "trendbuffer.h"
#include "trendseries.h"

#include "eventlog/eventcsv.h"

#include <QDateTime>
#include <QSaveFile>

#include <cmath>

namespace TrendCsv {

QStringList header(const QVector<int> &series)
{
    QStringList out{TrendSeries::tr("Time")};
    for (int s : series)
        out << TrendSeries::header(s);
    return out;
}

QStringList row(const TrendBuffer &buffer, int sample, const QVector<int> &series)
{
    QStringList out{QDateTime::fromMSecsSinceEpoch(buffer.time(sample))
                        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))};
    for (int s : series) {
        const float v = buffer.value(sample, s);
        out << (std::isnan(v) ? QString() : QString::number(double(v), 'g', 7));
    }
    return out;
}

bool save(const QString &path, const TrendBuffer &buffer, const QVector<int> &series,
          QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool ok = file.write(EventCsv::ByteOrderMark) == qint64(sizeof EventCsv::ByteOrderMark - 1);
    ok = ok && file.write(EventCsv::line(header(series))) > 0;
    for (int i = 0; ok && i < buffer.size(); ++i)
        ok = file.write(EventCsv::line(row(buffer, i, series))) > 0;
    if (!ok || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace TrendCsv
