// Standard curves at start-up and what choosing a sender does to the curves and the frames.

#include "editorstate.h"

#include "curves/standardcurves.h"

// Copies column from into column to, point by point; a negative from leaves the table as loaded.
template <class Table> static void copyColumn(Table &table, int from, int to)
{
    if (from < 0)
        return;
    for (int p = 0; p < CurvePoints; ++p)
        table[p][to] = table[p][from];
}

// Evenly spaced points from zero: step 16 gives 0, 16, 32 and so on.
static CurveAxis evenAxis(int step)
{
    CurveAxis a{};
    for (int p = 0; p < CurvePoints; ++p)
        a[p] = step * p;
    return a;
}

// Reloads every standard table, then copies the column of each sender currently chosen into the
// user-sender column, so the user curve starts equal to the chosen one. All axes are reset to even
// steps, and every curve is then marked changed.
void EditorState::StandCurve_Value()
{
    StandardCurves::loadOil(OPCurveTable);
    StandardCurves::loadOil(OPCurveTable2);
    copyColumn(OPCurveTable, Edit_OilIn_Combo[0]->index(), StandardCurves::OilUserSender);
    copyColumn(OPCurveTable2, Edit_OilIn_Combo[1]->index(), StandardCurves::OilUserSender);
    OPCurveAxis = OPCurveAxis2 = evenAxis(16);

    StandardCurves::loadTemp(TemCurveTable);
    StandardCurves::loadTemp(TemCurveTable2);
    copyColumn(TemCurveTable, Edit_TemIn_Combo[0]->index(), StandardCurves::TempUserSender);
    copyColumn(TemCurveTable2, Edit_TemIn_Combo[1]->index(), StandardCurves::TempUserSender);
    TemCurveAxis = TemCurveAxis2 = evenAxis(32);

    StandardCurves::loadFuel(FuelCurveTable);
    copyColumn(FuelCurveTable, Edit_FuelIn_Combo->index(), StandardCurves::FuelUserSender);
    FuelCurveAxis = evenAxis(32);
    curves.markAllChanged();
}

// Fuel, and any value outside the listed inputs, falls through to the fuel list.
ComboList *EditorState::senderList(CurveInput input) const
{
    switch (input) {
    case CurveInput::Oil1:
        return Edit_OilIn_Combo[0];
    case CurveInput::Oil2:
        return Edit_OilIn_Combo[1];
    case CurveInput::Coolant:
        return Edit_TemIn_Combo[0];
    case CurveInput::Ambient:
        return Edit_TemIn_Combo[1];
    case CurveInput::Fuel:
        break;
    }
    return Edit_FuelIn_Combo;
}

// A sender choice that brought another axis tells the curve set.
static void takeAxis(CurveSet &curves, CurveInput input, bool (*axisOf)(int, CurveAxis &),
                     int sender)
{
    // The axis is compared before and after, so a sender whose axis is the same, or which leaves
    // it untouched, raises no change; the return value of axisOf is ignored.
    CurveAxis &axis = curves.axis(input);
    const CurveAxis before = axis;
    axisOf(sender, axis);
    if (axis != before)
        curves.markChanged(input);
}

void EditorState::Edit_OilIn_Combo_Click(int i)
{
    const int s = Edit_OilIn_Combo[i]->index();
    // Sender 2 only shows frames 115 and 116 for choices from 3 up. Sender 1 with choice 0 clears
    // the oil crank-disconnect and oil-check boxes and hides its frames. Choices 1 and 2 show
    // Picture1 in place of frames 8 and 9.
    if (i == 1) {
        frame(115)->setVisible(s >= 3);
        frame(116)->setVisible(s >= 3);
    } else if (s == 0) {
        box(ProtectionBox::CrankDisconnectOnOil)->setChecked(false);
        box(ProtectionBox::OilCheckBeforeStart)->setChecked(false);
        frame(42)->setVisible(false);
        frame(8)->setVisible(false);
        frame(9)->setVisible(false);
    } else {
        const bool sw = s == 1 || s == 2;
        frame(8)->setVisible(!sw);
        frame(9)->setVisible(!sw);
        Picture1->setVisible(sw);
        frame(42)->setVisible(true);
    }
    takeAxis(curves, i == 0 ? CurveInput::Oil1 : CurveInput::Oil2, StandardCurves::oilAxis, s);
}

void EditorState::Edit_TemIn_Combo_Click(int i)
{
    const bool analogue = Edit_TemIn_Combo[i]->index() >= 3;
    frame(i == 0 ? 11 : 119)->setVisible(analogue);
    frame(i == 0 ? 12 : 120)->setVisible(analogue);
    // Both temperature axes are taken again whichever list was clicked.
    takeAxis(curves, CurveInput::Coolant, StandardCurves::tempAxis, Edit_TemIn_Combo[0]->index());
    takeAxis(curves, CurveInput::Ambient, StandardCurves::tempAxis, Edit_TemIn_Combo[1]->index());
}

void EditorState::Edit_FuelIn_Combo_Click()
{
    const int s = Edit_FuelIn_Combo->index();
    // Frames 14 and 15 show only for choices from 3 up, the same threshold the oil and temperature
    // lists use.
    frame(14)->setVisible(s >= 3);
    frame(15)->setVisible(s >= 3);
    takeAxis(curves, CurveInput::Fuel, StandardCurves::fuelAxis, s);
}
