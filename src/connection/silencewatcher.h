#pragma once

#include "link/trafficrecord.h"

#include <QObject>

class TrafficRecorder;

// Tells when the module has stopped answering: from the first failed transaction after an
// answer until the next answer. An answer is any reply of the module, an exception reply too;
// a failure is a time-out, a wrong length or CRC, or a reply from another slave. What says
// nothing about the module (a failed port, a request refused unsent) changes nothing.
class SilenceWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SilenceWatcher(QObject *parent = nullptr);

    // Follows every record the recorder adds.
    void watch(TrafficRecorder *recorder);
    void observe(const TrafficRecord &record);
    // Forgets what it saw (another port was chosen): not silent, not answered.
    void reset();
    // Only the records of this module count, and of address 0, which it acts on too: a scan
    // of the line says nothing of it. Another module starts unknown. -1 watches every record.
    void setModule(int address);

    bool isSilent() const { return m_silent; }
    // The module answered since the start, the last reset or the last change of module.
    bool hasAnswered() const { return m_answered; }
    // While silent: the slave that did not answer, its port, the time of the first failure and
    // the last failed transaction.
    quint8 slave() const { return m_last.slave; }
    QString port() const { return m_last.port; }
    qint64 sinceWallMs() const { return m_sinceWallMs; }
    const TrafficRecord &lastFailure() const { return m_last; }

    // "No answer from module N on PORT since HH:MM:SS (last transaction: wrong CRC)", or "" when
    // not silent.
    QString text() const;

signals:
    // The module went silent, or answered again.
    void silenceChanged(bool silent);
    // Another failure while silent (its outcome may differ).
    void failureSeen();
    void answeredChanged(bool answered);

private:
    void setAnswered(bool answered);

    int m_module = -1;
    bool m_silent = false;
    bool m_answered = false;
    qint64 m_sinceWallMs = 0;
    TrafficRecord m_last;
};
