// The table of configuration words: which controls each word carries, and how.

#include "configwords.h"

#include "configimage.h"
#include "wordcodecs.h"

#include "editors/editorstate.h"
#include "editors/settingtable.h"
#include "module/addresses.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

namespace {

using namespace Codecs;
// Short aliases for the Sender values keep the sender column of the Rows table to one token per
// row. The columns follow ConfigWord's field order: first, count, codec, controls, box, sender,
// caption.
constexpr Sender None = Sender::None;
// Oil2 and Ambient are the sender columns of the second oil pressure curve (words 279-310) and the
// ambient temperature curve (words 312-343).
constexpr Sender Oil1 = Sender::Oil1;
constexpr Sender Oil2 = Sender::Oil2;
constexpr Sender Coolant = Sender::Coolant;
constexpr Sender Ambient = Sender::Ambient;
// Fuel marks word 12 and the fuel curve run 121-152.
constexpr Sender Fuel = Sender::Fuel;
// The word carries one setting, and the setting table gives its caption.
constexpr const char *OfSetting = nullptr;

// clang-format off
const ConfigWord Rows[] = {
//   word  n  codec               controls                                  box  sender   caption
    {0,    1, &ModuleAddress,     "Soft_Addr_HScroll(0) Soft_Addr_HScroll(1)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Module address")},
    {1,    1, &Switch,            "hide_Check(30)",                           -1, None, OfSetting},
    {2,    1, &Bar,               "HScroll1(1)",                              -1, None, OfSetting},
    {3,    1, &Bar,               "HScroll1(2)",                              -1, None, OfSetting},
    {4,    1, &Bar,               "TInSet_Alarm(4)",                          -1, None, OfSetting},
    {5,    1, &Bar,               "TInSet_Alarm(5)",                          -1, None, OfSetting},
    {6,    1, &Bar,               "HScroll1(0)",                              -1, None, OfSetting},
    {7,    1, &Bar,               "Start_Timers_HScroll(11)",                 -1, None, OfSetting},
    {8,    1, &Bar,               "Start_Timers_HScroll(12)",                 -1, None, OfSetting},
    {9,    1, &Bar,               "Start_Timers_HScroll(13)",                 -1, None, OfSetting},
    {10,   1, &Bar,               "HScroll1(3)",                              -1, None, OfSetting},
    {11,   1, &ClockTime,         "DTPicker1",                                -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Night time: beginning")},
    {12,   1, &FlagBar,           "FuelInSet_Alarm",                           9, Fuel, OfSetting},
    {13,   1, &Bar,               "Start_Timers_HScroll(1)",                  -1, None, OfSetting},
    {14,   1, &Bar,               "Start_Timers_HScroll(2)",                  -1, None, OfSetting},
    {15,   1, &Bar,               "Start_Timers_HScroll(3)",                  -1, None, OfSetting},
    {16,   1, &Bar,               "Start_Timers_HScroll(4)",                  -1, None, OfSetting},
    {17,   1, &Bar,               "Start_Timers_HScroll(7)",                  -1, None, OfSetting},
    {18,   1, &Bar,               "Start_Timers_HScroll(5)",                  -1, None, OfSetting},
    {19,   1, &Bar,               "Start_Timers_HScroll(9)",                  -1, None, OfSetting},
    {20,   1, &Bar,               "Load_Timers_HScroll(0)",                   -1, None, OfSetting},
    {21,   1, &Bar,               "Load_Timers_HScroll(1)",                   -1, None, OfSetting},
    {22,   1, &Bar,               "Start_Timers_HScroll(6)",                  -1, None, OfSetting},
    {23,   1, &Bar,               "Load_Timers_HScroll(2)",                   -1, None, OfSetting},
    {24,   1, &Bar,               "Load_Timers_HScroll(3)",                   -1, None, OfSetting},
    {25,   1, &Bar,               "Load_Timers_HScroll(4)",                   -1, None, OfSetting},
    {26,   1, &FlagBar,           "OICurrent_Trip",                           16, None, OfSetting},
    {27,   1, &Bar,               "Mains_VSet(0)",                            -1, None, OfSetting},
    {28,   1, &Bar,               "Mains_VSet(3)",                            -1, None, OfSetting},
    {29,   1, &FlagBar,           "Gen_UVSet(0)",                             10, None, OfSetting},
    {30,   1, &FlagBar,           "Gen_UVSet(1)",                             11, None, OfSetting},
    {31,   1, &FlagBar,           "Gen_OVSet(1)",                             12, None, OfSetting},
    {32,   1, &Bar,               "Gen_OVSet(2)",                             -1, None, OfSetting},
    {33,   1, &FlagBar,           "Bat_VSet(0)",                              22, None, OfSetting},
    {34,   1, &FlagBar,           "Bat_VSet(3)",                              29, None, OfSetting},
    {35,   1, &FlagBar,           "FuelInSet_Control(0)",                      8, None, OfSetting},
    {36,   1, &FlagBar,           "FuelInSet_Control(1)",                      8, None, OfSetting},
    {37,   4, &Digits,            "Text1(0)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Telephone number 1")},
    {41,   4, &Digits,            "Text1(1)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Telephone number 2")},
    {45,   4, &Digits,            "Text1(2)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Telephone number 3")},
    {49,   1, &Password,          "ModulePassword",                           -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Module password")},
    {50,   1, &Index,             "Modulelanguage_Combo",                     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Module language")},
    {51,   1, &Text,              "StartNum_Text",                            -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Number of start attempts")},
    {52,   1, &Index,             "Edit_Day_Combo(2)",                        -1, None, OfSetting},
    {53,   1, &Electrify,         "Option3(0) Option3(1) Option3(2)",         -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Electrify mode")},
    {54,   1, &Index,             "Edit_OilIn_Combo(0)",                      -1, None, OfSetting},
    {55,  16, &CurvePoint,        "OPCurveTable",                             -1, Oil1, QT_TRANSLATE_NOOP("ConfigWords", "Oil pressure curve 1")},
    {71,  16, &AxisPoint,         "OPCurveAxis",                              -1, Oil1, QT_TRANSLATE_NOOP("ConfigWords", "Oil pressure curve 1 axis")},
    {87,   1, &Index,             "Edit_TemIn_Combo(0)",                      -1, None, OfSetting},
    {88,  16, &CurvePoint,        "TemCurveTable",                            -1, Coolant, QT_TRANSLATE_NOOP("ConfigWords", "Coolant temperature curve")},
    {104, 16, &AxisPoint,         "TemCurveAxis",                             -1, Coolant, QT_TRANSLATE_NOOP("ConfigWords", "Coolant temperature curve axis")},
    {120,  1, &Index,             "Edit_FuelIn_Combo",                        -1, None, OfSetting},
    {121, 16, &CurvePoint,        "FuelCurveTable",                           -1, Fuel, QT_TRANSLATE_NOOP("ConfigWords", "Fuel level curve")},
    {137, 16, &AxisPoint,         "FuelCurveAxis",                            -1, Fuel, QT_TRANSLATE_NOOP("ConfigWords", "Fuel level curve axis")},
    {153,  1, &Nibbles, "Edit_DIn_Combo(0) Edit_DIn_Combo(6) Edit_DIn_Combo(12) Edit_DIn_Combo(18)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Digital input 1")},
    {154,  1, &Nibbles, "Edit_DIn_Combo(1) Edit_DIn_Combo(7) Edit_DIn_Combo(13) Edit_DIn_Combo(19)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Digital input 2")},
    {155,  1, &Nibbles, "Edit_DIn_Combo(2) Edit_DIn_Combo(8) Edit_DIn_Combo(14) Edit_DIn_Combo(20)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Digital input 3")},
    {156,  1, &Nibbles, "Edit_DIn_Combo(3) Edit_DIn_Combo(9) Edit_DIn_Combo(15) Edit_DIn_Combo(21)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Digital input 4")},
    {157,  1, &Nibbles, "Edit_DIn_Combo(4) Edit_DIn_Combo(10) Edit_DIn_Combo(16) Edit_DIn_Combo(22)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Digital input 5")},
    {158,  1, &Nibbles, "Edit_DIn_Combo(5) Edit_DIn_Combo(11) Edit_DIn_Combo(17) Edit_DIn_Combo(23)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Digital input 6")},
    {159,  1, &IndexPair,         "Edit_Out_ComboA(0) Edit_Out_Combo(0)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Relay output 1")},
    {160,  1, &IndexPair,         "Edit_Out_ComboA(1) Edit_Out_Combo(1)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Relay output 2")},
    {161,  1, &IndexPair,         "Edit_Out_ComboA(2) Edit_Out_Combo(2)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Relay output 3")},
    {162,  1, &IndexPair,         "Edit_Out_ComboA(3) Edit_Out_Combo(3)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Relay output 4")},
    {163,  1, &IndexPair,         "Edit_Out_ComboA(4) Edit_Out_Combo(4)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Relay output 5")},
    {164,  1, &IndexPair,         "Edit_Out_ComboA(5) Edit_Out_Combo(5)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Relay output 6")},
    {165,  1, &IndexPair,         "Edit_LCD_ComboA(0) Edit_LCD_Combo(0)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "LED indicator 1")},
    {166,  1, &IndexPair,         "Edit_LCD_ComboA(1) Edit_LCD_Combo(1)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "LED indicator 2")},
    {167,  1, &IndexPair,         "Edit_LCD_ComboA(2) Edit_LCD_Combo(2)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "LED indicator 3")},
    {168,  1, &IndexPair,         "Edit_LCD_ComboA(3) Edit_LCD_Combo(3)",     -1, None, QT_TRANSLATE_NOOP("ConfigWords", "LED indicator 4")},
    {169,  1, &FlagBar,           "OPInSet_Alarm(2)",                          6, None, OfSetting},
    {170,  1, &Offset,            "TInSet_Alarm(0)",                           7, None, OfSetting},
    {171,  1, &Bar,               "Load_Timers_HScroll(5)",                   -1, None, OfSetting},
    {172,  1, &Bar,               "Load_Timers_HScroll(6)",                   -1, None, OfSetting},
    {173,  1, &Text,              "Text1(6)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Maintenance time")},
    {174,  1, &Choice,            "Option2(5) Option2(6) Option2(7)",         -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Maintenance action")},
    {175,  1, &Bar,               "Mains_VSet(1)",                            -1, None, OfSetting},
    {176,  1, &Bar,               "Mains_VSet(2)",                            -1, None, OfSetting},
    {177,  1, &Bar,               "Mains_FSet(1)",                            -1, None, OfSetting},
    {178,  1, &Bar,               "Mains_FSet(2)",                            -1, None, OfSetting},
    {179,  1, &Bar,               "Gen_UVSet(2)",                             -1, None, OfSetting},
    {180,  1, &FlagBar,           "Gen_OVSet(0)",                             12, None, OfSetting},
    {181,  1, &Bar,               "Gen_UFSet(2)",                             -1, None, OfSetting},
    {182,  1, &FlagBar,           "Gen_OFSet(0)",                             15, None, OfSetting},
    {183,  1, &Text,              "CT_Prinary_Text",                          -1, None, QT_TRANSLATE_NOOP("ConfigWords", "CT primary")},
    {184,  1, &Text,              "Gen_FullLoad_Text",                        -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Full load current")},
    {185,  1, &Text,              "Time_Multiplier",                          -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Time multiplier")},
    {186,  1, &Index,             "Edit_Generator_Action_Combo",              -1, None, OfSetting},
    {187,  1, &Bar,               "Gen_FDis",                                 -1, None, OfSetting},
    {188,  1, &Bar,               "Gen_MagDis",                               -1, None, OfSetting},
    {189,  1, &CrankDisconnectOnOil, "Gen_OPDis",                             17, Oil1, OfSetting},
    {190,  1, &FlagBar,           "SpeedSet(2)",                              20, None, OfSetting},
    {191,  1, &FlagBar,           "SpeedSet(3)",                              21, None, OfSetting},
    {192,  1, &Index,             "LossSpeed_Combo",                          -1, None, OfSetting},
    {193,  1, &FlagBar,           "Bat_VSet(1)",                              29, None, OfSetting},
    {194,  1, &FlagBar,           "Bat_VSet(2)",                              29, None, OfSetting},
    {195,  1, &Bits,              "hide_Check(0) hide_Check(1) hide_Check(17)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Sensing: generator poles, pickup, oil pressure")},
    {196,  1, &Bits, "Check1(0) Check1(1) Check1(2) Check1(3) Check1(4) Check1(5)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Start conditions")},
    {197,  1, &Check,             "hide_Check(18)",                           -1, None, OfSetting},
    {198,  2, &VoltageTransformer, "VT_Ratio_text(0) VT_Ratio_text(1)",        2, None, QT_TRANSLATE_NOOP("ConfigWords", "Voltage transformer ratio")},
    {200,  1, &SchedulerSwitches, "hide_Check(24) hide_Check(25)",            -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Scheduled runs, ON-LINE")},
    {201,  1, &ScheduleDay,       "Edit_Day_Combo(0) Edit_Day_Combo(1)",      -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Start weekly or monthly")},
    {202,  1, &TimeOfDay,         "RichTextBox1",                             -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Start time")},
    {203,  1, &Duration,          "RichTextBox2",                             -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Run duration")},
    {204,  1, &Nibbles,           "Edit_DIn_Combo(24) Edit_DIn_Combo(25) Edit_DIn_Combo(26)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Alarm names of inputs 1-3")},
    {205,  1, &Nibbles,           "Edit_DIn_Combo(27) Edit_DIn_Combo(28) Edit_DIn_Combo(29)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Alarm names of inputs 4-6")},
    {206, 20, &Description,       "Text1(5)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Configuration description")},
    {226,  4, &Digits,            "Text1(3)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Telephone number 4")},
    {230,  4, &Digits,            "Text1(4)",                                 -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Telephone number 5")},
    {234,  1, &Bar,               "Start_Timers_HScroll(0)",                  -1, None, OfSetting},
    {235,  1, &FlagBar,           "Gen_UFSet(0)",                             13, None, OfSetting},
    {236,  1, &FlagBar,           "Gen_UFSet(1)",                             14, None, OfSetting},
    {237,  1, &FlagBar,           "Gen_OFSet(1)",                             15, None, OfSetting},
    {238,  1, &FlagBar,           "Gen_OFSet(2)",                             28, None, OfSetting},
    {239,  1, &FlagText,          "Magnetic_pickup",                           1, None, QT_TRANSLATE_NOOP("ConfigWords", "Flywheel teeth")},
    {240,  1, &FlagBar,           "SpeedSet(0)",                              19, None, OfSetting},
    {241,  1, &FlagBar,           "SpeedSet(1)",                              20, None, OfSetting},
    {242,  1, &FlagBar,           "SpeedSet(4)",                              21, None, OfSetting},
    {243,  1, &StrippedBar,       "SpeedSet(5)",                               1, None, OfSetting},
    {244,  1, &Text,              "Overshoot_text",                           -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Overspeed overshoot")},
    {245,  1, &FlagBar,           "Altern_VWarn",                             23, None, OfSetting},
    {278,  1, &LowIndex,          "Edit_OilIn_Combo(1)",                      -1, None, OfSetting},
    {279, 16, &CurvePoint,        "OPCurveTable2",                            -1, Oil2, QT_TRANSLATE_NOOP("ConfigWords", "Oil pressure curve 2")},
    {295, 16, &AxisPoint,         "OPCurveAxis2",                             -1, Oil2, QT_TRANSLATE_NOOP("ConfigWords", "Oil pressure curve 2 axis")},
    {311,  1, &LowIndex,          "Edit_TemIn_Combo(1)",                      -1, None, OfSetting},
    {312, 16, &CurvePoint,        "TemCurveTable2",                           -1, Ambient, QT_TRANSLATE_NOOP("ConfigWords", "Ambient temperature curve")},
    {328, 16, &AxisPoint,         "TemCurveAxis2",                            -1, Ambient, QT_TRANSLATE_NOOP("ConfigWords", "Ambient temperature curve axis")},
    {344,  1, &Bar,               "OPInSet_Alarm(3)",                         -1, None, OfSetting},
    {345,  1, &Bar,               "OPInSet_Alarm(5)",                         -1, None, OfSetting},
    {346,  1, &Bar,               "OPInSet_Alarm(4)",                         -1, None, OfSetting},
    {347,  1, &Bar,               "TInSet_Alarm(3)",                          -1, None, OfSetting},
    {348,  1, &FlagText,          "Generator",                                 0, None, QT_TRANSLATE_NOOP("ConfigWords", "Generator poles")},
    {349,  1, &Index,             "Edit_Misc_ACsys_Combo(0)",                 -1, None, OfSetting},
    {350,  1, &Bits, "Chk_ATS(0) Chk_ATS(1) Chk_ATS(2) Chk_ATS(3) Chk_ATS(4)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Transfer switch options")},
    {351,  1, &Bits, "Chk_ATS(5) Chk_ATS(6) Chk_ATS(7) Chk_ATS(8) - Chk_ATS(9)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Transfer switch options")},
    {352,  1, &Bits,              "Chk_ATS(10)",                              -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Allow to load simultaneity")},
    {358,  1, &Bar,               "Mains_FSet(0)",                            -1, None, OfSetting},
    {359,  1, &Bar,               "Mains_FSet(3)",                            -1, None, OfSetting},
    {360,  1, &FlagBar,           "OPInSet_Alarm(1)",                          6, Oil1, OfSetting},
    {361,  1, &StrippedBar,       "OPInSet_Alarm(0)",                         -1, Oil1, OfSetting},
    {362,  1, &Offset,            "TInSet_Alarm(1)",                           7, Coolant, OfSetting},
    {363,  1, &LowByteOffset,     "TInSet_Alarm(2)",                          -1, Coolant, OfSetting},
    {364,  1, &Bar,               "Start_Timers_HScroll(8)",                  -1, None, OfSetting},
    {365,  1, &Index,             "Edit_Misc_ACsys_Combo(1)",                 -1, None, OfSetting},
    {366,  1, &Choice, "Option2(0) Option2(1) Option2(2) Option2(3) Option2(4)", -1, None, QT_TRANSLATE_NOOP("ConfigWords", "Mains present rule")},
    {367,  3, &AlarmMask,         "SmsAlarmMask",                             -1, None, QT_TRANSLATE_NOOP("ConfigWords", "SMS alarms")},
    {370,  2, &DetailMask,        "SmsDetailMask",                            -1, None, QT_TRANSLATE_NOOP("ConfigWords", "SMS details")},
    {372,  1, &NonZeroBar,        "HScroll1(4)",                              -1, None, OfSetting},
};
// clang-format on

std::array<const ConfigWord *, ConfigImage::Words> rowIndex()
{
    // Value-initialisation starts every slot as nullptr. Any word that no row's run reaches stays
    // null, and rowOf reports it as unused.
    std::array<const ConfigWord *, ConfigImage::Words> index{};
    // Each row claims every word from first through last() inclusive. For example, {55, 16, ...}
    // covers 55 to 70, because last() is 55 + 16 - 1. The runs in the table do not overlap, so no
    // slot is claimed twice.
    for (const ConfigWord &row : Rows) {
        // index[k] is written without a bounds check, so every row's last word must stay below
        // ConfigImage::Words.
        for (int k = row.first; k <= row.last(); ++k)
            index[k] = &row;
    }
    // The array is returned by value; rowOf keeps one copy in a function-local static, so the
    // table is walked only once.
    return index;
}

} // namespace

// Rebuilds a QString from the Latin-1 controls text on each call. SectionSkipEmpty treats a run of
// blanks as a single separator. For "Option3(0) Option3(1) Option3(2)", i = 1 gives "Option3(1)"
// and i = 3 gives an empty string.
QString ConfigWord::controlName(int i) const
{
    // The "-" placeholder of a bit field counts as a name. In word 351, i = 4 yields "-" and i = 5
    // yields "Chk_ATS(9)".
    const QString names = QLatin1String(controls);
    return names.section(QLatin1Char(' '), i, i, QString::SectionSkipEmpty);
}

// Returns the row's own caption translated in the ConfigWords context, which is the context its
// QT_TRANSLATE_NOOP marks. Otherwise it falls back to the caption of the setting named by the
// first control.
QString ConfigWord::captionText() const
{
    // A non-null caption always wins, even when the first control also has a setting in the table.
    if (caption)
        return QCoreApplication::translate("ConfigWords", caption);
    // For OfSetting rows only the first name is looked up. Word 2 asks the setting table for
    // "HScroll1(1)".
    const Setting *setting = SettingTable::find(controlName(0));
    // A first control unknown to the setting table gives an empty caption rather than a failure.
    return setting ? setting->captionText() : QString();
}

// Counts names the same way controlName splits them: blanks are separators and empty parts are
// skipped. Every i from 0 to controlCount() - 1 therefore yields a non-empty name.
int ConfigWord::controlCount() const
{
    // Word 351 counts 6, its "-" included, while word 53 counts 3.
    return QString(QLatin1String(controls)).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

namespace ConfigWords {

// Rows is a static array in table order, which ascends by first word, so begin()/end() walk the
// words from 0 upward.
const ConfigWord *begin()
{
    return std::begin(Rows);
}

const ConfigWord *end()
{
    // One past the last row (word 372), for use as a loop bound only.
    return std::end(Rows);
}

// Constant-time lookup from any word of a run to its row. Word 60 and word 55 both return the oil
// pressure curve 1 row.
const ConfigWord *rowOf(int k)
{
    // The function-local static is built on the first call only. C++ guarantees that
    // initialisation happens once, even under concurrent first calls.
    static const auto index = rowIndex();
    // Negative or too-large k and gap words (for example 250 or 355) all give nullptr, so callers
    // must test the result.
    return k >= 0 && k < ConfigImage::Words ? index[k] : nullptr;
}

// Sender names the inputs in the protocol's order, after None.
static_assert(int(Sender::Oil1) - 1 == Protocol::OilSender &&
              int(Sender::Coolant) - 1 == Protocol::TempSender &&
              int(Sender::Fuel) - 1 == Protocol::FuelSender &&
              int(Sender::Oil2) - 1 == Protocol::Oil2Sender &&
              int(Sender::Ambient) - 1 == Protocol::Temp2Sender);

// Maps a Sender to the word that holds its list index, by way of the protocol's sender-type table.
int senderWord(Sender sender)
{
    // None has no entry and gives -1. Every other value is shifted down by one because None
    // occupies 0, which the static_assert above ties to the protocol's indices. Coolant (2)
    // therefore reads SenderTypeWords[1].
    return sender == Sender::None ? -1 : Protocol::SenderTypeWords[int(sender) - 1];
}

// A linear scan over every row and every name, re-splitting the controls text for each comparison.
// It suits occasional lookups only.
int wordOf(const QString &control)
{
    // Rows are visited in word order, so the lowest word naming the control wins.
    for (const ConfigWord *row = begin(); row != end(); ++row) {
        for (int i = 0; i < row->controlCount(); ++i) {
            // Returns the first word of the run, not the word inside it. "Text1(0)" gives 37,
            // although its digits span 37-40, and "Option3(2)" gives 53.
            if (row->controlName(i) == control)
                return row->first;
        }
    }
    // Curve and mask rows name only their array ("OPCurveTable", "SmsAlarmMask"), so an element
    // name such as "SmsAlarmMask(0)" is not found and also ends here.
    return -1;
}

// The description run is 206-225. Word 206 holds the length, and the 19 words after it hold the
// characters.
bool isDescriptionCharacter(int k)
{
    // Inclusive on both ends: 207 and 225 are characters, 206 and 226 are not.
    return k >= 207 && k <= 225;
}

// Decides for each word whether a full module write includes it. The checks run in order, and the
// first that matches decides.
bool sentToModule(const EditorState &s, int k, int moduleVersionTenths)
{
    // Password and unused words are refused before any editor state is read.
    if (k == 49 || ConfigImage::isUnused(k))
        return false;
    // selected() below zero means no maintenance action is chosen.
    if (k == 174)
        return s.maintenanceGroup()->selected() >= 0;
    // Version tenths 25 and above pass, so version 2.4 (24) fails and 2.5 (25) passes.
    if (k == 372)
        return moduleVersionTenths > 24;
    // rowOf(206) is never null, because the table holds a row starting at word 206.
    if (isDescriptionCharacter(k)) {
        // Only the words that carry characters: the length in word 206, packed by language.
        const ConfigWord &row = *rowOf(206);
        // The codec's module encoding of word 206 is taken as the character count.
        const int length = row.codec->encode(s, row, row.first, WordTarget::Module);
        // Chinese text takes one word per character, otherwise two characters share a word and the
        // count is rounded up. With a length of 5, a non-Chinese description sends (5 + 1) / 2 = 3
        // words (207-209), and a Chinese one sends 207-211.
        return k - 207 < (s.chinese() ? length : (length + 1) / 2);
    }
    // Every other used word, curve points and masks included, goes out.
    return true;
}

} // namespace ConfigWords
