// Time and memory of the configuration printout to PDF as the number of copies grows: the
// pages are drawn once and repeated, so neither should grow much with the copies.
// bench_copies [COPIES...] (default 1 100 10000 100000).
#include "cputime.h"

#include "editors/editorstate.h"
#include "printing/configprintout.h"
#include "printing/pagerenderer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// The largest resident size of this process so far, in MiB.
double peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> counts;
    for (const QString &a : app.arguments().mid(1))
        counts << a.toInt();
    if (counts.isEmpty())
        counts = {1, 100, 10000, 100000};
    QTemporaryDir dir;
    EditorState state(false);
    state.startUp();
    const Pages one = ConfigPrintout::pages(state, QDateTime::currentDateTime());
    const qint64 perCopy = one.size();
    QTextStream out(stdout);
    // Ascending counts: the peak after each run is that run's own unless a smaller one's.
    for (int copies : counts) {
        const QString path = dir.filePath(QStringLiteral("copies.pdf"));
        QElapsedTimer wall;
        wall.start();
        const double cpu = cpuSeconds();
        QString error;
        const bool ok = PageRenderer::writePdf(
            one, copies * perCopy, [perCopy](qint64 i) { return int(i % perCopy); }, path, &error);
        out << copies << " copies: " << (ok ? "" : "FAILED ") << wall.elapsed() / 1000.0
            << " s wall, " << cpuSeconds() - cpu << " s CPU, peak " << peakMiB() << " MiB, "
            << QFileInfo(path).size() / 1024.0 / 1024.0 << " MiB of PDF" << Qt::endl;
    }
    return 0;
}
