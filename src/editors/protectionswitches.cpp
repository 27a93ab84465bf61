/*
 * Keeps the protection page in step with the hide_Check boxes. The constructor makes sure every
 * named frame and caption in Parts exists, governed maps a box index to the controls it shows and
 * hides, and follow applies a box's checked state to that list. A click runs everyClick and then
 * clicked, but only at access level 2 or above: everyClick re-follows the main boxes, forces
 * dependent boxes and puts newly shown levels in order, and clicked does the per-box work.
 * follow(30) runs on every click whatever the level. syncVisibility only follows boxes and moves
 * no value.
 */
#include "protectionswitches.h"

#include "editorstate.h"

#include <algorithm>

// Names as the pages give their widgets, so that binding by name makes them follow. Plain
// controls: a caption widget bound to one keeps its own text.
const char *const ProtectionSwitches::Parts[] = {
    "Label2(3)",      "Label2(2)",     "Frame2(41)",      "Frame2(107)",
    "Frame2(1)",      "Frame2(104)",   "Frame2(52)",      "GeneratorTab",
    "VT_Colon_Label", "Select_Frame",  "StartTime_Label", "RunDuration_Label",
    "TelephoneFrame", "SmsAlarmFrame", "SmsDetailFrame",  nullptr};

// Walks Parts up to its null terminator and adds a plain Control for each name the state's control
// set lacks, so that part() can later find every listed name; names already present are left
// untouched.
ProtectionSwitches::ProtectionSwitches(EditorState &state) : m_state(state)
{
    for (const char *const *name = Parts; *name; ++name) {
        if (!part(QLatin1String(*name)))
            m_state.controls()->add<Control>(QLatin1String(*name));
    }
}

// Lookup only: returns whatever the state's control set finds under that name and adds nothing
// itself, since the constructor does the adding.
Control *ProtectionSwitches::part(const QString &name) const
{
    return m_state.controls()->find(name);
}

// A null entry in hide_Check counts as off instead of being dereferenced.
bool ProtectionSwitches::on(int n) const
{
    return m_state.hide_Check[n] && m_state.hide_Check[n]->isChecked();
}

// Indices without a case, such as 18, 25 and 26, which are only forced by other boxes, get an
// empty list, so follow does nothing for them. State members are listed as they stand; only the
// named parts go through the filtering lambda.
QVector<Control *> ProtectionSwitches::governed(int n) const
{
    EditorState &s = m_state;
    // Parts not built (yet) are skipped.
    const auto parts = [this](std::initializer_list<const char *> names) {
        QVector<Control *> list;
        for (const char *name : names) {
            if (Control *c = part(QLatin1String(name)))
                list.append(c);
        }
        return list;
    };
    switch (n) {
    case 0:
        return QVector<Control *>{s.Generator, s.UpDown1} +
               parts({"Label2(3)", "GeneratorTab", "Frame2(41)"});
    case 1:
        return QVector<Control *>{s.Magnetic_pickup, s.UpDown3} +
               parts({"Label2(2)", "Frame2(107)", "Frame2(1)", "Frame2(104)", "Frame2(52)"});
    case 2:
        return QVector<Control *>{s.VT_Ratio_text[0], s.VT_Ratio_text[1], s.UpDown4[0],
                                  s.UpDown4[1]} +
               parts({"VT_Colon_Label"});
    case 6:
        return {s.OPInSet_Alarm[1], s.OPInSet_Alarm[2], s.OPInSet_Alarm_label[1],
                s.OPInSet_Alarm_label[2]};
    case 7:
        return {s.TInSet_Alarm[0], s.TInSet_Alarm[1], s.TInSet_Alarm_label[0],
                s.TInSet_Alarm_label[1]};
    case 8:
        return {s.FuelInSet_Control[0], s.FuelInSet_Control[1], s.FuelInSet_Control_label[0],
                s.FuelInSet_Control_label[1]};
    case 9:
        return {s.FuelInSet_Alarm, s.FuelInSet_Alarm_label};
    case 10:
        return {s.Gen_UVSet[0], s.Gen_UVSet_Label[0]};
    case 11:
        return {s.Gen_UVSet[1], s.Gen_UVSet_Label[1]};
    case 12:
        return {s.Gen_OVSet[0], s.Gen_OVSet[1], s.Gen_OVSet_Label[0], s.Gen_OVSet_Label[1]};
    case 13:
        return {s.Gen_UFSet[0], s.Gen_UFSet_label[0]};
    case 14:
        return {s.Gen_UFSet[1], s.Gen_UFSet_label[1]};
    case 15:
        return {s.Gen_OFSet[0], s.Gen_OFSet[1], s.Gen_OFSet_label[0], s.Gen_OFSet_label[1]};
    case 16:
        return {s.OICurrent_Trip, s.OICurrent_Trip_Label, s.Time_Multiplier, s.UpDown7,
                s.Edit_Generator_Action_Combo};
    case 17:
        return {s.Gen_OPDis, s.Gen_OPDis_label};
    case 19:
        return {s.SpeedSet[0], s.SpeedSet_label[0]};
    case 20:
        return {s.SpeedSet[1], s.SpeedSet[2], s.SpeedSet_label[1], s.SpeedSet_label[2]};
    case 21:
        return {s.SpeedSet[3], s.SpeedSet[4], s.SpeedSet_label[3], s.SpeedSet_label[4]};
    case 22:
        return {s.Bat_VSet[0], s.Bat_VSet[1], s.Bat_VSet_label[0], s.Bat_VSet_label[1]};
    case 23:
        return {s.Altern_VWarn, s.Altern_VWarn_label};
    // Box 24 also governs the ScheduledRunsOnLine box itself, so hiding the scheduler hides its
    // on-line option too.
    case 24:
        return QVector<Control *>{s.box(ProtectionBox::ScheduledRunsOnLine),
                                  s.Option1[0],
                                  s.Option1[1],
                                  s.Edit_Day_Combo[0],
                                  s.Edit_Day_Combo[1],
                                  s.UpDown9,
                                  s.UpDown10,
                                  s.RichTextBox1,
                                  s.RichTextBox2} +
               parts({"Select_Frame", "StartTime_Label", "RunDuration_Label"});
    case 28:
        return {s.Gen_OFSet[2], s.Gen_OFSet_label[2]};
    case 29:
        return {s.Bat_VSet[2], s.Bat_VSet[3], s.Bat_VSet_label[2], s.Bat_VSet_label[3]};
    case 30:
        return parts({"TelephoneFrame", "SmsAlarmFrame", "SmsDetailFrame"});
    default:
        return {};
    }
}

// Shows every governed control when box n is checked and hides it when not; no value is touched.
void ProtectionSwitches::follow(int n)
{
    const bool visible = on(n);
    for (Control *c : governed(n))
        c->setVisible(visible);
}

void ProtectionSwitches::syncVisibility()
{
    // The same indices as the cases of governed, so every box with a non-empty list is followed
    // exactly once.
    for (int n :
         {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 28, 29, 30})
        follow(n);
}

void ProtectionSwitches::click(int n)
{
    // Below level 2 the box keeps its new state, but nothing it governs changes, except the SMS
    // frames, which follow below at any level.
    if (m_accessLevel >= 2) {
        everyClick();
        clicked(n);
    }
    follow(30);
}

void ProtectionSwitches::everyClick()
{
    EditorState &s = m_state;
    CheckBox *const *box = s.hide_Check;

    // The delayed over-current box (16) cannot stay on without the generator box (0).
    follow(0);
    if (!on(0))
        box[16]->setChecked(false);

    follow(1);
    // Turning the pickup back on only re-enables box 28; it stays checked until the user clears
    // it.
    if (on(1)) {
        box[28]->setEnabled(true);
    } else {
        // Without a pickup the over-frequency shutdown is the only overspeed guard.
        box[28]->setChecked(true);
        box[28]->setEnabled(false);
    }

    // With the VT ratio off, the ratio texts go back to 111 and 110, the same values the table
    // gives UpDown4(0) and UpDown4(1) as minimum and factory value.
    follow(2);
    if (!on(2)) {
        s.VT_Ratio_text[0]->setText(QStringLiteral("111"));
        s.VT_Ratio_text[1]->setText(QStringLiteral("110"));
    }

    ScrollBar *const *oil = s.OPInSet_Alarm;
    follow(6);
    // Oil levels are shutdown (0), pre-alarm trip (1) and return (2). If the trip is not above
    // shutdown, return and trip are set two and one above it, each capped at its bar's maximum:
    // shutdown 150 with trip 140 gives trip 151 and return 152. Return is set first.
    if (on(6) && oil[0]->value() >= oil[1]->value()) {
        oil[2]->setValue(std::min(oil[0]->value() + 2, oil[2]->maximum()));
        oil[1]->setValue(std::min(oil[0]->value() + 1, oil[1]->maximum()));
    }

    ScrollBar *const *temp = s.TInSet_Alarm;
    follow(7);
    // Here 2 is the shutdown and 0 and 1 are the pre-alarm levels. If level 1 is not below
    // shutdown, levels 0 and 1 go two and one below it, floored at their minimums: shutdown 15
    // with level 1 at 20 gives 13 and 14.
    if (on(7) && temp[1]->value() >= temp[2]->value()) {
        temp[0]->setValue(std::max(temp[2]->value() - 2, temp[0]->minimum()));
        temp[1]->setValue(std::max(temp[2]->value() - 1, temp[1]->minimum()));
    }

    follow(8);
    follow(9);

    ScrollBar *const *uv = s.Gen_UVSet;
    // The pre-alarm (1) is first pulled down to the loading level (2), then raised to the shutdown
    // (0) when that box is on. The second step wins, so the pre-alarm ends at or above the
    // shutdown.
    follow(11);
    if (on(11)) {
        if (uv[2]->value() < uv[1]->value())
            uv[1]->setValue(uv[2]->value());
        if (uv[1]->value() < uv[0]->value() && on(10))
            uv[1]->setValue(uv[0]->value());
    }

    ScrollBar *const *ov = s.Gen_OVSet;
    // Level 0 is pulled down to level 1 first, and only then is level 1 pulled down to the
    // shutdown (2).
    follow(12);
    if (on(12)) {
        if (ov[1]->value() < ov[0]->value())
            ov[0]->setValue(ov[1]->value());
        if (ov[2]->value() < ov[1]->value())
            ov[1]->setValue(ov[2]->value());
    }

    ScrollBar *const *of = s.Gen_OFSet;
    // The shutdown (2) is raised to one above level 1 when it is not already above it, capped at
    // its maximum.
    follow(28);
    if (on(28) && of[1]->value() >= of[2]->value())
        of[2]->setValue(std::min(of[1]->value() + 1, of[2]->maximum()));

    follow(16);

    // Crank disconnect on oil (17) forces the oil check before start (18) on and locks it. Turning
    // 17 off unlocks 18 but leaves it checked.
    follow(17);
    if (on(17)) {
        box[18]->setChecked(true);
        box[18]->setEnabled(false);
    } else {
        box[18]->setEnabled(true);
    }

    follow(23);

    // The scheduler (24) going off also clears scheduled runs on line (25), which governed(24)
    // hides as well.
    follow(24);
    if (!on(24))
        box[25]->setChecked(false);
}

// Only boxes 10, 13, 14, 15, 19, 20, 21, 22 and 29 get extra work, because everyClick does not
// follow them. Each is followed, and when the click turned it on its levels are put in order. Any
// other index returns at once. checked is read before follow, which changes no box, so it is the
// state the click left.
void ProtectionSwitches::clicked(int n)
{
    EditorState &s = m_state;
    const bool checked = on(n);
    // Sets a bar to v clamped into its range, so an offset taken from a level near either end
    // stays inside the bar.
    const auto lift = [](ScrollBar *bar, int v) {
        bar->setValue(std::clamp(v, bar->minimum(), bar->maximum()));
    };
    switch (n) {
    case 10:
    case 13:
    case 14:
    case 15:
    case 19:
    case 20:
    case 21:
    case 22:
    case 29:
        follow(n);
        break;
    default:
        return;
    }
    if (!checked)
        return;
    switch (n) {
    // The shutdown (0) is capped at the pre-alarm (1) while that box is on, otherwise at the
    // loading level (2).
    case 10: {
        ScrollBar *const *uv = s.Gen_UVSet;
        if (on(11) && uv[1]->value() < uv[0]->value())
            uv[0]->setValue(uv[1]->value());
        else if (!on(11) && uv[2]->value() < uv[0]->value())
            uv[0]->setValue(uv[2]->value());
        break;
    }
    // The shutdown (0) goes one below the pre-alarm (1) when above it: pre-alarm 420 with shutdown
    // 430 gives 419.
    case 13: {
        ScrollBar *const *uf = s.Gen_UFSet;
        if (uf[1]->value() < uf[0]->value())
            lift(uf[0], uf[1]->value() - 1);
        break;
    }
    // The pre-alarm (1) is first put one below loading (2), then raised to one above the shutdown
    // (0) if it is not above it. The second step decides the final value.
    case 14: {
        ScrollBar *const *uf = s.Gen_UFSet;
        if (uf[1]->value() >= uf[2]->value())
            lift(uf[1], uf[2]->value() - 1);
        if (uf[0]->value() >= uf[1]->value())
            lift(uf[1], uf[0]->value() + 1);
        break;
    }
    // Both pre-alarm levels are put under the shutdown (2), level 0 two below and level 1 one
    // below, each only when not already below it.
    case 15: {
        ScrollBar *const *of = s.Gen_OFSet;
        if (of[0]->value() >= of[2]->value())
            lift(of[0], of[2]->value() - 2);
        if (of[1]->value() >= of[2]->value())
            lift(of[1], of[2]->value() - 1);
        break;
    }
    // With the under-speed pre-alarm (20) on, the shutdown (0) goes one below the pre-alarm trip
    // (1).
    case 19: {
        ScrollBar *const *sp = s.SpeedSet;
        if (on(20) && sp[0]->value() >= sp[1]->value())
            lift(sp[0], sp[1]->value() - 1);
        break;
    }
    // With the shutdown (19) on, pre-alarm levels 2 and 1 are raised two and one above the
    // shutdown (0). Level 2 is set first.
    case 20: {
        ScrollBar *const *sp = s.SpeedSet;
        if (on(19) && sp[0]->value() >= sp[2]->value())
            lift(sp[2], sp[0]->value() + 2);
        if (on(19) && sp[0]->value() >= sp[1]->value())
            lift(sp[1], sp[0]->value() + 1);
        break;
    }
    // Over-speed pre-alarm levels 3 and 4 go two and one below the shutdown (5) when not already
    // below it: shutdown 1710 with level 4 at 1720 gives 1709.
    case 21: {
        ScrollBar *const *sp = s.SpeedSet;
        if (sp[3]->value() >= sp[5]->value())
            lift(sp[3], sp[5]->value() - 2);
        if (sp[4]->value() >= sp[5]->value())
            lift(sp[4], sp[5]->value() - 1);
        break;
    }
    default:
        break;
    }
}
