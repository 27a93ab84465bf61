// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleet/fleetjob.h"
#include "fleet/inventory.h"
#include "ui/widgets/appcontext.h"

#include <QDialog>
#include <QVector>

#include <functional>
#include <memory>

class FleetArchive;
class FleetRun;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTableWidget;

// "Fleet...": one job at many modules. An inventory file names the modules; the ticked ones get
// the job chosen, every line at the same time, with each module's progress and result in its
// row. The report is saved as CSV, and a module's row opens its unit in the History window.
// Not modal.
class FleetWindow : public QDialog
{
    Q_OBJECT
public:
    // The table's columns.
    enum Column {
        NameColumn,
        PortColumn,
        AddressColumn,
        ProgressColumn,
        ResultColumn,
        DetailColumn
    };

    explicit FleetWindow(AppContext &context, QWidget *parent = nullptr);
    ~FleetWindow() override;

    // Reads an inventory. A bad one changes nothing and lists its errors by line.
    bool loadInventory(const QString &path);
    const QVector<FleetModule> &modules() const { return m_modules; }
    QStringList inventoryErrors() const;
    QTableWidget *table() const { return m_table; }
    void setTicked(int row, bool ticked);
    bool isTicked(int row) const;

    // The job and what it needs; what the window's controls show.
    void setJob(FleetJob::Kind kind);
    FleetJob::Kind job() const;
    void setFolder(const QString &dir);
    void setConfigFile(const QString &path);
    void setVerify(bool on);
    void setAllModulesOnLine(bool on);

    // Starts the job at the ticked modules; false, with why on the status line, when it does
    // not start (nothing ticked, a level that may not, no folder, write not confirmed...).
    bool run();
    void cancel();
    bool isRunning() const;
    bool saveReport(const QString &path);
    // The unit of the module in row, in the History window.
    bool showInHistory(int row);

    QString statusText() const;

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseInventoryFile;
    std::function<QString()> chooseFolder;
    std::function<QString()> chooseConfigFile;
    std::function<QString()> chooseReportFile;
    // Shows the unit of that name in the History window; false when the archive has none.
    std::function<bool(const QString &)> openInHistory;

    static QString openCaption();

signals:
    // Shown in the main window's status bar.
    void message(const QString &text);
    // The run ended (done or cancelled).
    void runFinished();

private:
    QWidget *buildInventory();
    QWidget *buildJob();
    QWidget *buildButtons();
    void tell(const QString &text);
    void showModules();
    void jobChanged();
    void setRunning(bool running);
    QString jobName(FleetJob::Kind kind) const;
    QAbstractButton *jobButton(FleetJob::Kind kind) const;
    // Empty when the job may run at the ticked modules; otherwise why not.
    QString refusal(const QVector<int> &rows) const;
    bool confirmWrite(int modules);
    void releaseWindowPort(const QVector<FleetModule> &modules);
    void moduleStarted(int index);
    void moduleProgress(int index, const QString &step);
    void moduleFinished(int index, const FleetResult &result);
    void finished();
    void showCounts();
    void setCell(int row, Column column, const QString &text);

    AppContext &m_context;
    QString m_inventoryPath;
    QVector<FleetModule> m_modules;
    // The run's records go here; it outlives the run, whose lines may still be posting to it.
    std::unique_ptr<FleetArchive> m_archive;
    // The run: its modules are the ticked rows, m_runRows[i] the row of its module i.
    std::unique_ptr<FleetRun> m_run;
    QVector<int> m_runRows;
    QString m_archiveNote; // why the archive was not updated, said with the counts
    int m_done = 0;
    int m_failed = 0;

    QLineEdit *m_inventory = nullptr;
    QListWidget *m_errors = nullptr;
    QTableWidget *m_table = nullptr;
    QButtonGroup *m_jobs = nullptr;
    QLineEdit *m_folder = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QLineEdit *m_configFile = nullptr;
    QPushButton *m_chooseConfig = nullptr;
    QCheckBox *m_verify = nullptr;
    QCheckBox *m_allModules = nullptr;
    QPushButton *m_load = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_report = nullptr;
    QPushButton *m_history = nullptr;
    QStatusBar *m_status = nullptr;
};
