#pragma once

#include <QCoreApplication>
#include <QStringList>

// The entries of every option list of the editor. The position of an entry is the value the
// module stores, so every list keeps its "Reserve" places.
class OptionLists
{
    Q_DECLARE_TR_FUNCTIONS(OptionLists)
public:
    static QStringList acSystems();
    static QStringList fuelSenders();
    static QStringList oilSenders();
    static QStringList tempSenders();
    static QStringList inputFunctions();
    static QStringList contactSenses();
    static QStringList inputActions();
    static QStringList activePeriods();
    static QStringList alarmNames();
    static QStringList relaySenses();
    static QStringList outputFunctions(); // 88 entries, also the LED functions
    static QStringList ledSenses();
    static QStringList overCurrentActions();
    static QStringList lossOfSpeedActions();
    static QStringList weekDays();
    static QStringList monthDays();
    static QStringList timerModes();
    static QStringList moduleLanguages();
};
