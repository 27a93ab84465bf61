/*
 * Reads the run counters and presets them at the broadcast address. Each preset holds the link
 * across all of its writes and reports, in a Result, a register whose write got no answer;
 * failureMessage() turns that into text. read() only formats what the link left in Rxd_Buf.
 */
#include "counterservice.h"

#include "module/addresses.h"
#include "module/moduleread.h"
#include "module/runcountercodec.h"

#include "link/link.h"

#include <QCoreApplication>

bool CounterService::read(quint8 slave, Reading *reading, bool background)
{
    if (!Protocol::read(m_link, slave, Protocol::Counters.inBackground(background)))
        return false;
    const RunCounterCodec::Reading counters = RunCounterCodec::decode(m_link.Rxd_Buf());
    reading->hoursRun = RunCounterCodec::runTimeText(counters);
    reading->starts = RunCounterCodec::startsText(counters);
    reading->energy = RunCounterCodec::energyText(counters);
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
    // Fixed order: seconds are zeroed first, then minutes, then hours. The loop stops at the first
    // failure, so the later registers keep their old values.
    const struct
    {
        int reg;
        qint64 value;
    } writes[] = {{Protocol::CounterSecondsRegister, 0},
                  {Protocol::CounterMinutesRegister, minutes},
                  {Protocol::CounterHoursRegister, hours}};
    for (const auto &w : writes) {
        if (!write(w.reg, w.value))
            return {w.reg};
    }
    return {};
}

CounterService::Result CounterService::presetStarts(qint64 starts)
{
    const Link::Hold hold(m_link);
    // Result{} leaves failedRegister at 0, which ok() takes as success.
    return write(Protocol::CounterStartsRegister, starts) ? Result{}
                                                          : Result{Protocol::CounterStartsRegister};
}

CounterService::Result CounterService::presetEnergy(qint64 tenthsOfKWh)
{
    const Link::Hold hold(m_link);
    const RunCounterCodec::EnergyHalves halves = RunCounterCodec::energyHalves(tenthsOfKWh);
    Result result;
    // The high half is still written after the low half fails. The ok() test comes after the
    // write, so the write is always made. It keeps the first failure, so when both fail
    // EnergyLowRegister is reported.
    if (!write(Protocol::EnergyLowRegister, halves.low))
        result.failedRegister = Protocol::EnergyLowRegister;
    if (!write(Protocol::EnergyHighRegister, halves.high) && result.ok())
        result.failedRegister = Protocol::EnergyHighRegister;
    return result;
}

QString CounterService::failureMessage(const Result &result)
{
    // The register number is placed into the translated text through arg().
    return QCoreApplication::translate(
               "CounterService",
               "Counter setting failure! The module did not take register %1. Please try again!")
        .arg(result.failedRegister);
}
