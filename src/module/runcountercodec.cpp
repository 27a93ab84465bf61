/*
 * Converts the run counters between register values and display texts. The energy counter travels
 * as the raw bit pattern of a 32-bit float split across two registers, and decode finds each
 * counter in a Counters answer by its read-back address.
 */
#include "runcountercodec.h"

#include "addresses.h"
#include "fixedpoint.h"
#include "registers.h"

#include <cmath>
#include <cstring>

namespace RunCounterCodec {

EnergyHalves fromSingle(float tenthsOfKWh)
{
    quint32 bits;
    // memcpy copies the float's bit pattern rather than converting its value; the low 16 bits
    // become the low half.
    std::memcpy(&bits, &tenthsOfKWh, sizeof bits);
    return {quint16(bits & 0xFFFF), quint16(bits >> 16)};
}

EnergyHalves energyHalves(qint64 tenthsOfKWh)
{
    // float() rounds to the nearest single, so above 16777216 tenths not every count survives
    // exactly.
    return fromSingle(float(tenthsOfKWh));
}

float toSingle(EnergyHalves halves)
{
    const quint32 bits = quint32(halves.high) << 16 | halves.low;
    float single;
    std::memcpy(&single, &bits, sizeof single);
    return single;
}

double energyKWh(EnergyHalves halves)
{
    return double(toSingle(halves)) / 10.0;
}

Reading decode(const QByteArray &answer)
{
    using namespace Protocol;
    const auto reg = [&answer](int written) {
        // Each counter is looked up at its write register plus 50, counted from the start of the
        // Counters read.
        return Registers::value(answer, Counters.start, readBackRegister(written));
    };
    Reading r;
    r.hours = reg(CounterHoursRegister);
    r.minutes = Registers::low(reg(CounterMinutesRegister));
    r.seconds = Registers::low(reg(CounterSecondsRegister));
    r.starts = reg(CounterStartsRegister);
    r.energy = {reg(EnergyLowRegister), reg(EnergyHighRegister)};
    return r;
}

QString runTimeText(const Reading &r)
{
    return QStringLiteral("%1:%2:%3").arg(r.hours).arg(r.minutes).arg(r.seconds);
}

QString startsText(const Reading &r)
{
    return QString::number(r.starts);
}

QString energyText(const Reading &r)
{
    float value = toSingle(r.energy);
    if (!std::isfinite(value))
        value = 0;
    return FixedPoint::text(double(value) / 10.0, 1) + QStringLiteral(" kWh");
}

} // namespace RunCounterCodec
