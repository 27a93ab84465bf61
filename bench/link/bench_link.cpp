// Times single-register reads and writes through the link against the in-process simulator on
// a pseudo-terminal, without wire-time emulation: what is left is the software's own overhead.
// Also reports the process CPU time over each run, to show what waiting costs.
//
// A last run with the wire time emulated shows the CPU used while a transaction waits.
//
//   bench_link [N]      N transactions of each kind (default 500; N/5 for the wire-time run)

#include "cputime.h"
#include "link/linetiming.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "sim/modulesimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

template <typename F> bool run(const char *what, int n, F transaction)
{
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    int failed = 0;
    for (int i = 0; i < n; ++i) {
        if (!transaction(i))
            ++failed;
    }
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const double cpuMs = (cpuSeconds() - cpu0) * 1000.0;
    std::printf("%-28s n=%d  failed=%d  wall %.1f ms  mean %.3f ms/transaction  "
                "CPU %.1f ms (%.3f ms/transaction, %.0f%% of wall)\n",
                what, n, failed, wallMs, wallMs / n, cpuMs, cpuMs / n, 100.0 * cpuMs / wallMs);
    return failed == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 500;

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal()) {
        std::fprintf(stderr, "bench_link: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QtSerialPort port;
    if (port.open(sim.portName()) != Transport::OpenResult::Opened) {
        std::fprintf(stderr, "bench_link: cannot open %s: %s\n", qPrintable(sim.portName()),
                     qPrintable(port.errorString()));
        return 1;
    }
    Link link(&port);

    std::printf("bench_link: simulator on %s, no wire-time emulation\n",
                qPrintable(sim.portName()));
    bool ok = run("read 1 register (fn 3)", n, [&](int) { return link.Read(1, 3, 246, 1, 7); });
    ok = run("write 1 register (fn 6)", n,
             [&](int i) { return link.WriteCalibrate_Value(0, 6, 51, i % 1000); }) &&
         ok;
    ok = run("read 104 coils (fn 1)", n, [&](int) { return link.Read(1, 1, 0, 104, 18); }) && ok;

    // With the 9600-baud wire time emulated, nearly all of a transaction is waiting: the CPU
    // share shows what the wait costs (simulator included, it runs in this process).
    const int waited = qMax(1, n / 5);
    sim.setWireTimeEmulation(true);
    const double boundMs = double(LineTiming::transactionUs(8, 7)) / 1000.0;
    std::printf("with wire time: read 1 register takes at least %.3f ms on the line (request, "
                "slave's interval, answer, master's interval)\n",
                boundMs);
    sim.resetSilence();
    QElapsedTimer wall;
    wall.start();
    ok = run("read 1 register, wire time", waited,
             [&](int) { return link.Read(1, 3, 246, 1, 7); }) &&
         ok;
    std::printf("wire time: %.3f x the bound; shortest silence before a request %.3f ms\n",
                double(wall.nsecsElapsed()) / 1e6 / waited / boundMs,
                double(sim.shortestSilenceUs()) / 1000.0);
    return ok ? 0 : 1;
}
