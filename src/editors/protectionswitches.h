#pragma once

#include <QString>
#include <QVector>

class Control;
class EditorState;

// The boxes that switch protections on and off (hide_Check). A click shows or hides the
// levels each box governs, forces related boxes (raising their own clicks), and puts levels
// that come back into view in order. Only Technicians and above reshape the page; for an
// Operator a click changes no more than the box itself, except the SMS frames.
class ProtectionSwitches
{
public:
    explicit ProtectionSwitches(EditorState &state);

    void setAccessLevel(int level) { m_accessLevel = level; }
    int accessLevel() const { return m_accessLevel; }

    // Click of hide_Check(n), from the user or from code.
    void click(int n);

    // Controls the boxes show and hide that have no editing value of their own: frames,
    // captions and the generator page. Added to the state's set when missing.
    Control *part(const QString &name) const;

    static const char *const Parts[];

    // The controls box n shows and hides.
    QVector<Control *> governed(int n) const;
    // Visibility of every governed control from its box, moving no value: for a state whose
    // boxes were set before these rules watched them.
    void syncVisibility();

private:
    void everyClick();
    void clicked(int n);
    void follow(int n);
    bool on(int n) const;

    EditorState &m_state;
    int m_accessLevel = 4;
};
