/*
 * Runs the monitoring poll over the shared Link. tick guards against re-entry and a busy link, and
 * runTick sends the page's fixed series of reads, handing each good answer in Rxd_Buf to a
 * MonitorModel decoder. Measurement pages also get the sender reads. LinkState::Link_Lost is
 * shared with the tab-entry callback, which runs first while the link is lost. Read_InOutLed is a
 * separate tab-entry read outside the tick.
 */
#include "pollcycle.h"

#include "module/registers.h"
#include "monitormodel.h"

#include "link/link.h"
#include "link/linkstate.h"
#include "module/addresses.h"
#include "module/moduleread.h"
#include "monitor/tabentryreads.h"

#include <QScopedValueRollback>

PollCycle::PollCycle(Link *link, LinkState *state, MonitorModel *model,
                     std::function<quint8()> address, QObject *parent)
    : QObject(parent), m_link(link), m_state(state), m_model(model), m_address(std::move(address))
{
}

bool PollCycle::read(const Protocol::Read &r)
{
    // The module address is fetched anew for every request, so an address change takes effect at
    // the next read.
    return Protocol::read(*m_link, m_address(), r.inBackground());
}

void PollCycle::tick(int page)
{
    // Every wait yields to the event loop, so the timer can fire again inside a tick; a
    // command holding the link also keeps the poll out.
    if (m_ticking || !m_link->isIdle())
        return;
    // Clears m_ticking on every return path, so an early return cannot lock out later ticks.
    QScopedValueRollback<bool> ticking(m_ticking, true);
    if (runTick(page)) {
        m_model->setTxdLamp(false);
        m_model->setRxdLamp(false);
    }
    emit tickFinished();
}

// False when the tick ended early and the lamps keep their colours.
bool PollCycle::runTick(int page)
{
    if (m_state->Link_Lost && m_tabEntry)
        m_tabEntry();
    m_model->setTxdLamp(true);
    // If Link_Lost is still set after the tab entry, nothing is polled, and returning true turns
    // both lamps off.
    if (m_state->Link_Lost)
        return true;

    // Only a good coil read at the end marks the link good again.
    m_state->Link_Lost = true;
    const bool measurements = MonitorPage::showsMeasurements(page);
    if (measurements)
        Display_Pickup_Value();
    if (read(Protocol::Timers))
        m_model->Set_TimesDisplay_Value(m_link->Rxd_Buf());
    m_model->setRxdLamp(true);
    m_model->setTxdLamp(false);
    if (measurements) {
        if (read(Protocol::Measurements))
            m_model->Set_Display_Value(m_link->Rxd_Buf());
        // A failed clock or counters read ends the tick with Link_Lost still set and the lamps as
        // they are, and the status read is skipped.
        if (!read(Protocol::Clock))
            return false;
        m_model->showClock(m_link->Rxd_Buf());
        if (!read(Protocol::Counters))
            return false;
        m_model->showCounters(m_link->Rxd_Buf());
    }
    if (read(Protocol::Status)) {
        m_model->setRxdLamp(true);
        m_model->setTxdLamp(false);
        m_model->Display_Status(m_link->Rxd_Buf(), m_model->InputType);
        m_state->Link_Lost = false;
    } else {
        m_state->Link_Lost = true;
    }
    return true;
}

void PollCycle::Display_Pickup_Value()
{
    for (int i = 0; i < Protocol::SenderInputCount; ++i) {
        const auto input = Protocol::SenderInput(i);
        const Protocol::Read r = Protocol::senderTypeRead(input);
        // A failed type read keeps the previous sender type for that input.
        if (read(r))
            m_model->setSenderType(
                input, Protocol::senderType(Registers::value(m_link->Rxd_Buf(), r.start, r.start)));
    }
    if (read(Protocol::SenderRegisters))
        m_model->showSenderRegisters(m_link->Rxd_Buf());
    if (read(Protocol::SenderInputs))
        m_model->showInputRegisters(m_link->Rxd_Buf());
}

bool PollCycle::Read_InOutLed()
{
    m_model->setTxdLamp(false);
    m_model->setRxdLamp(false);
    // Lights Txd each time the link sends a request during the tab-entry read. The connection is
    // dropped right after, so later requests do not reach this lamp through it.
    const QMetaObject::Connection sent =
        connect(m_link, &Link::requestSent, this, [this] { m_model->setTxdLamp(true); });
    QByteArray answer;
    const bool ok = TabEntryReads(*m_link).inOutLed(m_address(), &answer);
    disconnect(sent);
    m_model->setTxdLamp(false);
    if (ok) {
        m_model->setRxdLamp(true);
        m_model->Set_Display_InOutLed_Value(answer);
    }
    m_model->setRxdLamp(false);
    return ok;
}
