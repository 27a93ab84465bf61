// bench_trafficpanel [N]
//
// The "Line traffic" panel shown and following while N records (default 10000) are added to
// its recorder, in bursts of 20 with the table brought up to date and painted after each
// burst; then N more, which the ring makes room for by dropping the oldest. Prints the time per
// record, and how much of it goes to recording, the table, the counters and painting. Then scrolls
// the full table from top to bottom, one row and one page at a time, painting each step, and prints
// the time per step; and the time to switch "Only failures".

#include "link/trafficrecorder.h"
#include "ui/traffic/trafficpanel.h"
#include "ui/traffic/traffictablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTextStream>

namespace {

QTextStream out(stdout);

TrafficRecord record(qint64 n)
{
    TrafficRecord r;
    r.wallMs = 1700000000000 + n * 50;
    r.monotonicUs = n * 50000;
    r.port = QStringLiteral("/dev/ttyUSB0");
    r.slave = 1;
    r.function = 3;
    r.start = int(n % 373);
    r.value = 2;
    r.request = QByteArray::fromHex("010300000002c40b");
    // One in ten fails, as on a bad line.
    if (n % 10 == 7) {
        r.outcome = TrafficRecord::Outcome::BadCrc;
        r.received = QByteArray::fromHex("010304000100020000");
    } else {
        r.outcome = TrafficRecord::Outcome::Answered;
        r.received = QByteArray::fromHex("010304000100022a32");
    }
    r.responseUs = 20000 + int(n % 7) * 100;
    return r;
}

// Adds n records in bursts, each burst followed by the panel's update, its counters and a
// paint; prints the time per record in all and of each part.
void fill(TrafficRecorder &recorder, TrafficPanel &panel, qint64 first, int n, const char *what)
{
    QElapsedTimer t;
    qint64 addNs = 0, updateNs = 0, countersNs = 0, paintNs = 0;
    for (int i = 0; i < n; ++i) {
        t.start();
        recorder.add(record(first + i));
        addNs += t.nsecsElapsed();
        if (i % 20 == 19) {
            t.start();
            panel.model()->update();
            updateNs += t.nsecsElapsed();
            t.start();
            panel.refreshCounters();
            countersNs += t.nsecsElapsed();
            t.start();
            panel.table()->viewport()->repaint();
            paintNs += t.nsecsElapsed();
        }
    }
    const auto us = [n](qint64 ns) { return QString::number(ns / 1e3 / n, 'f', 2); };
    out << "fill: " << n << " records " << what << ": "
        << us(addNs + updateNs + countersNs + paintNs) << " us per record (recording " << us(addNs)
        << ", table update " << us(updateNs) << ", counters " << us(countersNs) << ", painting "
        << us(paintNs) << "); rows " << panel.model()->rowCount() << '\n';
}

// Scrolls from top to bottom by step, painting each position; ms per step.
double scroll(QTableView *table, int step, int *steps)
{
    QScrollBar *bar = table->verticalScrollBar();
    bar->setValue(0);
    *steps = 0;
    QElapsedTimer t;
    t.start();
    for (int v = 0; v <= bar->maximum(); v += step) {
        bar->setValue(v);
        table->viewport()->repaint();
        ++*steps;
    }
    return t.nsecsElapsed() / 1e6 / qMax(1, *steps);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int n = app.arguments().value(1, QStringLiteral("10000")).toInt();

    TrafficRecorder recorder;
    TrafficPanel panel(&recorder);
    panel.resize(1100, 450);
    panel.show();
    QApplication::processEvents();

    fill(recorder, panel, 0, n, "into the open panel, following");
    fill(recorder, panel, n, n, "more, the ring dropping the oldest");

    panel.setPaused(true);
    QTableView *table = panel.table();
    int steps = 0;
    const double rowMs = scroll(table, table->verticalScrollBar()->singleStep(), &steps);
    out << "scroll: " << steps << " steps of one row: " << QString::number(rowMs, 'f', 3)
        << " ms per step\n";
    const double pageMs = scroll(table, table->verticalScrollBar()->pageStep(), &steps);
    out << "scroll: " << steps << " steps of one page: " << QString::number(pageMs, 'f', 3)
        << " ms per step\n";
    panel.setPaused(false);

    QElapsedTimer t;
    t.start();
    panel.model()->setOnlyFailures(true);
    table->viewport()->repaint();
    const double onMs = t.nsecsElapsed() / 1e6;
    const int failures = panel.model()->rowCount();
    t.restart();
    panel.model()->setOnlyFailures(false);
    table->viewport()->repaint();
    out << "filter: only failures on (" << failures << " rows) " << QString::number(onMs, 'f', 2)
        << " ms, off " << QString::number(t.nsecsElapsed() / 1e6, 'f', 2) << " ms\n";
    out.flush();
    return 0;
}
