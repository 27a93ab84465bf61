// A full configuration write to the module simulator in this process without wire-time
// emulation, over the pseudo-terminal, over loopback tcp:// (RTU over TCP) and over loopback
// mbtcp:// (Modbus TCP): elapsed and CPU time per transaction (tool and simulator together),
// that is the software's own cost of one request and its answer on each kind of port.

#include "config/configwriter.h"
#include "config/factorydefaultwords.h"
#include "config/registermap.h"
#include "cputime.h"
#include "editors/editorstate.h"
#include "link/lineport.h"
#include "link/link.h"
#include "sim/modulesimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal() || !sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw) ||
        !sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Gateway)) {
        out << "cannot open the simulator's lines: " << sim.errorString() << '\n';
        return 1;
    }
    sim.state().setConfigWords(factoryDefaultWords());
    EditorState editors(false);
    editors.startUp();
    RegisterMap map(editors);
    const int writes = int(map.moduleWrites(false, 25).size());
    out << "transactions per full write: " << writes << ", " << rounds << " rounds\n";

    const QString ports[] = {sim.portName(), sim.listenUrls().at(0), sim.listenUrls().at(1)};
    const char *names[] = {"pty   ", "tcp   ", "mbtcp "};
    for (int p = 0; p < 3; ++p) {
        LinePort port;
        Link link(&port);
        if (link.open(ports[p]) != Transport::OpenResult::Opened) {
            out << "cannot open " << ports[p] << ": " << port.errorString() << '\n';
            return 1;
        }
        ConfigWriter writer(link, map);
        std::vector<double> perTransactionUs;
        double cpuUs = 0;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer clock;
            const double cpu = cpuSeconds();
            clock.start();
            if (writer.deliver(false, 25) != ConfigWriter::Result::Completed) {
                out << names[p] << "write failed\n";
                return 1;
            }
            perTransactionUs.push_back(double(clock.nsecsElapsed()) / 1e3 / writes);
            cpuUs += (cpuSeconds() - cpu) * 1e6 / writes;
        }
        std::sort(perTransactionUs.begin(), perTransactionUs.end());
        out << names[p]
            << QStringLiteral("full write median %1 ms; per transaction median %2 us (min %3, "
                              "max %4), CPU %5 us\n")
                   .arg(perTransactionUs[perTransactionUs.size() / 2] * writes / 1000, 0, 'f', 1)
                   .arg(perTransactionUs[perTransactionUs.size() / 2], 0, 'f', 0)
                   .arg(perTransactionUs.front(), 0, 'f', 0)
                   .arg(perTransactionUs.back(), 0, 'f', 0)
                   .arg(cpuUs / rounds, 0, 'f', 0);
        out.flush();
    }
    return 0;
}
