/*
 * Shows request counters for two periods side by side in a three-column table: the figure names,
 * "Since start" and "Last minute". The row order set in the constructor must match the order in
 * which showPeriod builds its texts: six summary figures, then each outcome except PortOpened,
 * then the echo count. The constructor sizes the columns to fit their captions and figures, and
 * records the table's full height. The view starts out showing default-constructed counters.
 */
#include "trafficcountersview.h"

#include "link/trafficformat.h"
#include "link/trafficrecorder.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Turns microseconds into milliseconds with one decimal, and shows a negative value as "-". For
// example, 1234 becomes "1.2".
QString ms(qint64 us)
{
    return us < 0 ? QStringLiteral("-") : QString::number(us / 1000.0, 'f', 1);
}

} // namespace

TrafficCountersView::TrafficCountersView(QWidget *parent)
    : QWidget(parent), m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("TrafficCounters"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(m_table);

    // One row per figure, the summary first. A port opened again is a row of the traffic, not
    // an outcome of a request: it has no counter.
    QStringList names{tr("Requests"),  tr("Success"), tr("Min ms"),
                      tr("Median ms"), tr("95 % ms"), tr("Max ms")};
    for (int o = 0; o < TrafficCounters::OutcomeCount; ++o) {
        if (o != int(TrafficRecord::Outcome::PortOpened))
            names << TrafficFormat::outcomeText(TrafficRecord::Outcome(o));
    }
    names << TrafficFormat::echoText();
    m_table->setColumnCount(3);
    m_table->setRowCount(int(names.size()));
    m_table->setHorizontalHeaderLabels({QString(), tr("Since start"), tr("Last minute")});
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setTextElideMode(Qt::ElideRight);
    const QFontMetrics metrics(font());
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of one font line plus 2 pixels, unless they are set taller below.
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 2);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int r = 0; r < names.size(); ++r) {
        auto *name = new QTableWidgetItem(names.at(r));
        name->setToolTip(names.at(r));
        m_table->setItem(r, 0, name);
        for (int c = 1; c < 3; ++c) {
            auto *value = new QTableWidgetItem;
            value->setFont(fixed);
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, value);
        }
    }
    // Each figure column is wide enough for "100000.0 %" plus 12 pixels.
    const int figure = QFontMetrics(fixed).horizontalAdvance(QStringLiteral("100000.0 %")) + 12;
    // Every caption whole: the long ones on two lines, broken where the halves are narrowest.
    const auto twoLineWidth = [&metrics](const QString &n) {
        // Starts from the caption's width on one line. For each space, it takes the wider of the
        // two halves, and keeps the smallest of these. "Median ms" can break only at its space.
        int best = metrics.horizontalAdvance(n);
        for (int at = n.indexOf(QLatin1Char(' ')); at > 0; at = n.indexOf(QLatin1Char(' '), at + 1))
            best = qMin(best, qMax(metrics.horizontalAdvance(n.left(at)),
                                   metrics.horizontalAdvance(n.mid(at + 1))));
        return best;
    };
    // The name column is at least as wide as "too many bytes", widened for any caption whose best
    // two-line width is larger.
    int name = metrics.horizontalAdvance(QStringLiteral("too many bytes"));
    for (const QString &n : std::as_const(names))
        name = qMax(name, twoLineWidth(n));
    name += 16;
    m_table->setColumnWidth(0, name);
    m_table->setWordWrap(true);
    int rowsHeight = 0;
    for (int r = 0; r < names.size(); ++r) {
        // A caption that does not fit on one line gets a row two lines high.
        if (metrics.horizontalAdvance(names.at(r)) + 16 > name)
            m_table->setRowHeight(r, metrics.lineSpacing() * 2 + 4);
        rowsHeight += m_table->rowHeight(r);
    }
    for (int c = 1; c < 3; ++c) {
        m_table->setColumnWidth(
            c, qMax(figure, m_table->horizontalHeader()->fontMetrics().horizontalAdvance(
                                m_table->horizontalHeaderItem(c)->text()) +
                                16));
    }
    // The fixed width includes the vertical scroll bar's width, so the columns still fit when the
    // bar appears.
    m_table->setFixedWidth(m_table->columnWidth(0) + m_table->columnWidth(1) +
                           m_table->columnWidth(2) + m_table->frameWidth() * 2 +
                           m_table->verticalScrollBar()->sizeHint().width());
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header, all the rows and both frame edges together make the height that shows every row
    // without scrolling.
    m_fullHeight =
        m_table->horizontalHeader()->sizeHint().height() + rowsHeight + m_table->frameWidth() * 2;
    showCounters(TrafficCounters(), TrafficCounters());
}

void TrafficCountersView::showCounters(const TrafficCounters &sinceStart,
                                       const TrafficCounters &lastMinute)
{
    showPeriod(0, sinceStart);
    showPeriod(1, lastMinute);
}

QString TrafficCountersView::cell(int period, int figure) const
{
    // The figure is the row, and the period's column is offset by one past the names.
    return m_table->item(figure, period + 1)->text();
}

void TrafficCountersView::showPeriod(int period, const TrafficCounters &c)
{
    QStringList texts{QString::number(c.requests),
                      c.requests ? QStringLiteral("%1 %").arg(c.successPercent, 0, 'f', 1)
                                 : QStringLiteral("-"),
                      ms(c.minUs),
                      ms(c.medianUs),
                      ms(c.p95Us),
                      ms(c.maxUs)};
    for (int o = 0; o < TrafficCounters::OutcomeCount; ++o) {
        if (o != int(TrafficRecord::Outcome::PortOpened))
            texts << QString::number(c.byOutcome[o]);
    }
    texts << QString::number(c.echoed);
    // The row index follows the order of the texts, which matches the constructor's rows.
    for (int r = 0; r < texts.size(); ++r) {
        QTableWidgetItem *item = m_table->item(r, period + 1);
        // Unchanged texts cost no repaint.
        if (item->text() != texts.at(r))
            item->setText(texts.at(r));
    }
}
