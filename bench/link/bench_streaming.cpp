// What a peer that streams during one transaction costs the link: a port that answers a read
// with MiB of bytes in 64 KiB pieces, the traffic recorded (as --trace and the traffic panel
// do). Prints the bytes kept and dropped, the trace line's length and the process's peak
// resident memory.
//
//   bench_streaming [MiB]   default 16

#include "link/link.h"
#include "link/trafficformat.h"
#include "link/trafficrecorder.h"
#include "memoryport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Answers every request with mib MiB of 0x55, a piece per event-loop turn.
class StreamingPort : public MemoryPort
{
public:
    int mib = 16;
    bool write(const QByteArray &) override
    {
        const QByteArray piece(64 * 1024, '\x55');
        for (int i = 0; i < mib * 16; ++i)
            QTimer::singleShot(0, this, [this, piece] { receive(piece); });
        return isOpen();
    }
};

long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    StreamingPort port;
    port.mib = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 16;
    port.open(QStringLiteral("stream"));
    Link link(&port);
    TrafficRecorder recorder;
    recorder.attach(&link);

    const long before = peakKiB();
    const bool ok = link.Read(1, 3, 100, 1, 7);
    const TrafficRecord &r = recorder.at(recorder.size() - 1);
    std::printf("bench_streaming: %d MiB streamed during one read: %s, %lld bytes kept, %lld "
                "dropped, trace line %lld characters; peak resident %ld KiB before, %ld KiB "
                "after\n",
                port.mib, ok ? "taken" : qPrintable(TrafficFormat::outcomeText(r)),
                qint64(r.received.size()), r.droppedBytes, qint64(TrafficFormat::line(r).size()),
                before, peakKiB());
    return 0;
}
