// bench_soak [--minutes M] [--page P]
//
// The main window on "Remote instrumentation" (page P, default 4: every read of a tick)
// monitoring the in-process simulator for M minutes (default 30). Every seventh request the
// module gets is answered faultily, the faults taking turns: silence, a wrong CRC, one byte too
// many, an exception answer, an answer cut short. Prints the ticks, the lost-link episodes and
// how many ended, the longest one, the lamps and Link_Lost after a clean last stretch, and the
// resident memory (VmRSS) at the start, along the way and at the end.

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "link/link.h"
#include "link/linkstate.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "sim/modulesimulator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

namespace {

QTextStream out(stdout);

void waitMs(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

// Resident memory in kB, from /proc/self/status.
long vmRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

const FaultSwitches::Fault spoils[] = {FaultSwitches::Silent, FaultSwitches::BadCrc,
                                       FaultSwitches::ExtraByte, FaultSwitches::Exception,
                                       FaultSwitches::CutShort};
const char *const spoilNames[] = {"silence", "wrong CRC", "byte too many", "exception",
                                  "cut short"};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption minutesOpt(QStringLiteral("minutes"),
                                        QStringLiteral("How long to run (default 30)."),
                                        QStringLiteral("M"), QStringLiteral("30"));
    const QCommandLineOption pageOpt(QStringLiteral("page"),
                                     QStringLiteral("Monitoring page (default 4)."),
                                     QStringLiteral("P"), QStringLiteral("4"));
    parser.addHelpOption();
    parser.addOption(minutesOpt);
    parser.addOption(pageOpt);
    parser.process(app);
    const double minutes = parser.value(minutesOpt).toDouble();

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal()) {
        out << "cannot open a pseudo-terminal: " << sim.errorString() << '\n';
        return 1;
    }
    // Every seventh request to the module is spoiled; the fault is switched on for that one
    // request only (the simulator logs a request before it answers it).
    bool spoiling = true;
    long requests = 0;
    long spoiled[5] = {};
    QObject::connect(&sim, &ModuleSimulator::frameLogged, [&](const SimFrame &f) {
        if (!spoiling || f.direction != SimFrame::Received)
            return;
        if (++requests % 7 == 0) {
            const int k = int(requests / 7 % 5);
            sim.faults().set(spoils[k], 1);
            ++spoiled[k];
        }
    });

    // The simulator keeps every frame it saw; emptied now and then, so the resident memory
    // measured is the tool's.
    QTimer frameTrim;
    QObject::connect(&frameTrim, &QTimer::timeout, &sim, &ModuleSimulator::clearFrames);
    frameTrim.start(10000);

    Session session;
    session.AccessLevel = Session::Engineer;
    FrmMain window(session);
    window.addExtraPort(sim.portName());
    window.context().ports->ListComPorts();
    window.show();
    window.SSTab1()->setCurrentIndex(2);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))
        ->setCurrentIndex(parser.value(pageOpt).toInt());

    const LinkState &state = *window.context().linkState;
    long ticks = 0, lost = 0, recovered = 0, longest = 0, current = 0;
    bool wasLost = state.Link_Lost;
    QObject::connect(window.context().poll, &PollCycle::tickFinished, [&] {
        ++ticks;
        if (state.Link_Lost) {
            if (!wasLost)
                ++lost;
            longest = qMax(longest, ++current);
        } else {
            if (wasLost)
                ++recovered;
            current = 0;
        }
        wasLost = state.Link_Lost;
    });

    waitMs(5000); // settle after the tab entry
    const long rssStart = vmRssKb();
    out << "start: VmRSS " << rssStart << " kB, " << ticks << " ticks so far\n";
    out.flush();

    QElapsedTimer wall;
    wall.start();
    const qint64 total = qint64(minutes * 60000);
    while (total - wall.elapsed() > 1000) {
        waitMs(qMin<qint64>(300000, total - wall.elapsed()));
        out << QString::number(wall.elapsed() / 60000.0, 'f', 1) << " min: " << ticks << " ticks, "
            << lost << " lost / " << recovered << " recovered, VmRSS " << vmRssKb() << " kB\n";
        out.flush();
    }

    // A clean stretch: everything must come back.
    spoiling = false;
    sim.faults().clearAll();
    const long ticksBefore = ticks;
    waitMs(5000);
    MonitorModel &model = *window.context().monitor;
    const long rssEnd = vmRssKb();
    out << "requests " << requests << ", spoiled:";
    for (int k = 0; k < 5; ++k)
        out << ' ' << spoilNames[k] << ' ' << spoiled[k] << (k < 4 ? "," : "\n");
    out << "ticks " << ticks << " in " << QString::number(wall.elapsed() / 60000.0, 'f', 1)
        << " min; lost-link episodes " << lost << ", recoveries " << recovered
        << ", longest episode " << longest << " ticks\n";
    out << "after 5 s clean: " << (ticks - ticksBefore) << " ticks, Link_Lost "
        << (state.Link_Lost ? "yes" : "no") << ", ComErr_Flag "
        << (state.ComErr_Flag ? "yes" : "no") << ", link idle "
        << (window.context().link->isIdle() ? "yes" : "no") << ", TXD_Lamp "
        << (model.indicator(QStringLiteral("TXD_Lamp"))->isChecked() ? "lit" : "dark")
        << ", RXD_Lamp "
        << (model.indicator(QStringLiteral("RXD_Lamp"))->isChecked() ? "lit" : "dark") << '\n';
    out << "VmRSS start " << rssStart << " kB, end " << rssEnd << " kB ("
        << QString::number(100.0 * (rssEnd - rssStart) / rssStart, 'f', 1) << " %)\n";
    window.SSTab1()->setCurrentIndex(0);
    out.flush();
    return state.Link_Lost || ticks == ticksBefore ? 1 : 0;
}
