// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"

#include "access/accesslevel.h"
#include "access/session.h"
#include "config/configmessages.h"
#include "config/registermap.h"
#include "config/vrnfile.h"
#include "editors/editorstate.h"
#include "eventlog/eventtexts.h"
#include "history/archive.h"
#include "history/archivelocation.h"
#include "module/identification.h"
#include "platform/csv.h"
#include "printing/eventlogprintout.h"
#include "ui/printing/printcommands.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/windowarchive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Format of every date and time the window shows: a unit's last sighting, timeline entries and the
// names given to configurations.
const QString shownTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Builds a read-only table with one column per header and no rows. Clicks select whole rows and
// the last column stretches. Callers set the selection mode and add the rows themselves.
QTableWidget *table(const char *name, const QStringList &headers)
{
    auto *t = new QTableWidget(0, int(headers.size()));
    t->setObjectName(QLatin1String(name));
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setWordWrap(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QPushButton *historyButton(const QString &text, const char *name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Puts a new item for each string into row, starting at column 0. The row must already exist, so
// setRowCount comes first. Columns past cells.size() keep whatever they held.
void setRow(QTableWidget *t, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

} // namespace

QString HistoryWindow::openCaption()
{
    return tr("History...");
}

QString HistoryWindow::backupReadingText(int module)
{
    return tr("Reading the configuration of module %1 for the backup...").arg(module);
}

QString HistoryWindow::backupFailedText(const QString &why)
{
    return tr("Nothing was written: the module's configuration could not be read for the "
              "backup (%1). \"Back up before writing\" in the History window turns the backup "
              "off.")
        .arg(why);
}

HistoryWindow::HistoryWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("History"));
    // The three file choosers are replaceable members. An empty string from any of them means a
    // cancelled dialog, and every caller then does nothing.
    chooseVrnFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QString(), ConfigMessages::fileFilter());
    };
    chooseCsvFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QStringLiteral("history.csv"),
                                         tr("CSV files (*.csv)"));
    };
    // The dialog starts at the archive field's current text. m_path is created later in this
    // constructor by buildSettings, but the lambda reads it only when it is called.
    chooseArchiveFile = [this] {
        return FileDialogs::saveFileName(this, tr("Archive file"), m_path->text(),
                                         tr("Archives (*.sqlite)"));
    };

    // The build order matters. buildTimeline creates m_load, which the access rule below uses.
    // buildUnits creates m_newName and m_mergeInto, which showUnit fills.
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("HistoryTabs"));
    tabs->addTab(buildTimeline(), tr("Timeline"));
    tabs->addTab(buildEvents(), tr("Event history"));
    auto *split = new QSplitter;
    split->addWidget(buildUnits());
    split->addWidget(tabs);
    split->setStretchFactor(1, 1);
    // Pixel widths of the two panes; together they match the 1100 of resize below.
    split->setSizes({420, 680}); // the units' names and ports whole

    auto *close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(buildSettings(), 1);
    bottom->addWidget(close, 0, Qt::AlignBottom);

    m_status = new QStatusBar;
    m_status->setObjectName(QStringLiteral("HistoryStatus_Bar"));
    m_status->setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
    layout->addWidget(m_status);
    resize(1100, 680);

    // Restoring writes a whole configuration: only the levels that may.
    if (CommandRegistry *commands = m_context.commands) {
        // m_load already exists because buildTimeline ran above. loadIntoEditors asks for the
        // refusal of this same button, so the rule holds for both the button and direct calls. The
        // session's current level is applied now when there is a session.
        commands->addMinimumLevel(m_load, Session::Technician);
        if (m_context.session)
            commands->applyAccessLevel(m_context.session->AccessLevel);
    }
    if (m_context.archive) {
        // Each new record reloads the lists, but only while the window is visible; a hidden window
        // skips the reload.
        connect(m_context.archive, &WindowArchive::recorded, this, [this] {
            if (isVisible())
                refresh();
        });
    }
}

QWidget *HistoryWindow::buildUnits()
{
    auto *box = new QGroupBox(tr("Units"));
    m_units = table("HistoryUnits_Table",
                    {tr("Name"), tr("Address"), tr("Version"), tr("Port"), tr("Last seen")});
    m_units->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selected row's unit id becomes m_unit. It is 0 when nothing is selected or the row lies
    // past m_unitList. showUnit runs only when the id actually changes. refresh relies on this: it
    // zeroes m_unit before it selects a row, so the unit is shown again.
    connect(m_units, &QTableWidget::itemSelectionChanged, this, [this] {
        const QModelIndexList rows = m_units->selectionModel()->selectedRows();
        const int row = rows.isEmpty() ? -1 : rows.first().row();
        const qint64 id = row >= 0 && row < m_unitList.size() ? m_unitList.at(row).id : 0;
        if (id != m_unit) {
            m_unit = id;
            showUnit();
        }
    });
    m_newName = new QLineEdit;
    m_newName->setObjectName(QStringLiteral("HistoryNewName_Edit"));
    m_newName->setPlaceholderText(tr("New name"));
    auto *rename = historyButton(tr("Rename"), "HistoryRename_Command");
    // Pressing Enter in the name field clicks Rename, so both paths call renameUnit with the
    // field's text as it stands.
    connect(rename, &QPushButton::clicked, this, [this] { renameUnit(m_newName->text()); });
    connect(m_newName, &QLineEdit::returnPressed, rename, &QPushButton::click);
    m_mergeInto = new QComboBox;
    m_mergeInto->setObjectName(QStringLiteral("HistoryMergeInto_Combo"));
    auto *merge = historyButton(tr("Merge into"), "HistoryMerge_Command");
    // The merge target is passed by its displayed name; mergeInto looks the unit up in the archive
    // by that name.
    connect(merge, &QPushButton::clicked, this, [this] { mergeInto(m_mergeInto->currentText()); });

    auto *grid = new QGridLayout;
    grid->addWidget(m_newName, 0, 0);
    grid->addWidget(rename, 0, 1);
    grid->addWidget(m_mergeInto, 1, 0);
    grid->addWidget(merge, 1, 1);
    grid->setColumnStretch(0, 1);
    auto *v = new QVBoxLayout(box);
    v->addWidget(m_units, 1);
    v->addLayout(grid);
    return box;
}

QWidget *HistoryWindow::buildTimeline()
{
    auto *page = new QWidget;
    m_timelineTable =
        table("HistoryTimeline_Table", {tr("Date and time"), tr("Record"), tr("Settings changed"),
                                        tr("Access level"), tr("Tool version")});
    // Several rows can be selected because Compare needs two.
    m_timelineTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_compare = historyButton(tr("Compare the two chosen"), "HistoryCompare_Command");
    m_load = historyButton(tr("Load into editors"), "HistoryLoad_Command");
    m_saveVrn = historyButton(tr("Save as .Vrn..."), "HistorySaveVrn_Command");
    // All three buttons use selectedConfigurations, which counts only selected configuration rows
    // and skips trail rows. Two configurations selected together with a trail record still make a
    // valid pair for Compare. The ids come in table order, so the upper row becomes the first
    // side.
    connect(m_compare, &QPushButton::clicked, this, [this] {
        const QVector<qint64> chosen = selectedConfigurations();
        if (chosen.size() != 2) {
            tell(tr("Choose two configurations to compare."));
            return;
        }
        compareConfigurations(chosen.at(0), chosen.at(1));
    });
    connect(m_load, &QPushButton::clicked, this, [this] {
        const QVector<qint64> chosen = selectedConfigurations();
        if (chosen.size() != 1) {
            tell(tr("Choose one configuration."));
            return;
        }
        loadIntoEditors(chosen.first());
    });
    connect(m_saveVrn, &QPushButton::clicked, this, [this] {
        const QVector<qint64> chosen = selectedConfigurations();
        if (chosen.size() != 1) {
            tell(tr("Choose one configuration."));
            return;
        }
        // The file dialog opens only after the selection check passes, so a wrong selection never
        // shows it.
        const QString path = chooseVrnFile();
        if (!path.isEmpty())
            saveConfiguration(chosen.first(), path);
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_compare);
    buttons->addWidget(m_load);
    buttons->addWidget(m_saveVrn);
    buttons->addStretch();
    auto *v = new QVBoxLayout(page);
    v->addWidget(m_timelineTable, 1);
    v->addLayout(buttons);
    return page;
}

QWidget *HistoryWindow::buildEvents()
{
    auto *page = new QWidget;
    m_eventText = new QLineEdit;
    m_eventText->setObjectName(QStringLiteral("HistoryEventText_Edit"));
    m_eventText->setPlaceholderText(tr("Text in the event"));
    m_fromOn = new QCheckBox(tr("From"));
    m_toOn = new QCheckBox(tr("To"));
    const QDate today = QDate::currentDate();
    // From starts one month before today and To starts at today. Neither date limits a search
    // until its check box is ticked.
    m_from = new QDateEdit(today.addMonths(-1));
    m_to = new QDateEdit(today);
    for (QDateEdit *d : {m_from, m_to}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
    }
    auto *search = historyButton(tr("Search"), "HistoryEventSearch_Command");
    connect(search, &QPushButton::clicked, this, &HistoryWindow::showEvents);
    connect(m_eventText, &QLineEdit::returnPressed, this, &HistoryWindow::showEvents);
    auto *query = new QHBoxLayout;
    query->addWidget(m_eventText, 1);
    query->addWidget(m_fromOn);
    query->addWidget(m_from);
    query->addWidget(m_toOn);
    query->addWidget(m_to);
    query->addWidget(search);

    m_eventsTable = table("HistoryEvents_Table", EventTexts::headers());
    m_eventSummary = new QLabel;
    m_eventSummary->setObjectName(QStringLiteral("HistoryEventSummary_Label"));
    auto *csv = historyButton(tr("Save as CSV..."), "HistoryEventCsv_Command");
    auto *print = historyButton(tr("Print..."), "HistoryEventPrint_Command");
    // Saving and printing both take what the table shows now and run no new query, so they match
    // the last search.
    connect(csv, &QPushButton::clicked, this, [this] {
        const QString path = chooseCsvFile();
        if (!path.isEmpty())
            saveEventsCsv(path);
    });
    connect(print, &QPushButton::clicked, this, [this] {
        // The first row holds the column headers, followed by each table row's cell texts, in the
        // same layout saveEventsCsv writes.
        QList<QStringList> rows{EventTexts::headers()};
        for (int r = 0; r < m_eventsTable->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m_eventsTable->columnCount(); ++c)
                cells << m_eventsTable->item(r, c)->text();
            rows << cells;
        }
        printEventLog(eventLogRows(rows), this);
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_eventSummary, 1);
    buttons->addWidget(csv);
    buttons->addWidget(print);
    auto *v = new QVBoxLayout(page);
    v->addLayout(query);
    v->addWidget(m_eventsTable, 1);
    v->addLayout(buttons);
    return page;
}

QWidget *HistoryWindow::buildSettings()
{
    auto *box = new QGroupBox(tr("Archive"));
    m_archiving = new QCheckBox(tr("Keep what the tool reads and writes"));
    m_archiving->setObjectName(QStringLiteral("HistoryArchiving_Check"));
    m_backup = new QCheckBox(tr("Back up before writing"));
    m_backup->setObjectName(QStringLiteral("HistoryBackup_Check"));
    m_backup->setToolTip(tr("A write reads the module's configuration first and keeps it, so "
                            "that the write can be undone."));
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("HistoryArchiveFile_Edit"));
    m_path->setToolTip(tr("A file, or postgresql://USER@HOST[:PORT]/DATABASE for an archive a "
                          "team shares on a PostgreSQL server (the password from PGPASSWORD "
                          "or ~/.pgpass). Enter uses it."));
    auto *choose = historyButton(tr("Choose..."), "HistoryArchiveFile_Command");
    // Without a WindowArchive in the context, these controls are laid out but are neither set nor
    // connected.
    if (WindowArchive *archive = m_context.archive) {
        m_archiving->setChecked(archive->archiving());
        m_backup->setChecked(archive->backupBeforeWrite());
        // "Back up before writing" can change only while archiving is on. Toggling archiving
        // enables or disables it to match.
        m_backup->setEnabled(archive->archiving());
        m_path->setText(ArchiveLocation::shown(archive->path()));
        connect(m_archiving, &QCheckBox::toggled, this, [this](bool on) {
            m_context.archive->setArchiving(on);
            m_backup->setEnabled(on);
        });
        connect(m_backup, &QCheckBox::toggled, this,
                [this](bool on) { m_context.archive->setBackupBeforeWrite(on); });
        connect(choose, &QPushButton::clicked, this, [this] {
            const QString path = chooseArchiveFile();
            if (!path.isEmpty())
                useArchive(path);
        });
        // Enter uses the typed text after trimming it and turning native separators into '/'. The
        // Choose button passes the dialog's path unchanged.
        connect(m_path, &QLineEdit::returnPressed, this,
                [this] { useArchive(QDir::fromNativeSeparators(m_path->text().trimmed())); });
    }
    auto *grid = new QGridLayout(box);
    grid->addWidget(m_archiving, 0, 0);
    grid->addWidget(m_backup, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Archive file")), 1, 0);
    grid->addWidget(m_path, 1, 1);
    grid->addWidget(choose, 1, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

// Asks the context's archive for an open Archive on every call and records the outcome in
// m_archiveOpen. On failure it puts the shown location and the reason on the status line, so
// callers only need to stop. With no window archive it returns null without telling anything.
Archive *HistoryWindow::archive()
{
    if (!m_context.archive)
        return nullptr;
    QString why;
    Archive *a = m_context.archive->archive(&why);
    m_archiveOpen = a != nullptr;
    if (!a)
        tell(tr("The archive %1 cannot be read: %2")
                 .arg(ArchiveLocation::shown(m_context.archive->path()), why));
    return a;
}

bool HistoryWindow::useArchive(const QString &location)
{
    if (!m_context.archive)
        return false;
    const ArchiveLocation where = ArchiveLocation::parse(location);
    if (!where.error.isEmpty() || location.isEmpty()) {
        m_path->setText(ArchiveLocation::shown(m_context.archive->path()));
        tell(where.error.isEmpty() ? tr("Give the archive's file or postgresql:// address.")
                                   : where.error);
        return false;
    }
    m_context.archive->setPath(location);
    m_path->setText(ArchiveLocation::shown(location));
    // Zeroing m_unit makes refresh select the first unit of the new archive, because no listed id
    // matches 0.
    m_unit = 0;
    refresh(); // tells when it cannot be opened
    // refresh called archive(), which set m_archiveOpen. Success is therefore told only when the
    // new archive opened; otherwise the status keeps archive()'s reason.
    if (m_archiveOpen)
        tell(tr("The archive is now %1.").arg(ArchiveLocation::shown(location)));
    return true;
}

// Shows text on this window's status bar and also emits it as message.
void HistoryWindow::tell(const QString &text)
{
    m_status->showMessage(text);
    emit message(text);
}

QString HistoryWindow::statusText() const
{
    return m_status->currentMessage();
}

// Reloads the unit list, which is empty when the archive cannot be opened, and refills the units
// table. Signals are blocked during the refill so the selection handler does not run once per row.
// The Version cell stays empty when versionTenths is 0. Afterwards the unit shown before is
// selected again by id. With ids 4, 9 and 12 and m_unit 9, row 1 is selected. If 9 is no longer
// listed, row 0 is selected.
void HistoryWindow::refresh()
{
    Archive *a = archive();
    m_unitList = a ? a->units() : QVector<History::Unit>();
    const qint64 shown = m_unit;
    {
        const QSignalBlocker block(m_units);
        m_units->setRowCount(int(m_unitList.size()));
        for (int r = 0; r < m_unitList.size(); ++r) {
            const History::Unit &u = m_unitList.at(r);
            setRow(m_units, r,
                   {u.name, QString::number(u.address),
                    u.versionTenths ? Identification::versionText(u.versionTenths) : QString(),
                    u.port, u.lastSeen.toString(shownTime)});
        }
        m_units->resizeColumnsToContents();
        m_units->clearSelection();
    }
    // m_unit is zeroed so that the handler started by selectRow sees a different id and calls
    // showUnit. The timeline and events then reload even when the same unit is reselected.
    m_unit = 0;
    int row = 0;
    for (int r = 0; r < m_unitList.size(); ++r) {
        if (m_unitList.at(r).id == shown)
            row = r;
    }
    // With no units there is no selection change to start the handler. showUnit is called directly
    // and, with m_unit 0, empties the timeline and the events.
    if (!m_unitList.isEmpty())
        m_units->selectRow(row);
    else
        showUnit();
}

// Selects the first unit whose name matches exactly; the selection handler then shows it. Returns
// false when no unit has that name.
bool HistoryWindow::selectUnit(const QString &name)
{
    for (int r = 0; r < m_unitList.size(); ++r) {
        if (m_unitList.at(r).name == name) {
            m_units->selectRow(r);
            return true;
        }
    }
    return false;
}

// Returns the name of m_unit, or an empty string when m_unit is 0 or not in the current list.
QString HistoryWindow::currentUnitName() const
{
    for (const History::Unit &u : m_unitList) {
        if (u.id == m_unit)
            return u.name;
    }
    return QString();
}

// A written configuration adds its verify text in parentheses when there is one. A stopped write
// shows its progress as a percentage: progress 40 gives "Write stopped at 40%".
QString HistoryWindow::kindText(const History::ConfigEntry &c) const
{
    switch (c.kind) {
    case History::ConfigKind::Read:
        return tr("Configuration read");
    case History::ConfigKind::Written:
        return c.verify.isEmpty() ? tr("Configuration written")
                                  : tr("Configuration written (%1)").arg(c.verify);
    case History::ConfigKind::Backup:
        return tr("Backup before a write");
    case History::ConfigKind::Stopped:
        return tr("Write stopped at %1%").arg(c.progress);
    }
    return QString();
}

// Reads the timeline only when a unit is chosen; otherwise the table is emptied. The Record cell's
// tooltip carries the record's origin. The merge list, the name field and the event table are then
// reloaded for the same unit.
void HistoryWindow::showUnit()
{
    Archive *a = m_unit ? archive() : nullptr;
    m_timeline = a ? a->timeline(m_unit) : QVector<History::TimelineEntry>();
    m_timelineTable->setRowCount(int(m_timeline.size()));
    for (int r = 0; r < m_timeline.size(); ++r) {
        const History::TimelineEntry &e = m_timeline.at(r);
        // Each entry is either a configuration or a trail record. The access level and tool
        // version come from whichever one it is.
        const History::Provenance &by = e.isConfiguration ? e.config.by : e.trail.by;
        QString changed;
        if (e.isConfiguration)
            changed = e.config.settingsChanged < 0 ? tr("first")
                                                   : QString::number(e.config.settingsChanged);
        setRow(m_timelineTable, r,
               {e.at().toString(shownTime), e.isConfiguration ? kindText(e.config) : e.trail.what,
                changed, AccessLevels::nameOfRecord(by.accessLevel), by.toolVersion});
        m_timelineTable->item(r, 1)->setToolTip(by.origin);
    }
    m_timelineTable->resizeColumnsToContents();
    m_mergeInto->clear();
    // Only the other units are offered, so a unit cannot be merged into itself from this list.
    for (const History::Unit &u : std::as_const(m_unitList)) {
        if (u.id != m_unit)
            m_mergeInto->addItem(u.name);
    }
    m_newName->setText(currentUnitName());
    showEvents();
}

// Sets the search controls as a user would and runs the search. An invalid date unticks its box
// and leaves that date edit unchanged.
void HistoryWindow::searchEvents(const QString &text, const QDate &from, const QDate &to)
{
    m_eventText->setText(text);
    m_fromOn->setChecked(from.isValid());
    if (from.isValid())
        m_from->setDate(from);
    m_toOn->setChecked(to.isValid());
    if (to.isValid())
        m_to->setDate(to);
    showEvents();
}

// Clears the results first, so with no unit, or with an archive that will not open, the table ends
// up empty. The text is trimmed, and each date limits the search only while its box is ticked.
// Each row shows the sequence number, date, time and the type text for the event code.
void HistoryWindow::showEvents()
{
    m_events.clear();
    if (Archive *a = m_unit ? archive() : nullptr) {
        History::EventQuery query;
        query.unit = m_unit;
        query.text = m_eventText->text().trimmed();
        if (m_fromOn->isChecked())
            query.from = m_from->date();
        if (m_toOn->isChecked())
            query.to = m_to->date();
        m_events = a->searchEvents(query);
    }
    m_eventsTable->setRowCount(int(m_events.size()));
    for (int r = 0; r < m_events.size(); ++r) {
        const History::ArchivedEvent &e = m_events.at(r);
        setRow(m_eventsTable, r,
               {QString::number(e.seq), e.event.date, e.event.time,
                EventTexts::Event_Type(e.event.code)});
    }
    m_eventSummary->setText(tr("Events shown: %1").arg(m_events.size()));
}

// Writes the rows the table shows, headers first. On failure the status line gives the CSV error
// and the method returns false.
bool HistoryWindow::saveEventsCsv(const QString &path)
{
    QList<QStringList> rows{EventTexts::headers()};
    for (int r = 0; r < m_eventsTable->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_eventsTable->columnCount(); ++c)
            cells << m_eventsTable->item(r, c)->text();
        rows << cells;
    }
    QString error;
    if (!Csv::save(path, rows, &error)) {
        tell(tr("The event history was not saved: %1").arg(error));
        return false;
    }
    tell(tr("Event history saved to %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

// A row counts as selected when its column 0 item is selected, which works because clicks select
// whole rows. Table rows line up with m_timeline, since showUnit sets the row count to its size.
QVector<qint64> HistoryWindow::selectedConfigurations() const
{
    QVector<qint64> ids;
    for (int r = 0; r < m_timeline.size(); ++r) {
        const QTableWidgetItem *item = m_timelineTable->item(r, 0);
        if (item && item->isSelected() && m_timeline.at(r).isConfiguration)
            ids << m_timeline.at(r).config.id;
    }
    return ids;
}

// Builds the caption "unit name, configuration number (time)" for a configuration in the current
// timeline. Returns an empty string for an id that is not there.
QString HistoryWindow::configurationName(qint64 config) const
{
    for (const History::TimelineEntry &e : m_timeline) {
        if (e.isConfiguration && e.config.id == config)
            return tr("%1, configuration %2 (%3)")
                .arg(currentUnitName())
                .arg(e.config.number)
                .arg(e.config.at.toString(shownTime));
    }
    return QString();
}

// Reads the stored register words of a configuration. Returns nullopt when the archive will not
// open, which archive() has already told, or when the words cannot be read, which is told here
// with the archive's error text.
std::optional<HistoryWindow::Side> HistoryWindow::side(qint64 config)
{
    Archive *a = archive();
    if (!a)
        return std::nullopt;
    const std::optional<QVector<quint16>> words = a->configurationWords(config);
    if (!words) {
        tell(a->errorText());
        return std::nullopt;
    }
    return Side{*words, configurationName(config)};
}

bool HistoryWindow::compareConfigurations(qint64 a, qint64 b)
{
    const std::optional<Side> first = side(a);
    // The second configuration is read only if the first one succeeded. Either failure stops the
    // comparison and nothing is emitted.
    const std::optional<Side> second = first ? side(b) : std::nullopt;
    if (!second)
        return false;
    emit compareRequested(*first, *second);
    return true;
}

bool HistoryWindow::loadIntoEditors(qint64 config)
{
    // The same refusal that governs the Load button is checked here first, so a direct call obeys
    // the access rule too.
    const QString why = m_context.commands ? m_context.commands->refusal(m_load) : QString();
    if (!why.isEmpty()) {
        tell(tr("Nothing was loaded into the editors: %1").arg(why));
        return false;
    }
    const std::optional<Side> s = side(config);
    if (!s)
        return false;
    // As a file of it loads: what a write sends is what the file would.
    const VrnFile::Parsed parsed = VrnFile::LoadConfigVal1(VrnFile::SaveConfigVal1(s->words));
    QString error;
    if (parsed.status != VrnFile::Parsed::Ok ||
        !RegisterMap(*m_context.editor).EditConfig_Value(parsed.image, &error)) {
        tell(tr("Nothing was loaded into the editors: %1").arg(error));
        return false;
    }
    // The editors' file caption shows the configuration's name, because no file was loaded.
    m_context.editor->FileLoad_Label->setCaption(s->name);
    tell(tr("%1 loaded into the editors; \"Write to controller\" restores it.").arg(s->name));
    return true;
}

bool HistoryWindow::saveConfiguration(qint64 config, const QString &path)
{
    const std::optional<Side> s = side(config);
    if (!s)
        return false;
    QString error;
    // Encodes the words the same way loadIntoEditors does, so the saved file and a load produce
    // the same image.
    if (!VrnFile::write(path, VrnFile::SaveConfigVal1(s->words), &error)) {
        tell(tr("The configuration was not saved: %1").arg(error));
        return false;
    }
    tell(tr("%1 saved to %2.").arg(s->name, QDir::toNativeSeparators(path)));
    return true;
}

bool HistoryWindow::renameUnit(const QString &newName)
{
    Archive *a = archive();
    if (!a || !m_unit)
        return false;
    // The old name is kept before renaming for the message. refresh reselects the same unit by id,
    // so currentUnitName afterwards returns the new name.
    const QString old = currentUnitName();
    if (!a->renameUnit(m_unit, newName)) {
        tell(tr("The unit was not renamed: %1").arg(a->errorText()));
        return false;
    }
    refresh();
    tell(tr("Unit %1 renamed to %2.").arg(old, currentUnitName()));
    return true;
}

bool HistoryWindow::mergeInto(const QString &otherUnit)
{
    Archive *a = archive();
    if (!a || !m_unit)
        return false;
    const QString from = currentUnitName();
    const std::optional<History::Unit> into = a->unitNamed(otherUnit);
    // Both the name lookup and the merge report failure through the archive's error text.
    if (!into || !a->mergeUnits(m_unit, into->id)) {
        tell(tr("The units were not merged: %1").arg(a->errorText()));
        return false;
    }
    // m_unit moves to the target before refresh, so refresh selects the unit that was merged into.
    m_unit = into->id;
    refresh();
    tell(tr("Unit %1 merged into %2.").arg(from, otherUnit));
    return true;
}
