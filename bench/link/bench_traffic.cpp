// What the traffic record costs.
//
// 1. The recorder alone: time per record while the ring fills and once it wraps, the heap a
//    full ring holds, and the time to compute its counters (the traffic view does that once a
//    second or so).
// 2. The link's software time per transaction with and without a recorder attached, on a port
//    in memory that answers at once (nothing but the link's own work is timed), then against
//    the in-process simulator on a pseudo-terminal.
//
//   bench_traffic [N]      N link transactions per run (default 20000; N/10 on the terminal)

#include "memoryport.h"

#include "link/link.h"
#include "link/modbuscrc.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "link/trafficrecorder.h"
#include "sim/modulesimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

// Answers every request at once with a fixed read answer, as a module at infinite baud would.
class InstantPort : public MemoryPort
{
public:
    explicit InstantPort(const QByteArray &answer) : m_answer(answer) {}
    bool write(const QByteArray &) override
    {
        setInput(m_answer);
        return true;
    }

private:
    QByteArray m_answer;
};

// Heap in use, large blocks the allocator maps on their own included.
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A record as the link makes it for an 8-register read, with bytes of its own.
TrafficRecord sampleRecord(int k)
{
    TrafficRecord r;
    r.monotonicUs = qint64(k) * 20'000;
    r.wallMs = 1'700'000'000'000 + k * 20;
    r.port = QStringLiteral("/dev/ttyUSB0");
    r.slave = 1;
    r.function = 3;
    r.start = 35;
    r.value = 8;
    r.request = RequestFrame::build(1, 3, 35, 8);
    QByteArray answer(21, char(k));
    answer[0] = 1;
    answer[1] = 3;
    r.received = answer;
    r.outcome = k % 50 ? TrafficRecord::Outcome::Answered : TrafficRecord::Outcome::NoAnswer;
    r.responseUs = 15'000 + (k * 7919) % 8000;
    return r;
}

void benchRecorder()
{
    const int cap = TrafficRecorder::DefaultCapacity;
    std::vector<TrafficRecord> records;
    records.reserve(size_t(cap) * 11);
    for (int k = 0; k < cap * 11; ++k)
        records.push_back(sampleRecord(k));

    TrafficRecorder rec;
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < cap; ++k)
        rec.add(records[size_t(k)]);
    const double fillNs = double(t.nsecsElapsed()) / cap;
    t.restart();
    for (int k = cap; k < cap * 11; ++k)
        rec.add(records[size_t(k)]);
    const double wrapNs = double(t.nsecsElapsed()) / (cap * 10);

    // Memory: records made one by one, as the link hands them over, so the ring holds the
    // only copy of their bytes.
    size_t heapFull = 0;
    size_t heapAfter = 0;
    {
        const size_t heap0 = heapInUse();
        TrafficRecorder own;
        for (int k = 0; k < cap; ++k)
            own.add(sampleRecord(k));
        heapFull = heapInUse() - heap0;
        for (int k = cap; k < cap * 11; ++k)
            own.add(sampleRecord(k));
        heapAfter = heapInUse() - heap0;
    }

    const int rounds = 100;
    t.restart();
    qint64 sink = 0;
    for (int i = 0; i < rounds; ++i)
        sink += rec.sinceStart().medianUs;
    const double sinceStartUs = double(t.nsecsElapsed()) / rounds / 1000;
    t.restart();
    const qint64 now = rec.at(rec.size() - 1).monotonicUs;
    for (int i = 0; i < rounds; ++i)
        sink += rec.lastMinute(now).p95Us;
    const double lastMinuteUs = double(t.nsecsElapsed()) / rounds / 1000;

    std::printf("recorder: add while filling %d records  %.0f ns/record\n", cap, fillNs);
    std::printf("recorder: add once the ring wraps (%d more)  %.0f ns/record\n", cap * 10, wrapNs);
    std::printf("recorder: heap of a full ring  %.2f MB (%.0f bytes/record; sizeof record %zu); "
                "after %d records %.2f MB\n",
                double(heapFull) / 1e6, double(heapFull) / cap, sizeof(TrafficRecord), cap * 11,
                double(heapAfter) / 1e6);
    std::printf("recorder: counters since the start %.1f us, over the last minute (%lld records) "
                "%.1f us  [%lld]\n",
                sinceStartUs, static_cast<long long>(rec.lastMinute(now).requests), lastMinuteUs,
                static_cast<long long>(sink % 10));
}

template <typename F> double perTransactionUs(int n, F transaction, int *failed)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        if (!transaction())
            ++*failed;
    }
    return double(t.nsecsElapsed()) / n / 1000;
}

// Time per transaction without and with a recorder: runs alternate, and the fastest run of
// each counts (the one least disturbed by other work on the machine).
bool benchLink(const char *what, Link &link, int n)
{
    int failed = 0;
    const auto read = [&] { return link.Read(1, 3, 35, 8, 21); };
    perTransactionUs(n / 10, read, &failed); // warm up
    double without = 1e9;
    double with = 1e9;
    const int runs = 5;
    for (int r = 0; r < runs; ++r) {
        without = std::min(without, perTransactionUs(n, read, &failed));
        TrafficRecorder rec;
        rec.attach(&link);
        with = std::min(with, perTransactionUs(n, read, &failed));
        if (rec.totalAdded() != n)
            ++failed;
    }
    std::printf("link on %-19s n=%d, best of %d  failed=%d  without recorder %.2f "
                "us/transaction, with %.2f us (%+.2f us)\n",
                what, n, runs, failed, without, with, with - without);
    return failed == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? qMax(10, QByteArray(argv[1]).toInt()) : 20000;

    benchRecorder();

    InstantPort memory(ModbusCrc::appended(QByteArray::fromHex("0103100001000200030004000500060007"
                                                               "0008")));
    memory.open(QString());
    Link memoryLink(&memory);
    bool ok = benchLink("a port in memory", memoryLink, n);

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal()) {
        std::fprintf(stderr, "bench_traffic: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QtSerialPort port;
    if (port.open(sim.portName()) != Transport::OpenResult::Opened) {
        std::fprintf(stderr, "bench_traffic: cannot open %s\n", qPrintable(sim.portName()));
        return 1;
    }
    Link simLink(&port);
    ok = benchLink("the simulator (pty)", simLink, qMax(10, n / 10)) && ok;
    return ok ? 0 : 1;
}
