/*
 * Reads the module clock and sets it one register at a time. read() decodes the answer the link
 * left in Rxd_Buf. set() and setFrom() differ only in the value function they pass to write(),
 * which keeps the link held across every field.
 */
#include "clockservice.h"

#include "module/addresses.h"
#include "module/moduleclock.h"
#include "module/moduleread.h"

#include "link/link.h"

bool ClockService::read(quint8 slave, Reading *reading, bool background)
{
    if (!Protocol::read(m_link, slave, Protocol::Clock.inBackground(background)))
        return false;
    const ModuleClock::Reading clock = ModuleClock::decode(m_link.Rxd_Buf());
    reading->date = ModuleClock::dateText(clock);
    reading->time = ModuleClock::timeText(clock);
    return true;
}

bool ClockService::set(quint8 slave, const QDate &date, const QTime &time)
{
    const auto values = ModuleClock::registerValues(date, time);
    // values is indexed by field position, 0 up to ClockWriteCount - 1, not by register number.
    return write(slave, [&values](int reg) { return values[size_t(reg)]; });
}

bool ClockService::setFrom(quint8 slave, const std::function<QDateTime()> &now)
{
    return write(slave, [&now](int reg) { return ModuleClock::registerValue(reg, now()); });
}

bool ClockService::write(quint8 slave, const std::function<quint16(int)> &valueOf)
{
    const Link::Hold hold(m_link);
    // Field i goes to register ClockWriteFirst + i. The first unanswered write returns false, so
    // the later fields are never sent.
    for (int i = 0; i < Protocol::ClockWriteCount; ++i) {
        if (!m_link.WriteCalibrate_Value(slave, Protocol::WriteRegister,
                                         Protocol::ClockWriteFirst + i, valueOf(i)))
            return false;
    }
    return true;
}
