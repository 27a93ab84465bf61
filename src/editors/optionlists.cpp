/*
 * Supplies the translated entries of each option list and fills the editor's combo lists with
 * them. FillOptionLists sets every list's entries and its starting index, which is the value the
 * module would store, then seeds LastInputFunction to match the digital input functions so that
 * InputRules::click has a value to return to. The digital input combos are one array of five
 * blocks of six, in the order function, contact sense, action, active period and alarm name;
 * InputRules::click relies on that layout, reading index k as input k's function and k + 12, k +
 * 18 and 24 + j as its action, period and alarm-name lists.
 */
#include "optionlists.h"

#include "editorstate.h"

QStringList OptionLists::acSystems()
{
    // Starting index 0 in FillOptionLists selects "3 phase,4 wire".
    return {tr("3 phase,4 wire"), tr("3 phase,3 wire"), tr("Single phase,2 wire"),
            tr("2 phase,3 wire")};
}

QStringList OptionLists::fuelSenders()
{
    // FillOptionLists starts the fuel input at index 1, "Digital close for low fuel level".
    return {tr("Not user"),
            tr("Digital close for low fuel level"),
            tr("Digital open for low fuel level"),
            tr("VDO Ohm range (10-180)"),
            tr("VDO Tube type (90-0)"),
            tr("US Ohm range (240-33)"),
            tr("GM Ohm range (0-90)"),
            tr("GM Ohm range (0-30)"),
            tr("Ford (73-10)"),
            tr("NKZR12/24-1-04 Ohm range (100-0)"),
            tr("User defined")};
}

QStringList OptionLists::oilSenders()
{
    // The first oil input starts at index 3, "VDO 5 bar"; the second at index 0, "Not used".
    return {tr("Not used"),
            tr("Digital closed for low pressure"),
            tr("Digital open for low pressure"),
            tr("VDO 5 bar"),
            tr("VDO 10 bar"),
            tr("Datcon 5 bar"),
            tr("Datcon 10 bar"),
            tr("Datcon 7 bar"),
            tr("QWX 10 bar"),
            tr("CMB812"),
            tr("QWH 10 bar"),
            tr("Curtis"),
            tr("QWD 10 bar"),
            tr("User defined")};
}

QStringList OptionLists::tempSenders()
{
    // Every temperature input starts at index 3, "VDO 120 degrees C".
    return {tr("Not used"),
            tr("Digital closed for high temperature"),
            tr("Digital open for high temperature"),
            tr("VDO 120 degrees C"),
            tr("Datcon high"),
            tr("Datcon low"),
            tr("QWX 120 degrees C"),
            tr("Cummins"),
            tr("QWH 120 degrees C"),
            tr("Curtis"),
            tr("QWD 120 degrees C"),
            tr("Pt100"),
            tr("User defined")};
}

QStringList OptionLists::inputFunctions()
{
    // Index 0, "User configured", is the only function InputRules::click lets several inputs
    // share, and the only one that keeps an input's action, period and alarm-name lists visible;
    // index 13 is "Remote start on load", the starting function of input 1.
    return {tr("User configured"),
            tr("Alarm mute"),
            tr("Alarm inhibit"),
            tr("Control at gate"),
            tr("Pile under volts"),
            tr("Auxiliary mains fail"),
            tr("Reserve"),
            tr("Reserve"),
            tr("Lamp test"),
            tr("Reserve"),
            tr("Reserve"),
            tr("Panel lock"),
            tr("Remote start off load"),
            tr("Remote start on load"),
            tr("Scheduled run inhibit"),
            tr("Reserve")};
}

QStringList OptionLists::contactSenses()
{
    // Fills Edit_DIn_Combo[6] to [11]; InputRules::click never changes their visibility.
    return {tr("Close to activate"), tr("Open to activate")};
}

QStringList OptionLists::inputActions()
{
    // Fills Edit_DIn_Combo[12] to [17], which InputRules::click hides while the input holds a
    // fixed function.
    return {tr("Indication"), tr("Warning"), tr("Shutdown"), tr("Electrical trip")};
}

QStringList OptionLists::activePeriods()
{
    // Fills Edit_DIn_Combo[18] to [23], hidden and shown together with the action lists.
    return {tr("Never active"), tr("Always active"), tr("Active from starting"),
            tr("Active from safety on")};
}

QStringList OptionLists::alarmNames()
{
    // Fills Edit_DIn_Combo[24] to [29], shown by InputRules::click only for inputs whose function
    // is index 0.
    return {
        tr("User configured"),         tr("High water temperature"),  tr("Low oil pressure"),
        tr("High oil temperature"),    tr("High canopy temperature"), tr("Low water level"),
        tr("Low oil level"),           tr("Overspeed input"),         tr("Auxiliary input"),
        tr("Over current input"),      tr("Half Oil level"),          tr("Low Gas Pressure input"),
        tr("High Gas Pressure input"), tr("Gas Leakage input")};
}

QStringList OptionLists::relaySenses()
{
    return {tr("Energise"), tr("De-energise")};
}

QStringList OptionLists::outputFunctions()
{
    // The same list serves the six output lists and, through a copy of the first output list's
    // entries, the four LED lists, so a position here is the stored value for both.
    return {
        tr("Output not used"), tr("Air flap relay"), tr("Audible alarm"), tr("Battery high volts"),
        tr("Battery low volts"), tr("Wind machine control"), tr("GSM communication failure"),
        tr("GSM Power"), tr("Start rellay output"), tr("Fuel relay output"),
        tr("Calling for scheduled run"), tr("Charging alternator failure"), tr("ATS2 control"),
        tr("Reserve"), tr("ATS1 control"), tr("Reserve"), tr("Common under freq.shutdown"),
        tr("Common under freq.WARN"), tr("Common under voltage shutdown"),
        tr("Common under voltage WARN"), tr("Common alarm"), tr("Common electrical trip alarm"),
        tr("Common shutdown alarm"), tr("Common WARN alarm"), tr("Coolant temp high pre-alarm for"),
        tr("Coolant temp high shutdown for"), tr("Cooling timer in progress"), tr("Reserve"),
        tr("Digital input 1 active"), tr("Digital input 2 active"), tr("Digital input 3 active"),
        tr("Digital input 4 active"), tr("Digital input 5 active"), tr("Digital input 6 active"),
        tr("Emergency Stop"), tr("Energise to stop"), tr("Fail to start"), tr("Fuel pump control"),
        tr("Generator available"), tr("Generator high freq pre-alarm"),
        tr("Generator high freq shutdown"), tr("Generator high voltage pre-alarm"),
        tr("Generator high voltage shutdown"), tr("Generator low freq pre-alarm"),
        tr("Generator low freq shutdown"), tr("Generator low voltage pre-alarm"),
        tr("Generator low voltage shutdown"), tr("Louvre control"), tr("Low fuel level"),
        tr("Loss of speed"), tr("Mains failure"), tr("Mains high frequency"),
        tr("Mains high voltage"), tr("Mains low frequency"), tr("Mains low voltage"),
        tr("Oil pressure low pre-alarm for 1#"), tr("Oil pressure low shutdown for 1#"),
        tr("Oil pressure sender open circuit"), tr("ATS to Mains"), tr("ATS to Gens"),
        tr("Reserve"), tr("Reserve"), tr("Overcurrent pre-alarm"), tr("Overcurrent trip"),
        tr("Overspeed pre-alarm"), tr("Overspeed shutdown"), tr("Preheat (during pre-heat timer)"),
        tr("Preheat (until end of crank)"), tr("Preheat (until end of WARM timer)"),
        tr("Preheat (until safety on)"), tr("Reserve"), tr("System in Test mode"),
        tr("System in auto mode"), tr("System in manual mode"), tr("System in stop mode"),
        tr("Underspeed pre-alarm"), tr("Underspennd shutdown"),
        // The Chinese list names this place; the English one keeps it reserved.
        tr("Reserve", "output function 77"), tr("Idle control"), tr("Prepare to provide the oil"),
        tr("Raise speed enegised"), tr("Excite generator"), tr("Drop speed enegised"),
        tr("Preset to lubricate"), tr("Ambient temperature Very high"), tr("Reserve"),
        tr("Oil pressure low pre-alarm for 2#"), tr("Oil pressure low shutdown for 2#")};
}

QStringList OptionLists::ledSenses()
{
    return {tr("Lit"), tr("Unlit")};
}

QStringList OptionLists::overCurrentActions()
{
    // Unlike inputActions there is no "Indication", so equal words sit at different positions:
    // "Electrical trip" is 2 here and 3 there, and FillOptionLists starts this list at 2.
    return {tr("Warning"), tr("Shutdown"), tr("Electrical trip")};
}

QStringList OptionLists::lossOfSpeedActions()
{
    // FillOptionLists starts loss of speed at index 1, "Shutdown".
    return {tr("Warning"), tr("Shutdown")};
}

QStringList OptionLists::weekDays()
{
    // Sunday first, so index 0 is Sunday.
    return {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
            tr("Thursday"), tr("Friday"), tr("Saturday")};
}

QStringList OptionLists::monthDays()
{
    QStringList days;
    // Day d lands at index d - 1, so index 0 is the 1st.
    for (int d = 1; d <= 31; ++d)
        days << QStringLiteral(" %1").arg(d); // the blank stands where a sign would
    return days;
}

QStringList OptionLists::timerModes()
{
    return {tr("Runing Time"), tr("Real Time Clock")};
}

QStringList OptionLists::moduleLanguages()
{
    // Index 0 is Chinese and 1 English; FillOptionLists picks from m_chinese in that order.
    return {tr("Chinese"), tr("English")};
}

void EditorState::FillOptionLists()
{
    // Every AC system list gets the same entries and starts at the first.
    for (ComboList *c : Edit_Misc_ACsys_Combo) {
        c->setEntries(OptionLists::acSystems());
        c->setIndex(0);
    }
    Edit_FuelIn_Combo->setEntries(OptionLists::fuelSenders());
    Edit_FuelIn_Combo->setIndex(1);
    // The two oil inputs share entries but start at different senders.
    for (int i = 0; i < 2; ++i) {
        Edit_OilIn_Combo[i]->setEntries(OptionLists::oilSenders());
        Edit_OilIn_Combo[i]->setIndex(i == 0 ? 3 : 0);
    }
    for (ComboList *c : Edit_TemIn_Combo) {
        c->setEntries(OptionLists::tempSenders());
        c->setIndex(3);
    }
    // Built once and reused for all six output lists instead of being rebuilt each pass.
    const QStringList outputs = OptionLists::outputFunctions();
    for (int j = 0; j < 6; ++j) {
        // Every input function is first reset to 0, then input 1 is moved to 13 after the loop.
        Edit_DIn_Combo[j]->setEntries(OptionLists::inputFunctions());
        Edit_DIn_Combo[j]->setIndex(0);
        Edit_DIn_Combo[j + 6]->setEntries(OptionLists::contactSenses());
        Edit_DIn_Combo[j + 6]->setIndex(0);
        Edit_DIn_Combo[j + 12]->setEntries(OptionLists::inputActions());
        Edit_DIn_Combo[j + 12]->setIndex(0);
        Edit_DIn_Combo[j + 18]->setEntries(OptionLists::activePeriods());
        Edit_DIn_Combo[j + 18]->setIndex(0);
        // The alarm-name lists get entries only; their index is not set here.
        Edit_DIn_Combo[j + 24]->setEntries(OptionLists::alarmNames());
        Edit_Out_ComboA[j]->setEntries(OptionLists::relaySenses());
        Edit_Out_ComboA[j]->setIndex(0);
        Edit_Out_Combo[j]->setEntries(outputs);
        Edit_Out_Combo[j]->setIndex(0);
    }
    // Input 1 starts as "Remote start on load"; inputs 2 to 6 as "User configured".
    Edit_DIn_Combo[0]->setIndex(13);
    for (int j = 1; j < 6; ++j)
        Edit_DIn_Combo[j]->setIndex(0);
    // Must match the indexes just set: InputRules::click puts an input back to this value when its
    // newly chosen function is already held by another input, so a stale entry would restore the
    // wrong function.
    LastInputFunction = {13, 0, 0, 0, 0, 0};
    for (int j = 0; j < 4; ++j) {
        // Each of the four LED rows gets a lit/unlit sense and a function taken from the output
        // list.
        Edit_LCD_ComboA[j]->setEntries(OptionLists::ledSenses());
        Edit_LCD_ComboA[j]->setIndex(0);
        // A copy of the output list as it stands now.
        Edit_LCD_Combo[j]->setEntries(Edit_Out_Combo[0]->entries());
        Edit_LCD_Combo[j]->setIndex(0);
    }
    Edit_Generator_Action_Combo->setEntries(OptionLists::overCurrentActions());
    // Index 2 selects "Electrical trip" as the over current action.
    Edit_Generator_Action_Combo->setIndex(2);
    Edit_Day_Combo[0]->setEntries(OptionLists::weekDays());
    Edit_Day_Combo[0]->setIndex(0);
    Edit_Day_Combo[1]->setEntries(OptionLists::monthDays());
    Edit_Day_Combo[1]->setIndex(0);
    Edit_Day_Combo[2]->setEntries(OptionLists::timerModes());
    LossSpeed_Combo->setEntries(OptionLists::lossOfSpeedActions());
    LossSpeed_Combo->setIndex(1);
    Modulelanguage_Combo->setEntries(OptionLists::moduleLanguages());
    // A true m_chinese selects index 0, "Chinese"; otherwise index 1, "English".
    Modulelanguage_Combo->setIndex(m_chinese ? 0 : 1);
}
