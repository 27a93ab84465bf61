/*
 * Provides the event log page: a four-column grid and buttons that talk to the module at the
 * context's current address over the shared link. A read pauses monitoring, disables the commands
 * and waits for the link to be free. EventLogReader then feeds rows one at a time through
 * ReadEvent and reports progress to the progress strip. While read() runs, m_reader points at the
 * reader, so Cancel can reach it and a CSV request can be deferred. Afterwards the status line
 * sums up the read, a complete read goes to the archive and a lost port raises a warning. Clearing
 * asks first; printing and saving work from rows(). m_running keeps a read and a clear from
 * overlapping.
 */
#include "eventlogpage.h"

#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "eventlog/eventlogreader.h"
#include "eventlog/eventtexts.h"
#include "history/trailtexts.h"
#include "link/link.h"
#include "platform/csv.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/statusline.h"
#include "ui/widgets/windowarchive.h"

#include "access/session.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The captions of the read and print buttons stand on two lines; their English text marks the
// break with a run of spaces ("   Read      Event log").
QString buttonCaption(const QString &text)
{
    // The pattern is static, so it is compiled once. "   Read      Event log" is trimmed, and its
    // run of six spaces becomes a newline, giving "Read\nEvent log". Single spaces stay as they
    // are.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    return text.trimmed().replace(gap, QStringLiteral("\n"));
}

QPushButton *commandButton(const QString &name, const QString &text)
{
    auto *b = new QPushButton(buttonCaption(text));
    b->setObjectName(name);
    // 48 pixels leaves room for the two-line captions.
    b->setMinimumSize(120, 48);
    return b;
}

} // namespace

EventLogPage::EventLogPage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    chooseCsvFile = [this] {
        return FileDialogs::saveFileName(this, tr("Save event log"), QStringLiteral("eventlog.csv"),
                                         tr("CSV files (*.csv)"));
    };
    m_grid = new QTableWidget(0, 4);
    m_grid->setObjectName(QStringLiteral("Event_MSFlexGrid"));
    m_grid->setHorizontalHeaderLabels(EventTexts::headers());
    m_grid->verticalHeader()->hide();
    // Row height is the font height plus 8 pixels of padding.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics fm = m_grid->fontMetrics();
    // Widths come from sample text: five digits, a date and a time, each with padding. Column 3
    // stretches as the last section.
    m_grid->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("00000")) + 16);
    m_grid->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("0000-00-00")) + 24);
    m_grid->setColumnWidth(2, fm.horizontalAdvance(QStringLiteral("00:00:00")) + 24);
    m_grid->setRowCount(1); // the grid starts with one empty data row

    m_read = commandButton(QStringLiteral("ReadEvent_Command"), tr("   Read      Event log"));
    m_printButton =
        commandButton(QStringLiteral("PrintEvent_Command"), tr("     Print       Event log"));
    m_clear = commandButton(QStringLiteral("ClearLog_Command"), tr("Clearance log"));
    m_clear->hide(); // shown from the Engineer level on
    auto *save = commandButton(QStringLiteral("SaveEventCsv_Command"), tr("Save as CSV..."));

    auto *note = new QLabel(tr("A module must be connected."));
    note->setObjectName(QStringLiteral("Label65"));
    note->setWordWrap(true);

    auto *buttons = new QVBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_read), static_cast<QWidget *>(m_printButton),
                       static_cast<QWidget *>(m_clear), static_cast<QWidget *>(save)})
        buttons->addWidget(w);
    buttons->addSpacing(12);
    buttons->addWidget(note);
    buttons->addStretch();

    m_progressBox = new QWidget;
    m_progressBox->setObjectName(QStringLiteral("EventReadProgress"));
    m_progressText = new QLabel;
    m_progressText->setObjectName(QStringLiteral("EventReadProgress_Label"));
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("EventReadCancel_Command"));
    auto *progressRow = new QHBoxLayout(m_progressBox);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->addWidget(m_progressText);
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(cancel);
    m_progressBox->hide();
    connect(cancel, &QPushButton::clicked, this, &EventLogPage::cancelRead);

    auto *gridColumn = new QVBoxLayout;
    gridColumn->addWidget(m_grid, 1);
    gridColumn->addWidget(m_progressBox);
    auto *h = new QHBoxLayout(this);
    h->addLayout(gridColumn, 1);
    h->addLayout(buttons);

    connect(m_read, &QPushButton::clicked, this, &EventLogPage::ReadEvent_Command_Click);
    connect(m_clear, &QPushButton::clicked, this, &EventLogPage::ClearLog_Command_Click);
    connect(m_printButton, &QPushButton::clicked, this, &EventLogPage::PrintEvent_Command_Click);
    connect(save, &QPushButton::clicked, this, &EventLogPage::SaveCsv_Command_Click);

    // Read, clear and print are registered as module commands; Save as CSV is not registered.
    // Clear also gets Engineer as its minimum level.
    if (CommandRegistry *commands = m_context.commands) {
        for (QWidget *w : {static_cast<QWidget *>(m_read), static_cast<QWidget *>(m_clear),
                           static_cast<QWidget *>(m_printButton)})
            commands->addModuleCommand(w);
        commands->addMinimumLevel(m_clear, Session::Engineer);
    }
}

QList<QStringList> EventLogPage::rows() const
{
    QList<QStringList> out{EventTexts::headers()};
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QTableWidgetItem *item = m_grid->item(r, c);
            // A cell without an item yields an empty string, so every row has columnCount entries.
            cells.append(item ? item->text() : QString());
        }
        out.append(cells);
    }
    return out;
}

void EventLogPage::ReadEvent(const EventRow &row)
{
    // Row 1 of a read: the rows of the previous read go.
    if (row.number == 1)
        m_grid->setRowCount(0);
    // row.number counts from 1, and the grid is sized to it. Rows 1, 2, 3 in turn each add one
    // row; row 3 fills index 2.
    m_grid->setRowCount(row.number);
    const QStringList cells = row.cells();
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells.at(c));
        // Only the number column is right-aligned.
        if (c == 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row.number - 1, c, item);
    }
}

void EventLogPage::setCommandsEnabled(bool enabled)
{
    m_read->setEnabled(enabled);
    m_clear->setEnabled(enabled);
    m_printButton->setEnabled(enabled);
}

void EventLogPage::ReadEvent_Command_Click()
{
    // A click is ignored while a read or clear runs, or when there is no link or no address.
    if (m_running || !m_context.link || !m_context.address)
        return;
    m_running = true;
    emit monitoringPaused(true);
    setCommandsEnabled(false);
    // A click can arrive while a poll request waits for its answer; the command runs once
    // that request has ended, and the paused timers start no new request meanwhile.
    m_context.link->whenFree(this, nullptr, [this] {
        const int module = m_context.address->current();
        StatusLine::show(this, tr("Reading the event log of module %1...").arg(module));
        // The reader lives on the lambda's stack, so m_reader is valid only until it is reset
        // below.
        EventLogReader reader(*m_context.link);
        m_reader = &reader;
        int rows = 0;
        QVector<History::Event> seen;
        // rows and seen are locals captured by reference. The connection goes with the reader at
        // the end of the lambda, so the captures never outlive them.
        connect(&reader, &EventLogReader::rowRead, this, [this, &rows, &seen](const EventRow &row) {
            // rows keeps the last row number, which is the count shown in the grid.
            rows = row.number;
            seen.append({row.code, row.date, row.time});
            ReadEvent(row);
        });
        connect(&reader, &EventLogReader::progress, this, &EventLogPage::showReadProgress);
        // A module that stops answering gets no message box (the rows read so far stand); a
        // port lost with its adapter does, or the list would pass for the whole log.
        const EventLogReader::Result result = reader.read(quint8(module));
        // Reset before the controls come back, so a later Cancel finds no reader.
        m_reader = nullptr;
        m_progressBox->hide();
        emit monitoringPaused(false);
        setCommandsEnabled(true);
        m_running = false;
        readEnded(result, rows);
        // Only a whole read joins the history: one cut short could leave a gap that the next
        // read would not be joined across.
        if (m_context.archive && result == EventLogReader::Result::Completed)
            m_context.archive->recordEvents(this, seen);
        // Completed and Cancelled never get the box. RecordFailed means some rows were read, which
        // picks the wording of the warning.
        if (result != EventLogReader::Result::Completed &&
            result != EventLogReader::Result::Cancelled && m_context.ports &&
            m_context.ports->isPortLost())
            tellPortLost(result == EventLogReader::Result::RecordFailed);
        // This runs after m_running is false, so SaveCsv_Command_Click goes straight to the file
        // dialog instead of deferring again.
        if (m_saveAfterRead) {
            m_saveAfterRead = false;
            SaveCsv_Command_Click();
        }
    });
}

void EventLogPage::showReadProgress(int done, int total)
{
    m_progressText->setText(tr("%1 of %2 records").arg(done).arg(total));
    // qMax(total, 1) keeps the range non-empty. With total 0 the range would be 0 to 0, which
    // QProgressBar draws as a busy indicator.
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    m_progressBox->show();
}

void EventLogPage::cancelRead()
{
    // With no read under way, Cancel does nothing.
    if (m_reader)
        m_reader->cancel();
}

void EventLogPage::readEnded(EventLogReader::Result result, int rows)
{
    using Result = EventLogReader::Result;
    QString text;
    switch (result) {
    case Result::Completed:
        text = tr("Records read from the event log: %1.").arg(rows);
        break;
    case Result::Cancelled:
        text = tr("Event log read cancelled; records kept: %1.").arg(rows);
        break;
    case Result::RecordFailed:
        text = tr("Event log read in part (the module stopped answering); records kept: %1.")
                   .arg(rows);
        break;
    case Result::StatusFailed:
        text = tr("The event log was not read: the module did not answer.");
        break;
    }
    StatusLine::show(this, text);
}

void EventLogPage::tellPortLost(bool someRowsRead)
{
    // The port manager supplies the name of the lost port for the message.
    const QString port = m_context.ports->lostPortName();
    const QString text =
        someRowsRead
            ? tr("The event log was read only in part: the serial port %1 was lost (the adapter "
                 "may have been unplugged). The list shows the rows read before that.")
                  .arg(port)
            : tr("The event log could not be read: the serial port %1 was lost (the adapter may "
                 "have been unplugged).")
                  .arg(port);
    MessageBoxes::show(this, QMessageBox::Warning, tr("Event log"), text, QMessageBox::Ok,
                       QStringLiteral("EventReadIncomplete"));
}

void EventLogPage::ClearLog_Command_Click()
{
    // Uses the same guard as the read, so a clear cannot start during a read.
    if (m_running || !m_context.link || !m_context.address)
        return;
    m_running = true;
    emit monitoringPaused(true);
    // Every answer except Cancel counts as confirmed.
    const bool confirmed =
        MessageBoxes::show(this, QMessageBox::Warning, tr("WARN"),
                           tr("This time operation will from delete all \n"
                              "clearance logs thoroughly in the module, \n"
                              "do you make sure to do like this?"),
                           QMessageBox::Ok | QMessageBox::Cancel,
                           QStringLiteral("ClearLogQuestion")) != QMessageBox::Cancel;
    // The answer is taken before waiting for the link. On a refusal the lambda only resumes
    // monitoring and clears m_running.
    m_context.link->whenFree(this, nullptr, [this, confirmed] {
        if (confirmed) {
            EventLogReader reader(*m_context.link);
            // The module address is read once the link is free, not at the time of the click.
            const bool cleared = reader.clear(m_context.address->current());
            if (cleared) {
                m_grid->setRowCount(0); // the header row and one empty row
                m_grid->setRowCount(1);
            }
            StatusLine::show(this, cleared ? tr("Event log cleared in the module.")
                                           : tr("The event log was not cleared."));
            // Only a successful clear is recorded in the archive trail.
            if (cleared && m_context.archive)
                m_context.archive->recordTrail(this, TrailTexts::eventLogCleared());
        }
        emit monitoringPaused(false);
        m_running = false;
    });
}

void EventLogPage::PrintEvent_Command_Click()
{
    // Without a print handler the click does nothing.
    if (m_print)
        m_print(rows());
}

bool EventLogPage::saveCsv(const QString &path, QString *errorText) const
{
    QList<QStringList> out;
    for (const QStringList &row : rows()) {
        // The empty row of a cleared or unread grid is not data.
        if (!row.join(QString()).isEmpty())
            out.append(row);
    }
    return Csv::save(path, out, errorText);
}

void EventLogPage::SaveCsv_Command_Click()
{
    // A read under way: the file gets the whole log once the read has ended.
    if (m_running && m_reader) {
        m_saveAfterRead = true;
        StatusLine::show(this, tr("The event log is saved as CSV once the read has ended."));
        return;
    }
    const QString path = chooseCsvFile();
    // An empty path from the chooser means the dialog was cancelled; nothing is saved.
    if (path.isEmpty())
        return;
    QString error;
    // A failure is reported twice: a short line in the status line and the error text in a warning
    // box.
    if (!saveCsv(path, &error)) {
        StatusLine::show(this, tr("The event log was not saved."));
        MessageBoxes::show(this, QMessageBox::Warning, tr("Save event log"),
                           tr("The event log could not be saved to %1: %2").arg(path, error));
        return;
    }
    StatusLine::show(this, tr("Event log saved to %1.").arg(QDir::toNativeSeparators(path)));
}
