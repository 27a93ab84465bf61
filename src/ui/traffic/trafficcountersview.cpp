#include "trafficcountersview.h"

#include "link/trafficformat.h"
#include "link/trafficrecorder.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>

namespace {

QString ms(qint64 us)
{
    return us < 0 ? QStringLiteral("-") : QString::number(us / 1000.0, 'f', 1);
}

} // namespace

TrafficCountersView::TrafficCountersView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrafficCounters"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);

    QStringList heads{tr("Requests")};
    for (int o = 0; o < TrafficCounters::OutcomeCount; ++o)
        heads << TrafficFormat::outcomeText(TrafficRecord::Outcome(o));
    heads << tr("Success") << tr("Min ms") << tr("Median ms") << tr("95 % ms") << tr("Max ms");
    for (int c = 0; c < heads.size(); ++c) {
        auto *head = new QLabel(heads.at(c));
        head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        head->setWordWrap(true);
        grid->addWidget(head, 0, c + 1);
    }
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString rows[] = {tr("Since start"), tr("Last minute")};
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(new QLabel(rows[r]), r + 1, 0);
        m_cells.emplace_back();
        for (int c = 0; c < heads.size(); ++c) {
            auto *value = new QLabel;
            value->setFont(fixed);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, r + 1, c + 1);
            m_cells.back().push_back(value);
        }
    }
    grid->setColumnStretch(int(heads.size()) + 1, 1);
    showCounters(TrafficCounters(), TrafficCounters());
}

void TrafficCountersView::showCounters(const TrafficCounters &sinceStart, const TrafficCounters &lastMinute)
{
    showRow(0, sinceStart);
    showRow(1, lastMinute);
}

QString TrafficCountersView::cell(int row, int column) const
{
    return m_cells.at(size_t(row)).at(size_t(column))->text();
}

void TrafficCountersView::showRow(int row, const TrafficCounters &c)
{
    QStringList texts{QString::number(c.requests)};
    for (int o = 0; o < TrafficCounters::OutcomeCount; ++o)
        texts << QString::number(c.byOutcome[o]);
    texts << (c.requests ? QStringLiteral("%1 %").arg(c.successPercent, 0, 'f', 1)
                         : QStringLiteral("-"))
          << ms(c.minUs) << ms(c.medianUs) << ms(c.p95Us) << ms(c.maxUs);
    const std::vector<QLabel *> &cells = m_cells.at(size_t(row));
    for (size_t i = 0; i < cells.size(); ++i) {
        // Unchanged texts cost no relayout.
        if (cells[i]->text() != texts.at(qsizetype(i)))
            cells[i]->setText(texts.at(qsizetype(i)));
    }
}
