/*
 * Reads the module's event log over the Link. The status word is decoded into the runs of record
 * numbers to ask for, and each record is fetched with function 12, decoded, turned into a text and
 * reported as a row; clear writes the erase value.
 */
#include "eventlogreader.h"

#include "eventlogprotocol.h"

#include "eventtexts.h"
#include "link/link.h"
#include "logstatus.h"
#include "module/moduleread.h"

EventLogReader::EventLogReader(Link &link, QObject *parent) : QObject(parent), m_link(link)
{
}

EventLogReader::Result EventLogReader::read(quint8 slave)
{
    const Link::Hold hold(m_link);
    // Reset first, so requested() and failedRecord() describe only this read.
    m_requested.clear();
    m_failedRecord = 0;
    m_cancelled = false;
    if (!Protocol::read(m_link, slave, EventLogProtocol::Status))
        return Result::StatusFailed;
    const QByteArray &status = m_link.Rxd_Buf();
    // The register's value arrives high byte first, at offsets 3 and 4 of the answer.
    const LogStatus log =
        LogStatus::decode(quint16(quint8(status.at(3)) << 8 | quint8(status.at(4))));

    const QList<QList<int>> runs = log.readingRuns();
    int total = 0;
    for (const QList<int> &run : runs)
        total += int(run.size());
    int row = 0; // goes on across both runs
    emit progress(0, total);
    for (const QList<int> &run : runs) {
        for (int n : run) {
            if (m_cancelled)
                return Result::Cancelled;
            m_requested.append(n);
            emit progress(int(m_requested.size()), total);
            // A failed record ends only its own run; the next run is still read, and the first
            // failure is the one kept.
            if (!Protocol::read(m_link, slave, EventLogProtocol::record(n))) {
                if (!m_failedRecord)
                    m_failedRecord = n;
                break;
            }
            const EventRecord record = EventRecord::decode(m_link.Rxd_Buf());
            const QString text = EventTexts::Event_Type(record.code);
            if (text.isEmpty()) // an empty record or a code the tool does not know
                break;
            emit rowRead(EventRow{++row, record.date, record.time, text, record.code});
        }
    }
    return m_failedRecord ? Result::RecordFailed : Result::Completed;
}

bool EventLogReader::clear(quint8 slave)
{
    const Link::Hold hold(m_link);
    return m_link.WriteConfig_Value(slave, Protocol::EventRecord, EventLogProtocol::ClearRegister,
                                    EventLogProtocol::ClearValue);
}
