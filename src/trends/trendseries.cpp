// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendseries.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

const QVector<TrendSeries::Series> &TrendSeries::all()
{
    // Built once, on first use. A series' number is its position here, which also fixes its column
    // in the recorder's buffer and the CSV, so inserting or reordering entries renumbers the
    // series after it. The names are marked for translation and translated in caption.
    static const QVector<Series> series = {
        {"Mains_ULN_label(0)", QT_TR_NOOP("Mains L1-N"), "V"},
        {"Mains_ULN_label(1)", QT_TR_NOOP("Mains L2-N"), "V"},
        {"Mains_ULN_label(2)", QT_TR_NOOP("Mains L3-N"), "V"},
        {"Mains_ULL_label(0)", QT_TR_NOOP("Mains L1-L2"), "V"},
        {"Mains_ULL_label(1)", QT_TR_NOOP("Mains L2-L3"), "V"},
        {"Mains_ULL_label(2)", QT_TR_NOOP("Mains L3-L1"), "V"},
        {"Mains_freq_label", QT_TR_NOOP("Mains frequency"), "Hz"},
        {"Gen_ULN_Label(0)", QT_TR_NOOP("Generator L1-N"), "V"},
        {"Gen_ULN_Label(1)", QT_TR_NOOP("Generator L2-N"), "V"},
        {"Gen_ULN_Label(2)", QT_TR_NOOP("Generator L3-N"), "V"},
        {"Gen_ULL_Label(0)", QT_TR_NOOP("Generator L1-L2"), "V"},
        {"Gen_ULL_Label(1)", QT_TR_NOOP("Generator L2-L3"), "V"},
        {"Gen_ULL_Label(2)", QT_TR_NOOP("Generator L3-L1"), "V"},
        {"Gen_Freq_Label", QT_TR_NOOP("Generator frequency"), "Hz"},
        {"Gen_I_Label(0)", QT_TR_NOOP("Current L1"), "A"},
        {"Gen_I_Label(1)", QT_TR_NOOP("Current L2"), "A"},
        {"Gen_I_Label(2)", QT_TR_NOOP("Current L3"), "A"},
        {"Gen_PW_Label(0)", QT_TR_NOOP("Active power L1"), "kW"},
        {"Gen_PW_Label(1)", QT_TR_NOOP("Active power L2"), "kW"},
        {"Gen_PW_Label(2)", QT_TR_NOOP("Active power L3"), "kW"},
        {"Gen_PW_Label(3)", QT_TR_NOOP("Active power total"), "kW"},
        {"Gen_PVA_Label(0)", QT_TR_NOOP("Apparent power L1"), "KVA"},
        {"Gen_PVA_Label(1)", QT_TR_NOOP("Apparent power L2"), "KVA"},
        {"Gen_PVA_Label(2)", QT_TR_NOOP("Apparent power L3"), "KVA"},
        {"Gen_PVA_Label(3)", QT_TR_NOOP("Apparent power total"), "KVA"},
        {"Gen_Cos_Label(4)", QT_TR_NOOP("Reactive power total"), "kVar"},
        {"Gen_Cos_Label(0)", QT_TR_NOOP("Power factor"), ""},
        {"Spe_lable", QT_TR_NOOP("Engine speed"), "RPM"},
        {"Oil_Label(0)", QT_TR_NOOP("Oil pressure 1"), "Bar"},
        {"Oil_Label(1)", QT_TR_NOOP("Oil pressure 2"), "Bar"},
        {"Water_Temp_label(0)", QT_TR_NOOP("Coolant temperature"), "°C"},
        {"Water_Temp_label(1)", QT_TR_NOOP("Ambient temperature"), "°C"},
        {"Fuel_label", QT_TR_NOOP("Fuel level"), "%"},
        {"battery_label", QT_TR_NOOP("Battery voltage"), "V"},
        {"Charge_Label", QT_TR_NOOP("Charging voltage"), "V"},
        {"Label2(161)", QT_TR_NOOP("Pile voltage"), "V"},
    };
    return series;
}

// Compares the whole label text against each entry and returns the first match; -1 when no entry
// matches.
int TrendSeries::indexOf(const QString &label)
{
    const auto &series = all();
    for (int i = 0; i < series.size(); ++i) {
        if (label == QLatin1String(series[i].label))
            return i;
    }
    return -1;
}

QString TrendSeries::caption(int series)
{
    // series must be in 0..count()-1, because at() does no clamping.
    return tr(all().at(series).name);
}

QString TrendSeries::unit(int series)
{
    // Units are stored as UTF-8 bytes, so "°C" keeps its degree sign.
    return QString::fromUtf8(all().at(series).unit);
}

QString TrendSeries::header(int series)
{
    const QString u = unit(series);
    // For example, series 7 gives "Generator L1-N (V)", and the power factor, whose unit is "",
    // gives plain "Power factor".
    return u.isEmpty() ? caption(series) : QStringLiteral("%1 (%2)").arg(caption(series), u);
}

double TrendSeries::number(const QString &text)
{
    // Anchored at the start, after any whitespace: an optional minus, digits, then optionally a
    // point and at least one digit. So "230 V" gives 230 and "12." gives 12, while "+5" and ".5"
    // give NaN.
    static const QRegularExpression leading(QStringLiteral("^\\s*(-?\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}
