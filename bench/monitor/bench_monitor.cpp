// bench_monitor [cpu SECONDS [PAGE]] | [cpu-traffic SECONDS [PAGE]] | [ticks N]
//
// cpu:   the main window on "Remote instrumentation", page PAGE (default 4), polling a
//        vrn4750-sim process for SECONDS (default 60); prints the process CPU time (user +
//        system) against the wall time. The simulator runs in its own process, so its work
//        is not counted.
// cpu-traffic: the same with the "Line traffic" panel open and following.
// ticks: N poll ticks (default 30) of the engine page through the poll cycle alone against
//        vrn4750-sim --wire-time (9600 baud emulated); prints each tick's duration against
//        the wire time its requests and answers need.
//
// With no arguments both run.

#include "access/session.h"
#include "app/frmmain.h"
#include "app/linediagnostics.h"
#include "connection/portmanager.h"
#include "cputime.h"
#include "link/linetiming.h"
#include "link/link.h"
#include "link/linkstate.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "ui/traffic/trafficpanel.h"
#include "ui/traffic/traffictablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

QTextStream out(stdout);

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Starts vrn4750-sim and returns its pseudo-terminal, or an empty string.
QString startSimulator(QProcess &sim, const QStringList &args)
{
    sim.start(QStringLiteral(VRN_SIM_EXE), args);
    if (!sim.waitForStarted(5000))
        return {};
    QElapsedTimer t;
    t.start();
    while (!sim.canReadLine() && t.elapsed() < 5000)
        sim.waitForReadyRead(500);
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

int cpuRun(int seconds, int page, bool trafficPanel)
{
    QProcess sim;
    const QString pty = startSimulator(sim, {});
    if (pty.isEmpty()) {
        out << "cannot start " << VRN_SIM_EXE << '\n';
        return 1;
    }
    Session session;
    session.AccessLevel = Session::Engineer;
    FrmMain window(session);
    window.addExtraPort(pty);
    window.context().ports->ListComPorts();
    window.show();
    window.SSTab1()->setCurrentIndex(2);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(page);
    TrafficPanel *panel = window.lineDiagnostics()->panel();
    if (trafficPanel)
        window.lineDiagnostics()->openPanel();
    int ticks = 0;
    QObject::connect(window.context().poll, &PollCycle::tickFinished, [&ticks] { ++ticks; });
    waitMs(1000); // settle after the tab entry

    const double cpu0 = cpuSeconds();
    const int ticks0 = ticks;
    const int rows0 = panel->model()->rowCount();
    QElapsedTimer wall;
    wall.start();
    waitMs(seconds * 1000);
    const double cpu = cpuSeconds() - cpu0;
    const double elapsed = wall.elapsed() / 1000.0;
    out << "cpu: page " << page << ", " << elapsed << " s wall, " << (ticks - ticks0)
        << " ticks, link lost: " << (window.context().linkState->Link_Lost ? "yes" : "no") << '\n';
    if (trafficPanel)
        out << "cpu: traffic panel open and following, " << panel->model()->rowCount() - rows0
            << " rows added\n";
    out << "cpu: " << QString::number(cpu, 'f', 3)
        << " s CPU = " << QString::number(100.0 * cpu / elapsed, 'f', 2) << " % of one core\n";
    window.SSTab1()->setCurrentIndex(0);
    sim.terminate();
    sim.waitForFinished(3000);
    return 0;
}

// Characters a request of the series and its answer put on the line, 11 bits each.
// Each read: the request, the slave's silent interval, the answer, the master's interval.
double wireMs(const QList<int> &answerLengths)
{
    qint64 us = 0;
    for (int a : answerLengths)
        us += LineTiming::transactionUs(RequestFrame::Size, a);
    return double(us) / 1000.0;
}

int tickRun(int n)
{
    QProcess sim;
    const QString pty = startSimulator(sim, {QStringLiteral("--wire-time")});
    if (pty.isEmpty()) {
        out << "cannot start " << VRN_SIM_EXE << '\n';
        return 1;
    }
    QtSerialPort port;
    if (port.open(pty) != Transport::OpenResult::Opened) {
        out << "cannot open " << pty << '\n';
        return 1;
    }
    Link link(&port);
    LinkState state;
    MonitorModel model;
    PollCycle poll(&link, &state, &model, [] { return quint8(1); });
    // The engine page: seven sender reads, states, measurements, clock, counters, coils.
    const double bound = wireMs({7, 7, 7, 7, 7, 15, 13, 21, 91, 13, 17, 18});
    QList<double> ms;
    const double cpu0 = cpuSeconds();
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        poll.tick(3);
        ms << t.nsecsElapsed() / 1e6;
        if (state.Link_Lost) {
            out << "ticks: tick " << i << " lost the link\n";
            return 1;
        }
    }
    const double cpu = cpuSeconds() - cpu0;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const double mean = sum / ms.size();
    out << "ticks: " << n << " ticks of the engine page at 9600 baud (emulated)\n";
    out << "ticks: wire-time bound " << QString::number(bound, 'f', 1) << " ms per tick\n";
    out << "ticks: mean " << QString::number(mean, 'f', 1) << " ms, median "
        << QString::number(ms.at(ms.size() / 2), 'f', 1) << " ms, max "
        << QString::number(ms.last(), 'f', 1)
        << " ms; mean / bound = " << QString::number(mean / bound, 'f', 3) << '\n';
    out << "ticks: CPU " << QString::number(cpu * 1000 / n, 'f', 2) << " ms per tick\n";
    sim.terminate();
    sim.waitForFinished(3000);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    int rc = 0;
    if (mode.isEmpty() || mode == QLatin1String("ticks"))
        rc |= tickRun(mode.isEmpty() ? 30 : args.value(1, QStringLiteral("30")).toInt());
    if (mode.isEmpty() || mode == QLatin1String("cpu"))
        rc |= cpuRun(mode.isEmpty() ? 60 : args.value(1, QStringLiteral("60")).toInt(),
                     args.value(2, QStringLiteral("4")).toInt(), false);
    if (mode.isEmpty() || mode == QLatin1String("cpu-traffic"))
        rc |= cpuRun(mode.isEmpty() ? 60 : args.value(1, QStringLiteral("60")).toInt(),
                     args.value(2, QStringLiteral("4")).toInt(), true);
    out.flush();
    return rc;
}
