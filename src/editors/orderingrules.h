#pragma once

#include <QVector>

#include <array>

class EditorState;
class Flick;
class ScrollBar;

// Keeps related levels in order while the user edits: when a bar of a group moves, the rows
// of its group pull the neighbouring levels along (or the moved bar back), blink the bar the
// user should look at, and cascade through the change handlers. Every value a rule sets is
// clamped to its bar's range; a cascade that keeps undoing itself (levels decoded with no
// room between them) is cut off and the group is then put in order as far as the ranges allow.
class OrderingRules
{
public:
    enum class Group {
        MainsVolts,
        MainsFrequency,
        GenUnderVolts,
        GenOverVolts,
        GenUnderFrequency,
        GenOverFrequency,
        Speed,
        Battery,
        OilPressure,
        Temperature,
        FuelPump,
    };
    static constexpr int GroupCount = 11;

    // Nested rule applications allowed before a cascade counts as not settling.
    static constexpr int CascadeLimit = 64;

    OrderingRules(EditorState &state, Flick &flick);

    // Bar `index` of `group` changed (whoever changed it). Acts only while EditReady.
    void changed(Group group, int index);

    ScrollBar *const *bars(Group group) const;
    int barCount(Group group) const;

    // Whether the levels of the group stand in the orders its switched-on protections ask for.
    bool inOrder(Group group) const;

    // Cascades cut off since construction (for diagnostics and tests).
    int unsettledCascades() const { return m_unsettled; }

private:
    void applyRows(Group group, int index);
    void settle(Group group);
    int clampTo(const ScrollBar *bar, int value) const;
    bool boxesMatch(unsigned on, unsigned off) const;

    EditorState &m_state;
    Flick &m_flick;
    // Values as their labels last showed them: the fuel pump rule springs back to these.
    std::array<int, 2> m_fuelShown{};
    int m_depth = 0;
    bool m_cutOff = false;
    int m_unsettled = 0;
};
