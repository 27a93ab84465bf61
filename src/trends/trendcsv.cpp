// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendcsv.h"

#include "platform/outputfile.h"

#include "trendbuffer.h"
#include "trendseries.h"

#include "platform/csv.h"

#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <limits>

namespace TrendCsv {

QStringList header(const QVector<int> &series)
{
    QStringList out{TrendSeries::tr("Time")};
    for (int s : series)
        out << TrendSeries::header(s);
    return out;
}

namespace {

// One value as the file writes it: whole numbers without a fraction, others to 7 digits.
void appendNumber(QByteArray &out, float v)
{
    if (std::isnan(v))
        return;
    const double d = double(v);
    if (d == std::floor(d) && std::fabs(d) < 1e9)
        out += QByteArray::number(qint64(d));
    else
        out += QByteArray::number(d, 'g', 7);
}

// The local time of a sample to the millisecond. The date and minute come from the calendar
// once a minute (a local offset is always whole minutes); seconds and milliseconds are counted.
class Stamps
{
public:
    QByteArray operator()(qint64 ms)
    {
        const qint64 minute = ms - ((ms % 60000) + 60000) % 60000;
        if (minute != m_minute) {
            m_minute = minute;
            m_prefix = QDateTime::fromMSecsSinceEpoch(minute)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:"))
                           .toLatin1();
        }
        const int rest = int(ms - minute);
        char tail[16]; // "ss.mmm"; room beyond it keeps the compiler sure nothing is cut
        std::snprintf(tail, sizeof tail, "%02d.%03d", rest / 1000, rest % 1000);
        return m_prefix + tail;
    }

private:
    qint64 m_minute = std::numeric_limits<qint64>::min();
    QByteArray m_prefix;
};

} // namespace

bool save(const QString &path, const TrendBuffer &buffer, const QVector<int> &series,
          QString *error)
{
    OutputFile output(path);
    if (!output.open()) {
        *error = output.errorString();
        return false;
    }
    QIODevice &file = *output.device();
    // Rows as Csv writes them (every field quoted; numbers and times need no escaping),
    // gathered into large writes: a day of samples is written in well under a few seconds.
    QByteArray chunk = QByteArray(Csv::ByteOrderMark) + Csv::line(header(series));
    Stamps stamp;
    bool ok = true;
    for (int i = 0; ok && i < buffer.size(); ++i) {
        chunk += '"';
        chunk += stamp(buffer.time(i));
        chunk += '"';
        for (int s : series) {
            chunk += ",\"";
            appendNumber(chunk, buffer.value(i, s));
            chunk += '"';
        }
        chunk += "\r\n";
        if (chunk.size() > (1 << 20)) {
            ok = file.write(chunk) == chunk.size();
            chunk.clear();
        }
    }
    ok = ok && file.write(chunk) == chunk.size();
    if (!ok) {
        *error = file.errorString();
        output.cancel();
        return false;
    }
    if (!output.commit()) {
        *error = output.errorString();
        return false;
    }
    return true;
}

} // namespace TrendCsv
