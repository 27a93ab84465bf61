/*
 * Checks EditorState with no page built: label formats, option lists, selections before and after
 * factory defaults, standard curve tables, the effects of sender and AC system choices, clamping
 * of number and time boxes, spinner behaviour, day lists, lookup by name and the setting table.
 * Most tests build a fresh StartedEditors, whose constructor runs startUp, and many repeat their
 * checks in both languages. User actions are played by setting a control's text or value and then
 * calling the state's handlers directly, such as numberBoxFocusLost, spinnerMoved and
 * timeSpinnerStep. Register contents are read back through a RegisterMap built on the state.
 */
#include "config/registermap.h"
#include "curves/standardcurves.h"
#include "editors/editorstate.h"
#include "editors/labelformats.h"
#include "editors/optionlists.h"
#include "editors/settingtable.h"

#include <QtTest>

// The editors as start-up leaves them: lists, standard curves, factory defaults.
struct StartedEditors
{
    // The language flag goes to EditorState, and startUp runs before any test code can touch the
    // state, so lists, standard curves and factory defaults are already in place.
    explicit StartedEditors(bool chinese = false) : s(chinese) { s.startUp(); }
    EditorState s;
};

class TstEditorState : public QObject
{
    Q_OBJECT
private slots:
    void labelFormats_data();
    void labelFormats();
    void labelsFollowEveryChange();
    void optionLists();
    void initialSelectionsBeforeDefaults();
    void factoryDefaults();
    void everyFactoryDefault_data();
    void everyFactoryDefault();
    void standardCurvesAtStartUp();
    void senderClicks();
    void acSystemRescalingRoundTrips();
    void numberBoxesClampOnFocusLoss_data();
    void numberBoxesClampOnFocusLoss();
    void twoPartAndLoneNumberBoxes();
    void spinnersWriteTheirBoxOnlyWhenMoved();
    void timeBoxesKeepTheirLimitsOnLeaving_data();
    void timeBoxesKeepTheirLimitsOnLeaving();
    void timeSpinnerStepsTheSelectedFieldFromItsNumber_data();
    void timeSpinnerStepsTheSelectedFieldFromItsNumber();
    void dayListsUsableOnlyWithTheirOption();
    void controlsFoundByName();
    void settingRowsDescribeTheControls();
};

void TstEditorState::labelFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("volts") << LabelFormats::voltsPhN(184) << "184V Ph-N";
    // Hertz values come in tenths: 450 shows as 45.0Hz, and 0 still keeps its one decimal.
    QTest::newRow("hertz") << LabelFormats::hertz(450) << "45.0Hz";
    QTest::newRow("hertz zero") << LabelFormats::hertz(0) << "0.0Hz";
    // Pressure takes hundredths of a bar, so 103 shows 1.03 Bar and 103 KPa; the crank format
    // differs in PSI decimals and spacing, 200 giving 29.00PSI.
    QTest::newRow("pressure") << LabelFormats::pressure(103) << "1.03 Bar     14.9 PSI     103 KPa";
    QTest::newRow("crank pressure")
        << LabelFormats::crankPressure(200) << "2.00Bar     29.00PSI      200KPa";
    QTest::newRow("coolant") << LabelFormats::coolant(15) << "95°C        203°F";
    // The coolant value is an offset from 80°C, 15 giving 95°C and 0 giving 80°C, while the
    // ambient value 40 is shown as 40°C directly.
    QTest::newRow("coolant zero") << LabelFormats::coolant(0) << "80°C        176°F";
    QTest::newRow("ambient") << LabelFormats::ambient(40) << "40°C        104°F";
    // 3725 seconds split as 1h 2m 5s, and a zero field is still printed, as the 3600 row shows.
    QTest::newRow("hms") << LabelFormats::hoursMinutesSeconds(3725) << "1h  2m  5s";
    QTest::newRow("hms hour") << LabelFormats::hoursMinutesSeconds(3600) << "1h  0m  0s";
    QTest::newRow("ms") << LabelFormats::minutesSeconds(90) << "1m  30s";
    // Minutes-seconds drops the minutes when there are none: 90 gives 1m 30s but 59 gives 59s.
    QTest::newRow("ms seconds") << LabelFormats::minutesSeconds(59) << "59s";
    QTest::newRow("tenths") << LabelFormats::tenthSeconds(300) << "30.0s";
    // Over-current shows the percentage and the current it gives, 100% of 500 being 500.0A.
    QTest::newRow("over current") << LabelFormats::overCurrent(100, 500) << "100%    500.0A";
    QTest::newRow("battery") << LabelFormats::volts(80) << "8.0V";
    // Both voltage formats take tenths; the alternator one puts a space before the unit.
    QTest::newRow("alternator") << LabelFormats::voltsSpaced(60) << "6.0 V";
    QTest::newRow("minutes") << LabelFormats::minutes(480) << "480m";
}

void TstEditorState::labelFormats()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TstEditorState::labelsFollowEveryChange()
{
    StartedEditors e;
    EditorState &s = e.s;
    QCOMPARE(s.Mains_VSet_label[0]->caption(), QStringLiteral("184V Ph-N"));
    QCOMPARE(s.Start_Timers[2]->caption(), QStringLiteral("0s")); // a default equal to the start
    // Timer captions take their format from the timer: a start timer at 3600 shows hours, minutes
    // and seconds, while load timer 4 reads its 300 as tenths, 30.0s.
    s.Start_Timers_HScroll[5]->setValue(3600);
    QCOMPARE(s.Start_Timers[5]->caption(), QStringLiteral("1h  0m  0s"));
    s.Load_Timers_HScroll[1]->setValue(3600);
    QCOMPARE(s.Load_Timers[1]->caption(), QStringLiteral("1h  0m  0s"));
    s.Load_Timers_HScroll[4]->setValue(300);
    QCOMPARE(s.Load_Timers[4]->caption(), QStringLiteral("30.0s"));
    // Labels are rewritten while the rules are off as well.
    s.EditReady = false;
    // With EditReady false the pressure label is still rewritten: 200 gives 2.00 Bar, 29.0 PSI and
    // 200 KPa.
    s.OPInSet_Alarm[4]->setValue(200);
    QCOMPARE(s.OPInSet_Alarm_label[4]->caption(),
             QStringLiteral("2.00 Bar     29.0 PSI     200 KPa"));
    // Full load 400 with the trip at 110% gives 440.0A, and the label is not red while no spinner
    // has been moved.
    s.Gen_FullLoad_Text->setText(QStringLiteral("400"));
    s.OICurrent_Trip->setValue(110);
    QCOMPARE(s.OICurrent_Trip_Label->caption(), QStringLiteral("110%    440.0A"));
    QVERIFY(!s.overCurrentLabelRed());
    s.Gen_FullLoad_UpDown->setValue(300); // a click on the spinner
    // setValue alone is a change from code; spinnerMoved is the handler a click runs, and only
    // after it does the label turn red and use 300, so 110% becomes 330.0A.
    s.spinnerMoved(s.Gen_FullLoad_UpDown);
    QVERIFY(s.overCurrentLabelRed());
    QCOMPARE(s.OICurrent_Trip_Label->caption(), QStringLiteral("110%    330.0A"));
}

void TstEditorState::optionLists()
{
    // No translator is loaded, so both languages must give the same counts and entries.
    for (bool chinese : {false, true}) {
        StartedEditors e(chinese);
        EditorState &s = e.s;
        // The output list has 88 entries, and each LCD list holds exactly the same entries.
        QCOMPARE(s.Edit_Out_Combo[0]->count(), 88);
        for (ComboList *led : s.Edit_LCD_Combo)
            QCOMPARE(led->entries(), s.Edit_Out_Combo[0]->entries());
        QCOMPARE(s.Edit_OilIn_Combo[1]->count(), 14);
        QCOMPARE(s.Edit_TemIn_Combo[1]->count(), 13);
        QCOMPARE(s.Edit_FuelIn_Combo->count(), 11);
        // Input lists differ in length: input 5 offers 16 choices but input 29 only 14.
        QCOMPARE(s.Edit_DIn_Combo[5]->count(), 16);
        QCOMPARE(s.Edit_DIn_Combo[29]->count(), 14);
        // Day entries carry a leading space, entry 30 being day 31.
        QCOMPARE(s.Edit_Day_Combo[1]->entries().at(30), QStringLiteral(" 31"));
        // Without a translator both UIs read English; the index is what counts.
        QCOMPARE(s.Edit_Out_Combo[0]->entries().at(77), QStringLiteral("Reserve"));
        QCOMPARE(s.Edit_DIn_Combo[0]->entries().at(15), QStringLiteral("Reserve"));
        QVERIFY(s.Edit_Out_Combo[0]->setIndex(13)); // a reserved place can be chosen
    }
}

void TstEditorState::initialSelectionsBeforeDefaults()
{
    for (bool chinese : {false, true}) {
        EditorState s(chinese);
        // FillOptionLists alone gives the lists their first selections, and several differ from
        // the factory defaults startUp applies later: fuel 1 becomes 3 and oil 3 becomes 4.
        s.FillOptionLists();
        QCOMPARE(s.Edit_FuelIn_Combo->index(), 1);
        QCOMPARE(s.Edit_OilIn_Combo[0]->index(), 3);
        QCOMPARE(s.Edit_OilIn_Combo[1]->index(), 0);
        QCOMPARE(s.Edit_DIn_Combo[0]->index(), 13);
        // -1 marks a list left without a choice; input 24 gets 0 only from the factory defaults.
        QCOMPARE(s.Edit_DIn_Combo[24]->index(), -1);
        QCOMPARE(s.Edit_Generator_Action_Combo->index(), 2);
        QCOMPARE(s.LossSpeed_Combo->index(), 1);
        QCOMPARE(s.Edit_Day_Combo[2]->index(), -1);
        // The module language list starts at 0 in the Chinese UI and at 1 in the English one.
        QCOMPARE(s.Modulelanguage_Combo->index(), chinese ? 0 : 1);
    }
}

void TstEditorState::factoryDefaults()
{
    StartedEditors e;
    EditorState &s = e.s;
    // startUp leaves EditReady true, so the rules are active for the checks that follow.
    QVERIFY(s.EditReady);
    QCOMPARE(s.Gen_OVSet[0]->value(), 253);
    QCOMPARE(s.Gen_OVSet[1]->value(), 265);
    QCOMPARE(s.Gen_OVSet[2]->value(), 273);
    QCOMPARE(s.Soft_Addr_HScroll[0]->value(), 1);
    QVERIFY(!s.box(ProtectionBox::SmsEnabled)->isChecked());
    QVERIFY(s.box(ProtectionBox::UnderSpeedShutdown)->isChecked());
    QVERIFY(!s.box(ProtectionBox::UnderSpeedPreAlarm)->isChecked());
    QVERIFY(!s.box(ProtectionBox::OverSpeedPreAlarm)->isChecked());
    // Oil sender 4 here is the factory value, unlike the 3 that FillOptionLists alone selects.
    QCOMPARE(s.Edit_OilIn_Combo[0]->index(), 4);
    QCOMPARE(s.Edit_TemIn_Combo[1]->index(), 11);
    QCOMPARE(s.Edit_DIn_Combo[26]->index(), 2);
    QCOMPARE(s.Edit_LCD_Combo[0]->index(), 72);
    QCOMPARE(s.RichTextBox1->text(), QStringLiteral("14:28"));
    QCOMPARE(s.Magnetic_pickup->text(), QStringLiteral("118"));
    QCOMPARE(s.HScroll1[4]->value(), 720);
    QCOMPARE(s.ModulePassword, EditorState::FactoryModulePassword);
    // The factory module password must be a four-digit number as well as equal to the constant.
    QVERIFY(s.ModulePassword >= 1000 && s.ModulePassword <= 9999);
    // The masks are compared as quint16 so both sides of QCOMPARE have the same type.
    QCOMPARE(s.SmsAlarmMask[2], quint16(511));
    QCOMPARE(s.SmsDetailMask[0], quint16(0xA227));
    QCOMPARE(s.LastInputFunction[1], 3);
}

// Every control of the factory table, as start-up leaves it (the switch clicks run meanwhile).
void TstEditorState::everyFactoryDefault_data()
{
    // Expected values are strings: bars and lists give their number, check boxes 1 or 0, text
    // boxes their text. Rows follow the factory table, so a control may appear more than once.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Soft_Addr_HScroll(0)") << "Soft_Addr_HScroll(0)"
                                          << "1";
    QTest::newRow("hide_Check(6)") << "hide_Check(6)"
                                   << "1";
    QTest::newRow("OPInSet_Alarm(2)") << "OPInSet_Alarm(2)"
                                      << "138";
    QTest::newRow("OPInSet_Alarm(1)") << "OPInSet_Alarm(1)"
                                      << "124";
    QTest::newRow("OPInSet_Alarm(0)") << "OPInSet_Alarm(0)"
                                      << "103";
    QTest::newRow("TInSet_Alarm(2)") << "TInSet_Alarm(2)"
                                     << "15";
    QTest::newRow("hide_Check(7)") << "hide_Check(7)"
                                   << "1";
    QTest::newRow("TInSet_Alarm(1)") << "TInSet_Alarm(1)"
                                     << "10";
    QTest::newRow("TInSet_Alarm(0)") << "TInSet_Alarm(0)"
                                     << "8";
    QTest::newRow("hide_Check(9)") << "hide_Check(9)"
                                   << "1";
    QTest::newRow("FuelInSet_Alarm") << "FuelInSet_Alarm"
                                     << "10";
    QTest::newRow("TInSet_Alarm(4)") << "TInSet_Alarm(4)"
                                     << "28";
    QTest::newRow("TInSet_Alarm(5)") << "TInSet_Alarm(5)"
                                     << "22";
    QTest::newRow("TInSet_Alarm(3)") << "TInSet_Alarm(3)"
                                     << "40";
    QTest::newRow("Start_Timers_HScroll(1)") << "Start_Timers_HScroll(1)"
                                             << "5";
    QTest::newRow("Start_Timers_HScroll(2)") << "Start_Timers_HScroll(2)"
                                             << "0";
    QTest::newRow("Start_Timers_HScroll(3)") << "Start_Timers_HScroll(3)"
                                             << "5";
    QTest::newRow("Start_Timers_HScroll(4)") << "Start_Timers_HScroll(4)"
                                             << "10";
    QTest::newRow("Start_Timers_HScroll(7)") << "Start_Timers_HScroll(7)"
                                             << "10";
    QTest::newRow("Start_Timers_HScroll(8)") << "Start_Timers_HScroll(8)"
                                             << "2";
    QTest::newRow("Start_Timers_HScroll(5)") << "Start_Timers_HScroll(5)"
                                             << "10";
    QTest::newRow("Start_Timers_HScroll(9)") << "Start_Timers_HScroll(9)"
                                             << "30";
    QTest::newRow("Load_Timers_HScroll(0)") << "Load_Timers_HScroll(0)"
                                            << "30";
    QTest::newRow("Load_Timers_HScroll(1)") << "Load_Timers_HScroll(1)"
                                            << "60";
    QTest::newRow("Start_Timers_HScroll(6)") << "Start_Timers_HScroll(6)"
                                             << "10";
    QTest::newRow("Load_Timers_HScroll(2)") << "Load_Timers_HScroll(2)"
                                            << "20";
    QTest::newRow("Load_Timers_HScroll(3)") << "Load_Timers_HScroll(3)"
                                            << "30";
    QTest::newRow("Load_Timers_HScroll(4)") << "Load_Timers_HScroll(4)"
                                            << "50";
    QTest::newRow("Start_Timers_HScroll(0)") << "Start_Timers_HScroll(0)"
                                             << "2";
    QTest::newRow("Mains_VSet(3)") << "Mains_VSet(3)"
                                   << "276";
    QTest::newRow("Mains_VSet(2)") << "Mains_VSet(2)"
                                   << "253";
    QTest::newRow("Mains_VSet(1)") << "Mains_VSet(1)"
                                   << "207";
    QTest::newRow("Mains_VSet(0)") << "Mains_VSet(0)"
                                   << "184";
    QTest::newRow("Mains_FSet(3)") << "Mains_FSet(3)"
                                   << "550";
    QTest::newRow("Mains_FSet(2)") << "Mains_FSet(2)"
                                   << "520";
    QTest::newRow("Mains_FSet(1)") << "Mains_FSet(1)"
                                   << "480";
    QTest::newRow("Mains_FSet(0)") << "Mains_FSet(0)"
                                   << "450";
    QTest::newRow("Gen_OVSet(2)") << "Gen_OVSet(2)"
                                  << "273";
    QTest::newRow("hide_Check(12)") << "hide_Check(12)"
                                    << "1";
    QTest::newRow("Gen_OVSet(1)") << "Gen_OVSet(1)"
                                  << "265";
    QTest::newRow("Gen_OVSet(0)") << "Gen_OVSet(0)"
                                  << "253";
    QTest::newRow("Gen_UVSet(2)") << "Gen_UVSet(2)"
                                  << "207";
    QTest::newRow("hide_Check(11)") << "hide_Check(11)"
                                    << "1";
    QTest::newRow("Gen_UVSet(1)") << "Gen_UVSet(1)"
                                  << "196";
    QTest::newRow("hide_Check(10)") << "hide_Check(10)"
                                    << "1";
    QTest::newRow("Gen_UVSet(0)") << "Gen_UVSet(0)"
                                  << "184";
    QTest::newRow("hide_Check(28)") << "hide_Check(28)"
                                    << "1";
    QTest::newRow("Gen_OFSet(2)") << "Gen_OFSet(2)"
                                  << "570";
    QTest::newRow("hide_Check(15)") << "hide_Check(15)"
                                    << "1";
    QTest::newRow("Gen_OFSet(1)") << "Gen_OFSet(1)"
                                  << "550";
    QTest::newRow("Gen_OFSet(0)") << "Gen_OFSet(0)"
                                  << "520";
    QTest::newRow("Gen_UFSet(2)") << "Gen_UFSet(2)"
                                  << "450";
    QTest::newRow("hide_Check(14)") << "hide_Check(14)"
                                    << "1";
    QTest::newRow("Gen_UFSet(1)") << "Gen_UFSet(1)"
                                  << "420";
    QTest::newRow("hide_Check(13)") << "hide_Check(13)"
                                    << "1";
    QTest::newRow("Gen_UFSet(0)") << "Gen_UFSet(0)"
                                  << "400";
    QTest::newRow("hide_Check(1)") << "hide_Check(1)"
                                   << "1";
    QTest::newRow("Magnetic_pickup") << "Magnetic_pickup"
                                     << "118";
    QTest::newRow("SpeedSet(5)") << "SpeedSet(5)"
                                 << "1710";
    QTest::newRow("hide_Check(21)") << "hide_Check(21)"
                                    << "0";
    QTest::newRow("SpeedSet(4)") << "SpeedSet(4)"
                                 << "1650";
    QTest::newRow("SpeedSet(3)") << "SpeedSet(3)"
                                 << "1620";
    QTest::newRow("hide_Check(20)") << "hide_Check(20)"
                                    << "0";
    QTest::newRow("SpeedSet(2)") << "SpeedSet(2)"
                                 << "1380";
    QTest::newRow("SpeedSet(1)") << "SpeedSet(1)"
                                 << "1350";
    QTest::newRow("hide_Check(19)") << "hide_Check(19)"
                                    << "1";
    QTest::newRow("SpeedSet(0)") << "SpeedSet(0)"
                                 << "1270";
    QTest::newRow("Overshoot_text") << "Overshoot_text"
                                    << "0";
    QTest::newRow("hide_Check(29)") << "hide_Check(29)"
                                    << "1";
    QTest::newRow("Bat_VSet(3)") << "Bat_VSet(3)"
                                 << "330";
    QTest::newRow("Bat_VSet(2)") << "Bat_VSet(2)"
                                 << "320";
    QTest::newRow("Bat_VSet(1)") << "Bat_VSet(1)"
                                 << "90";
    QTest::newRow("hide_Check(22)") << "hide_Check(22)"
                                    << "1";
    QTest::newRow("Bat_VSet(0)") << "Bat_VSet(0)"
                                 << "80";
    QTest::newRow("hide_Check(23)") << "hide_Check(23)"
                                    << "1";
    QTest::newRow("Altern_VWarn") << "Altern_VWarn"
                                  << "60";
    QTest::newRow("hide_Check(0)") << "hide_Check(0)"
                                   << "1";
    QTest::newRow("Generator") << "Generator"
                               << "4";
    QTest::newRow("Edit_Misc_ACsys_Combo(0)") << "Edit_Misc_ACsys_Combo(0)"
                                              << "0";
    QTest::newRow("Edit_Misc_ACsys_Combo(1)") << "Edit_Misc_ACsys_Combo(1)"
                                              << "0";
    QTest::newRow("hide_Check(2)") << "hide_Check(2)"
                                   << "0";
    QTest::newRow("VT_Ratio_text(0)") << "VT_Ratio_text(0)"
                                      << "111";
    QTest::newRow("VT_Ratio_text(1)") << "VT_Ratio_text(1)"
                                      << "110";
    QTest::newRow("StartNum_Text") << "StartNum_Text"
                                   << "3";
    QTest::newRow("hide_Check(4)") << "hide_Check(4)"
                                   << "0";
    // Day list 2 ends at 0 here, though FillOptionLists alone leaves it at -1.
    QTest::newRow("Edit_Day_Combo(2)") << "Edit_Day_Combo(2)"
                                       << "0";
    QTest::newRow("hide_Check(30)") << "hide_Check(30)"
                                    << "0";
    QTest::newRow("Edit_OilIn_Combo(0)") << "Edit_OilIn_Combo(0)"
                                         << "4";
    QTest::newRow("Edit_OilIn_Combo(1)") << "Edit_OilIn_Combo(1)"
                                         << "0";
    QTest::newRow("Edit_TemIn_Combo(0)") << "Edit_TemIn_Combo(0)"
                                         << "3";
    QTest::newRow("Edit_TemIn_Combo(1)") << "Edit_TemIn_Combo(1)"
                                         << "11";
    QTest::newRow("Edit_FuelIn_Combo") << "Edit_FuelIn_Combo"
                                       << "3";
    QTest::newRow("Edit_DIn_Combo(0)") << "Edit_DIn_Combo(0)"
                                       << "13";
    QTest::newRow("Edit_DIn_Combo(6)") << "Edit_DIn_Combo(6)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(12)") << "Edit_DIn_Combo(12)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(18)") << "Edit_DIn_Combo(18)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(24)") << "Edit_DIn_Combo(24)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(1)") << "Edit_DIn_Combo(1)"
                                       << "3";
    QTest::newRow("Edit_DIn_Combo(7)") << "Edit_DIn_Combo(7)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(13)") << "Edit_DIn_Combo(13)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(19)") << "Edit_DIn_Combo(19)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(25)") << "Edit_DIn_Combo(25)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(2)") << "Edit_DIn_Combo(2)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(8)") << "Edit_DIn_Combo(8)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(14)") << "Edit_DIn_Combo(14)"
                                        << "2";
    QTest::newRow("Edit_DIn_Combo(20)") << "Edit_DIn_Combo(20)"
                                        << "3";
    QTest::newRow("Edit_DIn_Combo(26)") << "Edit_DIn_Combo(26)"
                                        << "2";
    QTest::newRow("Edit_DIn_Combo(3)") << "Edit_DIn_Combo(3)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(9)") << "Edit_DIn_Combo(9)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(15)") << "Edit_DIn_Combo(15)"
                                        << "1";
    QTest::newRow("Edit_DIn_Combo(21)") << "Edit_DIn_Combo(21)"
                                        << "1";
    QTest::newRow("Edit_DIn_Combo(27)") << "Edit_DIn_Combo(27)"
                                        << "6";
    QTest::newRow("Edit_DIn_Combo(4)") << "Edit_DIn_Combo(4)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(10)") << "Edit_DIn_Combo(10)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(16)") << "Edit_DIn_Combo(16)"
                                        << "2";
    QTest::newRow("Edit_DIn_Combo(22)") << "Edit_DIn_Combo(22)"
                                        << "3";
    QTest::newRow("Edit_DIn_Combo(28)") << "Edit_DIn_Combo(28)"
                                        << "3";
    QTest::newRow("Edit_DIn_Combo(5)") << "Edit_DIn_Combo(5)"
                                       << "0";
    QTest::newRow("Edit_DIn_Combo(11)") << "Edit_DIn_Combo(11)"
                                        << "0";
    QTest::newRow("Edit_DIn_Combo(17)") << "Edit_DIn_Combo(17)"
                                        << "2";
    QTest::newRow("Edit_DIn_Combo(23)") << "Edit_DIn_Combo(23)"
                                        << "1";
    QTest::newRow("Edit_DIn_Combo(29)") << "Edit_DIn_Combo(29)"
                                        << "8";
    QTest::newRow("Load_Timers_HScroll(5)") << "Load_Timers_HScroll(5)"
                                            << "60";
    QTest::newRow("Load_Timers_HScroll(6)") << "Load_Timers_HScroll(6)"
                                            << "60";
    QTest::newRow("Start_Timers_HScroll(11)") << "Start_Timers_HScroll(11)"
                                              << "30";
    QTest::newRow("Start_Timers_HScroll(12)") << "Start_Timers_HScroll(12)"
                                              << "0";
    QTest::newRow("Start_Timers_HScroll(13)") << "Start_Timers_HScroll(13)"
                                              << "0";
    QTest::newRow("CT_Prinary_Text") << "CT_Prinary_Text"
                                     << "500";
    QTest::newRow("Gen_FullLoad_Text") << "Gen_FullLoad_Text"
                                       << "500";
    QTest::newRow("hide_Check(16)") << "hide_Check(16)"
                                    << "1";
    QTest::newRow("OICurrent_Trip") << "OICurrent_Trip"
                                    << "100";
    QTest::newRow("Time_Multiplier") << "Time_Multiplier"
                                     << "36";
    QTest::newRow("Edit_Generator_Action_Combo") << "Edit_Generator_Action_Combo"
                                                 << "2";
    QTest::newRow("Gen_FDis") << "Gen_FDis"
                              << "150";
    QTest::newRow("Gen_MagDis") << "Gen_MagDis"
                                << "450";
    QTest::newRow("hide_Check(17)") << "hide_Check(17)"
                                    << "0";
    QTest::newRow("Gen_OPDis") << "Gen_OPDis"
                               << "200";
    QTest::newRow("LossSpeed_Combo") << "LossSpeed_Combo"
                                     << "1";
    // The trailing apostrophe keeps this row's tag apart from the earlier row for the same
    // control; both expect the same value.
    QTest::newRow("hide_Check(0)'") << "hide_Check(0)"
                                    << "1";
    QTest::newRow("hide_Check(1)'") << "hide_Check(1)"
                                    << "1";
    QTest::newRow("hide_Check(17)'") << "hide_Check(17)"
                                     << "0";
    QTest::newRow("hide_Check(18)") << "hide_Check(18)"
                                    << "0";
    QTest::newRow("hide_Check(8)") << "hide_Check(8)"
                                   << "1";
    QTest::newRow("FuelInSet_Control(1)") << "FuelInSet_Control(1)"
                                          << "75";
    QTest::newRow("FuelInSet_Control(0)") << "FuelInSet_Control(0)"
                                          << "25";
    QTest::newRow("hide_Check(24)") << "hide_Check(24)"
                                    << "0";
    QTest::newRow("hide_Check(25)") << "hide_Check(25)"
                                    << "0";
    QTest::newRow("Edit_Day_Combo(0)") << "Edit_Day_Combo(0)"
                                       << "2";
    // 14:28 is the start box's factory time, the text the scheduler UI test also starts from.
    QTest::newRow("RichTextBox1") << "RichTextBox1"
                                  << "14:28";
    // The run box starts at 00:01, the smallest run the time box keeps on leaving.
    QTest::newRow("RichTextBox2") << "RichTextBox2"
                                  << "00:01";
    QTest::newRow("OPInSet_Alarm(4)") << "OPInSet_Alarm(4)"
                                      << "138";
    QTest::newRow("OPInSet_Alarm(3)") << "OPInSet_Alarm(3)"
                                      << "124";
    QTest::newRow("OPInSet_Alarm(5)") << "OPInSet_Alarm(5)"
                                      << "103";
    QTest::newRow("Edit_Out_ComboA(0)") << "Edit_Out_ComboA(0)"
                                        << "0";
    QTest::newRow("Edit_Out_Combo(0)") << "Edit_Out_Combo(0)"
                                       << "66";
    QTest::newRow("Edit_Out_ComboA(1)") << "Edit_Out_ComboA(1)"
                                        << "0";
    QTest::newRow("Edit_Out_Combo(1)") << "Edit_Out_Combo(1)"
                                       << "20";
    QTest::newRow("Edit_Out_ComboA(2)") << "Edit_Out_ComboA(2)"
                                        << "0";
    QTest::newRow("Edit_Out_Combo(2)") << "Edit_Out_Combo(2)"
                                       << "35";
    QTest::newRow("Edit_Out_ComboA(3)") << "Edit_Out_ComboA(3)"
                                        << "0";
    QTest::newRow("Edit_Out_Combo(3)") << "Edit_Out_Combo(3)"
                                       << "78";
    QTest::newRow("Edit_Out_ComboA(4)") << "Edit_Out_ComboA(4)"
                                        << "0";
    QTest::newRow("Edit_Out_Combo(4)") << "Edit_Out_Combo(4)"
                                       << "12";
    QTest::newRow("Edit_Out_ComboA(5)") << "Edit_Out_ComboA(5)"
                                        << "0";
    QTest::newRow("Edit_Out_Combo(5)") << "Edit_Out_Combo(5)"
                                       << "14";
    QTest::newRow("Edit_LCD_ComboA(0)") << "Edit_LCD_ComboA(0)"
                                        << "0";
    QTest::newRow("Edit_LCD_Combo(0)") << "Edit_LCD_Combo(0)"
                                       << "72";
    QTest::newRow("Edit_LCD_ComboA(1)") << "Edit_LCD_ComboA(1)"
                                        << "0";
    QTest::newRow("Edit_LCD_Combo(1)") << "Edit_LCD_Combo(1)"
                                       << "36";
    QTest::newRow("Edit_LCD_ComboA(2)") << "Edit_LCD_ComboA(2)"
                                        << "0";
    QTest::newRow("Edit_LCD_Combo(2)") << "Edit_LCD_Combo(2)"
                                       << "22";
    QTest::newRow("Edit_LCD_ComboA(3)") << "Edit_LCD_ComboA(3)"
                                        << "0";
    QTest::newRow("Edit_LCD_Combo(3)") << "Edit_LCD_Combo(3)"
                                       << "20";
    QTest::newRow("HScroll1(0)") << "HScroll1(0)"
                                 << "15";
    QTest::newRow("HScroll1(1)") << "HScroll1(1)"
                                 << "580";
    QTest::newRow("HScroll1(2)") << "HScroll1(2)"
                                 << "450";
    QTest::newRow("HScroll1(3)") << "HScroll1(3)"
                                 << "480";
    QTest::newRow("HScroll1(4)") << "HScroll1(4)"
                                 << "720";
    QTest::newRow("hide_Check(26)") << "hide_Check(26)"
                                    << "0";
    QTest::newRow("Edit_Day_Combo(1)") << "Edit_Day_Combo(1)"
                                       << "0";
}

void TstEditorState::everyFactoryDefault()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);
    // Each row is checked in both languages, each time on a freshly started state.
    for (bool chinese : {false, true}) {
        StartedEditors e(chinese);
        Control *c = e.s.controls()->find(control);
        QVERIFY2(c, qPrintable(control));
        QString value;
        // The control's kind decides how its value is read; a control of none of these kinds
        // leaves value empty, and since no expected value is empty the row then fails.
        if (auto *b = qobject_cast<ScrollBar *>(c))
            value = QString::number(b->value());
        else if (auto *x = qobject_cast<CheckBox *>(c))
            value = x->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto *l = qobject_cast<ComboList *>(c))
            value = QString::number(l->index());
        else if (auto *t = qobject_cast<TextBox *>(c))
            value = t->text();
        QCOMPARE(value, expected);
    }
}

void TstEditorState::standardCurvesAtStartUp()
{
    StartedEditors e;
    EditorState &s = e.s;
    // The expected column 4 of both oil tables, one value per curve point, 16 points in all.
    const int vdo10[16] = {0, 0, 26, 35, 49, 61, 73, 87, 102, 118, 136, 150, 150, 150, 150, 150};
    for (int p = 0; p < 16; ++p) {
        QCOMPARE(s.OPCurveTable[p][4], vdo10[p]);
        QCOMPARE(s.OPCurveTable2[p][4], vdo10[p]);
        // The user columns start as the senders the lists first showed.
        QCOMPARE(s.OPCurveTable[p][13], s.OPCurveTable[p][3]);
        // The second oil table's column 13 and the fuel table's column 10 start at zero instead of
        // copying another column.
        QCOMPARE(s.OPCurveTable2[p][13], 0);
        QCOMPARE(s.TemCurveTable[p][12], s.TemCurveTable[p][3]);
        QCOMPARE(s.FuelCurveTable[p][10], 0);
    }
}

void TstEditorState::senderClicks()
{
    StartedEditors e;
    EditorState &s = e.s;
    // An axis of 16 points 32 apart, from 0 to 480, which index 3 gives for both the temperature
    // and the fuel axis.
    const CurveAxis even32 = {0,   32,  64,  96,  128, 160, 192, 224,
                              256, 288, 320, 352, 384, 416, 448, 480};
    // Index 11 gives an uneven axis: point 1 is 100 and point 15 is 162.
    s.Edit_TemIn_Combo[0]->setIndex(11);
    QCOMPARE(s.TemCurveAxis[1], 100);
    QCOMPARE(s.TemCurveAxis[15], 162);
    s.Edit_TemIn_Combo[0]->setIndex(3);
    QCOMPARE(s.TemCurveAxis, even32);
    // The ambient input also recomputes the coolant axis from the coolant's own sender.
    s.Edit_TemIn_Combo[0]->setIndex(9);
    // Filling with 7 makes the recompute visible: index 3 on the first list gave 32 at point 1,
    // yet here point 1 becomes 47, taken from the first list's index 9 and not from the second
    // list's choice.
    s.TemCurveAxis.fill(7);
    s.Edit_TemIn_Combo[1]->setIndex(3);
    QCOMPARE(s.TemCurveAxis[1], 47);

    s.Edit_FuelIn_Combo->setIndex(9);
    // Fuel index 9 gives 7 at point 1.
    QCOMPARE(s.FuelCurveAxis[1], 7);
    s.Edit_FuelIn_Combo->setIndex(3);
    QCOMPARE(s.FuelCurveAxis, even32);
    // Point 5 is set by hand so the next choice shows whether the axis is rebuilt.
    s.FuelCurveAxis[5] = 999;
    s.Edit_FuelIn_Combo->setIndex(StandardCurves::FuelUserSender);
    QCOMPARE(s.FuelCurveAxis[5], 999); // the user's axis stays

    // Frames follow the kind of sender.
    s.Edit_FuelIn_Combo->setIndex(1);
    QVERIFY(!s.frame(14)->isVisible());
    QVERIFY(!s.frame(15)->isVisible());
    // Oil index 2 shows Picture1 and frame 42 and hides frame 8.
    s.Edit_OilIn_Combo[0]->setIndex(2);
    QVERIFY(s.Picture1->isVisible());
    QVERIFY(!s.frame(8)->isVisible());
    QVERIFY(s.frame(42)->isVisible());
    // Going back to oil index 0 unchecks the crank disconnect box checked just before and hides
    // frame 42 again.
    s.box(ProtectionBox::CrankDisconnectOnOil)->setChecked(true);
    s.Edit_OilIn_Combo[0]->setIndex(0);
    QVERIFY(!s.box(ProtectionBox::CrankDisconnectOnOil)->isChecked());
    QVERIFY(!s.frame(42)->isVisible());
    // The second oil list drives its own frame and axis: index 5 shows frame 115 and ends
    // OPCurveAxis2 at 240.
    s.Edit_OilIn_Combo[1]->setIndex(5);
    QVERIFY(s.frame(115)->isVisible());
    QCOMPARE(s.OPCurveAxis2[15], 240);
}

void TstEditorState::acSystemRescalingRoundTrips()
{
    StartedEditors e;
    EditorState &s = e.s;
    // The six generator voltage settings are kept to compare after a round trip.
    const int before[6] = {s.Gen_UVSet[0]->value(), s.Gen_UVSet[1]->value(),
                           s.Gen_UVSet[2]->value(), s.Gen_OVSet[0]->value(),
                           s.Gen_OVSet[1]->value(), s.Gen_OVSet[2]->value()};
    s.Edit_Misc_ACsys_Combo[1]->setIndex(1);
    QCOMPARE(s.Gen_UVSet[2]->value(), 359); // 207 * sqrt(3)
    // The over-volts range grows by the same factor, 360 times 1.732 rounding to 624, and
    // EditReady stays true in normal editing.
    QCOMPARE(s.Gen_OVSet[2]->maximum(), 624);
    QVERIFY(s.EditReady);
    // Index 2 scales back to the range of the starting index 0; rounding twice can move a value by
    // one, hence the tolerance of 1 rather than equality.
    s.Edit_Misc_ACsys_Combo[1]->setIndex(2);
    const int after[6] = {s.Gen_UVSet[0]->value(), s.Gen_UVSet[1]->value(),
                          s.Gen_UVSet[2]->value(), s.Gen_OVSet[0]->value(),
                          s.Gen_OVSet[1]->value(), s.Gen_OVSet[2]->value()};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(qAbs(after[i] - before[i]) <= 1, qPrintable(QString::number(i)));
    // The over-volts range returns to 360.
    QCOMPARE(s.Gen_OVSet[2]->maximum(), 360);
    // The mains side was not touched.
    QCOMPARE(s.Mains_VSet[3]->value(), 276);
    // A rescale inside a decode leaves EditReady false.
    s.EditReady = false;
    // Mains rescaling follows the first list: 184 times 1.732 is 318.7, stored as 319.
    s.Edit_Misc_ACsys_Combo[0]->setIndex(1);
    QVERIFY(!s.EditReady);
    QCOMPARE(s.Mains_VSet[0]->value(), 319);
}

void TstEditorState::numberBoxesClampOnFocusLoss_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("word");    // the configuration word the box feeds
    QTest::addColumn<int>("written"); // what the write and the file carry, below bit 15
    // Each row types into one box, leaves it, then reads the box and its word. For the start count
    // letters become 1 and 12 falls to 9; a fraction stays in the box while the word carries it
    // rounded, 4.5 giving 5.
    QTest::newRow("letters") << "StartNum_Text"
                             << "abc"
                             << "1" << 51 << 1;
    QTest::newRow("above") << "StartNum_Text"
                           << "12"
                           << "9" << 51 << 9;
    QTest::newRow("start fraction") << "StartNum_Text"
                                    << "4.5"
                                    << "4.5" << 51 << 5;
    // Only the leading number is kept, 77x becoming 77, and 3 teeth rise to 10.
    QTest::newRow("leading number") << "Magnetic_pickup"
                                    << "77x"
                                    << "77" << 239 << 77;
    QTest::newRow("teeth low") << "Magnetic_pickup"
                               << "3"
                               << "10" << 239 << 10;
    QTest::newRow("overshoot") << "Overshoot_text"
                               << "11"
                               << "10" << 244 << 10;
    QTest::newRow("ct") << "CT_Prinary_Text"
                        << "7000"
                        << "6000" << 183 << 6000;
    // The CT box tops out at 6000; 300.6 stays as typed and is written as 301.
    QTest::newRow("ct fraction") << "CT_Prinary_Text"
                                 << "300.6"
                                 << "300.6" << 183 << 301;
    // The VT primary may go above its spinner's range, so 10000 stays, but 30000 falls to 22000.
    QTest::newRow("vt primary above the spinner") << "VT_Ratio_text(0)"
                                                  << "10000"
                                                  << "10000" << 198 << 10000;
    QTest::newRow("vt primary above its limit") << "VT_Ratio_text(0)"
                                                << "30000"
                                                << "22000" << 198 << 22000;
    QTest::newRow("vt secondary") << "VT_Ratio_text(1)"
                                  << "400"
                                  << "300" << 199 << 300;
    QTest::newRow("vt secondary fraction") << "VT_Ratio_text(1)"
                                           << "150.7"
                                           << "150.7" << 199 << 151;
    // Lower and upper limits differ per box: 20 poles fall to 16, a time multiplier of 0 rises to
    // 1 and a full load of -3 rises to 5.
    QTest::newRow("poles above") << "Generator"
                                 << "20"
                                 << "16" << 348 << 16;
    QTest::newRow("time multiplier below") << "Time_Multiplier"
                                           << "0"
                                           << "1" << 185 << 1;
    QTest::newRow("full load below") << "Gen_FullLoad_Text"
                                     << "-3"
                                     << "5" << 184 << 5;
    // The maintenance hours have no spinner: their word takes 0 to 32767.
    QTest::newRow("maintenance hours above the word") << "Text1(6)"
                                                      << "32768"
                                                      << "32767" << 173 << 32767;
    QTest::newRow("maintenance hours below") << "Text1(6)"
                                             << "-5"
                                             << "0" << 173 << 0;
}

void TstEditorState::twoPartAndLoneNumberBoxes()
{
    // The two boxes of the ratio are one setting: leaving either brings both into range.
    for (int left : {0, 1}) {
        StartedEditors e;
        EditorState &s = e.s;
        s.VT_Ratio_text[0]->setText(QStringLiteral("30000"));
        s.VT_Ratio_text[1]->setText(QStringLiteral("20"));
        // Either box losing focus fixes both: 30000 falls to 22000 and 20 becomes 110, and the
        // spinners follow, the primary one stopping at its maximum because 22000 lies above it.
        s.numberBoxFocusLost(s.VT_Ratio_text[left]);
        QCOMPARE(s.VT_Ratio_text[0]->text(), QStringLiteral("22000"));
        QCOMPARE(s.VT_Ratio_text[1]->text(), QStringLiteral("110"));
        QCOMPARE(s.UpDown4[0]->value(), s.UpDown4[0]->maximum());
        QCOMPARE(s.UpDown4[1]->value(), 110);
    }
    // A box without a spinner only becomes its number.
    StartedEditors e;
    // Text1(6) has no spinner, so leaving it keeps only the number: the space, the letter and the
    // trailing zero go, 12.50h becoming 12.5.
    e.s.Text1[6]->setText(QStringLiteral(" 12.50h"));
    e.s.numberBoxFocusLost(e.s.Text1[6]);
    QCOMPARE(e.s.Text1[6]->text(), QStringLiteral("12.5"));
}

void TstEditorState::numberBoxesClampOnFocusLoss()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, word);
    QFETCH(int, written);
    StartedEditors e;
    e.s.box(ProtectionBox::VtRatio)->setChecked(true); // the VT ratio is written only while enabled
    auto *t = e.s.controls()->find<TextBox>(box);
    QVERIFY(t);
    t->setText(typed);
    e.s.numberBoxFocusLost(t);
    QCOMPARE(t->text(), expected);
    // Bit 15 of the teeth word is the enable flag.
    const RegisterMap map(e.s);
    // The map is built after the focus loss, so it reads the clamped state; the module write and
    // the file words must agree, and masking with 0x7FFF drops bit 15 from every word compared,
    // not only the teeth word.
    QCOMPARE(map.word(word, RegisterMap::Target::Module) & 0x7FFF, written);
    QCOMPARE(map.fileWords().at(word) & 0x7FFF, written);
}

void TstEditorState::spinnersWriteTheirBoxOnlyWhenMoved()
{
    StartedEditors e;
    EditorState &s = e.s;
    // The CT spinner's limit pulls the full-load spinner down; the box keeps its number.
    s.Gen_FullLoad_Text->setText(QStringLiteral("500"));
    s.numberBoxFocusLost(s.Gen_FullLoad_Text);
    s.CT_Prinary_Text->setText(QStringLiteral("300"));
    s.numberBoxFocusLost(s.CT_Prinary_Text);
    // The full-load spinner follows the CT limit down to 300, yet the box still reads 500.
    QCOMPARE(s.Gen_FullLoad_UpDown->value(), 300);
    QCOMPARE(s.Gen_FullLoad_Text->text(), QStringLiteral("500"));
    // A click steps from the spinner's number and writes it into the box.
    QVERIFY(s.Gen_FullLoad_UpDown->setValue(299));
    s.spinnerMoved(s.Gen_FullLoad_UpDown);
    QCOMPARE(s.Gen_FullLoad_Text->text(), QStringLiteral("299"));
    // The move also turns the over-current label red and recomputes it from 299.
    QVERIFY(s.overCurrentLabelRed());
    QCOMPARE(s.OICurrent_Trip_Label->caption(),
             LabelFormats::overCurrent(s.OICurrent_Trip->value(), 299));
    // A typed fraction stays while its spinner takes the whole number.
    s.StartNum_Text->setText(QStringLiteral("4.5"));
    s.numberBoxFocusLost(s.StartNum_Text);
    // The spinner takes 4.5 rounded to 5.
    QCOMPARE(s.UpDown2->value(), 5);
    QCOMPARE(s.StartNum_Text->text(), QStringLiteral("4.5"));
    QVERIFY(s.UpDown2->setValue(6));
    QCOMPARE(s.StartNum_Text->text(), QStringLiteral("4.5")); // set from code: box untouched
    s.spinnerMoved(s.UpDown2);
    // Only after spinnerMoved does the box take the spinner's 6, dropping the typed fraction.
    QCOMPARE(s.StartNum_Text->text(), QStringLiteral("6"));
}

void TstEditorState::timeBoxesKeepTheirLimitsOnLeaving_data()
{
    QTest::addColumn<bool>("duration");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The start box keeps 00:00 to 23:59 and clamps each field on its own: 24:00 becomes 23:00 and
    // 25:70 becomes 23:59. A single hour digit is padded and blank minutes become 00.
    QTest::newRow("start 24:00") << false << "24:00"
                                 << "23:00";
    QTest::newRow("start 25:70") << false << "25:70"
                                 << "23:59";
    QTest::newRow("start midnight") << false << "00:00"
                                    << "00:00";
    QTest::newRow("start, one hour digit") << false << "7:05"
                                           << "07:05";
    QTest::newRow("start, minutes blank") << false << "12:"
                                          << "12:00";
    // The run box allows hours up to 99 but never a zero time: 00:00 and a bare colon both become
    // 00:01, and minutes above 59 become 59 as in the start box.
    QTest::newRow("run of no time") << true << "00:00"
                                    << "00:01";
    QTest::newRow("run, all blank") << true << ":"
                                    << "00:01";
    QTest::newRow("run 99:59") << true << "99:59"
                               << "99:59";
    QTest::newRow("run 42:61") << true << "42:61"
                               << "42:59";
}

void TstEditorState::timeBoxesKeepTheirLimitsOnLeaving()
{
    QFETCH(bool, duration);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    StartedEditors e;
    TextBox *box = duration ? e.s.RichTextBox2 : e.s.RichTextBox1;
    box->setText(typed);
    e.s.timeBoxFocusLost(box);
    QCOMPARE(box->text(), kept);
}

// The spinner last served the other field (its number stale): a click steps the selected
// field from what that field shows, within the field's limits.
void TstEditorState::timeSpinnerStepsTheSelectedFieldFromItsNumber_data()
{
    QTest::addColumn<bool>("duration");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<int>("stale");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");
    // hours picks the field stepped and stale is the spinner's value before the step; in the first
    // row the spinner still holds the minutes 28, yet the hour 14 steps to 15.
    QTest::newRow("hours after the minutes were clicked")
        << false << "14:28" << true << 28 << 1 << "15:28";
    QTest::newRow("minutes after the hours were clicked")
        << false << "14:28" << false << 14 << -1 << "14:27";
    QTest::newRow("hours stop at 23") << false << "23:10" << true << 59 << 1 << "23:10";
    QTest::newRow("minutes stop at 59") << false << "10:59" << false << 3 << 1 << "10:59";
    // Limits hold at both ends: start hours stay within 00 to 23, run hours stop at 99, and a run
    // of 00:01 does not step down to 00:00.
    QTest::newRow("start hours stop at 00") << false << "00:30" << true << 30 << -1 << "00:30";
    QTest::newRow("run hours up to 99") << true << "98:00" << true << 0 << 1 << "99:00";
    QTest::newRow("run hours stop at 99") << true << "99:00" << true << 0 << 1 << "99:00";
    QTest::newRow("run never reaches 00:00") << true << "00:01" << false << 50 << -1 << "00:01";
}

void TstEditorState::timeSpinnerStepsTheSelectedFieldFromItsNumber()
{
    QFETCH(bool, duration);
    QFETCH(QString, text);
    QFETCH(bool, hours);
    QFETCH(int, stale);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    StartedEditors e;
    TextBox *box = duration ? e.s.RichTextBox2 : e.s.RichTextBox1;
    ScrollBar *spinner = e.s.spinnerOf(box);
    // Each time box has its own spinner, UpDown9 for the start box and UpDown10 for the run box.
    QCOMPARE(spinner, duration ? e.s.UpDown10 : e.s.UpDown9);
    box->setText(text);
    // The stale value is set directly on the spinner, so a step that simply added to it would give
    // the wrong field.
    QVERIFY(spinner->setValue(stale));
    // The step reads the selected field from the box text, moves it within its limits and writes
    // both the box and the spinner.
    e.s.timeSpinnerStep(box, hours, steps);
    QCOMPARE(box->text(), expected);
    // Afterwards the spinner shows the selected field's number, even where a limit kept it
    // unchanged.
    QCOMPARE(spinner->value(), expected.mid(hours ? 0 : 3, 2).toInt());
}

// The scheduler word keeps the day of the chosen option only: the other list takes no choice.
void TstEditorState::dayListsUsableOnlyWithTheirOption()
{
    StartedEditors e;
    EditorState &s = e.s;
    // After startUp the first option is chosen, so only the first day list is enabled; choosing
    // the second option swaps which list is usable.
    QVERIFY(s.Option1[0]->isChecked());
    QVERIFY(s.Edit_Day_Combo[0]->isEnabled());
    QVERIFY(!s.Edit_Day_Combo[1]->isEnabled());
    s.Option1[1]->setChecked(true);
    QVERIFY(!s.Edit_Day_Combo[0]->isEnabled());
    QVERIFY(s.Edit_Day_Combo[1]->isEnabled());
}

void TstEditorState::controlsFoundByName()
{
    // No startUp here, so lookup by name works on the freshly built state.
    EditorState s(false);
    QVERIFY(s.controls()->find<ScrollBar>(QStringLiteral("Gen_OVSet(0)")) == s.Gen_OVSet[0]);
    QVERIFY(s.controls()->find<ScrollBar>(QStringLiteral("Soft_Addr_HScroll(1)")));
    // A lookup name need not match the member: Label2(163) is the same object as
    // HScroll1_Label[4].
    QVERIFY(s.controls()->find<Label>(QStringLiteral("Label2(163)")) == s.HScroll1_Label[4]);
    // Gaps in a series stay empty: there is no hide_Check(3) and no Start_Timers_HScroll(10).
    QVERIFY(!s.controls()->find(QStringLiteral("hide_Check(3)")));
    QVERIFY(!s.controls()->find(QStringLiteral("Start_Timers_HScroll(10)")));
    // Text1(5) accepts 38 characters in the English UI and 19 in the Chinese one.
    QCOMPARE(s.Text1[5]->maxLength(), 38);
    // A temporary Chinese EditorState is built only to read that limit.
    QCOMPARE(EditorState(true).Text1[5]->maxLength(), 19);
}

// Every row of the setting table names a control of the editors, and a factory value lies in
// its row's range (a bar would silently clamp it).
void TstEditorState::settingRowsDescribeTheControls()
{
    EditorState s(false);
    // Rows are walked as an array from begin to end, and every row must name a control that lookup
    // finds.
    for (const Setting *row = SettingTable::begin(); row != SettingTable::end(); ++row) {
        const QString name = row->name();
        Control *control = s.controls()->find(name);
        QVERIFY2(control, qPrintable(name));
        // The range is checked only for rows with a factory value whose control is not a list.
        if (row->hasFactoryValue() && !qobject_cast<ComboList *>(control)) {
            QVERIFY2(row->factory >= row->minimum && row->factory <= row->maximum,
                     qPrintable(name));
        }
    }
}

// QTEST_GUILESS_MAIN runs these tests under a non-GUI application object, and none of them builds
// a page.
QTEST_GUILESS_MAIN(TstEditorState)
#include "tst_editorstate.moc"
