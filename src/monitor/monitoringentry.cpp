/*
 * Runs the entry sequence of the monitoring tab over one link. A probe sets both failure flags
 * from its outcome. Only if the module answered do the version and input types follow, then
 * optionally the indicator functions and AC system, with each failed read marking the link lost.
 */
#include "monitoringentry.h"

#include "monitormodel.h"
#include "pollcycle.h"
#include "tabentryreads.h"

#include "link/linkstate.h"
#include "module/identification.h"

bool MonitoringEntry::probe(quint8 slave)
{
    const bool answered = Identification(m_link).probe(slave);
    m_state.ComErr_Flag = !answered;
    m_state.Link_Lost = !answered;
    return answered;
}

MonitoringEntry::Result MonitoringEntry::enter(quint8 slave, Reads reads,
                                               const std::function<void(bool)> &afterProbe)
{
    Result result;
    result.answered = probe(slave);
    // The callback gets the probe result even when the probe failed, before the early return.
    if (afterProbe)
        afterProbe(result.answered);
    if (!result.answered)
        return result;

    if (int version = 0; Identification(m_link).readVersion(slave, &version))
        result.version = Identification::versionText(version);
    TabEntryReads setUp(m_link);
    // Any read without an answer leaves the link lost: the next poll tick enters again.
    if (!setUp.inputTypes(slave, &m_model.InputType))
        m_state.Link_Lost = true;
    if (reads == Reads::All) {
        if (!m_poll.Read_InOutLed())
            m_state.Link_Lost = true;
        if (int acSystem = 0; setUp.acSystem(slave, &acSystem))
            result.acSystem = acSystem;
        else
            m_state.Link_Lost = true;
    }
    // The probe clears Link_Lost on an answer, so complete is false exactly when some later read
    // failed.
    result.complete = !m_state.Link_Lost;
    return result;
}
