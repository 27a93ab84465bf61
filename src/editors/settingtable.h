#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <climits>

class Control;

// How a caption label shows the value of its bar (LabelFormats).
enum class LabelFormat {
    None,
    Seconds,
    MinutesSeconds,
    HoursMinutesSeconds,
    UpToAnHour, // minutes and seconds; the full hour reads as one
    TenthSeconds,
    Minutes,
    VoltsPhN,
    Hertz,
    HertzSpaced,
    Rpm,
    RpmSpaced,
    Volts,
    VoltsSpaced,
    Percent,
    PercentSpaced,
    Pressure,
    CrankPressure,
    Coolant,
    Ambient,
    OverCurrent, // percent of the full-load current, with the amperes
};

// One editor control with what is known of it: its range and step (bars and spinners), the
// caption label that shows its value and how, its factory value (a bar's value, a list's
// index, 1 for a ticked box) and its caption, which is also the caption of the word that
// carries the control alone and of its printout line.
struct Setting
{
    const char *control; // the on-screen name
    int index;           // -1: not indexed
    const char *label;   // the caption label that shows the value; nullptr: none
    int labelIndex;
    int minimum;
    int maximum;
    int step; // the small and large change
    LabelFormat format;
    int factory;         // SettingTable::NoFactoryValue: the factory defaults leave it
    const char *caption; // in the context SettingTable; nullptr: none

    QString name() const;      // "Start_Timers_HScroll(3)"
    QString labelName() const; // empty without a label
    bool hasFactoryValue() const;
    // The label text of a value; the over-current format needs the full-load current.
    QString labelText(int value, double fullLoadAmps = 0) const;
    QString captionText() const; // translated
};

class SettingTable
{
    Q_DECLARE_TR_FUNCTIONS(SettingTable)
public:
    static constexpr int NoFactoryValue = INT_MIN;

    static const Setting *begin();
    static const Setting *end();
    // The row of a control by its name, nullptr for a control the table has no row for.
    static const Setting *find(const QString &name);
    // The row of a control the editors are built from; a missing one is a programming error.
    static const Setting &at(const char *control, int index = -1);
    // The row of a control of the editors; a missing one is a programming error.
    static const Setting &of(const Control *control);
    // Every row of an indexed control, in table order.
    static QVector<const Setting *> family(const char *control);
};
