/*
 * Sorts each record's outcome into answer, failure or neither and keeps one silence state. The
 * first failure sets m_silent and the start time, and an answer clears it. m_answered tells
 * whether any answer came since the last reset. Records arrive through watch, which observes the
 * newest record on each added signal, or through direct calls to observe.
 */
#include "silencewatcher.h"

#include "link/trafficformat.h"
#include "link/trafficrecorder.h"

#include <QDateTime>

namespace {

enum class Meaning { Answer, Failure, Nothing };

// Outcomes under Nothing change no state, and neither does any value not named in the switch.
Meaning meaningOf(TrafficRecord::Outcome outcome)
{
    using O = TrafficRecord::Outcome;
    switch (outcome) {
    case O::Answered:
    case O::Exception:
        return Meaning::Answer;
    case O::NoAnswer:
    case O::TooFew:
    case O::TooMany:
    case O::BadCrc:
    case O::OtherSlave:
    case O::NotEcho: // garbled on the way, as a wrong CRC is
        return Meaning::Failure;
    case O::PortFailed: // the lost-port line tells that
    case O::PortOpened:
    case O::Busy:
    case O::Unsendable:
        break;
    }
    return Meaning::Nothing;
}

} // namespace

SilenceWatcher::SilenceWatcher(QObject *parent) : QObject(parent)
{
}

void SilenceWatcher::watch(TrafficRecorder *recorder)
{
    connect(recorder, &TrafficRecorder::added, this, [this, recorder] {
        // Only the newest record is read; the size check keeps at() off an empty recorder.
        if (recorder->size() > 0)
            observe(recorder->at(recorder->size() - 1));
    });
}

void SilenceWatcher::observe(const TrafficRecord &record)
{
    // With module 5 set, a record for slave 3 is skipped while records for 5 and 0 go on.
    if (m_module >= 0 && record.slave != m_module && record.slave != 0)
        return;
    switch (meaningOf(record.outcome)) {
    case Meaning::Answer:
        setAnswered(true);
        if (m_silent) {
            m_silent = false;
            emit silenceChanged(false);
        }
        break;
    case Meaning::Failure: {
        // Silence of another module or port starts its own time.
        const bool sameModule =
            m_silent && record.slave == m_last.slave && record.port == m_last.port;
        if (!sameModule)
            m_sinceWallMs = record.wallMs;
        m_last = record;
        if (!m_silent) {
            m_silent = true;
            emit silenceChanged(true);
        } else {
            // silenceChanged fires only on entering silence; later failures emit failureSeen, and
            // m_last still moves to the newest one.
            emit failureSeen();
        }
        break;
    }
    case Meaning::Nothing:
        break;
    }
}

void SilenceWatcher::reset()
{
    setAnswered(false);
    // silenceChanged(false) goes out only if silence was on.
    if (!m_silent)
        return;
    m_silent = false;
    emit silenceChanged(false);
}

void SilenceWatcher::setModule(int address)
{
    if (address == m_module)
        return;
    m_module = address;
    // The new module starts neither silent nor answered.
    reset();
}

void SilenceWatcher::setAnswered(bool answered)
{
    if (m_answered == answered)
        return;
    m_answered = answered;
    emit answeredChanged(answered);
}

QString SilenceWatcher::text() const
{
    if (!m_silent)
        return QString();
    const QString since =
        QDateTime::fromMSecsSinceEpoch(m_sinceWallMs).toString(QStringLiteral("HH:mm:ss"));
    return tr("No answer from module %1 on %2 since %3 (last transaction: %4)")
        .arg(m_last.slave)
        .arg(m_last.port, since, TrafficFormat::outcomeText(m_last));
}
