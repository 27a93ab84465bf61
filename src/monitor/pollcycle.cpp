#include "pollcycle.h"

#include "monitormodel.h"
#include "registers.h"

#include "link/link.h"
#include "link/linkstate.h"

#include <QScopedValueRollback>

PollCycle::PollCycle(Link *link, LinkState *state, MonitorModel *model,
                     std::function<quint8()> address, QObject *parent)
    : QObject(parent), m_link(link), m_state(state), m_model(model), m_address(std::move(address))
{
}

bool PollCycle::read(quint8 function, int start, int quantity, int answerLength)
{
    Transaction t;
    t.slave = m_address();
    t.function = function;
    t.startAddress = start;
    t.countOrValue = quantity;
    t.answerLength = answerLength;
    t.background = true;
    return m_link->transact(t) == Link::Result::Ok;
}

void PollCycle::tick(int page)
{
    // Every wait yields to the event loop, so the timer can fire again inside a tick; a
    // command holding the link also keeps the poll out.
    if (m_ticking || !m_link->isIdle())
        return;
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
    if (m_state->Link_Lost)
        return true;

    // Only a good coil read at the end marks the link good again.
    m_state->Link_Lost = true;
    const bool measurements = page == 3 || page == 4;
    if (measurements)
        Display_Pickup_Value();
    if (read(3, 35, 8, 21))
        m_model->Set_TimesDisplay_Value(m_link->Rxd_Buf());
    m_model->setRxdLamp(true);
    m_model->setTxdLamp(false);
    if (measurements) {
        if (read(3, 0, 43, 91))
            m_model->Set_Display_Value(m_link->Rxd_Buf());
        if (!read(3, 43, 4, 13))
            return false;
        m_model->showClock(m_link->Rxd_Buf());
        if (!read(3, 321, 6, 17))
            return false;
        m_model->showCounters(m_link->Rxd_Buf());
    }
    if (read(1, 0, 104, 18)) {
        m_model->setRxdLamp(true);
        m_model->setTxdLamp(false);
        m_model->Display_Status(m_link->Rxd_Buf(), m_state->InputType);
        m_state->Link_Lost = false;
    } else {
        m_state->Link_Lost = true;
    }
    return true;
}

void PollCycle::Display_Pickup_Value()
{
    const struct
    {
        int reg;
        MonitorModel::SenderInput input;
    } types[] = {{104, MonitorModel::Oil},
                 {137, MonitorModel::Temp},
                 {170, MonitorModel::Fuel},
                 {328, MonitorModel::Oil2},
                 {361, MonitorModel::Temp2}};
    for (const auto &t : types) {
        if (read(3, t.reg, 1, 7))
            m_model->setSenderType(t.input, Measurements::senderType(
                                                Registers::value(m_link->Rxd_Buf(), t.reg, t.reg)));
    }
    if (read(3, 17, 5, 15))
        m_model->showSenderRegisters(m_link->Rxd_Buf());
    if (read(4, 1, 4, 13))
        m_model->showInputRegisters(m_link->Rxd_Buf());
}

bool PollCycle::Read_InOutLed()
{
    m_model->setTxdLamp(false);
    m_model->setRxdLamp(false);
    const QMetaObject::Connection sent =
        connect(m_link, &Link::requestSent, this, [this] { m_model->setTxdLamp(true); });
    Transaction t;
    t.slave = m_address();
    t.function = 3;
    t.startAddress = 203;
    t.countOrValue = 16;
    t.answerLength = 37;
    t.timeoutMs = 200;
    const bool ok = m_link->transact(t) == Link::Result::Ok;
    disconnect(sent);
    m_model->setTxdLamp(false);
    if (ok) {
        m_model->setRxdLamp(true);
        m_model->Set_Display_InOutLed_Value(m_link->Rxd_Buf());
    }
    m_model->setRxdLamp(false);
    return ok;
}
