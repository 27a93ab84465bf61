// bench_eventlog [RUNS]
//
// Reads a full, wrapped 200-record event log RUNS times (default 5) from a vrn4750-sim process
// started with --wire-time (9600 baud 8N2 emulated) and prints, per read and in total, the
// wall time, its ratio to the wire time of the 201 transactions (request, the slave's silent
// interval, answer, the master's silent interval), and the CPU time
// (user + system) of this process. The simulator runs in its own process and is not counted.

#include "cputime.h"
#include "eventlog/eventlogprotocol.h"
#include "eventlog/eventlogreader.h"
#include "link/linetiming.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "sim/modulesimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;

    QProcess sim;
    sim.start(QStringLiteral(VRN_SIM_EXE),
              {QStringLiteral("--static"), QStringLiteral("--wire-time"),
               QStringLiteral("--events"), QStringLiteral("250")});
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(10000)) {
        out << "vrn4750-sim did not start\n";
        return 1;
    }
    const QString pty = QString::fromLocal8Bit(sim.readLine()).trimmed();

    QtSerialPort port;
    if (port.open(pty) != Transport::OpenResult::Opened) {
        out << "cannot open " << pty << '\n';
        return 1;
    }
    Link link(&port);
    EventLogReader reader(link);
    int rows = 0;
    QObject::connect(&reader, &EventLogReader::rowRead, [&rows] { ++rows; });

    // One status read and 200 record reads, each its request, the slave's silent interval, the
    // answer and the master's interval before the next request.
    const double wireMs =
        double(LineTiming::transactionUs(RequestFrame::Size, EventLogProtocol::StatusAnswerLength) +
               200 * LineTiming::transactionUs(RequestFrame::Size,
                                               EventLogProtocol::RecordAnswerLength)) /
        1000.0;
    out << "wire-time bound of 201 requests: " << wireMs << " ms\n";

    double totalWall = 0, totalCpu = 0;
    for (int r = 1; r <= runs; ++r) {
        rows = 0;
        QElapsedTimer wall;
        const double cpu0 = cpuSeconds();
        wall.start();
        const EventLogReader::Result result = reader.read(1);
        const double ms = wall.nsecsElapsed() / 1e6;
        const double cpuMs = (cpuSeconds() - cpu0) * 1000;
        if (result != EventLogReader::Result::Completed || rows != 200) {
            out << "run " << r << ": read failed (" << rows << " rows)\n";
            return 1;
        }
        totalWall += ms;
        totalCpu += cpuMs;
        out << QStringLiteral("run %1: %2 rows in %3 ms, %4 x wire time, CPU %5 ms (%6 %)\n")
                   .arg(r)
                   .arg(rows)
                   .arg(ms, 0, 'f', 1)
                   .arg(ms / wireMs, 0, 'f', 3)
                   .arg(cpuMs, 0, 'f', 1)
                   .arg(100 * cpuMs / ms, 0, 'f', 2);
    }
    out << QStringLiteral("mean: %1 ms, %2 x wire time, CPU %3 ms per read (%4 % of wall)\n")
               .arg(totalWall / runs, 0, 'f', 1)
               .arg(totalWall / runs / wireMs, 0, 'f', 3)
               .arg(totalCpu / runs, 0, 'f', 1)
               .arg(100 * totalCpu / totalWall, 0, 'f', 2);
    sim.terminate();
    sim.waitForFinished(5000);
    return 0;
}
