/*
 * Takes the --trace option out of a command line and writes each transaction a Link records as one
 * formatted line, to stderr or to a file. takeTraceOption runs first, so the remaining words parse
 * without the option. open must succeed before attach. From then on, each trafficRecorded signal
 * appends a line until the first failed write, whose text stays in m_failure.
 */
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
    // i advances only past kept words, because removeAt and takeAt shift the next word into place
    // i.
    for (int i = 0; i < args.size();) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == Trace) {
            request.on = true;
            args.removeAt(i);
            // Example: "--trace out.txt" takes out.txt as FILE, while "--trace --port COM3" leaves
            // --port in args.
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
    *errorText = failureText(m_out.errorString());
    return false;
}

QString CliTrace::failureText(const QString &why) const
{
    const QString name = m_out.fileName();
    return QStringLiteral("cannot write the trace to %1: %2")
        .arg(name.isEmpty() ? QStringLiteral("stderr") : name, why);
}

void CliTrace::attach(Link *link)
{
    connect(link, &Link::trafficRecorded, this, [this](const TrafficRecord &r) {
        if (!m_failure.isEmpty())
            return;
        // A line at a time, so that a trace cut short by a crash or ^C is still whole lines.
        const QByteArray line = TrafficFormat::line(r).toUtf8() + '\n';
        // A short write and a failed flush both count as a failure and stop all later lines.
        if (m_out.write(line) != line.size() || !m_out.flush())
            m_failure = failureText(m_out.errorString());
    });
}
