// The module's factory configuration, set into every editor at start-up.

#include "editorstate.h"
#include "editreadyoff.h"

namespace {

void setNumber(TextBox *box, ScrollBar *spinner, int value)
{
    spinner->setValue(value);
    box->setText(QString::number(value));
}

void setBars(ScrollBar *const *bars, std::initializer_list<std::pair<int, int>> values)
{
    for (const auto &[i, v] : values)
        bars[i]->setValue(v);
}

} // namespace

void EditorState::Stand_Value()
{
    const EditReadyOff loading(*this, EditReadyOff::Ready);

    // In the order of the module's table: a box before the levels it governs.
    Soft_Addr_HScroll[0]->setValue(1);

    hide_Check[6]->setChecked(true);
    setBars(OPInSet_Alarm, {{2, 138}, {1, 124}, {0, 103}});
    TInSet_Alarm[2]->setValue(15);
    hide_Check[7]->setChecked(true);
    setBars(TInSet_Alarm, {{1, 10}, {0, 8}});
    hide_Check[9]->setChecked(true);
    FuelInSet_Alarm->setValue(10);
    setBars(TInSet_Alarm, {{4, 28}, {5, 22}, {3, 40}});

    setBars(Start_Timers_HScroll,
            {{1, 5}, {2, 0}, {3, 5}, {4, 10}, {7, 10}, {8, 2}, {5, 10}, {9, 30}});
    setBars(Load_Timers_HScroll, {{0, 30}, {1, 60}});
    Start_Timers_HScroll[6]->setValue(10);
    setBars(Load_Timers_HScroll, {{2, 20}, {3, 30}, {4, 50}});
    Start_Timers_HScroll[0]->setValue(2);

    setBars(Mains_VSet, {{3, 276}, {2, 253}, {1, 207}, {0, 184}});
    setBars(Mains_FSet, {{3, 550}, {2, 520}, {1, 480}, {0, 450}});

    Gen_OVSet[2]->setValue(273);
    hide_Check[12]->setChecked(true);
    setBars(Gen_OVSet, {{1, 265}, {0, 253}});
    Gen_UVSet[2]->setValue(207);
    hide_Check[11]->setChecked(true);
    Gen_UVSet[1]->setValue(196);
    hide_Check[10]->setChecked(true);
    Gen_UVSet[0]->setValue(184);

    hide_Check[28]->setChecked(true);
    Gen_OFSet[2]->setValue(570);
    hide_Check[15]->setChecked(true);
    setBars(Gen_OFSet, {{1, 550}, {0, 520}});
    Gen_UFSet[2]->setValue(450);
    hide_Check[14]->setChecked(true);
    Gen_UFSet[1]->setValue(420);
    hide_Check[13]->setChecked(true);
    Gen_UFSet[0]->setValue(400);

    hide_Check[1]->setChecked(true);
    setNumber(Magnetic_pickup, UpDown3, 118);
    SpeedSet[5]->setValue(1710);
    hide_Check[21]->setChecked(false);
    setBars(SpeedSet, {{4, 1650}, {3, 1620}});
    hide_Check[20]->setChecked(false);
    setBars(SpeedSet, {{2, 1380}, {1, 1350}});
    hide_Check[19]->setChecked(true);
    SpeedSet[0]->setValue(1270);
    setNumber(Overshoot_text, UpDown8, 0);

    hide_Check[29]->setChecked(true);
    setBars(Bat_VSet, {{3, 330}, {2, 320}, {1, 90}});
    hide_Check[22]->setChecked(true);
    Bat_VSet[0]->setValue(80);
    hide_Check[23]->setChecked(true);
    Altern_VWarn->setValue(60);

    hide_Check[0]->setChecked(true);
    setNumber(Generator, UpDown1, 4);
    Edit_Misc_ACsys_Combo[0]->setIndex(0);
    Edit_Misc_ACsys_Combo[1]->setIndex(0);
    hide_Check[2]->setChecked(false);
    setNumber(VT_Ratio_text[0], UpDown4[0], 111);
    setNumber(VT_Ratio_text[1], UpDown4[1], 110);
    setNumber(StartNum_Text, UpDown2, 3);
    hide_Check[4]->setChecked(false);
    Edit_Day_Combo[2]->setIndex(0);
    hide_Check[30]->setChecked(false);

    Edit_OilIn_Combo[0]->setIndex(4);
    Edit_OilIn_Combo[1]->setIndex(0);
    Edit_TemIn_Combo[0]->setIndex(3);
    Edit_TemIn_Combo[1]->setIndex(11);
    Edit_FuelIn_Combo->setIndex(3);

    const int inputs[6][5] = {{13, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 2, 3, 2},
                              {0, 0, 1, 1, 6},  {0, 0, 2, 3, 3}, {0, 0, 2, 1, 8}};
    for (int j = 0; j < 6; ++j) {
        for (int list = 0; list < 5; ++list)
            Edit_DIn_Combo[j + 6 * list]->setIndex(inputs[j][list]);
        LastInputFunction[j] = inputs[j][0];
    }
    const int outputs[6] = {66, 20, 35, 78, 12, 14};
    for (int j = 0; j < 6; ++j) {
        Edit_Out_ComboA[j]->setIndex(0);
        Edit_Out_Combo[j]->setIndex(outputs[j]);
    }
    const int leds[4] = {72, 36, 22, 20};
    for (int j = 0; j < 4; ++j) {
        Edit_LCD_ComboA[j]->setIndex(0);
        Edit_LCD_Combo[j]->setIndex(leds[j]);
    }
    setBars(Load_Timers_HScroll, {{5, 60}, {6, 60}});
    setBars(Start_Timers_HScroll, {{11, 30}, {12, 0}, {13, 0}});

    setNumber(CT_Prinary_Text, CT_Prinary_UpDown, 500);
    setNumber(Gen_FullLoad_Text, Gen_FullLoad_UpDown, 500);
    hide_Check[16]->setChecked(true);
    OICurrent_Trip->setValue(100);
    setNumber(Time_Multiplier, UpDown7, 36);
    Edit_Generator_Action_Combo->setIndex(2);

    Gen_FDis->setValue(150);
    Gen_MagDis->setValue(450);
    hide_Check[17]->setChecked(false);
    Gen_OPDis->setValue(200);
    LossSpeed_Combo->setIndex(1);
    hide_Check[0]->setChecked(true);
    hide_Check[1]->setChecked(true);
    hide_Check[17]->setChecked(false);
    hide_Check[18]->setChecked(false);

    hide_Check[8]->setChecked(true);
    setBars(FuelInSet_Control, {{1, 75}, {0, 25}});

    hide_Check[24]->setChecked(false);
    hide_Check[25]->setChecked(false);
    Edit_Day_Combo[0]->setIndex(2);
    RichTextBox1->setText(QStringLiteral("14:28"));
    RichTextBox2->setText(QStringLiteral("00:01"));

    setBars(OPInSet_Alarm, {{4, 138}, {3, 124}, {5, 103}});

    ModulePassword = FactoryModulePassword;
    SmsAlarmMask = Sms::DefaultAlarmMask;
    SmsDetailMask = Sms::DefaultDetailMask;

    // Labels of bars that kept their value still need their text.
    refreshLabels();
}
