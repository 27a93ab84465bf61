// The table of editor settings: a row per control.

#include "settingtable.h"

#include "labelformats.h"

#include "controls/controls.h"
#include "link/slaveaddress.h"

#include <QHash>

#include <iterator>

namespace {

using F = LabelFormat;
// Rows with this in the factory column have no factory value, and hasFactoryValue is false for
// them: UpDown9, UpDown10, the six Check1 boxes and hide_Check(26). Each row pairs a control name
// and index (-1 for none) with an optional label name and index, a range, a step, a label format,
// the factory value and a caption. Captions are only marked for translation under the
// "SettingTable" context. The name and index together must be unique, because find keys rows by
// them.
constexpr int No = SettingTable::NoFactoryValue;
// Lists take their range from their entries.
constexpr int List = 0;

// clang-format off
const Setting Rows[] = {
//   control                  i   label                  i   min  max  step format              factory caption
    // Module and miscellaneous
    {"Soft_Addr_HScroll",     0,  nullptr,               0,  SlaveAddress::Lowest, SlaveAddress::Highest, 1, F::None, 1, nullptr},
    {"Soft_Addr_HScroll",     1,  nullptr,               0,  SlaveAddress::Lowest, SlaveAddress::Highest, 1, F::None, 1, nullptr},
    {"UpDown2",              -1,  nullptr,               0,    1,    9, 1, F::None,                   3, nullptr},
    {"CT_Prinary_UpDown",    -1,  nullptr,               0,    5, 6000, 1, F::None,                 500, nullptr},
    // Never above 5000, whatever the CT primary allows.
    {"Gen_FullLoad_UpDown",  -1,  nullptr,               0,    5, 5000, 1, F::None,                 500, nullptr},
    {"UpDown7",              -1,  nullptr,               0,    1,   36, 1, F::None,                  36, nullptr},
    {"UpDown4",               0,  nullptr,               0,  111, 5000, 1, F::None,                 111, nullptr},
    {"UpDown4",               1,  nullptr,               0,  110,  300, 1, F::None,                 110, nullptr},
    {"UpDown3",              -1,  nullptr,               0,   10,  500, 1, F::None,                 118, nullptr},
    {"UpDown1",              -1,  nullptr,               0,    2,   16, 2, F::None,                   4, nullptr},
    {"Edit_Misc_ACsys_Combo", 0,  nullptr,               0, List, List, 1, F::None,                   0, QT_TRANSLATE_NOOP("SettingTable", "Mains AC system")},
    {"Edit_Misc_ACsys_Combo", 1,  nullptr,               0, List, List, 1, F::None,                   0, QT_TRANSLATE_NOOP("SettingTable", "Generator AC system")},
    {"Edit_Generator_Action_Combo", -1, nullptr,         0, List, List, 1, F::None,                   2, QT_TRANSLATE_NOOP("SettingTable", "Over-current action")},

    // Senders
    {"Edit_OilIn_Combo",      0,  nullptr,               0, List, List, 1, F::None,                   4, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure sender 1")},
    {"Edit_OilIn_Combo",      1,  nullptr,               0, List, List, 1, F::None,                   0, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure sender 2")},
    {"Edit_TemIn_Combo",      0,  nullptr,               0, List, List, 1, F::None,                   3, QT_TRANSLATE_NOOP("SettingTable", "Coolant temperature sender")},
    {"Edit_TemIn_Combo",      1,  nullptr,               0, List, List, 1, F::None,                  11, QT_TRANSLATE_NOOP("SettingTable", "Ambient temperature sender")},
    {"Edit_FuelIn_Combo",    -1,  nullptr,               0, List, List, 1, F::None,                   3, QT_TRANSLATE_NOOP("SettingTable", "Fuel level sender")},

    // Starting timers (there is no 10)
    {"Start_Timers_HScroll",  0,  "Start_Timers",        0,    0,   30, 1, F::Seconds,                2, QT_TRANSLATE_NOOP("SettingTable", "Mains transient delay")},
    {"Start_Timers_HScroll",  1,  "Start_Timers",        1,    0, 9999, 1, F::HoursMinutesSeconds,    5, QT_TRANSLATE_NOOP("SettingTable", "Start delay")},
    {"Start_Timers_HScroll",  2,  "Start_Timers",        2,    0,  300, 1, F::MinutesSeconds,         0, QT_TRANSLATE_NOOP("SettingTable", "Pre-heat")},
    {"Start_Timers_HScroll",  3,  "Start_Timers",        3,    3,   60, 1, F::MinutesSeconds,         5, QT_TRANSLATE_NOOP("SettingTable", "Cranking time")},
    {"Start_Timers_HScroll",  4,  "Start_Timers",        4,    3,   60, 1, F::MinutesSeconds,        10, QT_TRANSLATE_NOOP("SettingTable", "Crank rest time")},
    {"Start_Timers_HScroll",  5,  "Start_Timers",        5,    0, 3600, 1, F::HoursMinutesSeconds,   10, QT_TRANSLATE_NOOP("SettingTable", "Start idle time")},
    {"Start_Timers_HScroll",  6,  "Start_Timers",        6,    0, 3600, 1, F::HoursMinutesSeconds,   10, QT_TRANSLATE_NOOP("SettingTable", "Stop idle time")},
    {"Start_Timers_HScroll",  7,  "Start_Timers",        7,    1,   60, 1, F::MinutesSeconds,        10, QT_TRANSLATE_NOOP("SettingTable", "Safety on delay")},
    {"Start_Timers_HScroll",  8,  "Start_Timers",        8,    0,   10, 1, F::Seconds,                2, QT_TRANSLATE_NOOP("SettingTable", "Overspeed overshoot")},
    {"Start_Timers_HScroll",  9,  "Start_Timers",        9,    0, 3600, 1, F::HoursMinutesSeconds,   30, QT_TRANSLATE_NOOP("SettingTable", "Warming up time")},
    {"Start_Timers_HScroll", 11,  "Start_Timers",       11,    5,  360, 1, F::Minutes,               30, QT_TRANSLATE_NOOP("SettingTable", "Pile charge Lowest time")},
    {"Start_Timers_HScroll", 12,  "Start_Timers",       12,    0,  600, 1, F::Minutes,                0, QT_TRANSLATE_NOOP("SettingTable", "Cyc Run work time")},
    {"Start_Timers_HScroll", 13,  "Start_Timers",       13,    0,  600, 1, F::Minutes,                0, QT_TRANSLATE_NOOP("SettingTable", "Cyc Run stop time")},

    // Load and stopping timers
    {"Load_Timers_HScroll",   0,  "Load_Timers",         0,    0, 9999, 1, F::HoursMinutesSeconds,   30, QT_TRANSLATE_NOOP("SettingTable", "Return delay")},
    {"Load_Timers_HScroll",   1,  "Load_Timers",         1,    0, 3600, 1, F::UpToAnHour,            60, QT_TRANSLATE_NOOP("SettingTable", "Cooling time")},
    {"Load_Timers_HScroll",   2,  "Load_Timers",         2,    0,  120, 1, F::MinutesSeconds,        20, QT_TRANSLATE_NOOP("SettingTable", "Energise to stop delay")},
    {"Load_Timers_HScroll",   3,  "Load_Timers",         3,   10,  120, 1, F::MinutesSeconds,        30, QT_TRANSLATE_NOOP("SettingTable", "Fail to stop delay")},
    {"Load_Timers_HScroll",   4,  "Load_Timers",         4,    0,  300, 1, F::TenthSeconds,          50, QT_TRANSLATE_NOOP("SettingTable", "Gen. transient delay")},
    {"Load_Timers_HScroll",   5,  "Load_Timers",         5,    0, 9999, 1, F::HoursMinutesSeconds,   60, QT_TRANSLATE_NOOP("SettingTable", "Batt low volts delay")},
    {"Load_Timers_HScroll",   6,  "Load_Timers",         6,    0, 9999, 1, F::HoursMinutesSeconds,   60, QT_TRANSLATE_NOOP("SettingTable", "Batt high volts delay")},

    // Mains: trip and return levels
    {"Mains_VSet",            0,  "Mains_VSet_label",    0,   50,  360, 1, F::VoltsPhN,             184, QT_TRANSLATE_NOOP("SettingTable", "Mains under voltage")},
    {"Mains_VSet",            1,  "Mains_VSet_label",    1,   50,  360, 1, F::VoltsPhN,             207, QT_TRANSLATE_NOOP("SettingTable", "Mains under voltage")},
    {"Mains_VSet",            2,  "Mains_VSet_label",    2,   50,  360, 1, F::VoltsPhN,             253, QT_TRANSLATE_NOOP("SettingTable", "Mains over voltage")},
    {"Mains_VSet",            3,  "Mains_VSet_label",    3,   50,  360, 1, F::VoltsPhN,             276, QT_TRANSLATE_NOOP("SettingTable", "Mains over voltage")},
    {"Mains_FSet",            0,  "Mains_FSet_label",    0,    0,  750, 1, F::Hertz,                450, QT_TRANSLATE_NOOP("SettingTable", "Mains under frequency")},
    {"Mains_FSet",            1,  "Mains_FSet_label",    1,    0,  750, 1, F::Hertz,                480, QT_TRANSLATE_NOOP("SettingTable", "Mains under frequency")},
    {"Mains_FSet",            2,  "Mains_FSet_label",    2,    0,  750, 1, F::Hertz,                520, QT_TRANSLATE_NOOP("SettingTable", "Mains over frequency")},
    {"Mains_FSet",            3,  "Mains_FSet_label",    3,    0,  750, 1, F::Hertz,                550, QT_TRANSLATE_NOOP("SettingTable", "Mains over frequency")},

    // Generator
    {"Gen_UVSet",             0,  "Gen_UVSet_Label",     0,   50,  360, 1, F::VoltsPhN,             184, QT_TRANSLATE_NOOP("SettingTable", "Generator under voltage shutdown")},
    {"Gen_UVSet",             1,  "Gen_UVSet_Label",     1,   50,  360, 1, F::VoltsPhN,             196, QT_TRANSLATE_NOOP("SettingTable", "Generator under voltage pre-alarm")},
    {"Gen_UVSet",             2,  "Gen_UVSet_Label",     2,   50,  360, 1, F::VoltsPhN,             207, QT_TRANSLATE_NOOP("SettingTable", "Loading voltage")},
    {"Gen_OVSet",             0,  "Gen_OVSet_Label",     0,   50,  360, 1, F::VoltsPhN,             253, QT_TRANSLATE_NOOP("SettingTable", "Generator over voltage pre-alarm")},
    {"Gen_OVSet",             1,  "Gen_OVSet_Label",     1,   50,  360, 1, F::VoltsPhN,             265, QT_TRANSLATE_NOOP("SettingTable", "Generator over voltage pre-alarm")},
    {"Gen_OVSet",             2,  "Gen_OVSet_Label",     2,   50,  360, 1, F::VoltsPhN,             273, QT_TRANSLATE_NOOP("SettingTable", "Generator over voltage shutdown")},
    {"Gen_UFSet",             0,  "Gen_UFSet_label",     0,    0,  748, 1, F::Hertz,                400, QT_TRANSLATE_NOOP("SettingTable", "Generator under frequency shutdown")},
    {"Gen_UFSet",             1,  "Gen_UFSet_label",     1,    1,  749, 1, F::Hertz,                420, QT_TRANSLATE_NOOP("SettingTable", "Generator under frequency pre-alarm")},
    {"Gen_UFSet",             2,  "Gen_UFSet_label",     2,    2,  750, 1, F::Hertz,                450, QT_TRANSLATE_NOOP("SettingTable", "Loading frequency")},
    {"Gen_OFSet",             0,  "Gen_OFSet_label",     0,    0,  748, 1, F::Hertz,                520, QT_TRANSLATE_NOOP("SettingTable", "Generator over frequency pre-alarm")},
    {"Gen_OFSet",             1,  "Gen_OFSet_label",     1,    1,  749, 1, F::Hertz,                550, QT_TRANSLATE_NOOP("SettingTable", "Generator over frequency pre-alarm")},
    {"Gen_OFSet",             2,  "Gen_OFSet_label",     2,    2,  750, 1, F::Hertz,                570, QT_TRANSLATE_NOOP("SettingTable", "Generator over frequency shutdown")},
    {"OICurrent_Trip",       -1,  "OICurrent_Trip_Label", -1, 50,  120, 1, F::OverCurrent,          100, QT_TRANSLATE_NOOP("SettingTable", "Over-current trip")},
    // These start at their factory values when built; the factory defaults leave them.
    {"HScroll1",              0,  "Label2",             88,    0,  100, 1, F::Percent,               15, QT_TRANSLATE_NOOP("SettingTable", "Under current")},
    {"HScroll1",              1,  "Label2",            144,    0, 1000, 1, F::Volts,                580, QT_TRANSLATE_NOOP("SettingTable", "Pile over volt")},
    {"HScroll1",              2,  "Label2",            146,    0, 1000, 1, F::Volts,                450, QT_TRANSLATE_NOOP("SettingTable", "Pile under volt")},
    {"HScroll1",              3,  "Label2",            148,    0,  720, 1, F::Minutes,              480, QT_TRANSLATE_NOOP("SettingTable", "Night time: keep on time")},
    {"HScroll1",              4,  "Label2",            163,    1, 6000, 1, F::Minutes,              720, QT_TRANSLATE_NOOP("SettingTable", "Charge completion time")},

    // Engine
    {"Gen_FDis",             -1,  "Gen_FDis_Label",     -1,    0,  400, 1, F::HertzSpaced,          150, QT_TRANSLATE_NOOP("SettingTable", "Crank disconnect on generator frequency")},
    {"Gen_MagDis",           -1,  "Gen_MagDis_label",   -1,    0, 3000, 1, F::RpmSpaced,            450, QT_TRANSLATE_NOOP("SettingTable", "Crank disconnect on pickup speed")},
    {"Gen_OPDis",            -1,  "Gen_OPDis_label",    -1,  200,  400, 1, F::CrankPressure,        200, QT_TRANSLATE_NOOP("SettingTable", "Crank disconnect on oil pressure")},
    {"UpDown8",              -1,  nullptr,               0,    0,   10, 1, F::None,                   0, nullptr},
    {"LossSpeed_Combo",      -1,  nullptr,               0, List, List, 1, F::None,                   1, QT_TRANSLATE_NOOP("SettingTable", "Magnetic pickup alarms")},
    {"SpeedSet",              0,  "SpeedSet_label",      0,    0, 5998, 1, F::Rpm,                 1270, QT_TRANSLATE_NOOP("SettingTable", "Under speed shutdown")},
    {"SpeedSet",              1,  "SpeedSet_label",      1,    1, 5999, 1, F::Rpm,                 1350, QT_TRANSLATE_NOOP("SettingTable", "Under speed pre-alarm")},
    {"SpeedSet",              2,  "SpeedSet_label",      2,    2, 6000, 1, F::Rpm,                 1380, QT_TRANSLATE_NOOP("SettingTable", "Under speed pre-alarm")},
    {"SpeedSet",              3,  "SpeedSet_label",      3,    0, 5998, 1, F::Rpm,                 1620, QT_TRANSLATE_NOOP("SettingTable", "Over speed pre-alarm")},
    {"SpeedSet",              4,  "SpeedSet_label",      4,    1, 5999, 1, F::Rpm,                 1650, QT_TRANSLATE_NOOP("SettingTable", "Over speed pre-alarm")},
    {"SpeedSet",              5,  "SpeedSet_label",      5,    2, 6000, 1, F::Rpm,                 1710, QT_TRANSLATE_NOOP("SettingTable", "Over speed shutdown")},
    {"Bat_VSet",              0,  "Bat_VSet_label",      0,    0,  399, 1, F::Volts,                 80, QT_TRANSLATE_NOOP("SettingTable", "Plant battery under volts")},
    {"Bat_VSet",              1,  "Bat_VSet_label",      1,    1,  400, 1, F::Volts,                 90, QT_TRANSLATE_NOOP("SettingTable", "Plant battery under volts")},
    {"Bat_VSet",              2,  "Bat_VSet_label",      2,    0,  399, 1, F::Volts,                320, QT_TRANSLATE_NOOP("SettingTable", "Plant battery over volts")},
    {"Bat_VSet",              3,  "Bat_VSet_label",      3,    1,  400, 1, F::Volts,                330, QT_TRANSLATE_NOOP("SettingTable", "Plant battery over volts")},
    {"Altern_VWarn",         -1,  "Altern_VWarn_label", -1,    0,  390, 1, F::VoltsSpaced,           60, QT_TRANSLATE_NOOP("SettingTable", "Charge alternator failure")},

    // Analogue inputs. Oil: shutdown (0)/(5), pre-alarm trip (1)/(3), pre-alarm return (2)/(4).
    {"OPInSet_Alarm",         0,  "OPInSet_Alarm_label", 0,    0,  398, 1, F::Pressure,             103, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure 1 shutdown")},
    {"OPInSet_Alarm",         1,  "OPInSet_Alarm_label", 1,    1,  399, 1, F::Pressure,             124, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure 1 pre-alarm")},
    {"OPInSet_Alarm",         2,  "OPInSet_Alarm_label", 2,    2,  400, 1, F::Pressure,             138, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure 1 pre-alarm")},
    {"OPInSet_Alarm",         3,  "OPInSet_Alarm_label", 3,    1,  399, 1, F::Pressure,             124, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure 2 pre-alarm")},
    {"OPInSet_Alarm",         4,  "OPInSet_Alarm_label", 4,    2,  400, 1, F::Pressure,             138, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure 2 pre-alarm")},
    {"OPInSet_Alarm",         5,  "OPInSet_Alarm_label", 5,    0,  398, 1, F::Pressure,             103, QT_TRANSLATE_NOOP("SettingTable", "Oil pressure 2 shutdown")},
    {"TInSet_Alarm",          0,  "TInSet_Alarm_label",  0,    0,   60, 1, F::Coolant,                8, QT_TRANSLATE_NOOP("SettingTable", "Coolant temperature pre-alarm")},
    {"TInSet_Alarm",          1,  "TInSet_Alarm_label",  1,    0,   60, 1, F::Coolant,               10, QT_TRANSLATE_NOOP("SettingTable", "Coolant temperature pre-alarm")},
    {"TInSet_Alarm",          2,  "TInSet_Alarm_label",  2,    0,   60, 1, F::Coolant,               15, QT_TRANSLATE_NOOP("SettingTable", "Coolant temperature shutdown")},
    {"TInSet_Alarm",          3,  "TInSet_Alarm_label",  3,   30,   60, 1, F::Ambient,               40, QT_TRANSLATE_NOOP("SettingTable", "Ambient temperature pre-alarm")},
    {"TInSet_Alarm",          4,  "TInSet_Alarm_label",  4,   18,   50, 1, F::Ambient,               28, QT_TRANSLATE_NOOP("SettingTable", "Ambient temperature range: high temp (start the air condition)")},
    {"TInSet_Alarm",          5,  "TInSet_Alarm_label",  5,   18,   30, 1, F::Ambient,               22, QT_TRANSLATE_NOOP("SettingTable", "Ambient temperature range: high temp return")},
    {"FuelInSet_Alarm",      -1,  "FuelInSet_Alarm_label", -1, 0,  100, 1, F::PercentSpaced,         10, QT_TRANSLATE_NOOP("SettingTable", "Fuel level alarm")},
    {"FuelInSet_Control",     0,  "FuelInSet_Control_label", 0, 0, 100, 1, F::Percent,               25, QT_TRANSLATE_NOOP("SettingTable", "Fuel pump control")},
    {"FuelInSet_Control",     1,  "FuelInSet_Control_label", 1, 0, 100, 1, F::Percent,               75, QT_TRANSLATE_NOOP("SettingTable", "Fuel pump control")},

    // Scheduler, maintenance, start conditions
    {"Edit_Day_Combo",        0,  nullptr,               0, List, List, 1, F::None,                   2, nullptr},
    {"Edit_Day_Combo",        2,  nullptr,               0, List, List, 1, F::None,                   0, QT_TRANSLATE_NOOP("SettingTable", "Maintenance timer mode")},
    {"UpDown9",              -1,  nullptr,               0,    0,   60, 1, F::None,                  No, nullptr},
    {"UpDown10",             -1,  nullptr,               0,    0,   99, 1, F::None,                  No, nullptr},
    {"Check1",                0,  nullptr,               0,    0,    1, 1, F::None,                  No, QT_TRANSLATE_NOOP("SettingTable", "Mains Abnormal Start Enabled")},
    {"Check1",                1,  nullptr,               0,    0,    1, 1, F::None,                  No, QT_TRANSLATE_NOOP("SettingTable", "Remote Start Enabled")},
    {"Check1",                2,  nullptr,               0,    0,    1, 1, F::None,                  No, QT_TRANSLATE_NOOP("SettingTable", "Cyc Run Start Enabled")},
    {"Check1",                3,  nullptr,               0,    0,    1, 1, F::None,                  No, QT_TRANSLATE_NOOP("SettingTable", "Attemper Run Start Enabled")},
    {"Check1",                4,  nullptr,               0,    0,    1, 1, F::None,                  No, QT_TRANSLATE_NOOP("SettingTable", "Mains Abnormal And Pile Low Volt Start Enabled")},
    {"Check1",                5,  nullptr,               0,    0,    1, 1, F::None,                  No, QT_TRANSLATE_NOOP("SettingTable", "Mains Abnormal And Ambient temp high Start Enabled")},

    // The protection boxes (ProtectionBox); 3, 5 and 27 do not exist.
    {"hide_Check",            0,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",            1,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",            2,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",            4,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",            6,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",            7,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",            8,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",            9,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           10,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           11,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           12,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           13,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           14,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           15,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           16,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           17,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",           18,  nullptr,               0,    0,    1, 1, F::None,                   0, QT_TRANSLATE_NOOP("SettingTable", "Check oil pressure prior to starting")},
    {"hide_Check",           19,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           20,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",           21,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",           22,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           23,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           24,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",           25,  nullptr,               0,    0,    1, 1, F::None,                   0, nullptr},
    {"hide_Check",           26,  nullptr,               0,    0,    1, 1, F::None,                  No, nullptr},
    {"hide_Check",           28,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           29,  nullptr,               0,    0,    1, 1, F::None,                   1, nullptr},
    {"hide_Check",           30,  nullptr,               0,    0,    1, 1, F::None,                   0, QT_TRANSLATE_NOOP("SettingTable", "SMS enabled")},
};
// clang-format on

QString indexed(const char *name, int index)
{
    // Shared by name, labelName, at and find, so row keys and looked-up names always take the same
    // form.
    const QString n = QLatin1String(name);
    // Any negative index gives the bare name, otherwise the name with its index in brackets:
    // ("Mains_VSet", 2) gives "Mains_VSet(2)". of() matches control->name() against this form.
    return index < 0 ? n : QStringLiteral("%1(%2)").arg(n).arg(index);
}

} // namespace

// The key find stores each row under: UpDown2 with index -1 is just "UpDown2", while hide_Check
// with index 4 is "hide_Check(4)".
QString Setting::name() const
{
    return indexed(control, index);
}

// An empty string when the row has no label. Rows whose label index is -1 give the bare label
// name, such as "Gen_FDis_Label". The HScroll1 rows name indexed Label2 entries instead of
// matching their own index.
QString Setting::labelName() const
{
    return label ? indexed(label, labelIndex) : QString();
}

// False only for rows marked No.
bool Setting::hasFactoryValue() const
{
    return factory != SettingTable::NoFactoryValue;
}

// Picks the LabelFormats function for the row's format and applies it to v. fullLoadAmps matters
// only for OverCurrent. Every row in the table without a label has format None and so gets an
// empty string.
QString Setting::labelText(int v, double fullLoadAmps) const
{
    switch (format) {
    case F::None:
        return QString();
    // Used by the mains transient delay and the overspeed overshoot rows.
    case F::Seconds:
        return LabelFormats::seconds(v);
    // Used by pre-heat, cranking, crank rest, safety-on, energise-to-stop and fail-to-stop delays;
    // changing the function changes all of their labels.
    case F::MinutesSeconds:
        return LabelFormats::minutesSeconds(v);
    case F::HoursMinutesSeconds:
        return LabelFormats::hoursMinutesSeconds(v);
    // Only the cooling time row uses this, and its maximum is 3600. Exactly 3600 switches to
    // hours, minutes and seconds; every lower value uses minutes and seconds.
    case F::UpToAnHour:
        return v == 3600 ? LabelFormats::hoursMinutesSeconds(v) : LabelFormats::minutesSeconds(v);
    // Only the generator transient delay uses this, over 0 to 300.
    case F::TenthSeconds:
        return LabelFormats::tenthSeconds(v);
    // Used by the start timers 11 to 13 and by HScroll1(3) and HScroll1(4).
    case F::Minutes:
        return LabelFormats::minutes(v);
    // Shared by every mains and generator voltage row.
    case F::VoltsPhN:
        return LabelFormats::voltsPhN(v);
    // Shared by every mains and generator frequency row. The spaced variant below belongs only to
    // Gen_FDis.
    case F::Hertz:
        return LabelFormats::hertz(v);
    case F::HertzSpaced:
        return LabelFormats::hertzSpaced(v);
    // Used by the six SpeedSet rows; RpmSpaced belongs only to Gen_MagDis.
    case F::Rpm:
        return LabelFormats::rpm(v);
    case F::RpmSpaced:
        return LabelFormats::rpmSpaced(v);
    // Used by HScroll1(1), HScroll1(2) and the four Bat_VSet rows; VoltsSpaced belongs only to
    // Altern_VWarn.
    case F::Volts:
        return LabelFormats::volts(v);
    case F::VoltsSpaced:
        return LabelFormats::voltsSpaced(v);
    // Used by HScroll1(0) and both fuel pump rows; PercentSpaced belongs only to the fuel level
    // alarm.
    case F::Percent:
        return LabelFormats::percent(v);
    case F::PercentSpaced:
        return LabelFormats::percentSpaced(v);
    // Used by all six OPInSet_Alarm rows; CrankPressure belongs only to Gen_OPDis.
    case F::Pressure:
        return LabelFormats::pressure(v);
    case F::CrankPressure:
        return LabelFormats::crankPressure(v);
    // TInSet_Alarm 0 to 2 use Coolant and 3 to 5 use Ambient, so one bar family shows two kinds of
    // label.
    case F::Coolant:
        return LabelFormats::coolant(v);
    case F::Ambient:
        return LabelFormats::ambient(v);
    // Only OICurrent_Trip uses this. It is the one format that needs the full-load current besides
    // the value.
    case F::OverCurrent:
        return LabelFormats::overCurrent(v, fullLoadAmps);
    }
    // A fallback for any format value the switch does not return for.
    return QString();
}

// Translates the stored caption on each call under the same context the table marks it with. A row
// without a caption gives an empty string instead of a translation of null.
QString Setting::captionText() const
{
    return caption ? SettingTable::tr(caption) : QString();
}

// begin and end bound the whole table in the order written, so a walk over them visits every row
// once.
const Setting *SettingTable::begin()
{
    return std::begin(Rows);
}

const Setting *SettingTable::end()
{
    return std::end(Rows);
}

// The name index is built once, on the first call, from every row's name(); a function-local
// static is initialised only once even with concurrent first calls. Later calls only hash the
// name.
const Setting *SettingTable::find(const QString &name)
{
    static const QHash<QString, const Setting *> byName = [] {
        QHash<QString, const Setting *> h;
        // QHash::insert replaces an earlier entry, so if two rows shared a name the later row
        // would be the one found.
        for (const Setting &row : Rows)
            h.insert(row.name(), &row);
        return h;
    }();
    // An unknown name gives a null pointer, the default of QHash::value for pointer values.
    return byName.value(name);
}

// The same lookup as find, but a missing row is fatal, so callers may use the reference without a
// check. at("Start_Timers_HScroll", 10) ends the program, because the table has no timer 10.
const Setting &SettingTable::at(const char *control, int index)
{
    // Builds the same indexed key the rows are stored under, so a negative index looks up the bare
    // control name.
    const Setting *row = find(indexed(control, index));
    if (!row)
        qFatal("No setting row for %s", qPrintable(indexed(control, index)));
    return *row;
}

// Keyed by the control's own name, which must match a row's indexed name exactly. The pointer is
// dereferenced without a check, and a name not in the table ends the program.
const Setting &SettingTable::of(const Control *control)
{
    const Setting *row = find(control->name());
    if (!row)
        qFatal("No setting row for %s", qPrintable(control->name()));
    return *row;
}

// Every row with this control name, whatever its index, in table order. The raw C strings are
// compared, so the name must be given without an index. An unknown name gives an empty vector.
// family("hide_Check") gives 28 rows, since indices 3, 5 and 27 have none.
QVector<const Setting *> SettingTable::family(const char *control)
{
    QVector<const Setting *> rows;
    // A linear scan of the whole table on each call, with no use of the hash that find builds.
    for (const Setting &row : Rows) {
        if (qstrcmp(row.control, control) == 0)
            rows.append(&row);
    }
    return rows;
}
