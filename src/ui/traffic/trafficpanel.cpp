/*
 * Builds and runs the traffic dock: a counters view beside a column that holds a row of buttons
 * over a table bound to the table model, all reading the recorder passed in. The model owns the
 * rows. The panel scrolls to the bottom when the model appends rows and is not paused, and
 * refreshes the counters on a one-second timer that runs only while the dock is visible. Pause,
 * the failures filter, clear, copy and save act on the model or the recorder. Copy and save format
 * each record the same way, so what leaves the panel matches the rows the model reports. Outcomes
 * are reported on the status line.
 */
#include "trafficpanel.h"

#include "trafficcountersview.h"
#include "traffictablemodel.h"

#include "link/trafficformat.h"
#include "link/trafficrecorder.h"
#include "platform/csv.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/statusline.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

TrafficPanel::TrafficPanel(TrafficRecorder *recorder, QWidget *parent)
    : QDockWidget(tr("Line traffic"), parent), m_recorder(recorder),
      m_model(new TrafficTableModel(recorder, this))
{
    setObjectName(QStringLiteral("TrafficPanel"));
    // build() creates m_table and m_counters, which the connections below use once their signals
    // fire.
    build();
    // Follow: the newest row stays in sight.
    connect(m_model, &TrafficTableModel::rowsAppended, this, [this] {
        // While paused the model keeps its rows still, so scrolling then would move the view away
        // from the rows being read.
        if (!m_model->isPaused())
            m_table->scrollToBottom();
    });
    // The figures of the last minute age by themselves: refreshed while the panel shows.
    m_countersTimer.setInterval(1000);
    // Each tick asks the recorder for its last-minute figures again, so they fall as records age
    // out even when no traffic arrives.
    connect(&m_countersTimer, &QTimer::timeout, this, &TrafficPanel::refreshCounters);
    // Showing refreshes at once rather than after up to a second of stale figures, and hiding
    // stops the timer so a hidden dock does no work.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            refreshCounters();
            m_countersTimer.start();
        } else {
            m_countersTimer.stop();
        }
    });
}

void TrafficPanel::build()
{
    auto *content = new QWidget;
    auto *h = new QHBoxLayout(content);
    m_counters = new TrafficCountersView;
    h->addWidget(m_counters);
    auto *v = new QVBoxLayout;
    // Stretch 1 goes to the column of buttons and table, so the counters keep their own width and
    // the table takes the rest.
    h->addLayout(v, 1);

    auto *buttons = new QHBoxLayout;
    m_pause = new QPushButton(tr("Pause"));
    m_pause->setObjectName(QStringLiteral("TrafficPause_Command"));
    m_pause->setCheckable(true);
    // The button goes through setPaused rather than straight to the model, so the caption and the
    // scrolling follow too.
    connect(m_pause, &QPushButton::toggled, this, &TrafficPanel::setPaused);
    m_onlyFailures = new QCheckBox(tr("Only failures"));
    m_onlyFailures->setObjectName(QStringLiteral("TrafficOnlyFailures_Check"));
    // The filter goes straight to the model, which rebuilds its rows for the new setting.
    connect(m_onlyFailures, &QCheckBox::toggled, m_model, &TrafficTableModel::setOnlyFailures);
    auto *clear = new QPushButton(tr("Clear"));
    clear->setObjectName(QStringLiteral("TrafficClear_Command"));
    connect(clear, &QPushButton::clicked, this, [this] {
        // The model follows the recorder by itself; the counters are refreshed here so they don't
        // wait up to a second for the timer.
        m_recorder->clear();
        refreshCounters();
        StatusLine::show(this, tr("Line traffic cleared."));
    });
    auto *copy = new QPushButton(tr("Copy"));
    copy->setObjectName(QStringLiteral("TrafficCopy_Command"));
    connect(copy, &QPushButton::clicked, this, &TrafficPanel::copySelection);
    auto *save = new QPushButton(tr("Save as..."));
    save->setObjectName(QStringLiteral("TrafficSave_Command"));
    connect(save, &QPushButton::clicked, this, &TrafficPanel::saveAs);
    // The casts give the braced list a single element type, which the range-for needs.
    for (QWidget *w : {static_cast<QWidget *>(m_pause), static_cast<QWidget *>(m_onlyFailures),
                       static_cast<QWidget *>(clear), static_cast<QWidget *>(copy),
                       static_cast<QWidget *>(save)})
        buttons->addWidget(w);
    // The stretch keeps the buttons packed to the left.
    buttons->addStretch();
    v->addLayout(buttons);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("Traffic_Table"));
    m_table->setModel(m_model);
    // In a fixed-width font every digit has the same width, so the sample strings below measure
    // any value of their width, and hex bytes line up from row to row.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_table->setFont(fixed);
    m_table->setWordWrap(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed row heights and column widths: nothing is measured over the rows.
    const QFontMetrics metrics(fixed);
    m_table->verticalHeader()->hide();
    // With fixed section sizes the view never measures rows one by one, which matters when the
    // ring holds many records.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    // One sample per column, in the order of TrafficFormat's columns, each the widest text that
    // column is expected to show plus a space; it must keep one entry for every column.
    const char *widest[] = {"00:00:00.000 ",
                            "000 ",
                            "000 ",
                            "00000 ",
                            "000000 ",
                            "00 00 00 00 00 00 00 00 ",
                            "00 00 00 00 00 00 00 00 00 ",
                            "answer from another slave ",
                            "0000.0 "};
    const QStringList heads = TrafficFormat::headers();
    for (int c = 0; c < TrafficFormat::ColumnCount; ++c) {
        const int sample = metrics.horizontalAdvance(QLatin1String(widest[c]));
        const int head = m_table->horizontalHeader()->fontMetrics().horizontalAdvance(heads.at(c));
        // The wider of the sample and the title with 16 pixels to spare, plus 8 of padding: a
        // sample of 80 px and a title of 50 px give max(80, 66) + 8 = 88.
        m_table->setColumnWidth(c, qMax(sample, head + 16) + 8);
    }
    // The answer takes the room left; its full bytes are in the tooltip.
    m_table->horizontalHeader()->setSectionResizeMode(TrafficFormat::Rx, QHeaderView::Stretch);
    v->addWidget(m_table, 1);
    // The dock takes the content widget as its own.
    setWidget(content);
}

int TrafficPanel::preferredHeight() const
{
    constexpr int rowsInSight = 10;
    // The button row, the header, ten fixed-height rows, the frame on both sides and a horizontal
    // scroll bar, which is counted so ten rows stay in sight when it appears.
    const int table =
        m_pause->sizeHint().height() + m_table->horizontalHeader()->sizeHint().height() +
        m_table->verticalHeader()->defaultSectionSize() * rowsInSight + m_table->frameWidth() * 2 +
        m_table->horizontalScrollBar()->sizeHint().height();
    const QMargins margins = widget()->layout()->contentsMargins();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // The taller of the table column and the counters, plus the content margins and the style's
    // title bar height.
    return qMax(table, m_counters->fullHeight()) + margins.top() + margins.bottom() + titleBar;
}

void TrafficPanel::setPaused(bool paused)
{
    // The model is set first, so it has caught up with the ring before the caption changes and
    // before the scroll below.
    m_model->setPaused(paused);
    // setPaused is also called from code; the check state is changed only when it differs, and the
    // toggled signal that follows finds the model already in that state and does nothing.
    if (m_pause->isChecked() != paused)
        m_pause->setChecked(paused);
    m_pause->setText(paused ? tr("Follow") : tr("Pause"));
    // On resuming, the model has just taken in what arrived during the pause, so the view jumps to
    // the newest row.
    if (!paused)
        m_table->scrollToBottom();
}

void TrafficPanel::refreshCounters()
{
    m_counters->showCounters(m_recorder->sinceStart(), m_recorder->lastMinute());
}

QString TrafficPanel::textShown() const
{
    QString text;
    // Walks the model's rows, so with only failures shown only failures are written; a row whose
    // record the ring has dropped meanwhile gives null and is skipped.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const TrafficRecord *r = m_model->record(row))
            text += TrafficFormat::line(*r) + QLatin1Char('\n');
    }
    return text;
}

QList<QStringList> TrafficPanel::csvRowsShown() const
{
    // The column titles come first, then one row of fields per record shown.
    QList<QStringList> rows{TrafficFormat::headers()};
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const TrafficRecord *r = m_model->record(row))
            rows << TrafficFormat::fields(*r);
    }
    return rows;
}

QString TrafficPanel::saveTo(const QString &path, Format format) const
{
    QString error;
    if (format == Format::Csv) {
        // Csv::save reports through error, which stays empty when the file was written.
        Csv::save(path, csvRowsShown(), &error);
        return error;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
        file.write(textShown().toUtf8()) < 0 || !file.commit())
        return file.errorString();
    return QString();
}

void TrafficPanel::copySelection()
{
    // selectedRows() returns rows in the order they were selected, not in table order; sorting
    // puts the clipboard in time order.
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex &index : std::as_const(rows)) {
        if (const TrafficRecord *r = m_model->record(index.row()))
            lines << TrafficFormat::line(*r);
    }
    // An empty selection, or one whose records have all left the ring, copies nothing and says so.
    if (lines.isEmpty()) {
        StatusLine::show(this, tr("Select the rows to copy first."));
        return;
    }
    // The trailing newline ends the last line too, so pasted text joins cleanly with what follows.
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    StatusLine::show(this, tr("%n transaction(s) copied.", nullptr, int(lines.size())));
}

void TrafficPanel::saveAs()
{
    const QString path = FileDialogs::saveFileName(this, tr("Save line traffic"), QString(),
                                                   tr("Text files (*.txt);;CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // The extension alone picks the format, whichever filter was chosen in the dialog: "csv" in
    // any case gives CSV, any other extension or none gives text.
    const Format format =
        QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0
            ? Format::Csv
            : Format::Text;
    const QString error = saveTo(path, format);
    StatusLine::show(this, error.isEmpty()
                               ? tr("%n transaction(s) saved to %1.", nullptr, m_model->rowCount())
                                     .arg(QDir::toNativeSeparators(path))
                               : tr("The line traffic could not be saved to %1: %2")
                                     .arg(QDir::toNativeSeparators(path), error));
}
