#pragma once

#include "flick.h"
#include "inputrules.h"
#include "orderingrules.h"
#include "protectionswitches.h"

#include <QObject>

class EditorState;
class ScrollBar;

// The rules between the editor's controls, watching the state's change signals: ordering of
// related levels with the blink, the protection switches and the digital-input lists. Lives as
// a child of the state it watches.
class EditorRules : public QObject
{
    Q_OBJECT
public:
    // The rules of `state`. Every state attaches its rules when it is built, so this returns
    // those; a state without them gets them now.
    static EditorRules *attach(EditorState &state);
    static EditorRules *of(const EditorState &state);

    Flick &flick() { return m_flick; }
    OrderingRules &ordering() { return m_ordering; }
    ProtectionSwitches &switches() { return m_switches; }
    InputRules &inputs() { return m_inputs; }

    // Switch clicks reshape the editor for Technicians and above only (AccessLevel 2 to 4).
    void setAccessLevel(int level) { m_switches.setAccessLevel(level); }

    // The scroll bar a blink code names; null for an unknown code.
    ScrollBar *flickBar(int code) const;
    // The blink code of a bar, -1 for bars that never blink.
    int flickCode(const ScrollBar *bar) const;

private:
    explicit EditorRules(EditorState &state);
    void connectGroup(OrderingRules::Group group);

    EditorState &m_state;
    Flick m_flick;
    OrderingRules m_ordering;
    ProtectionSwitches m_switches;
    InputRules m_inputs;
};
