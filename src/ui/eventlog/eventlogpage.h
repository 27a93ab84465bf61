#pragma once

#include "eventlog/eventlogreader.h"
#include "eventlog/eventrecord.h"
#include "ui/widgets/appcontext.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The "Event log" page of the monitoring tab: reads the module's log into the grid
// Event_MSFlexGrid row by row, clears the log, saves the grid as CSV and hands it to printing.
class EventLogPage : public QWidget
{
    Q_OBJECT
public:
    using PrintHandler = std::function<void(const QList<QStringList> &rows)>;

    explicit EventLogPage(AppContext &context, QWidget *parent = nullptr);

    // The grid as shown: the header row first, then every data row (empty cells included).
    QList<QStringList> rows() const;
    // Called by PrintEvent_Command with rows(); the main window sets it.
    void setPrintHandler(PrintHandler handler) { m_print = std::move(handler); }

    void ReadEvent_Command_Click();
    void ClearLog_Command_Click();
    void PrintEvent_Command_Click();
    // Asks for a file name, then saveCsv(); during a read, once the read has ended.
    void SaveCsv_Command_Click();
    // Ends a read under way after the record in progress; the rows read stay.
    void cancelRead();
    bool saveCsv(const QString &path, QString *errorText) const;
    // The file dialog of SaveCsv_Command; tests put their own choice here. "" is a cancel.
    std::function<QString()> chooseCsvFile;

signals:
    // The poll, alarm and PC-clock timers stop while a command talks to the module (true)
    // and start again afterwards (false).
    void monitoringPaused(bool paused);

private:
    // ReadEvent: writes one row into the grid; the first row of a read drops the old ones.
    void ReadEvent(const EventRow &row);
    void setCommandsEnabled(bool enabled);
    void tellPortLost(bool someRowsRead);
    void showReadProgress(int done, int total);
    // The status line's word on a read that ended with this result and these rows shown.
    void readEnded(EventLogReader::Result result, int rows);

    AppContext &m_context;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_printButton = nullptr;
    // The read's progress ("n of m records") and its Cancel, shown while a read runs.
    QWidget *m_progressBox = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
    EventLogReader *m_reader = nullptr;
    PrintHandler m_print;
    bool m_running = false;
    bool m_saveAfterRead = false;
};
