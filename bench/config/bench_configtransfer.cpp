// A full configuration write and read against the module simulator on a pseudo-terminal,
// without and with the 9600-baud wire-time emulation: elapsed time, its ratio to the least the
// line allows (each request, the slave's silent interval, the answer, the master's silent
// interval), the CPU time of the process (tool and simulator together), and with the wire time
// the shortest silence the simulator saw before a request.

#include "config/configreader.h"
#include "config/configwriter.h"
#include "config/factorydefaultwords.h"
#include "config/registermap.h"
#include "cputime.h"
#include "editors/editorstate.h"
#include "link/linetiming.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/requestframe.h"
#include "sim/modulesimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

struct Run
{
    double elapsedMs = 0;
    double cpuMs = 0;
};

template <class F> Run measure(F &&f)
{
    QElapsedTimer clock;
    const double cpu = cpuSeconds();
    clock.start();
    f();
    return {double(clock.nsecsElapsed()) / 1e6, (cpuSeconds() - cpu) * 1000};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal()) {
        out << "cannot open a pseudo-terminal: " << sim.errorString() << '\n';
        return 1;
    }
    sim.state().setConfigWords(factoryDefaultWords());
    QtSerialPort port;
    if (port.open(sim.portName()) != Transport::OpenResult::Opened) {
        out << "cannot open " << sim.portName() << '\n';
        return 1;
    }
    Link link(&port);
    EditorState editors(false);
    editors.startUp();
    editors.Text1[5]->setText(QStringLiteral("Bench configuration text")); // 12 character words
    RegisterMap map(editors);
    ConfigWriter writer(link, map);

    const int writes = map.moduleWrites(false, 25).size();
    // Each write: an 8-byte request and its 8-byte echo. The read: three requests and answers
    // of 255, 255 and 251 bytes; each block also waits a fixed 500 ms whatever the line does.
    const qint64 request = RequestFrame::Size;
    const double writeWireMs =
        double(writes * LineTiming::transactionUs(request, RequestFrame::Size)) / 1000.0;
    const double readWireMs = double(2 * LineTiming::transactionUs(request, 255) +
                                     LineTiming::transactionUs(request, 251)) /
                              1000.0;
    const double readFloorMs = 3 * 500.0;

    out << "registers per full write: " << writes << '\n';
    out << "wire time per full write at 9600 baud 8N2: " << writeWireMs << " ms\n";
    out << "wire time of a full read: " << readWireMs << " ms (fixed waits: " << readFloorMs
        << " ms)\n\n";

    for (bool wire : {false, true}) {
        sim.setWireTimeEmulation(wire);
        out << (wire ? "with wire-time emulation\n" : "without wire-time emulation\n");
        for (int r = 0; r < rounds; ++r) {
            ConfigWriter::Result result{};
            sim.resetSilence();
            const Run w = measure([&] { result = writer.deliver(false, 25); });
            const qint64 silenceUs = sim.shortestSilenceUs();
            if (result != ConfigWriter::Result::Completed) {
                out << "  write failed\n";
                return 1;
            }
            ConfigReader::Result read{};
            const Run rd = measure([&] { read = ConfigReader::read(link, 1, map); });
            if (read != ConfigReader::Result::Ok) {
                out << "  read failed\n";
                return 1;
            }
            out << QStringLiteral("  write %1 ms (%2 x wire time, %3 ms over it), CPU %4 ms\n")
                       .arg(w.elapsedMs, 0, 'f', 1)
                       .arg(w.elapsedMs / writeWireMs, 0, 'f', 3)
                       .arg(w.elapsedMs - (wire ? writeWireMs : 0), 0, 'f', 1)
                       .arg(w.cpuMs, 0, 'f', 1);
            if (wire) {
                out << QStringLiteral("        shortest silence before a request %1 ms (%2 "
                                      "measured; the standard's interval %3 ms)\n")
                           .arg(double(silenceUs) / 1000.0, 0, 'f', 3)
                           .arg(sim.silencesMeasured())
                           .arg(double(LineTiming::SilentIntervalUs) / 1000.0, 0, 'f', 3);
            }
            out << QStringLiteral(
                       "  read  %1 ms (%2 x the fixed waits, %3 x wire time), CPU %4 ms\n")
                       .arg(rd.elapsedMs, 0, 'f', 1)
                       .arg(rd.elapsedMs / readFloorMs, 0, 'f', 3)
                       .arg(rd.elapsedMs / readWireMs, 0, 'f', 2)
                       .arg(rd.cpuMs, 0, 'f', 1);
            out.flush();
        }
    }
    return 0;
}
