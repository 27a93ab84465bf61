// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleetwindow.h"

#include "access/accesslevel.h"
#include "access/session.h"
#include "config/configfile.h"
#include "config/configmessages.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "fleet/fleetarchive.h"
#include "fleet/fleetreport.h"
#include "fleet/fleetrun.h"
#include "link/link.h"
#include "module/linemodules.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/windowarchive.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Object names come in as plain C strings and are read as Latin-1.
QPushButton *fleetButton(const QString &text, const char *name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    return b;
}

// This is the order of the radio buttons. Each button's id in the group is int(kind), which job()
// casts back.
constexpr FleetJob::Kind jobKinds[] = {FleetJob::Kind::Probe,       FleetJob::Kind::Status,
                                       FleetJob::Kind::ReadConfig,  FleetJob::Kind::Events,
                                       FleetJob::Kind::WriteConfig, FleetJob::Kind::ClockPc};

// The failed rows stand out in a long table.
const QColor failedColour(0xb0, 0x00, 0x20);

} // namespace

QString FleetWindow::openCaption()
{
    return tr("Fleet...");
}

FleetWindow::FleetWindow(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("FleetWindow"));
    setWindowTitle(tr("Fleet"));
    // Each chooser defaults to a file dialog and is a replaceable function. The inventory dialog
    // opens at the last inventory path.
    chooseInventoryFile = [this] {
        return FileDialogs::openFileName(this, tr("Inventory"), m_inventoryPath,
                                         tr("Inventories (*.txt *.tsv)"));
    };
    chooseFolder = [this] {
        return FileDialogs::folderName(this, tr("Folder for the files"), m_folder->text());
    };
    chooseConfigFile = [this] {
        return FileDialogs::openFileName(this, QString(), m_configFile->text(),
                                         ConfigMessages::fileFilter());
    };
    chooseReportFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QStringLiteral("fleet.csv"),
                                         tr("CSV files (*.csv)"));
    };

    m_table = new QTableWidget(0, 6);
    m_table->setObjectName(QStringLiteral("FleetModules_Table"));
    m_table->setHorizontalHeaderLabels(
        {tr("Module"), tr("Port"), tr("Address"), tr("Progress"), tr("Result"), tr("Detail")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    // The detail takes what the other columns leave.
    m_table->horizontalHeader()->setSectionResizeMode(DetailColumn, QHeaderView::Stretch);
    // A double click on any cell of a row opens that row's module in the history, like the Show in
    // History button.
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { showInHistory(row); });

    m_status = new QStatusBar;
    m_status->setObjectName(QStringLiteral("FleetStatus_Bar"));
    m_status->setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildInventory());
    layout->addWidget(m_table, 1);
    layout->addWidget(buildJob());
    layout->addWidget(buildButtons());
    layout->addWidget(m_status);
    resize(1000, 640);

    // The jobs that change a module: for the levels that may change it in the window (a whole
    // configuration from Technician up, the clock where "Re-calibrate" is shown).
    if (CommandRegistry *commands = m_context.commands) {
        // WriteConfig needs Technician and ClockPc needs Engineer. applyAccessLevel runs at once,
        // so both buttons match the current session before the window is first shown.
        commands->addMinimumLevel(jobButton(FleetJob::Kind::WriteConfig), Session::Technician);
        commands->addMinimumLevel(jobButton(FleetJob::Kind::ClockPc), Session::Engineer);
        if (m_context.session)
            commands->applyAccessLevel(m_context.session->AccessLevel);
    }
    // jobChanged sets the fields for the default Probe job. setRunning(false) with no modules
    // loaded leaves Run and Save report disabled.
    jobChanged();
    setRunning(false);
}

FleetWindow::~FleetWindow() = default;

QWidget *FleetWindow::buildInventory()
{
    auto *box = new QGroupBox(tr("Inventory"));
    m_inventory = new QLineEdit;
    m_inventory->setObjectName(QStringLiteral("FleetInventory_Edit"));
    m_inventory->setReadOnly(true);
    m_inventory->setPlaceholderText(
        tr("One module a line: name, port, address, separated by tabs"));
    m_load = fleetButton(tr("Load inventory..."), "FleetLoad_Command");
    connect(m_load, &QPushButton::clicked, this, [this] {
        const QString path = chooseInventoryFile();
        if (!path.isEmpty())
            loadInventory(path);
    });
    auto *all = fleetButton(tr("Tick all"), "FleetTickAll_Command");
    auto *none = fleetButton(tr("Tick none"), "FleetTickNone_Command");
    // Tick all and Tick none only change the check states in the Module column.
    connect(all, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < m_table->rowCount(); ++r)
            setTicked(r, true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < m_table->rowCount(); ++r)
            setTicked(r, false);
    });
    m_errors = new QListWidget;
    m_errors->setObjectName(QStringLiteral("FleetInventoryErrors_List"));
    m_errors->setMaximumHeight(90);
    // The error list stays hidden until a load is refused.
    m_errors->hide();

    auto *row = new QHBoxLayout;
    row->addWidget(m_inventory, 1);
    row->addWidget(m_load);
    row->addWidget(all);
    row->addWidget(none);
    auto *v = new QVBoxLayout(box);
    v->addLayout(row);
    v->addWidget(m_errors);
    return box;
}

QWidget *FleetWindow::buildJob()
{
    auto *box = new QGroupBox(tr("Job"));
    box->setObjectName(QStringLiteral("FleetJob_Box"));
    m_jobs = new QButtonGroup(this);
    auto *kinds = new QHBoxLayout;
    for (FleetJob::Kind kind : jobKinds) {
        auto *b = new QRadioButton(jobName(kind));
        b->setObjectName(QStringLiteral("FleetJob_") + FleetJob::word(kind));
        // Because the id is int(kind), a button can be found from its kind and the checked kind
        // can be read from checkedId.
        m_jobs->addButton(b, int(kind));
        kinds->addWidget(b);
    }
    kinds->addStretch();
    m_jobs->button(int(FleetJob::Kind::Probe))->setChecked(true);
    // idToggled fires for the button turned off as well as the one turned on. Only the "on" call
    // runs jobChanged, so it runs once per change.
    connect(m_jobs, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            jobChanged();
    });

    m_folder = new QLineEdit;
    m_folder->setObjectName(QStringLiteral("FleetFolder_Edit"));
    m_folder->setPlaceholderText(tr("Each module's file is named after its unit"));
    m_chooseFolder = fleetButton(tr("Choose..."), "FleetFolder_Command");
    connect(m_chooseFolder, &QPushButton::clicked, this, [this] {
        const QString dir = chooseFolder();
        if (!dir.isEmpty())
            setFolder(dir);
    });
    m_configFile = new QLineEdit;
    m_configFile->setObjectName(QStringLiteral("FleetConfigFile_Edit"));
    m_chooseConfig = fleetButton(tr("Choose..."), "FleetConfigFile_Command");
    connect(m_chooseConfig, &QPushButton::clicked, this, [this] {
        const QString path = chooseConfigFile();
        if (!path.isEmpty())
            setConfigFile(path);
    });
    // Verify starts ticked.
    m_verify = new QCheckBox(tr("Verify after writing"));
    m_verify->setObjectName(QStringLiteral("FleetVerify_Check"));
    m_verify->setChecked(true);
    // Asked afresh for every window: a write meant for one module must not reach all unseen.
    m_allModules = new QCheckBox(LineModules::allModulesCaption());
    m_allModules->setObjectName(QStringLiteral("FleetAllModules_Check"));

    auto *grid = new QGridLayout(box);
    grid->addLayout(kinds, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Folder")), 1, 0);
    grid->addWidget(m_folder, 1, 1, 1, 2);
    grid->addWidget(m_chooseFolder, 1, 3);
    grid->addWidget(new QLabel(tr("Configuration file")), 2, 0);
    grid->addWidget(m_configFile, 2, 1);
    grid->addWidget(m_verify, 2, 2);
    grid->addWidget(m_chooseConfig, 2, 3);
    grid->addWidget(m_allModules, 3, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *FleetWindow::buildButtons()
{
    auto *w = new QWidget;
    m_runButton = fleetButton(tr("Run"), "FleetRun_Command");
    m_cancel = fleetButton(tr("Cancel"), "FleetCancel_Command");
    m_report = fleetButton(tr("Save report..."), "FleetReport_Command");
    m_history = fleetButton(tr("Show in History"), "FleetHistory_Command");
    m_history->setToolTip(tr("The archive of the module chosen in the table (a double click "
                             "on its row does the same)."));
    auto *close = fleetButton(tr("Close"), "FleetClose_Command");
    connect(m_runButton, &QPushButton::clicked, this, &FleetWindow::run);
    connect(m_cancel, &QPushButton::clicked, this, &FleetWindow::cancel);
    connect(m_report, &QPushButton::clicked, this, [this] {
        const QString path = chooseReportFile();
        if (!path.isEmpty())
            saveReport(path);
    });
    // currentRow is -1 when no row is chosen, which gets a prompt instead.
    connect(m_history, &QPushButton::clicked, this, [this] {
        const int row = m_table->currentRow();
        if (row < 0)
            tell(tr("Choose a module in the table."));
        else
            showInHistory(row);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_runButton);
    h->addWidget(m_cancel);
    h->addStretch();
    h->addWidget(m_report);
    h->addWidget(m_history);
    h->addWidget(close);
    return w;
}

QString FleetWindow::jobName(FleetJob::Kind kind) const
{
    switch (kind) {
    case FleetJob::Kind::Probe:
        return tr("Probe");
    case FleetJob::Kind::Status:
        return tr("Status");
    case FleetJob::Kind::ReadConfig:
        return tr("Read configuration");
    case FleetJob::Kind::Events:
        return tr("Read event log");
    case FleetJob::Kind::WriteConfig:
        return tr("Write configuration");
    case FleetJob::Kind::ClockPc:
        return tr("Set clock to PC time");
    }
    // Reached only for a value outside the six kinds, and gives an empty name.
    return QString();
}

QAbstractButton *FleetWindow::jobButton(FleetJob::Kind kind) const
{
    return m_jobs->button(int(kind));
}

// The text goes both to the window's status bar and to the message signal.
void FleetWindow::tell(const QString &text)
{
    m_status->showMessage(text);
    emit message(text);
}

QString FleetWindow::statusText() const
{
    return m_status->currentMessage();
}

bool FleetWindow::loadInventory(const QString &path)
{
    // Refused during a run so that the table rows keep matching m_runRows.
    if (isRunning()) {
        tell(tr("The inventory cannot change while a job runs."));
        return false;
    }
    QVector<FleetModule> modules;
    QVector<InventoryError> errors;
    const QString shown = QDir::toNativeSeparators(path);
    m_errors->clear();
    // On failure m_modules and the table stay as they were. The message names the earlier
    // inventory only if modules are still shown. For example, three refused lines with nothing
    // loaded give "...: 3 lines are refused (listed above)."
    if (!Inventory::load(path, &modules, &errors)) {
        for (const InventoryError &e : std::as_const(errors))
            m_errors->addItem(Inventory::errorLine(e));
        m_errors->show();
        tell(m_modules.isEmpty()
                 ? tr("The inventory %1 was not loaded: %2 lines are refused (listed above).")
                       .arg(shown)
                       .arg(errors.size())
                 : tr("The inventory %1 was not loaded: %2 lines are refused (listed above). "
                      "The modules shown are still those of %3.")
                       .arg(shown)
                       .arg(errors.size())
                       .arg(QDir::toNativeSeparators(m_inventoryPath)));
        return false;
    }
    m_errors->hide();
    m_inventoryPath = path;
    m_inventory->setText(shown);
    m_modules = modules;
    // Resetting the run drops the old results, so no report of the previous modules can be saved.
    m_run.reset();
    showModules();
    tell(tr("%1 modules loaded from %2.").arg(m_modules.size()).arg(shown));
    // Enables Run now that modules exist, and disables Save report since there is no run.
    setRunning(false);
    return true;
}

QStringList FleetWindow::inventoryErrors() const
{
    QStringList lines;
    // After a successful load the list is hidden, so no errors are returned.
    if (m_errors->isHidden())
        return lines;
    for (int i = 0; i < m_errors->count(); ++i)
        lines << m_errors->item(i)->text();
    return lines;
}

void FleetWindow::showModules()
{
    // The rows are rebuilt from m_modules, and each module starts ticked.
    m_table->setRowCount(int(m_modules.size()));
    for (int r = 0; r < m_modules.size(); ++r) {
        const FleetModule &m = m_modules.at(r);
        auto *name = new QTableWidgetItem(m.name);
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Checked);
        m_table->setItem(r, NameColumn, name);
        setCell(r, PortColumn, m.port);
        setCell(r, AddressColumn, QString::number(m.address));
        // The Progress, Result and Detail columns start blank.
        for (Column c : {ProgressColumn, ResultColumn, DetailColumn})
            setCell(r, c, QString());
    }
    m_table->resizeColumnsToContents();
    // Room for a step of the work ("reading the configuration") while it runs.
    m_table->setColumnWidth(ProgressColumn, qMax(m_table->columnWidth(ProgressColumn),
                                                 m_table->fontMetrics().averageCharWidth() * 28));
}

void FleetWindow::setCell(int row, Column column, const QString &text)
{
    QTableWidgetItem *item = m_table->item(row, column);
    // The item is created on first use, so callers need not check whether it exists.
    if (!item) {
        item = new QTableWidgetItem;
        m_table->setItem(row, column, item);
    }
    item->setText(text);
    // Only the Detail cell carries its text as a tooltip, for text cut off by the column. Other
    // cells get their tooltip cleared.
    item->setToolTip(column == DetailColumn ? text : QString());
}

void FleetWindow::setTicked(int row, bool ticked)
{
    if (QTableWidgetItem *item = m_table->item(row, NameColumn))
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

bool FleetWindow::isTicked(int row) const
{
    const QTableWidgetItem *item = m_table->item(row, NameColumn);
    // A missing item counts as unticked.
    return item && item->checkState() == Qt::Checked;
}

void FleetWindow::setJob(FleetJob::Kind kind)
{
    jobButton(kind)->setChecked(true);
}

FleetJob::Kind FleetWindow::job() const
{
    return FleetJob::Kind(m_jobs->checkedId());
}

void FleetWindow::setFolder(const QString &dir)
{
    m_folder->setText(QDir::toNativeSeparators(dir));
}

void FleetWindow::setConfigFile(const QString &path)
{
    m_configFile->setText(QDir::toNativeSeparators(path));
}

void FleetWindow::setVerify(bool on)
{
    m_verify->setChecked(on);
}

void FleetWindow::setAllModulesOnLine(bool on)
{
    m_allModules->setChecked(on);
}

void FleetWindow::jobChanged()
{
    const FleetJob::Kind kind = job();
    // The folder is used only by ReadConfig and Events, and the configuration controls only by
    // WriteConfig. Probe, Status and ClockPc leave both groups disabled.
    const bool toFolder = kind == FleetJob::Kind::ReadConfig || kind == FleetJob::Kind::Events;
    const bool writes = kind == FleetJob::Kind::WriteConfig;
    m_folder->setEnabled(toFolder);
    m_chooseFolder->setEnabled(toFolder);
    for (QWidget *w :
         {static_cast<QWidget *>(m_configFile), static_cast<QWidget *>(m_verify),
          static_cast<QWidget *>(m_chooseConfig), static_cast<QWidget *>(m_allModules)})
        w->setEnabled(writes);
}

void FleetWindow::setRunning(bool running)
{
    m_load->setEnabled(!running);
    // Run needs loaded modules and no run under way.
    m_runButton->setEnabled(!running && !m_modules.isEmpty());
    m_cancel->setEnabled(running);
    // A report can be saved only once a run exists and has ended.
    m_report->setEnabled(!running && m_run != nullptr);
    // The job box is found by its object name. Disabling it locks the job choice and its files
    // during a run.
    findChild<QGroupBox *>(QStringLiteral("FleetJob_Box"))->setEnabled(!running);
}

bool FleetWindow::isRunning() const
{
    // m_run is null before the first run and after a new inventory loads.
    return m_run && m_run->isRunning();
}

// The checks run in order and the first failure is returned: a run under way, nothing ticked, the
// registry's refusal, the folder, the configuration file, then a busy own port. An empty string
// means the job may start.
QString FleetWindow::refusal(const QVector<int> &rows) const
{
    if (isRunning())
        return tr("A job is running: cancel it or wait for its end.");
    if (rows.isEmpty())
        return m_modules.isEmpty() ? tr("Load an inventory first.")
                                   : tr("Tick the modules to run the job at.");
    const FleetJob::Kind kind = job();
    if (m_context.commands) {
        // The registry refuses the chosen job's button, for example below its minimum level. Its
        // reason is passed on.
        const QString why = m_context.commands->refusal(jobButton(kind));
        if (!why.isEmpty())
            return tr("%1 is not done: %2.").arg(jobName(kind), why);
    }
    if (kind == FleetJob::Kind::ReadConfig || kind == FleetJob::Kind::Events) {
        const QString dir = m_folder->text().trimmed();
        if (dir.isEmpty())
            return tr("Choose the folder the files go to.");
        // isDir is false both for a missing path and for a path naming a file.
        if (!QFileInfo(dir).isDir())
            return tr("The folder %1 does not exist.").arg(dir);
    }
    if (kind == FleetJob::Kind::WriteConfig) {
        const QString file = m_configFile->text().trimmed();
        if (file.isEmpty())
            return tr("Choose the configuration file to write.");
        if (!QFileInfo(file).isFile())
            return tr("The configuration file %1 does not exist.").arg(file);
        // Checked once here, so that a bad file stops the job before the first module.
        EditorState editors(false);
        // A separate EditorState is started and then loaded, so the window's own editors are
        // untouched by the check.
        editors.startUp();
        ConfigMessages::Message refused;
        QString notice;
        if (!ConfigFile::load(editors, QDir::fromNativeSeparators(file), &refused, &notice))
            return tr("Nothing was written: %1 is refused (%2).")
                .arg(file, refused.text.simplified());
        // A file that loads but leaves a notice is also refused, so only a whole configuration is
        // written.
        if (!notice.isEmpty())
            return tr("Nothing was written: %1 is not a whole configuration (%2).")
                .arg(file, notice.simplified());
    }
    // The window's own port, when the fleet needs it: only while nothing waits on it.
    const QString own = m_context.ports ? m_context.ports->currentPortName() : QString();
    // Ports are compared by Inventory::lineKey rather than by the text as typed. The check applies
    // only when the window has a port open and its link is busy.
    if (!own.isEmpty() && m_context.link && !m_context.link->isIdle()) {
        const QString key = Inventory::lineKey(own);
        for (int r : rows) {
            if (Inventory::lineKey(m_modules.at(r).port) == key)
                return tr("The window is working on %1: run the job when that has ended.").arg(own);
        }
    }
    return QString();
}

bool FleetWindow::confirmWrite(int modules)
{
    const ConfigMessages::Message question = ConfigMessages::confirmWrite();
    // Only Ok confirms; Cancel or closing the box writes nothing.
    return MessageBoxes::show(this, QMessageBox::NoIcon, question.title,
                              tr("Really write %1 to every module ticked (%2)?")
                                  .arg(QFileInfo(m_configFile->text()).fileName())
                                  .arg(modules),
                              QMessageBox::Ok | QMessageBox::Cancel,
                              QStringLiteral("FleetWriteQuestion")) == QMessageBox::Ok;
}

void FleetWindow::releaseWindowPort(const QVector<FleetModule> &modules)
{
    const QString own = m_context.ports ? m_context.ports->currentPortName() : QString();
    // With no port open, there is nothing to release.
    if (own.isEmpty())
        return;
    const QString key = Inventory::lineKey(own);
    for (const FleetModule &m : modules) {
        if (Inventory::lineKey(m.port) == key) {
            // One user of a line at a time: the fleet's. The window opens it again when next
            // it needs it.
            m_context.ports->closePort();
            return;
        }
    }
}

bool FleetWindow::run()
{
    // Ticked rows are collected in table order, which is also the order of the run's module
    // indexes.
    QVector<int> rows;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (isTicked(r))
            rows << r;
    }
    const QString why = refusal(rows);
    if (!why.isEmpty()) {
        tell(why);
        return false;
    }
    FleetJob job;
    job.kind = this->job();
    // The question is asked only after refusal() has passed, so it is never shown for a job that
    // would be refused.
    if (job.kind == FleetJob::Kind::WriteConfig && !confirmWrite(int(rows.size()))) {
        tell(tr("Nothing was written."));
        return false;
    }
    // The edits show native separators, so the paths are converted back before they reach the job.
    job.dir = QDir::fromNativeSeparators(m_folder->text().trimmed());
    job.configPath = QDir::fromNativeSeparators(m_configFile->text().trimmed());
    job.verify = m_verify->isChecked();
    job.allModulesOnLine = m_allModules->isChecked();
    if (m_context.ports)
        job.netAllowanceMs = m_context.ports->networkAllowanceMs();

    QVector<FleetModule> modules;
    for (int r : std::as_const(rows))
        modules << m_modules.at(r);
    // The window's port is released before the run starts, so the fleet is the only user of that
    // line.
    releaseWindowPort(modules);

    // m_run is reset before m_archive because the old run was handed a raw pointer to the old
    // archive.
    m_run.reset();
    m_archive.reset();
    m_archiveNote.clear();
    WindowArchive *archive = m_context.archive;
    // Backups depend on the window archive's setting; with no archive there is no backup.
    job.backup = archive && archive->backupBeforeWrite();
    if (archive && archive->archiving()) {
        m_archive = std::make_unique<FleetArchive>(archive->path(), WindowArchive::origin());
        if (m_context.session)
            m_archive->setAccessLevel(AccessLevels::recordName(m_context.session->AccessLevel));
        // The failure text is kept and only said at the end, after the counts in finished().
        connect(m_archive.get(), &FleetArchive::failed, this, [this](const QString &why) {
            m_archiveNote = WindowArchive::notUpdatedText(m_archive->path(), why);
        });
    }
    m_run = std::make_unique<FleetRun>(modules, job);
    m_run->setArchive(m_archive.get());
    m_run->setAllModulesHint(
        tr("tick \"%1\" in the Fleet window").arg(LineModules::allModulesCaption()));
    connect(m_run.get(), &FleetRun::moduleStarted, this, &FleetWindow::moduleStarted);
    connect(m_run.get(), &FleetRun::moduleProgress, this, &FleetWindow::moduleProgress);
    connect(m_run.get(), &FleetRun::moduleFinished, this, &FleetWindow::moduleFinished);
    connect(m_run.get(), &FleetRun::finished, this, &FleetWindow::finished);

    // m_runRows maps a run index to a table row. For example, ticks on rows 0, 2 and 5 make index
    // 1 stand for row 2.
    m_runRows = rows;
    m_done = 0;
    m_failed = 0;
    // Unticked rows are cleared as well, so results left from an earlier run are not mistaken for
    // this one.
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const bool runs = rows.contains(r);
        setCell(r, ProgressColumn, runs ? tr("waiting") : QString());
        setCell(r, ResultColumn, QString());
        setCell(r, DetailColumn, QString());
    }
    // The controls are locked before start(), in case the run reports at once.
    setRunning(true);
    m_run->start();
    // The first count reads "0 of N modules done, 0 failed".
    showCounts();
    return true;
}

void FleetWindow::cancel()
{
    if (!isRunning())
        return;
    m_run->cancel();
    // Cancel is disabled after one click, and Run stays disabled until finished() calls
    // setRunning(false).
    m_cancel->setEnabled(false);
    tell(tr("Cancelling: the modules in progress finish their current request..."));
}

void FleetWindow::moduleStarted(int index)
{
    setCell(m_runRows.value(index), ProgressColumn, tr("started"));
}

void FleetWindow::moduleProgress(int index, const QString &step)
{
    setCell(m_runRows.value(index), ProgressColumn, step);
}

void FleetWindow::moduleFinished(int index, const FleetResult &result)
{
    const int row = m_runRows.value(index);
    setCell(row, ProgressColumn,
            result.state == FleetResult::State::Cancelled ? tr("cancelled") : tr("done"));
    setCell(row, ResultColumn, result.ok() ? tr("ok") : tr("failed"));
    setCell(row, DetailColumn, result.detail);
    // An empty brush puts an ok row back to the default colour, which clears red left from an
    // earlier run.
    const QBrush colour = result.ok() ? QBrush() : QBrush(failedColour);
    for (Column c : {ResultColumn, DetailColumn})
        m_table->item(row, c)->setForeground(colour);
    ++m_done;
    // m_failed counts every result that is not ok, cancelled ones included.
    m_failed += result.ok() ? 0 : 1;
    // Counts are shown only while the run goes on. After the last module, finished() writes the
    // final text.
    if (m_run && m_run->isRunning())
        showCounts();
}

void FleetWindow::showCounts()
{
    m_status->showMessage(tr("%1: %2 of %3 modules done, %4 failed...")
                              .arg(jobName(m_run->job().kind))
                              .arg(m_done)
                              .arg(m_runRows.size())
                              .arg(m_failed));
}

void FleetWindow::finished()
{
    // The final figures come from the run's own results, not from m_done and m_failed.
    const int failed = m_run->failures();
    const int ok = int(m_run->results().size()) - failed;
    const QString name = jobName(m_run->job().kind);
    setRunning(false);
    // The Progress and Result columns are fitted to their final contents.
    m_table->resizeColumnToContents(ProgressColumn);
    m_table->resizeColumnToContents(ResultColumn);
    QString text =
        m_run->wasCancelled()
            ? tr("%1 cancelled: %2 ok, %3 failed or not done.").arg(name).arg(ok).arg(failed)
            : tr("%1 done: %2 ok, %3 failed.").arg(name).arg(ok).arg(failed);
    // A record that could not be kept is said after the counts.
    if (!m_archiveNote.isEmpty())
        text += QLatin1Char(' ') + m_archiveNote;
    tell(text);
    // recorded is emitted once per run, only when a fleet archive was made for it.
    if (m_archive && m_context.archive)
        emit m_context.archive->recorded();
    emit runFinished();
}

bool FleetWindow::saveReport(const QString &path)
{
    // There is no report before the first run or while one is under way.
    if (!m_run || m_run->isRunning()) {
        tell(tr("There is no report yet: run a job first."));
        return false;
    }
    QString error;
    if (!FleetReport::save(path, m_run->modules(), m_run->results(), &error)) {
        tell(tr("The report was not saved: %1").arg(error));
        return false;
    }
    tell(tr("Report saved to %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FleetWindow::showInHistory(int row)
{
    // A row outside the inventory, or no history handler, gives false without a message.
    if (row < 0 || row >= m_modules.size() || !openInHistory)
        return false;
    const QString name = m_modules.at(row).name;
    // The handler returns false when the archive has nothing of that module, which is then
    // reported in the status bar.
    if (openInHistory(name))
        return true;
    tell(tr("The archive holds nothing of %1 yet.").arg(name));
    return false;
}
