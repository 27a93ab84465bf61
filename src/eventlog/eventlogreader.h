#pragma once

#include "eventrecord.h"

#include <QObject>

class Link;

// Reads the module's event log record by record, newest first, and erases it. Each row is
// reported as soon as its record has been read, so a view can grow while the log comes in.
class EventLogReader : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Completed,    // every record of the reading order was read or a run ended on an
                      // empty or unknown record
        StatusFailed, // the status word did not answer: nothing was read
        RecordFailed, // a record did not answer: its run ended there, the rows read stand
        Cancelled,    // cancel() between two records: the rows read stand
    };

    explicit EventLogReader(Link &link, QObject *parent = nullptr);

    // Holds the link for the whole series; rowRead is emitted for every row, numbered from 1.
    Result read(quint8 slave);
    // Honoured before the next record is requested.
    void cancel() { m_cancelled = true; }

    // The clear command to the module's address; the link's retry prompt handles no answer.
    // True when the module confirmed it.
    bool clear(quint8 slave);

    // Records requested by the last read, in order (for the command line's messages).
    const QList<int> &requested() const { return m_requested; }
    int failedRecord() const { return m_failedRecord; }

signals:
    void rowRead(const EventRow &row);
    // Records requested so far, of the total the log status announced (a run can end early on
    // an empty record).
    void progress(int done, int total);

private:
    Link &m_link;
    QList<int> m_requested;
    int m_failedRecord = 0;
    bool m_cancelled = false;
};
