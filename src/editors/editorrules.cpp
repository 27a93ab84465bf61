/*
 * Creates and wires the rules object that lives as a direct child of an EditorState. attach makes
 * at most one per state, found again through findChild. The constructor connects the
 * ordering-group bars, the protection check boxes and the 30 digital-input lists to the three rule
 * parts. flickBar and flickCode translate between blink codes 0 to 43 and the state's scroll bars
 * through a fixed span table.
 */
#include "editorrules.h"

#include "editorstate.h"

EditorRules *EditorRules::attach(EditorState &state)
{
    // Calling attach a second time returns the existing object, because of() finds it among the
    // state's children.
    if (EditorRules *rules = of(state))
        return rules;
    return new EditorRules(state);
}

EditorRules *EditorRules::of(const EditorState &state)
{
    // Only direct children are searched, and the first EditorRules found is returned; the result
    // is null when the state has none.
    return state.findChild<EditorRules *>(QString(), Qt::FindDirectChildrenOnly);
}

// The members are built in declaration order, so m_flick is already constructed when m_ordering
// receives it.
EditorRules::EditorRules(EditorState &state)
    : QObject(&state), m_state(state), m_ordering(state, m_flick), m_switches(state),
      m_inputs(state)
{
    for (int g = 0; g < OrderingRules::GroupCount; ++g)
        connectGroup(OrderingRules::Group(g));
    for (int n = 0; n < ProtectionBoxSlots; ++n) {
        // Slots whose box was never built are skipped.
        if (CheckBox *box = state.hide_Check[n])
            connect(box, &CheckBox::clicked, this, [this, n] { m_switches.click(n); });
    }
    // All 30 lists must exist. EditorState builds them in buildInputsOutputs before it calls
    // attach.
    for (int k = 0; k < 30; ++k)
        connect(state.Edit_DIn_Combo[k], &ComboList::clicked, this,
                [this, k] { m_inputs.click(k); });
    // Runs once after wiring, so visibility matches the boxes before the first click.
    m_switches.syncVisibility();
}

void EditorRules::connectGroup(OrderingRules::Group group)
{
    ScrollBar *const *bars = m_ordering.bars(group);
    for (int i = 0; i < m_ordering.barCount(group); ++i) {
        // The group and bar index are captured by value, so each bar reports its own position.
        connect(bars[i], &ScrollBar::valueChanged, this,
                [this, group, i] { m_ordering.changed(group, i); });
    }
}

ScrollBar *EditorRules::flickBar(int code) const
{
    const EditorState &s = m_state;
    struct Span
    {
        int first, count;
        ScrollBar *const *bars;
        int offset;
    };
    // Two spans reuse the same arrays at offset 3. Code 39 falls in {38, 3, OPInSet_Alarm, 3} and
    // returns OPInSet_Alarm[3 + 39 - 38], that is OPInSet_Alarm[4]. Code 25 returns
    // OPInSet_Alarm[1].
    const Span spans[] = {
        {0, 4, s.Mains_VSet, 0},         {4, 4, s.Mains_FSet, 0},     {8, 3, s.Gen_UVSet, 0},
        {11, 3, s.Gen_OVSet, 0},         {14, 3, s.Gen_UFSet, 0},     {17, 3, s.Gen_OFSet, 0},
        {20, 4, s.Bat_VSet, 0},          {24, 3, s.OPInSet_Alarm, 0}, {27, 3, s.TInSet_Alarm, 0},
        {30, 2, s.FuelInSet_Control, 0}, {32, 6, s.SpeedSet, 0},      {38, 3, s.OPInSet_Alarm, 3},
        {41, 3, s.TInSet_Alarm, 3}};
    for (const Span &span : spans) {
        if (code >= span.first && code < span.first + span.count)
            return span.bars[span.offset + code - span.first];
    }
    // Negative codes and codes 44 and above match no span.
    return nullptr;
}

int EditorRules::flickCode(const ScrollBar *bar) const
{
    // A linear search through all 44 codes, looking each one up through flickBar.
    for (int code = 0; code < 44; ++code) {
        if (flickBar(code) == bar)
            return code;
    }
    return -1;
}
