/*
 * Polls the sender calibration values and the current sender readings, and writes calibration
 * values at the broadcast address. tick() reads the calibration block, then each input's sender
 * type, then the sender registers. The types are kept in m_senderTypes, so a failed type read
 * reuses the last known one. writeValue() and restoreDefaults() hold the link for their writes.
 */
#include "calibrationservice.h"

#include "maintenanceprotocol.h"
#include "registerread.h"

#include "link/link.h"
#include "monitor/measurements.h"
#include "monitor/registers.h"

using namespace MaintenanceProtocol;

int CalibrationService::writeRegister(Sender sender)
{
    // The array is indexed by the Sender value, so this order has to follow that enum's.
    static const int registers[SenderCount] = {CalibrationTempRegister, CalibrationOilRegister,
                                               CalibrationFuelRegister};
    return registers[sender];
}

CalibrationService::Tick CalibrationService::tick(quint8 slave, bool background)
{
    Tick t;
    if (RegisterRead::holding(m_link, slave, CalibrationReadFirst, CalibrationReadCount,
                              background)) {
        t.valuesRead = true;
        for (int s = 0; s < SenderCount; ++s) {
            // Each value sits in the read block at the read-back register of the register it is
            // written to.
            const int reg = Protocol::readBackRegister(writeRegister(Sender(s)));
            t.values[size_t(s)] = Registers::value(m_link.Rxd_Buf(), CalibrationReadFirst, reg);
        }
    }

    // This order fixes the indices of m_senderTypes: 0 oil, 1 oil 2, 2 temperature, 3 temperature
    // 2, 4 fuel, as the readings below use them.
    static const int typeRegisters[5] = {OilSenderTypeRegister, Oil2SenderTypeRegister,
                                         TempSenderTypeRegister, Temp2SenderTypeRegister,
                                         FuelSenderTypeRegister};
    for (int i = 0; i < 5; ++i) {
        if (RegisterRead::holding(m_link, slave, typeRegisters[i], 1, background))
            m_senderTypes[size_t(i)] = Measurements::senderType(
                Registers::value(m_link.Rxd_Buf(), typeRegisters[i], typeRegisters[i]));
    }

    // Without the sender registers, the tick still reports any calibration values it read.
    if (!RegisterRead::holding(m_link, slave, SenderReadFirst, SenderReadCount, background))
        return t;
    const auto reading = [this](int reg) {
        return Registers::value(m_link.Rxd_Buf(), SenderReadFirst, reg);
    };
    t.readingsRead = true;
    t.readings[Temperature] = CalibrationReadings::temperature(m_senderTypes[2], reading(17));
    t.readings[OilPressure] = CalibrationReadings::oilPressure(m_senderTypes[0], reading(19));
    t.readings[FuelLevel] = CalibrationReadings::fuelLevel(m_senderTypes[4], reading(21));
    return t;
}

bool CalibrationService::writeValue(Sender sender, quint16 value)
{
    const Link::Hold hold(m_link);
    return m_link.WriteCalibrate_Value(Protocol::BroadcastAddress, Protocol::WriteRegister,
                                       writeRegister(sender), value);
}

bool CalibrationService::restoreDefaults()
{
    const Link::Hold hold(m_link);
    bool all = true;
    // Every sender is written even after one write fails; the result is false if any write failed.
    for (Sender s : {OilPressure, Temperature, FuelLevel}) {
        if (!m_link.WriteConfig_Value(Protocol::BroadcastAddress, Protocol::WriteRegister,
                                      writeRegister(s), CalibrationStandard))
            all = false;
    }
    return all;
}
