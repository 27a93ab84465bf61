/*
 * Formats measurement registers into label texts. displayValues walks a read that starts at
 * register 0 and gives one objectName/text pair per label. senderReading chooses between a switch
 * state, an open-circuit mark and a scaled value by the sender's configured type, and pileVoltage
 * scales tenths to volts.
 */
#include "measurements.h"

#include "module/addresses.h"
#include "module/fixedpoint.h"
#include "module/registers.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Measurements", text);
}

QString indexed(const char *name, int i)
{
    // For example indexed("Gen_I_Label", 2) gives "Gen_I_Label(2)", the objectName form the model
    // looks up.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace

namespace Measurements {

QList<LabelText> displayValues(const QByteArray &answer)
{
    const auto reg = [&answer](int r) { return Registers::value(answer, 0, r); };
    QList<LabelText> out;
    // Three consecutive registers from first, one per phase: Mains_ULL takes 0..2, Gen_ULL 3..5,
    // and so on.
    const auto volts = [&](const char *label, int first) {
        for (int k = 0; k < 3; ++k)
            out.append(
                {indexed(label, k), QString::number(reg(first + k)) + QStringLiteral(" V ")});
    };
    volts("Mains_ULL_label", 0);
    volts("Gen_ULL_Label", 3);
    volts("Mains_ULN_label", 6);
    volts("Gen_ULN_Label", 9);
    for (int k = 0; k < 3; ++k)
        out.append(
            {indexed("Gen_I_Label", k), QString::number(reg(12 + k)) + QStringLiteral(" A ")});

    const quint16 pf = reg(15);
    // The low byte holds the power factor in hundredths and bit 7 of the high byte its sign, so
    // 0x8055 shows "-0.85".
    QString cos = FixedPoint::text(Registers::low(pf) / 100.0, 2);
    if (Registers::high(pf) & 0x80)
        cos.prepend(QLatin1Char('-'));
    // The one power-factor text fills all four Gen_Cos_Label(0..3).
    for (int k = 0; k < 4; ++k)
        out.append({indexed("Gen_Cos_Label", k), cos});

    out.append({QStringLiteral("battery_label"),
                FixedPoint::text(reg(22) / 10.0, 1) + QStringLiteral(" V")});
    out.append({QStringLiteral("Charge_Label"),
                FixedPoint::text(reg(23) / 10.0, 1) + QStringLiteral(" V")});
    out.append({QStringLiteral("Mains_freq_label"),
                FixedPoint::text(reg(24) / 10.0, 1) + QStringLiteral(" Hz")});
    out.append({QStringLiteral("Gen_Freq_Label"),
                FixedPoint::text(reg(25) / 10.0, 1) + QStringLiteral(" Hz")});
    for (int k = 0; k < 4; ++k)
        out.append(
            {indexed("Gen_PW_Label", k), QString::number(reg(26 + k)) + QStringLiteral(" kW ")});
    for (int k = 0; k < 4; ++k)
        out.append(
            {indexed("Gen_PVA_Label", k), QString::number(reg(30 + k)) + QStringLiteral(" KVA ")});
    out.append({QStringLiteral("Spe_lable"), QString::number(reg(34)) + QStringLiteral(" RPM ")});

    // Reactive power is derived from the totals in registers 29 and 33 as the square root of S² −
    // P²: P 30 and S 50 give 40 kVar.
    const double p = reg(29), s = reg(33);
    if (p <= s) {
        const long q = std::lround(std::sqrt(s * s - p * p));
        out.append({indexed("Gen_Cos_Label", 4), QString::number(q) + QStringLiteral(" kVar ")});
    }
    return out;
}

QString senderReading(Sender sender, int type, quint16 value)
{
    const quint8 lo = Registers::low(value);
    if (type == 0)
        return QStringLiteral("XXX");
    if (type == 1 || type == 2) {
        bool high = false;
        // For a switch type, Temperature reads High on any nonzero low byte; OilPressure type 1
        // does the same, type 2 only on a low byte of 1; FuelLevel reads High unless the low byte
        // is 1.
        switch (sender) {
        case Sender::Temperature:
            high = lo != 0;
            break;
        case Sender::OilPressure:
            high = type == 1 ? lo != 0 : lo == 1;
            break;
        case Sender::FuelLevel:
            high = lo != 1;
            break;
        }
        return high ? tr("High") : tr("Low");
    }
    // The whole 16-bit value is compared against OpenSender before any scaling.
    if (value == Protocol::OpenSender)
        return QStringLiteral("+ + +");
    switch (sender) {
    case Sender::Temperature: {
        // Rounds half up: 25 °C gives 25 × 9/5 + 32 = 77 °F.
        const int f = int(std::floor(value * 9.0 / 5.0 + 32.0 + 0.5));
        return QString::number(value) + QStringLiteral(" °C") + QString(9, QLatin1Char(' ')) +
               QString::number(f) + QStringLiteral("°F");
    }
    case Sender::OilPressure:
        // The value is taken as kPa: 250 shows 2.50 Bar and 250 KPa, with PSI computed as value ×
        // 0.145.
        return FixedPoint::text(value / 100.0, 2) + QStringLiteral(" Bar     ") +
               FixedPoint::text(value * 0.145, 1) + QStringLiteral("PSI     ") +
               QString::number(value) + QStringLiteral("KPa");
    case Sender::FuelLevel:
        return QString::number(value) + QStringLiteral(" %");
    }
    return {};
}

QString pileVoltage(quint16 tenths)
{
    return FixedPoint::text(tenths / 10.0, 1) + QStringLiteral(" V");
}

} // namespace Measurements
