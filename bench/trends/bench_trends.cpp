// SPDX-License-Identifier: GPL-3.0-or-later
// bench_trends [memory] | [cpu SECONDS]
//
// memory: 24 simulated hours of samples at the measurement pages' poll interval (500 ms), fed
//         through the monitor's labels as the poll feeds them; prints the ring's bytes, the
//         growth of the resident set, the time per sample and the time to save the day as CSV.
// cpu:    the main window on the engine page polling a vrn4750-sim process (its own process, not
//         counted): SECONDS (default 60) without the Trends window, SECONDS with it open plotting
//         10 series, SECONDS with it paused; prints the CPU time of this process against the
//         wall time.
//
// With no arguments both run.

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "cputime.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "trends/trendcsv.h"
#include "trends/trendrecorder.h"
#include "trends/trendseries.h"
#include "ui/monitor/remoteinstrumentationpage.h"
#include "ui/trends/trendchart.h"
#include "ui/trends/trendswindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

namespace {

QTextStream out(stdout);

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The measurements answer (registers 0..42) with a little movement in every value.
QByteArray answer(int i)
{
    QByteArray a(3 + 2 * 43, '\0');
    a[0] = 1;
    a[1] = 3;
    a[2] = char(86);
    for (int r = 0; r < 35; ++r) {
        const int v = 200 + (i + 7 * r) % 40;
        a[3 + 2 * r] = char(v >> 8);
        a[4 + 2 * r] = char(v & 0xFF);
    }
    return a + QByteArray(2, '\0'); // the CRC place; the decoder does not look at it
}

int memoryRun()
{
    MonitorModel model;
    TrendRecorder recorder(&model);
    const int day = recorder.buffer().capacity();
    qint64 now = 0;
    recorder.setClock([&now] { return now; });
    const double rss0 = residentMiB();
    QElapsedTimer t;
    t.start();
    // A day, then another hour that must not make the ring grow.
    const int samples = day + 7200;
    for (int i = 0; i < samples; ++i) {
        now += 500;
        model.Set_Display_Value(answer(i));
    }
    const double perSample = t.nsecsElapsed() / 1e3 / samples;
    out << "memory: " << samples << " samples offered (24 h + 1 h at 500 ms), "
        << TrendSeries::count() << " series; the ring holds " << recorder.buffer().size() << '\n';
    out << "memory: ring " << QString::number(recorder.buffer().bytes() / (1024.0 * 1024.0), 'f', 1)
        << " MiB; resident set grew " << QString::number(residentMiB() - rss0, 'f', 1) << " MiB; "
        << QString::number(perSample, 'f', 1) << " us per sample (decode + record)\n";

    QTemporaryDir dir;
    QVector<int> all;
    for (int s = 0; s < TrendSeries::count(); ++s)
        all << s;
    QElapsedTimer c;
    c.start();
    QString error;
    const QString path = dir.filePath(QStringLiteral("day.csv"));
    const bool saved = TrendCsv::save(path, recorder.buffer(), all, &error);
    out << "memory: the day as CSV " << (saved ? QStringLiteral("saved") : error) << " in "
        << c.elapsed() << " ms, " << QFileInfo(path).size() / (1024 * 1024) << " MiB\n";
    return saved ? 0 : 1;
}

QString startSimulator(QProcess &sim)
{
    sim.start(QStringLiteral(VRN_SIM_EXE), QStringList{});
    if (!sim.waitForStarted(5000))
        return {};
    QElapsedTimer t;
    t.start();
    while (!sim.canReadLine() && t.elapsed() < 5000)
        sim.waitForReadyRead(500);
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

int cpuRun(int seconds)
{
    QProcess sim;
    const QString pty = startSimulator(sim);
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
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(3);
    int ticks = 0;
    QObject::connect(window.context().poll, &PollCycle::tickFinished, [&ticks] { ++ticks; });
    waitMs(1000);

    auto *remote = window.findChild<RemoteInstrumentationPage *>();
    // Closed; open and live; open and paused (the plot is not drawn again): the last two tell
    // the plot's drawing from the rest of the window.
    for (int phase = 0; phase < 3; ++phase) {
        if (phase == 2)
            remote->trendsWindow()->togglePause();
        if (phase == 1) {
            remote->openTrends();
            QVector<int> ten;
            for (int s = 0; s < 10; ++s)
                ten << s * 3 % TrendSeries::count();
            remote->trendsWindow()->setSeriesShown(ten);
            waitMs(500);
        }
        const double cpu0 = cpuSeconds();
        const int ticks0 = ticks;
        QElapsedTimer wall;
        wall.start();
        waitMs(seconds * 1000);
        const double cpu = cpuSeconds() - cpu0;
        const double elapsed = wall.elapsed() / 1000.0;
        const char *const what[] = {"without the Trends window", "Trends window open, 10 series",
                                    "Trends window open, 10 series, paused"};
        out << "cpu: " << what[phase] << ": " << elapsed << " s wall, " << (ticks - ticks0)
            << " ticks, " << remote->trendRecorder()->buffer().size() << " samples held; "
            << QString::number(cpu, 'f', 3)
            << " s CPU = " << QString::number(100.0 * cpu / elapsed, 'f', 2) << " % of one core\n";
    }
    window.SSTab1()->setCurrentIndex(0);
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
    if (mode.isEmpty() || mode == QLatin1String("memory"))
        rc |= memoryRun();
    if (mode.isEmpty() || mode == QLatin1String("cpu"))
        rc |= cpuRun(args.value(1, QStringLiteral("60")).toInt());
    out.flush();
    return rc;
}
