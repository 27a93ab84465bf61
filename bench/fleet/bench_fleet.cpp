// SPDX-License-Identifier: GPL-3.0-or-later
// One fleet job at LINES simulated lines of MODULES modules each (every simulator a serial
// device server with the 9600-baud wire time): first each line alone, then all of them in one
// run. A run that serves the lines in parallel takes about as long as its slowest line, not
// the sum of them.
//
//   bench_fleet [--lines 20] [--modules 10] [--job status|probe|read-config]
#include "fleet/fleetjob.h"
#include "fleet/fleetrun.h"
#include "fleet/inventory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

// Peak resident memory of this process so far, in kilobytes (VmHWM).
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Outcome
{
    double seconds = 0;
    int failed = 0;
};

Outcome runFleet(const QVector<FleetModule> &modules, const FleetJob &job)
{
    FleetRun run(modules, job);
    QEventLoop loop;
    QObject::connect(&run, &FleetRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    run.start();
    loop.exec();
    return {clock.nsecsElapsed() / 1e9, run.failures()};
}

} // namespace

int main(int argc, char *argv[])
{
    // The runs remember which modules answer on each port in the settings: those of a folder of
    // its own, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("lines"), QStringLiteral("Lines."), QStringLiteral("n"),
                        QStringLiteral("20")},
                       {QStringLiteral("modules"), QStringLiteral("Modules a line."),
                        QStringLiteral("n"), QStringLiteral("10")},
                       {QStringLiteral("job"), QStringLiteral("probe, status or read-config."),
                        QStringLiteral("word"), QStringLiteral("status")}});
    parser.process(app);
    const int lines = parser.value(QStringLiteral("lines")).toInt();
    const int perLine = parser.value(QStringLiteral("modules")).toInt();
    QTextStream out(stdout);
    FleetJob job;
    if (lines < 1 || perLine < 1 || perLine > 254 ||
        !FleetJob::fromWord(parser.value(QStringLiteral("job")), &job.kind) ||
        job.kind == FleetJob::Kind::WriteConfig || job.kind == FleetJob::Kind::ClockPc) {
        QTextStream(stderr) << "bench_fleet: bad --lines, --modules or --job\n";
        return 2;
    }
    QTemporaryDir dir;
    job.dir = dir.path();

    QStringList addresses;
    for (int a = 1; a <= perLine; ++a)
        addresses << QString::number(a);
    std::vector<std::unique_ptr<QProcess>> sims;
    QVector<QVector<FleetModule>> byLine;
    for (int l = 0; l < lines; ++l) {
        auto sim = std::make_unique<QProcess>();
        sim->start(QStringLiteral(VRN_SIM_EXE),
                   {QStringLiteral("--address"), addresses.join(QLatin1Char(',')),
                    QStringLiteral("--wire-time"), QStringLiteral("--tcp"), QStringLiteral("0")});
        QString url;
        while (!url.startsWith(QLatin1String("tcp://")) && sim->waitForReadyRead(10000)) {
            while (sim->canReadLine() && !url.startsWith(QLatin1String("tcp://")))
                url = QString::fromLocal8Bit(sim->readLine()).trimmed();
        }
        if (url.isEmpty()) {
            QTextStream(stderr) << "bench_fleet: simulator " << l << " printed no URL\n";
            return 1;
        }
        QVector<FleetModule> line;
        for (int a = 1; a <= perLine; ++a)
            line.append({QStringLiteral("line%1-m%2").arg(l).arg(a), url, a, 0});
        byLine.append(line);
        sims.push_back(std::move(sim));
    }
    const long baseKb = peakKb();

    out << "fleet " << FleetJob::word(job.kind) << ": " << lines << " lines x " << perLine
        << " modules, 9600-baud wire time, RTU over TCP\n";
    QVector<FleetModule> all;
    for (const QVector<FleetModule> &line : std::as_const(byLine))
        all += line;
    // Untimed: the first answers of each module are remembered in the settings (a file write
    // each), which neither timed run should pay for.
    runFleet(all, job);
    const long warmKb = peakKb();

    double sum = 0, slowest = 0;
    int failed = 0;
    for (int l = 0; l < lines; ++l) {
        const Outcome alone = runFleet(byLine.at(l), job);
        sum += alone.seconds;
        slowest = qMax(slowest, alone.seconds);
        failed += alone.failed;
    }
    const long linesKb = peakKb();
    const Outcome together = runFleet(all, job);
    const long allKb = peakKb();

    out << QStringLiteral("each line alone: sum %1 s, slowest %2 s (%3 modules failed)\n")
               .arg(sum, 0, 'f', 2)
               .arg(slowest, 0, 'f', 2)
               .arg(failed);
    out << QStringLiteral("all lines in one run: wall %1 s (%2 modules failed); "
                          "wall/slowest %3, sum/wall %4\n")
               .arg(together.seconds, 0, 'f', 2)
               .arg(together.failed)
               .arg(together.seconds / slowest, 0, 'f', 2)
               .arg(sum / together.seconds, 0, 'f', 1);
    out << "peak memory (VmHWM): " << baseKb << " kB before, " << warmKb
        << " kB after a first run of all, " << linesKb << " kB after the lines alone, " << allKb
        << " kB after the timed run of all\n";
    for (auto &sim : sims) {
        sim->terminate();
        sim->waitForFinished(5000);
    }
    return together.failed == 0 ? 0 : 1;
}
