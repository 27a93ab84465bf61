// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/historyrecords.h"
#include "ui/widgets/appcontext.h"

#include <QDialog>

#include <functional>
#include <optional>

class Archive;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

// "History...": what the archive holds. The units (renamed, merged), one unit's timeline of
// configurations and changes, two configurations compared, one loaded into the editors or
// saved as a file, the unit's event history searched, saved as CSV and printed; and the
// archive's settings. Not modal.
class HistoryWindow : public QDialog
{
    Q_OBJECT
public:
    // A configuration handed to the Compare window.
    struct Side
    {
        QVector<quint16> words;
        QString name;
    };

    explicit HistoryWindow(AppContext &context, QWidget *parent = nullptr);

    // Reads the units again, keeping the one shown.
    void refresh();
    bool selectUnit(const QString &name);
    QString currentUnitName() const;
    const QVector<History::TimelineEntry> &timeline() const { return m_timeline; }
    const QVector<History::ArchivedEvent> &events() const { return m_events; }
    QTableWidget *unitsTable() const { return m_units; }
    QTableWidget *timelineTable() const { return m_timelineTable; }
    QTableWidget *eventsTable() const { return m_eventsTable; }

    // The commands, on configurations of the timeline by their archive id.
    bool compareConfigurations(qint64 a, qint64 b);
    bool loadIntoEditors(qint64 config);
    bool saveConfiguration(qint64 config, const QString &path);
    bool renameUnit(const QString &newName);
    bool mergeInto(const QString &otherUnit);
    // The event history of the unit shown: text anywhere in the event's name (empty: any),
    // dated from..to (an invalid date: open).
    void searchEvents(const QString &text, const QDate &from, const QDate &to);
    bool saveEventsCsv(const QString &path);
    // Another archive, kept in the settings: a file, or a postgresql:// address typed into
    // the archive's box; one that names none is told and changes nothing.
    bool useArchive(const QString &location);
    // The text of the window's own status line.
    QString statusText() const;

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseVrnFile;
    std::function<QString()> chooseCsvFile;
    std::function<QString()> chooseArchiveFile;

    // The texts other windows show of the archive.
    static QString openCaption();
    static QString backupReadingText(int module);
    static QString backupFailedText(const QString &why);

signals:
    void compareRequested(const HistoryWindow::Side &a, const HistoryWindow::Side &b);
    // Shown in the main window's status bar.
    void message(const QString &text);

private:
    QWidget *buildUnits();
    QWidget *buildTimeline();
    QWidget *buildEvents();
    QWidget *buildSettings();
    Archive *archive();
    void tell(const QString &text);
    void showUnit();
    void showEvents();
    QVector<qint64> selectedConfigurations() const;
    std::optional<Side> side(qint64 config);
    QString configurationName(qint64 config) const;
    QString kindText(const History::ConfigEntry &c) const;
    qint64 m_unit = 0;
    // Whether the archive opened the last time it was asked for.
    bool m_archiveOpen = false;

    AppContext &m_context;
    QVector<History::Unit> m_unitList;
    QVector<History::TimelineEntry> m_timeline;
    QVector<History::ArchivedEvent> m_events;
    QTableWidget *m_units = nullptr;
    QLineEdit *m_newName = nullptr;
    QComboBox *m_mergeInto = nullptr;
    QTableWidget *m_timelineTable = nullptr;
    QPushButton *m_compare = nullptr;
    QPushButton *m_load = nullptr;
    QPushButton *m_saveVrn = nullptr;
    QLineEdit *m_eventText = nullptr;
    QCheckBox *m_fromOn = nullptr;
    QCheckBox *m_toOn = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QTableWidget *m_eventsTable = nullptr;
    QLabel *m_eventSummary = nullptr;
    QCheckBox *m_archiving = nullptr;
    QCheckBox *m_backup = nullptr;
    QLineEdit *m_path = nullptr;
    QStatusBar *m_status = nullptr;
};
