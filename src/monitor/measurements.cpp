#include "measurements.h"

#include "module/registers.h"

#include "module/addresses.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Measurements", text);
}

QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

int bcd(quint8 b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace Measurements {

QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The small nudge keeps values such as 21.75 from rounding down through binary error.
    const double scaled = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
    return QString::number(scaled / scale, 'f', decimals);
}

QList<LabelText> displayValues(const QByteArray &answer)
{
    const auto reg = [&answer](int r) { return Registers::value(answer, 0, r); };
    QList<LabelText> out;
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
    QString cos = fixed(Registers::low(pf) / 100.0, 2);
    if (Registers::high(pf) & 0x80)
        cos.prepend(QLatin1Char('-'));
    for (int k = 0; k < 4; ++k)
        out.append({indexed("Gen_Cos_Label", k), cos});

    out.append({QStringLiteral("battery_label"), fixed(reg(22) / 10.0, 1) + QStringLiteral(" V")});
    out.append({QStringLiteral("Charge_Label"), fixed(reg(23) / 10.0, 1) + QStringLiteral(" V")});
    out.append(
        {QStringLiteral("Mains_freq_label"), fixed(reg(24) / 10.0, 1) + QStringLiteral(" Hz")});
    out.append(
        {QStringLiteral("Gen_Freq_Label"), fixed(reg(25) / 10.0, 1) + QStringLiteral(" Hz")});
    for (int k = 0; k < 4; ++k)
        out.append(
            {indexed("Gen_PW_Label", k), QString::number(reg(26 + k)) + QStringLiteral(" kW ")});
    for (int k = 0; k < 4; ++k)
        out.append(
            {indexed("Gen_PVA_Label", k), QString::number(reg(30 + k)) + QStringLiteral(" KVA ")});
    out.append({QStringLiteral("Spe_lable"), QString::number(reg(34)) + QStringLiteral(" RPM ")});

    const double p = reg(29), s = reg(33);
    if (p <= s) {
        const long q = std::lround(std::sqrt(s * s - p * p));
        out.append({indexed("Gen_Cos_Label", 4), QString::number(q) + QStringLiteral(" kVar ")});
    }
    return out;
}

int senderType(quint16 value)
{
    return Registers::low(value) + Registers::high(value);
}

QString senderReading(Sender sender, int type, quint16 value)
{
    const quint8 lo = Registers::low(value);
    if (type == 0)
        return QStringLiteral("XXX");
    if (type == 1 || type == 2) {
        bool high = false;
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
    if (value == Protocol::OpenSender)
        return QStringLiteral("+ + +");
    switch (sender) {
    case Sender::Temperature: {
        const int f = int(std::floor(value * 9.0 / 5.0 + 32.0 + 0.5));
        return QString::number(value) + QStringLiteral(" °C") + QString(9, QLatin1Char(' ')) +
               QString::number(f) + QStringLiteral("°F");
    }
    case Sender::OilPressure:
        return fixed(value / 100.0, 2) + QStringLiteral(" Bar     ") + fixed(value * 0.145, 1) +
               QStringLiteral("PSI     ") + QString::number(value) + QStringLiteral("KPa");
    case Sender::FuelLevel:
        return QString::number(value) + QStringLiteral(" %");
    }
    return {};
}

QString pileVoltage(quint16 tenths)
{
    return fixed(tenths / 10.0, 1) + QStringLiteral(" V");
}

QString moduleDate(const QByteArray &answer)
{
    const quint16 r43 = Registers::value(answer, 43, 43), r44 = Registers::value(answer, 43, 44);
    return QStringLiteral("20") + twoDigits(bcd(Registers::low(r43))) + QStringLiteral(" - ") +
           twoDigits(bcd(Registers::high(r43))) + QStringLiteral(" - ") +
           twoDigits(bcd(Registers::low(r44)));
}

QString moduleTime(const QByteArray &answer)
{
    const quint16 r44 = Registers::value(answer, 43, 44), r45 = Registers::value(answer, 43, 45);
    return twoDigits(bcd(Registers::high(r44))) + QStringLiteral(" : ") +
           twoDigits(bcd(Registers::low(r45))) + QStringLiteral(" : ") +
           twoDigits(bcd(Registers::high(r45)));
}

QString runHours(const QByteArray &answer)
{
    const auto reg = [&answer](int r) { return Registers::value(answer, 321, r); };
    return QStringLiteral("%1:%2:%3")
        .arg(reg(323))
        .arg(Registers::low(reg(322)))
        .arg(Registers::low(reg(321)));
}

QString starts(const QByteArray &answer)
{
    return QString::number(Registers::value(answer, 321, 324));
}

QString energy(const QByteArray &answer)
{
    const quint32 bits =
        quint32(Registers::value(answer, 321, 326)) << 16 | Registers::value(answer, 321, 325);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value))
        value = 0; // a pattern that is no number shows as zero rather than "nan"
    return fixed(double(value) / 10.0, 1) + QStringLiteral(" kWh");
}

} // namespace Measurements
