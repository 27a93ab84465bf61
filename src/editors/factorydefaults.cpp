// The module's factory configuration, set into every editor at start-up. The values are the
// setting table's; the order in which they are set is here.

#include "editorstate.h"
#include "editreadyoff.h"
#include "settingtable.h"

namespace {

// Looks up the control's row in the setting table by its on-screen name and returns that row's
// factory value. A control without a row, or whose row has no factory value, stops the program
// through qFatal, so each control set below needs such a row.
int factoryValue(const Control *c)
{
    const Setting *row = SettingTable::find(c->name());
    if (!row || !row->hasFactoryValue())
        qFatal("No factory value for %s", qPrintable(c->name()));
    return row->factory;
}

void setFactory(ScrollBar *bar)
{
    bar->setValue(factoryValue(bar));
}

void setFactory(CheckBox *box)
{
    // Any nonzero factory value checks the box; zero clears it.
    box->setChecked(factoryValue(box) != 0);
}

void setFactory(ComboList *list)
{
    list->setIndex(factoryValue(list));
}

// A number box and its spinner.
void setNumber(TextBox *box, ScrollBar *spinner)
{
    const int value = factoryValue(spinner);
    spinner->setValue(value);
    box->setText(QString::number(value));
}

// Sets the listed bars in the order given, not in index order, so a call such as {2, 1, 0} sets
// index 2 first.
void setBars(ScrollBar *const *bars, std::initializer_list<int> indexes)
{
    for (int i : indexes)
        setFactory(bars[i]);
}

} // namespace

void EditorState::Stand_Value()
{
    // Each set below runs its change handler as a user change would, but with EditReady held false
    // only the caption labels are rewritten and no ordering rule moves another control. On
    // leaving, EditReady becomes true whatever it was before.
    const EditReadyOff loading(*this, EditReadyOff::Ready);

    // In the order of the module's table: a box before the levels it governs.
    setFactory(Soft_Addr_HScroll[0]);

    setFactory(box(ProtectionBox::OilPreAlarm));
    // Falling indexes, for example Mains_VSet {3, 2, 1, 0}, follow the module's table order rather
    // than the array order.
    setBars(OPInSet_Alarm, {2, 1, 0});
    setFactory(TInSet_Alarm[2]);
    setFactory(box(ProtectionBox::CoolantPreAlarm));
    setBars(TInSet_Alarm, {1, 0});
    setFactory(box(ProtectionBox::FuelLevelAlarm));
    setFactory(FuelInSet_Alarm);
    setBars(TInSet_Alarm, {4, 5, 3});

    setBars(Start_Timers_HScroll, {1, 2, 3, 4, 7, 8, 5, 9});
    setBars(Load_Timers_HScroll, {0, 1});
    setFactory(Start_Timers_HScroll[6]);
    setBars(Load_Timers_HScroll, {2, 3, 4});
    setFactory(Start_Timers_HScroll[0]);

    setBars(Mains_VSet, {3, 2, 1, 0});
    setBars(Mains_FSet, {3, 2, 1, 0});

    setFactory(Gen_OVSet[2]);
    setFactory(box(ProtectionBox::GenOverVoltsPreAlarm));
    setBars(Gen_OVSet, {1, 0});
    setFactory(Gen_UVSet[2]);
    setFactory(box(ProtectionBox::GenUnderVoltsPreAlarm));
    setFactory(Gen_UVSet[1]);
    setFactory(box(ProtectionBox::GenUnderVoltsShutdown));
    setFactory(Gen_UVSet[0]);

    setFactory(box(ProtectionBox::GenOverFrequencyShutdown));
    setFactory(Gen_OFSet[2]);
    setFactory(box(ProtectionBox::GenOverFrequencyPreAlarm));
    setBars(Gen_OFSet, {1, 0});
    setFactory(Gen_UFSet[2]);
    setFactory(box(ProtectionBox::GenUnderFrequencyPreAlarm));
    setFactory(Gen_UFSet[1]);
    setFactory(box(ProtectionBox::GenUnderFrequencyShutdown));
    setFactory(Gen_UFSet[0]);

    setFactory(box(ProtectionBox::MagneticPickup));
    setNumber(Magnetic_pickup, UpDown3);
    // The speed levels are set from the highest, SpeedSet[5], down to SpeedSet[0], with each
    // protection box before the levels that follow it.
    setFactory(SpeedSet[5]);
    setFactory(box(ProtectionBox::OverSpeedPreAlarm));
    setBars(SpeedSet, {4, 3});
    setFactory(box(ProtectionBox::UnderSpeedPreAlarm));
    setBars(SpeedSet, {2, 1});
    setFactory(box(ProtectionBox::UnderSpeedShutdown));
    setFactory(SpeedSet[0]);
    setNumber(Overshoot_text, UpDown8);

    setFactory(box(ProtectionBox::BatteryOverVolts));
    setBars(Bat_VSet, {3, 2, 1});
    setFactory(box(ProtectionBox::BatteryUnderVolts));
    setFactory(Bat_VSet[0]);
    setFactory(box(ProtectionBox::ChargeAlternator));
    setFactory(Altern_VWarn);

    setFactory(box(ProtectionBox::GeneratorFitted));
    setNumber(Generator, UpDown1);
    setFactory(Edit_Misc_ACsys_Combo[0]);
    setFactory(Edit_Misc_ACsys_Combo[1]);
    setFactory(box(ProtectionBox::VtRatio));
    setNumber(VT_Ratio_text[0], UpDown4[0]);
    setNumber(VT_Ratio_text[1], UpDown4[1]);
    setNumber(StartNum_Text, UpDown2);
    setFactory(box(ProtectionBox::FastLoading));
    setFactory(Edit_Day_Combo[2]);
    setFactory(box(ProtectionBox::SmsEnabled));

    setFactory(Edit_OilIn_Combo[0]);
    setFactory(Edit_OilIn_Combo[1]);
    setFactory(Edit_TemIn_Combo[0]);
    setFactory(Edit_TemIn_Combo[1]);
    setFactory(Edit_FuelIn_Combo);

    // Row j holds the five lists of digital input j; list k of input j is Edit_DIn_Combo[j + 6 *
    // k]. For example, inputs[2][3] = 3 goes to Edit_DIn_Combo[20].
    const int inputs[6][5] = {{13, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 2, 3, 2},
                              {0, 0, 1, 1, 6},  {0, 0, 2, 3, 3}, {0, 0, 2, 1, 8}};
    for (int j = 0; j < 6; ++j) {
        for (int list = 0; list < 5; ++list)
            Edit_DIn_Combo[j + 6 * list]->setIndex(inputs[j][list]);
        // The first list's index of each input becomes its last function, giving {13, 3, 0, 0, 0,
        // 0} after the loop.
        LastInputFunction[j] = inputs[j][0];
    }
    const int outputs[6] = {66, 20, 35, 78, 12, 14};
    for (int j = 0; j < 6; ++j) {
        // The first list of each output pair goes to index 0; the second gets the output's
        // function index from the table above.
        Edit_Out_ComboA[j]->setIndex(0);
        Edit_Out_Combo[j]->setIndex(outputs[j]);
    }
    const int leds[4] = {72, 36, 22, 20};
    for (int j = 0; j < 4; ++j) {
        // The LED pairs follow the same pattern as the outputs: index 0 first, then the LED's
        // index from leds.
        Edit_LCD_ComboA[j]->setIndex(0);
        Edit_LCD_Combo[j]->setIndex(leds[j]);
    }
    setBars(Load_Timers_HScroll, {5, 6});
    setBars(Start_Timers_HScroll, {11, 12, 13});

    setNumber(CT_Prinary_Text, CT_Prinary_UpDown);
    setNumber(Gen_FullLoad_Text, Gen_FullLoad_UpDown);
    setFactory(box(ProtectionBox::DelayedOverCurrent));
    setFactory(OICurrent_Trip);
    setNumber(Time_Multiplier, UpDown7);
    setFactory(Edit_Generator_Action_Combo);

    setFactory(Gen_FDis);
    setFactory(Gen_MagDis);
    setFactory(box(ProtectionBox::CrankDisconnectOnOil));
    setFactory(Gen_OPDis);
    setFactory(LossSpeed_Combo);
    setFactory(box(ProtectionBox::GeneratorFitted));
    setFactory(box(ProtectionBox::MagneticPickup));
    setFactory(box(ProtectionBox::CrankDisconnectOnOil));
    setFactory(box(ProtectionBox::OilCheckBeforeStart));

    setFactory(box(ProtectionBox::FuelPumpControl));
    setBars(FuelInSet_Control, {1, 0});

    setFactory(box(ProtectionBox::ExerciseScheduler));
    setFactory(box(ProtectionBox::ScheduledRunsOnLine));
    setFactory(Edit_Day_Combo[0]);
    // The scheduler times go into their "hh:mm" boxes as text, without a setting-table lookup, and
    // no spinner is set with them.
    RichTextBox1->setText(QStringLiteral("14:28"));
    RichTextBox2->setText(QStringLiteral("00:01"));

    setBars(OPInSet_Alarm, {4, 3, 5});

    // The password and both SMS masks live outside the controls, so they take their defaults here
    // and no change handler runs for them.
    ModulePassword = FactoryModulePassword;
    SmsAlarmMask = Sms::DefaultAlarmMask;
    SmsDetailMask = Sms::DefaultDetailMask;

    // Labels of bars that kept their value still need their text.
    refreshLabels();
}
