/*
 * Runs the calibration page's reads and writes over the link. tick() makes three groups of reads
 * in turn: the calibration values read back, each input's sender type, and then the sender
 * readings. A failed read skips only its own part. The readings are formatted with the types kept
 * in m_senderTypes, from this pass or an earlier one. writeValue() and restoreDefaults() write at
 * the broadcast address under a Link::Hold.
 */
#include "calibrationservice.h"

#include "maintenanceprotocol.h"
#include "module/addresses.h"
#include "module/moduleread.h"

#include "link/link.h"
#include "module/registers.h"

using namespace MaintenanceProtocol;

int CalibrationService::writeRegister(Sender sender)
{
    // Indexed by Sender, so this list must stay in the enum's order of Temperature, OilPressure
    // and FuelLevel.
    static const int registers[SenderCount] = {CalibrationTempRegister, CalibrationOilRegister,
                                               CalibrationFuelRegister};
    return registers[sender];
}

CalibrationService::Tick CalibrationService::tick(quint8 slave, bool background)
{
    Tick t;
    if (Protocol::read(m_link, slave,
                       Protocol::holdingRegisters(CalibrationReadFirst, CalibrationReadCount)
                           .inBackground(background))) {
        t.valuesRead = true;
        for (int s = 0; s < SenderCount; ++s) {
            // Each value sits at the read-back register of its write register and is taken from
            // the block that starts at CalibrationReadFirst.
            const int reg = Protocol::readBackRegister(writeRegister(Sender(s)));
            t.values[size_t(s)] = Registers::value(m_link.Rxd_Buf(), CalibrationReadFirst, reg);
        }
    }

    // The sender types as the poll stores them: one register each, a failed read keeps the
    // type of the previous pass.
    for (int i = 0; i < Protocol::SenderInputCount; ++i) {
        const Protocol::Read r = Protocol::senderTypeRead(Protocol::SenderInput(i));
        // A failed read keeps the earlier type. m_senderTypes starts at 0, so an input shows "XXX"
        // until its type read succeeds.
        if (Protocol::read(m_link, slave, r.inBackground(background)))
            m_senderTypes[size_t(i)] =
                Protocol::senderType(Registers::value(m_link.Rxd_Buf(), r.start, r.start));
    }

    const Protocol::Read readings = Protocol::SenderRegisters;
    // Returning here leaves readingsRead false, though the values and types above may already be
    // updated.
    if (!Protocol::read(m_link, slave, readings.inBackground(background)))
        return t;
    const auto reading = [this, readings](int reg) {
        return Registers::value(m_link.Rxd_Buf(), readings.start, reg);
    };
    const auto type = [this](Protocol::SenderInput input) { return m_senderTypes[input]; };
    t.readingsRead = true;
    t.readings[Temperature] = CalibrationReadings::temperature(
        type(Protocol::TempSender), reading(Protocol::CoolantReadingRegister));
    t.readings[OilPressure] = CalibrationReadings::oilPressure(
        type(Protocol::OilSender), reading(Protocol::OilReadingRegister));
    t.readings[FuelLevel] = CalibrationReadings::fuelLevel(type(Protocol::FuelSender),
                                                           reading(Protocol::FuelReadingRegister));
    return t;
}

bool CalibrationService::writeValue(Sender sender, quint16 value)
{
    // The Hold lives until the function returns, so it spans the whole write.
    const Link::Hold hold(m_link);
    return m_link.WriteCalibrate_Value(Protocol::BroadcastAddress, Protocol::WriteRegister,
                                       writeRegister(sender), value);
}

bool CalibrationService::restoreDefaults()
{
    const Link::Hold hold(m_link);
    bool all = true;
    // The order is oil, temperature, fuel, not the enum's. A failed write does not stop the next
    // one, and any single failure makes the result false.
    for (Sender s : {OilPressure, Temperature, FuelLevel}) {
        if (!m_link.WriteConfig_Value(Protocol::BroadcastAddress, Protocol::WriteRegister,
                                      writeRegister(s), CalibrationStandard))
            all = false;
    }
    return all;
}
