#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The run counters in both directions: preset one register each at Protocol::
// CounterSecondsRegister..EnergyHighRegister, read back as Protocol::Counters.
namespace RunCounterCodec {

// The energy counter: the IEEE-754 single of kWh x 10, split into its two 16-bit halves.
struct EnergyHalves
{
    quint16 low = 0;  // Protocol::EnergyLowRegister
    quint16 high = 0; // Protocol::EnergyHighRegister
};
EnergyHalves energyHalves(qint64 tenthsOfKWh);
double energyKWh(EnergyHalves halves);
// The single itself (kWh x 10), for a counter that adds up fractions.
EnergyHalves fromSingle(float tenthsOfKWh);
float toSingle(EnergyHalves halves);

// The fields of an answer to Protocol::Counters.
struct Reading
{
    int hours = 0;
    int minutes = 0; // the low byte of its register
    int seconds = 0; // the low byte of its register
    int starts = 0;
    EnergyHalves energy;
};
Reading decode(const QByteArray &answer);
// As the counter labels show them: "hours:minutes:seconds", the starts, "1234.5 kWh" (a
// pattern that is no number shows as zero rather than "nan").
QString runTimeText(const Reading &r);
QString startsText(const Reading &r);
QString energyText(const Reading &r);

} // namespace RunCounterCodec
