#pragma once

#include "link/trafficformat.h"
#include "link/trafficrecord.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <deque>
#include <vector>

class TrafficRecorder;

// The rows of the traffic table over the recorder's ring, oldest first. New records come in
// batches (one update per interval however many arrived), rows whose record the ring dropped
// go. Paused, the rows stand still on a copy of the ring while recording goes on.
class TrafficTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Column = TrafficFormat::Column;
    static constexpr int DefaultBatchMs = 150;

    explicit TrafficTableModel(TrafficRecorder *recorder, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The record of a row, or null when the ring no longer holds it.
    const TrafficRecord *record(int row) const;

    void setOnlyFailures(bool only);
    bool onlyFailures() const { return m_onlyFailures; }
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    void setBatchInterval(int ms) { m_batch.setInterval(ms); }
    // Takes in the records added since the last update now (the batch timer does it otherwise).
    void update();

signals:
    // Rows were appended by an update.
    void rowsAppended();

private:
    qint64 firstKept() const; // number of the oldest record the source holds
    qint64 endKept() const;   // one past the newest
    const TrafficRecord *bySequence(qint64 seq) const;
    qint64 sequenceOf(int row) const;
    void rebuild();

    TrafficRecorder *m_recorder;
    QTimer m_batch;
    bool m_onlyFailures = false;
    bool m_paused = false;
    // Rows: records m_first..m_end-1, or with only failures the numbers in m_failures.
    qint64 m_first = 0;
    qint64 m_end = 0;
    std::deque<qint64> m_failures;
    // The ring as it was when paused; m_frozenFirst numbers its first record.
    std::vector<TrafficRecord> m_frozen;
    qint64 m_frozenFirst = 0;
    QStringList m_headers;
};
