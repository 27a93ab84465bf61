#include "counterservice.h"

#include "maintenanceprotocol.h"
#include "module/registerread.h"

#include "link/link.h"
#include "monitor/measurements.h"
#include "runcounters.h"

#include <QCoreApplication>

using namespace MaintenanceProtocol;

bool CounterService::read(quint8 slave, Reading *reading, bool background)
{
    if (!RegisterRead::holding(m_link, slave, CounterReadFirst, CounterReadCount, background))
        return false;
    const QByteArray &answer = m_link.Rxd_Buf();
    reading->hoursRun = Measurements::runHours(answer);
    reading->starts = Measurements::starts(answer);
    reading->energy = Measurements::energy(answer);
    return true;
}

bool CounterService::write(int reg, qint64 value)
{
    return m_link.WriteCalibrate_Value(Protocol::BroadcastAddress, Protocol::WriteRegister, reg,
                                       value);
}

CounterService::Result CounterService::presetRunTime(qint64 hours, qint64 minutes)
{
    const Link::Hold hold(m_link);
    const struct
    {
        int reg;
        qint64 value;
    } writes[] = {{CounterSecondsRegister, 0},
                  {CounterMinutesRegister, minutes},
                  {CounterHoursRegister, hours}};
    for (const auto &w : writes) {
        if (!write(w.reg, w.value))
            return {w.reg};
    }
    return {};
}

CounterService::Result CounterService::presetStarts(qint64 starts)
{
    const Link::Hold hold(m_link);
    return write(CounterStartsRegister, starts) ? Result{} : Result{CounterStartsRegister};
}

CounterService::Result CounterService::presetEnergy(qint64 tenthsOfKWh)
{
    const Link::Hold hold(m_link);
    const RunCounters::EnergyHalves halves = RunCounters::energyHalves(tenthsOfKWh);
    Result result;
    if (!write(EnergyLowRegister, halves.low))
        result.failedRegister = EnergyLowRegister;
    if (!write(EnergyHighRegister, halves.high) && result.ok())
        result.failedRegister = EnergyHighRegister;
    return result;
}

QString CounterService::failureMessage(const Result &result)
{
    return QCoreApplication::translate(
               "CounterService",
               "Counter setting failure! The module did not take register %1. Please try again!")
        .arg(result.failedRegister);
}
