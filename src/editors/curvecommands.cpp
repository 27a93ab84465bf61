/*
 * Drives the curve editors against EditorState. open runs the input's sender click and builds a
 * CurveEdit from the chosen sender's column and the input's axis. accept writes the edit into the
 * user column and the axis, signals, then selects the user entry. cancel restores the user column
 * from the chosen sender. The CurveEdit that open returns belongs to its parent, or to the caller
 * when no parent is given.
 */
#include "curvecommands.h"

#include "editorstate.h"

CurveKind CurveCommands::kindOf(CurveInput input)
{
    // The two oil inputs share one kind, as do coolant and ambient, so the kind decides the chart
    // scale and the CSV unit.
    switch (input) {
    case CurveInput::Oil1:
    case CurveInput::Oil2:
        return CurveKind::OilPressure;
    case CurveInput::Coolant:
    case CurveInput::Ambient:
        return CurveKind::Temperature;
    case CurveInput::Fuel:
        break;
    }
    return CurveKind::FuelLevel;
}

CurveEdit *CurveCommands::open(EditorState &s, CurveInput input, QObject *parent)
{
    switch (input) {
    case CurveInput::Oil1:
        // The argument picks which of the two oil lists' handlers runs.
        s.Edit_OilIn_Combo_Click(0);
        break;
    case CurveInput::Oil2:
        s.Edit_OilIn_Combo_Click(1);
        break;
    case CurveInput::Coolant:
        s.Edit_TemIn_Combo_Click(0);
        break;
    case CurveInput::Ambient:
        s.Edit_TemIn_Combo_Click(1);
        break;
    case CurveInput::Fuel:
        s.Edit_FuelIn_Combo_Click();
        break;
    }
    // With no sender chosen (index -1), column reads 16 zeros, so the editor opens on a flat
    // curve.
    const int sender = s.senderList(input)->index();
    return new CurveEdit(kindOf(input), s.curves.column(input, sender), s.curves.axis(input),
                         parent);
}

void CurveCommands::accept(EditorState &s, CurveInput input, const CurveEdit &edit)
{
    // The curve and axis are stored and signalled before the list index changes, so anything
    // reacting to the list already sees the edited curve.
    const int user = CurveSet::userColumn(input);
    s.curves.setColumn(input, user, edit.values());
    s.curves.axis(input) = edit.axis();
    s.curves.markChanged(input);
    s.senderList(input)->setIndex(user);
}

void CurveCommands::cancel(EditorState &s, CurveInput input)
{
    const int sender = s.senderList(input)->index();
    // With nothing chosen, the user column stays untouched.
    if (sender < 0)
        return;
    const int user = CurveSet::userColumn(input);
    const CurveValues before = s.curves.column(input, user);
    const CurveValues chosen = s.curves.column(input, sender);
    s.curves.setColumn(input, user, chosen);
    // Cancelling while the user entry itself is chosen copies the column onto itself and emits
    // nothing.
    if (chosen != before)
        s.curves.markChanged(input);
}
