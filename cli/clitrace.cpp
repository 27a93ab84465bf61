#include "clitrace.h"

#include "link/link.h"
#include "link/trafficformat.h"

#include <cstdio>

namespace {

const QString Trace = QStringLiteral("--trace");

} // namespace

TraceRequest takeTraceOption(QStringList &args)
{
    TraceRequest request;
    for (int i = 0; i < args.size();) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == Trace) {
            request.on = true;
            args.removeAt(i);
            if (i < args.size() && !args.at(i).startsWith(QLatin1Char('-'))) {
                request.file = args.takeAt(i);
                request.fileFromNextWord = true;
            }
            continue;
        }
        if (a.startsWith(Trace + QLatin1Char('='))) {
            request.on = true;
            request.file = a.mid(Trace.size() + 1);
            request.missingFile = request.file.isEmpty();
            args.removeAt(i);
            continue;
        }
        ++i;
    }
    return request;
}

bool CliTrace::open(const TraceRequest &request, QString *errorText)
{
    if (request.file.isEmpty()) {
        if (m_out.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered))
            return true;
    } else {
        m_out.setFileName(request.file);
        if (m_out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return true;
    }
    *errorText = QStringLiteral("cannot write the trace to %1: %2")
                     .arg(request.file.isEmpty() ? QStringLiteral("stderr") : request.file,
                          m_out.errorString());
    return false;
}

void CliTrace::attach(Link *link)
{
    connect(link, &Link::trafficRecorded, this, [this](const TrafficRecord &r) {
        // A line at a time, so that a trace cut short by a crash or ^C is still whole lines.
        m_out.write(TrafficFormat::line(r).toUtf8() + '\n');
        m_out.flush();
    });
}
