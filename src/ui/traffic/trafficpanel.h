#pragma once

#include <QDockWidget>
#include <QList>
#include <QStringList>
#include <QTimer>

class QCheckBox;
class QPushButton;
class QTableView;
class TrafficCountersView;
class TrafficRecorder;
class TrafficTableModel;

// "Line traffic": the running figures of the line over a table of every transaction, newest
// at the bottom. Follows the newest unless paused; can show only the failures, clear, copy the
// selected rows and save what it shows as text or CSV.
class TrafficPanel : public QDockWidget
{
    Q_OBJECT
public:
    enum class Format { Text, Csv };

    explicit TrafficPanel(TrafficRecorder *recorder, QWidget *parent = nullptr);

    TrafficTableModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    TrafficCountersView *counters() const { return m_counters; }

    void setPaused(bool paused);
    // The rows shown (all, or only the failures): as lines of text, or as CSV rows after the
    // row of column titles.
    QString textShown() const;
    QList<QStringList> csvRowsShown() const;
    // Saves the rows shown to path, complete or not at all; the error text, or "" when saved.
    QString saveTo(const QString &path, Format format) const;

    // The buttons: "Save as..." asks for the file, the format follows its extension.
    void copySelection();
    void saveAs();
    void refreshCounters();
    // Docked height that shows every counter and at least ten rows.
    int preferredHeight() const;

private:
    void build();

    TrafficRecorder *m_recorder;
    TrafficTableModel *m_model;
    TrafficCountersView *m_counters = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_pause = nullptr;
    QCheckBox *m_onlyFailures = nullptr;
    QTimer m_countersTimer;
};
