#pragma once

#include <QCoreApplication>
#include <QString>

class EditorState;

// Where the editor's warnings go: a message box in the window, nothing (or a record) elsewhere.
class RuleWarnings
{
public:
    virtual ~RuleWarnings() = default;
    virtual void warn(const QString &title, const QString &text) = 0;
};

// The function lists of the six digital inputs: a fixed function belongs to one input only,
// and an input's action and active-period lists exist only while it is user configured.
class InputRules
{
    Q_DECLARE_TR_FUNCTIONS(InputRules)
public:
    explicit InputRules(EditorState &state) : m_state(state) {}

    void setWarnings(RuleWarnings *warnings) { m_warnings = warnings; }

    // Click of Edit_DIn_Combo(k), k = 0 to 29, from the user or from code.
    void click(int k);

    // The warning for a function already held by input `input` (1 to 6).
    static QString duplicateTitle();
    static QString duplicateText(int input);

private:
    EditorState &m_state;
    RuleWarnings *m_warnings = nullptr;
};
