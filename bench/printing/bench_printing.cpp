// Time to build and write to PDF the three configuration pages and a 200-row event log.
#include "editors/editorstate.h"
#include "printing/configprintout.h"
#include "printing/eventlogprintout.h"
#include "printing/pagerenderer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Runs f the given number of times and prints the median and slowest time in milliseconds; runs
// must be at least 1, since us[runs / 2] is read unchecked.
template <class F> void measure(const char *what, int runs, F f)
{
    QVector<qint64> us;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        us.append(t.nsecsElapsed() / 1000);
    }
    // Sorting puts the median at index runs / 2: for 20 runs that is the eleventh time, and last()
    // is the slowest.
    std::sort(us.begin(), us.end());
    QTextStream(stdout) << what << ": median " << us[runs / 2] / 1000.0 << " ms, max "
                        << us.last() / 1000.0 << " ms over " << runs << " runs\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Falls back to the offscreen platform so the benchmark runs without a display, unless the
    // environment already names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    EditorState state(false);
    state.startUp();
    // The first row is the table's heading, so the log has 201 rows.
    QVector<EventLogRow> rows{{"No.", "Date", "Time", "Event"}};
    for (int i = 1; i <= 200; ++i)
        rows.append({QString::number(i), "2026-01-02", "03:04:05", "Mains failure"});

    // The first run includes loading the fonts.
    measure("configuration, 3 pages to PDF", 20, [&] {
        PageRenderer::writePdf(ConfigPrintout::pages(state, QDateTime::currentDateTime()),
                               dir.filePath("config.pdf"), nullptr);
    });
    // Builds the pages without writing them, so comparing with the first measurement separates
    // building from PDF output.
    measure("configuration, page descriptions only", 20,
            [&] { ConfigPrintout::pages(state, QDateTime::currentDateTime()); });
    measure("event log, 200 rows to PDF", 20,
            [&] { writeEventLogPdf(rows, dir.filePath("events.pdf")); });
    return 0;
}
