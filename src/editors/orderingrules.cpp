/*
 * Keeps groups of protection levels in order when one bar of a group moves. Each group has a table
 * of rows, tried in order, each of which fires when the moved bar lies in its range, the check
 * boxes match, and its comparison finds the order broken; the row then pulls a target bar to a
 * source value and may start a blink. changed() counts how deeply its calls nest; a call arriving
 * at CascadeLimit sets m_cutOff, nested work stops, and the outermost call then lets settle()
 * force every matching chain into order while an EditReadyOff guard is held. The last shown fuel
 * pump values are kept for rows that undo a move.
 */
#include "orderingrules.h"

#include "editorstate.h"
#include "editreadyoff.h"
#include "flick.h"

#include <algorithm>

namespace {

constexpr unsigned box(int n)
{
    // Bit n of a mask stands for hide_Check[n]; box(10) | box(11) is 0xC00.
    return 1u << n;
}

// A row fires when lhs compared with rhs holds, so each comparison describes the broken order, not
// the wanted one.
enum class Cmp { Less, AtLeast, Greater, AtMost };

// An operand is a bar of the group plus an offset, a constant, or the value the target bar
// showed before this change.
constexpr int Constant = -1;
// Reads m_fuelShown at the target's index, the value shown before the current change.
constexpr int Before = -2;

struct Operand
{
    // A bar index of the group, or Constant or Before.
    int bar;
    // Added to the bar's value; for Constant it is the value itself, for Before it is unused.
    int offset;
};

constexpr Operand bar(int i, int offset = 0)
{
    return {i, offset};
}

constexpr Operand constant(int v)
{
    return {Constant, v};
}

constexpr Operand before()
{
    return {Before, 0};
}

constexpr int None = -1;

struct Row
{
    // Each bit is a hide_Check index, as made by box(); 0 demands nothing.
    unsigned on;  // switches that must be checked
    unsigned off; // switches that must be unchecked
    // Inclusive range of changed bar indexes that make the row apply.
    int movedLow, movedHigh;
    // Bar whose value is compared with rhs.
    int lhs;
    Cmp cmp;
    Operand rhs;
    // Bar that is set to the source value, clamped to its range.
    int target;
    Operand source;
    // Code passed to Flick::flick, or None for no blink.
    int flick;
};

// A row that applies when bar `moved` changed.
constexpr Row when(unsigned on, unsigned off, int moved, int lhs, Cmp cmp, Operand rhs, int target,
                   Operand source, int flick)
{
    // A single moved bar gives a range of one.
    return {on, off, moved, moved, lhs, cmp, rhs, target, source, flick};
}

// A row that applies whichever bar in [low, high] changed.
constexpr Row whenAny(unsigned on, unsigned off, int low, int high, int lhs, Cmp cmp, Operand rhs,
                      int target, Operand source)
{
    // Rows of this kind never blink.
    return {on, off, low, high, lhs, cmp, rhs, target, source, None};
}

// The levels of one order, lowest first, at least `gap` apart; used to repair a group whose
// cascade did not settle.
struct Chain
{
    unsigned on, off;
    QVector<int> bars;
    // Least difference between neighbours: 0 lets them be equal, 1 makes them strictly increasing.
    int gap;
};

struct Table
{
    QVector<Row> rows;
    QVector<Chain> chains;
};

constexpr Cmp LT = Cmp::Less;
constexpr Cmp GE = Cmp::AtLeast;

// Return/trip pairs "trip <= return" (under) and "return <= trip" (over) on four bars.
Table mainsTable(int flickBase)
{
    // flickBase shifts the blink codes, so MainsVolts blinks 0 to 3 and MainsFrequency 4 to 7.
    // Each row holds the moved bar at its partner: if bar 0 moves to 200 while bar 1 is 190, bar 1
    // < bar 0 and bar 0 is set back to 190.
    const int f = flickBase;
    return {{when(0, 0, 0, 1, LT, bar(0), 0, bar(1), f + 1),
             when(0, 0, 1, 1, LT, bar(0), 1, bar(0), f + 0),
             when(0, 0, 2, 3, LT, bar(2), 2, bar(3), f + 3),
             when(0, 0, 3, 3, LT, bar(2), 3, bar(2), f + 2)},
            {{0, 0, {0, 1}, 0}, {0, 0, {2, 3}, 0}}};
}

const Table &table(OrderingRules::Group g)
{
    // Built on the first call; positions must follow the values of Group, since table() indexes by
    // int(g). With GE rows and offsets the order is strict: in GenUnderFrequency, moving bar 0 to
    // 470 while bar 1 is 470 makes bar(1) <= bar 0 true, so bar 0 becomes 470 - 1 = 469. In
    // FuelPump both rows run whichever bar moved; the first restores bar 0 to its shown value, and
    // the second restores bar 1 only if bar 1 is still below bar 0.
    static const Table tables[OrderingRules::GroupCount] = {
        // G::MainsVolts
        mainsTable(0),
        // G::MainsFrequency
        mainsTable(4),
        // G::GenUnderVolts: shutdown (0) <= pre-alarm (1) <= loading (2); boxes 10 and 11.
        {{when(box(10) | box(11), 0, 0, 1, LT, bar(0), 0, bar(1), 9),
          when(box(10) | box(11), 0, 1, 1, LT, bar(0), 1, bar(0), 8),
          when(box(10) | box(11), 0, 1, 2, LT, bar(1), 2, bar(1), 10),
          when(box(10) | box(11), 0, 2, 2, LT, bar(1), 2, bar(1), 9),
          when(box(10), box(11), 0, 2, LT, bar(0), 0, bar(2), 10),
          when(box(10), box(11), 2, 2, LT, bar(0), 2, bar(0), 8),
          when(box(11), box(10), 1, 2, LT, bar(1), 1, bar(2), 10),
          when(box(11), box(10), 2, 2, LT, bar(1), 2, bar(1), 9)},
         {{box(10) | box(11), 0, {0, 1, 2}, 0},
          {box(10), box(11), {0, 2}, 0},
          {box(11), box(10), {1, 2}, 0}}},
        // G::GenOverVolts: return (0) <= trip (1) <= shutdown (2); pre-alarm box 12.
        {{when(box(12), 0, 0, 1, LT, bar(0), 0, bar(1), 12),
          when(box(12), 0, 1, 1, LT, bar(0), 1, bar(0), 11),
          when(box(12), 0, 1, 2, LT, bar(1), 2, bar(1), 13),
          when(box(12), 0, 2, 2, LT, bar(1), 2, bar(1), 12),
          // Without the pre-alarm the shutdown level drags the others down, unseen.
          whenAny(0, box(12), 0, 2, 2, LT, bar(1), 1, bar(2)),
          whenAny(0, box(12), 0, 2, 1, LT, bar(0), 0, bar(1))},
         {{0, 0, {0, 1, 2}, 0}}},
        // G::GenUnderFrequency: shutdown (0) < pre-alarm (1) < loading (2); boxes 13 and 14.
        {{when(box(13) | box(14), 0, 0, 0, GE, bar(1), 0, bar(1, -1), 15),
          when(box(13) | box(14), 0, 1, 0, GE, bar(1), 1, bar(0, 1), 14),
          when(box(13) | box(14), 0, 1, 1, GE, bar(2), 2, bar(1, 1), 16),
          when(box(13) | box(14), 0, 2, 1, GE, bar(2), 2, bar(1, 1), 15),
          when(box(13), box(14), 0, 0, GE, bar(2, -1), 0, bar(2, -2), 16),
          when(box(13), box(14), 2, 0, GE, bar(2, -1), 2, bar(0, 2), 14),
          when(box(14), box(13), 1, 1, GE, bar(2), 1, bar(2, -1), 16),
          when(box(14), box(13), 2, 1, GE, bar(2), 2, bar(1, 1), 15)},
         {{box(13) | box(14), 0, {0, 1, 2}, 1},
          {box(13), box(14), {0, 2}, 2},
          {box(14), box(13), {1, 2}, 1}}},
        // G::GenOverFrequency: return (0) < trip (1) < shutdown (2); pre-alarm box 15,
        // shutdown box 28.
        {{when(box(15), 0, 0, 0, GE, bar(1), 0, bar(1, -1), 18),
          when(box(15), 0, 1, 0, GE, bar(1), 1, bar(0, 1), 17),
          when(box(15) | box(28), 0, 1, 1, GE, bar(2), 2, bar(1, 1), 19),
          when(box(15) | box(28), 0, 2, 1, GE, bar(2), 2, bar(1, 1), 18),
          whenAny(box(15), box(28), 0, 2, 1, Cmp::Greater, constant(748), 1, constant(748))},
         {{box(15) | box(28), 0, {0, 1, 2}, 1}, {box(15), box(28), {0, 1}, 1}}},
        // G::Speed: under speed shutdown (0) < trip (1) < return (2), boxes 19 and 20;
        // over speed return (3) < trip (4) < shutdown (5), box 21.
        {{when(box(19) | box(20), 0, 0, 0, GE, bar(1), 0, bar(1, -1), 33),
          when(box(19) | box(20), 0, 1, 0, GE, bar(1), 1, bar(0, 1), 32),
          when(box(19) | box(20), 0, 1, 1, GE, bar(2), 2, bar(1, 1), 34),
          when(box(19) | box(20), 0, 2, 1, GE, bar(2), 2, bar(1, 1), 33),
          when(box(21), 0, 3, 3, GE, bar(4), 3, bar(4, -1), 36),
          when(box(21), 0, 4, 3, GE, bar(4), 4, bar(3, 1), 35),
          when(box(21), 0, 4, 4, GE, bar(5), 5, bar(4, 1), 37),
          when(box(21), 0, 5, 4, GE, bar(5), 5, bar(4, 1), 36)},
         {{box(19) | box(20), 0, {0, 1, 2}, 1}, {box(21), 0, {3, 4, 5}, 1}}},
        // G::Battery: under volts warning (0) < return (1), box 22; over volts return (2) <
        // warning (3), box 29.
        {{when(box(22), 0, 0, 0, GE, bar(1), 0, bar(1, -1), 21),
          when(box(22), 0, 1, 0, GE, bar(1), 1, bar(0, 1), 20),
          when(box(29), 0, 2, 2, GE, bar(3), 2, bar(3, -1), 23),
          when(box(29), 0, 3, 2, GE, bar(3), 3, bar(2, 1), 22)},
         {{box(22), 0, {0, 1}, 1}, {box(29), 0, {2, 3}, 1}}},
        // G::OilPressure: input 1 shutdown (0) < trip (1) < return (2), box 6; input 2
        // shutdown (5) < trip (3) < return (4), box 26. Without the pre-alarm the shutdown
        // level keeps room below the top of the scale.
        {{when(box(6), 0, 0, 0, GE, bar(1), 0, bar(1, -1), 25),
          when(box(6), 0, 1, 0, GE, bar(1), 1, bar(0, 1), 24),
          when(box(6), 0, 1, 1, GE, bar(2), 2, bar(1, 1), 26),
          when(box(6), 0, 2, 1, GE, bar(2), 2, bar(1, 1), 25),
          whenAny(0, box(6), 0, 5, 0, GE, constant(396), 0, constant(396)),
          when(box(26), 0, 5, 5, GE, bar(3), 5, bar(3, -1), 38),
          when(box(26), 0, 3, 5, GE, bar(3), 3, bar(5, 1), 40),
          when(box(26), 0, 3, 3, GE, bar(4), 4, bar(3, 1), 39),
          when(box(26), 0, 4, 3, GE, bar(4), 4, bar(3, 1), 38),
          whenAny(0, box(26), 3, 5, 5, GE, constant(396), 5, constant(396))},
         {{box(6), 0, {0, 1, 2}, 1}, {box(26), 0, {5, 3, 4}, 1}}},
        // G::Temperature: coolant return (0) < trip (1) < shutdown (2), box 7; without the
        // pre-alarm the shutdown stays at 82 degrees or above. Ambient return (5) < start of
        // the air conditioning (4) < warning (3), always.
        {{when(box(7), 0, 0, 0, GE, bar(1), 0, bar(1, -1), 28),
          when(box(7), 0, 1, 0, GE, bar(1), 1, bar(0, 1), 27),
          when(box(7), 0, 1, 1, GE, bar(2), 1, bar(2, -1), 29),
          when(box(7), 0, 2, 1, GE, bar(2), 2, bar(1, 1), 28),
          whenAny(0, box(7), 0, 5, 2, Cmp::AtMost, constant(2), 2, constant(2)),
          when(0, 0, 5, 5, GE, bar(4), 5, bar(4, -1), 42),
          when(0, 0, 4, 5, GE, bar(4), 4, bar(5, 1), 43),
          when(0, 0, 4, 4, GE, bar(3), 4, bar(3, -1), 41),
          when(0, 0, 3, 4, GE, bar(3), 3, bar(4, 1), 42)},
         {{box(7), 0, {0, 1, 2}, 1}, {0, 0, {5, 4, 3}, 1}}},
        // G::FuelPump: "on" (0) <= "off" (1); a move that breaks it is undone.
        {{{0, 0, 0, 1, 1, LT, bar(0), 0, before(), 31},
          {0, 0, 0, 1, 1, LT, bar(0), 1, before(), 30}},
         {{0, 0, {0, 1}, 0}}},
    };
    // g must be one of the GroupCount groups.
    return tables[int(g)];
}

bool compare(int a, Cmp cmp, int b)
{
    switch (cmp) {
    case Cmp::Less:
        return a < b;
    case Cmp::AtLeast:
        return a >= b;
    case Cmp::Greater:
        return a > b;
    case Cmp::AtMost:
        return a <= b;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

} // namespace

OrderingRules::OrderingRules(EditorState &state, Flick &flick) : m_state(state), m_flick(flick)
{
    // Seeds the shown values so Before operands have one before the first fuel pump change.
    m_fuelShown = {m_state.FuelInSet_Control[0]->value(), m_state.FuelInSet_Control[1]->value()};
}

ScrollBar *const *OrderingRules::bars(Group group) const
{
    EditorState &s = m_state;
    switch (group) {
    case Group::MainsVolts:
        return s.Mains_VSet;
    case Group::MainsFrequency:
        return s.Mains_FSet;
    case Group::GenUnderVolts:
        return s.Gen_UVSet;
    case Group::GenOverVolts:
        return s.Gen_OVSet;
    case Group::GenUnderFrequency:
        return s.Gen_UFSet;
    case Group::GenOverFrequency:
        return s.Gen_OFSet;
    case Group::Speed:
        return s.SpeedSet;
    case Group::Battery:
        return s.Bat_VSet;
    case Group::OilPressure:
        return s.OPInSet_Alarm;
    case Group::Temperature:
        return s.TInSet_Alarm;
    case Group::FuelPump:
        return s.FuelInSet_Control;
    }
    // Reached only for a value outside Group; callers would then index a null pointer.
    return nullptr;
}

int OrderingRules::barCount(Group group) const
{
    // Matches the bar indexes the tables use: Speed, OilPressure and Temperature rows reach bar 5,
    // so they count 6.
    switch (group) {
    case Group::MainsVolts:
    case Group::MainsFrequency:
    case Group::Battery:
        return 4;
    case Group::Speed:
    case Group::OilPressure:
    case Group::Temperature:
        return 6;
    case Group::FuelPump:
        return 2;
    default:
        return 3;
    }
}

bool OrderingRules::boxesMatch(unsigned on, unsigned off) const
{
    // A missing check box counts as unchecked; with on and off both 0 every group matches.
    for (int n = 0; n < ProtectionBoxSlots; ++n) {
        const CheckBox *b = m_state.hide_Check[n];
        const bool checked = b && b->isChecked();
        if ((on & box(n)) && !checked)
            return false;
        if ((off & box(n)) && checked)
            return false;
    }
    return true;
}

int OrderingRules::clampTo(const ScrollBar *bar, int value) const
{
    // std::clamp needs minimum <= maximum on the bar.
    return std::clamp(value, bar->minimum(), bar->maximum());
}

void OrderingRules::changed(Group group, int index)
{
    // With EditReady false no row runs, yet the fuel values below are still recorded.
    if (m_state.EditReady) {
        // Arriving at the limit only marks the cascade cut off; no further rows are applied at
        // this depth.
        if (m_depth >= CascadeLimit) {
            m_cutOff = true;
        } else if (!m_cutOff) {
            ++m_depth;
            applyRows(group, index);
            --m_depth;
        }
        // Only the outermost call repairs, after every nested call has returned, so settle runs
        // once per cut cascade; m_unsettled counts those repairs.
        if (m_depth == 0 && m_cutOff) {
            m_cutOff = false;
            ++m_unsettled;
            settle(group);
        }
    }
    // Recorded after the rows, so while they run a Before operand still yields the value shown
    // before this change.
    if (group == Group::FuelPump)
        m_fuelShown = {m_state.FuelInSet_Control[0]->value(),
                       m_state.FuelInSet_Control[1]->value()};
}

void OrderingRules::applyRows(Group group, int index)
{
    ScrollBar *const *b = bars(group);
    // target picks the m_fuelShown entry, so a Before operand is only meaningful in the two-bar
    // FuelPump group.
    const auto valueOf = [&](const Operand &o, int target) {
        if (o.bar == Constant)
            return o.offset;
        if (o.bar == Before)
            return m_fuelShown[target];
        return b[o.bar]->value() + o.offset;
    };
    for (const Row &row : table(group).rows) {
        // A nested call started by an earlier row's setValue may have cut the cascade off; the
        // remaining rows are then dropped.
        if (m_cutOff)
            return;
        if (index < row.movedLow || index > row.movedHigh || !boxesMatch(row.on, row.off))
            continue;
        // The rhs is evaluated with lhs as its target index.
        if (!compare(b[row.lhs]->value(), row.cmp, valueOf(row.rhs, row.lhs)))
            continue;
        ScrollBar *target = b[row.target];
        // Example: in Speed, trip (1) moved to 1500 with return (2) at 1500 makes bar(2) >= bar 1
        // true, so return becomes 1501, clamped to its maximum.
        target->setValue(clampTo(target, valueOf(row.source, row.target)));
        // Rows from whenAny carry None and so never blink.
        if (row.flick != None)
            m_flick.flick(row.flick);
    }
}

// Checks only chains whose boxes match; chain order is by level, not by index, as in {5, 3, 4}.
bool OrderingRules::inOrder(Group group) const
{
    ScrollBar *const *b = bars(group);
    for (const Chain &chain : table(group).chains) {
        if (!boxesMatch(chain.on, chain.off))
            continue;
        for (int i = 1; i < chain.bars.size(); ++i) {
            // With gap 1, values 10, 10 fail because 10 < 10 + 1.
            if (b[chain.bars[i]]->value() < b[chain.bars[i - 1]]->value() + chain.gap)
                return false;
        }
    }
    return true;
}

void OrderingRules::settle(Group group)
{
    ScrollBar *const *b = bars(group);
    // The guard lives until settle returns, covering every setValue below.
    const EditReadyOff settling(m_state);
    for (const Chain &chain : table(group).chains) {
        if (!boxesMatch(chain.on, chain.off))
            continue;
        const QVector<int> &c = chain.bars;
        // The forward pass raises each bar to at least its lower neighbour plus gap.
        for (int i = 1; i < c.size(); ++i) {
            ScrollBar *bar = b[c[i]];
            bar->setValue(clampTo(bar, std::max(bar->value(), b[c[i - 1]]->value() + chain.gap)));
        }
        // The backward pass lowers each bar to at most its upper neighbour minus gap, undoing what
        // clamping left: with gap 1, maximum 100 and all bars at 100, the forward pass leaves 100,
        // 100, 100, and this pass gives 98, 99, 100.
        for (int i = int(c.size()) - 2; i >= 0; --i) {
            ScrollBar *bar = b[c[i]];
            bar->setValue(clampTo(bar, std::min(bar->value(), b[c[i + 1]]->value() - chain.gap)));
        }
    }
}
