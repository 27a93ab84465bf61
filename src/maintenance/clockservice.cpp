#include "clockservice.h"

#include "maintenanceprotocol.h"
#include "module/registerread.h"

#include "link/link.h"
#include "moduleclock.h"
#include "monitor/measurements.h"

using namespace MaintenanceProtocol;

bool ClockService::read(quint8 slave, Reading *reading, bool background)
{
    if (!RegisterRead::holding(m_link, slave, ClockReadFirst, ClockReadCount, background))
        return false;
    reading->date = Measurements::moduleDate(m_link.Rxd_Buf());
    reading->time = Measurements::moduleTime(m_link.Rxd_Buf());
    return true;
}

bool ClockService::set(quint8 slave, const QDate &date, const QTime &time)
{
    const auto values = ModuleClock::registerValues(date, time);
    return write(slave, [&values](int reg) { return values[size_t(reg)]; });
}

bool ClockService::setFrom(quint8 slave, const std::function<QDateTime()> &now)
{
    return write(slave, [&now](int reg) { return ModuleClock::registerValue(reg, now()); });
}

bool ClockService::write(quint8 slave, const std::function<quint16(int)> &valueOf)
{
    const Link::Hold hold(m_link);
    for (int i = 0; i < ClockWriteCount; ++i) {
        const int reg = ClockWriteFirst + i;
        if (!m_link.WriteCalibrate_Value(slave, Protocol::WriteRegister, reg, valueOf(reg)))
            return false;
    }
    return true;
}
