#include "inputrules.h"

#include "editorstate.h"

void InputRules::click(int k)
{
    EditorState &s = m_state;
    ComboList *const *list = s.Edit_DIn_Combo;
    for (int j = 0; j < 6; ++j)
        list[24 + j]->setVisible(list[j]->index() == 0);
    if (k < 0 || k > 5)
        return;
    const int function = list[k]->index();
    if (function == 0) {
        // Accepted like any other, so a later refusal of input k goes back to it.
        s.LastInputFunction[k] = 0;
        list[k + 12]->setVisible(true);
        list[k + 18]->setVisible(true);
        return;
    }
    for (int i = 0; i < 6; ++i) {
        if (i == k || list[i]->index() != function)
            continue;
        // Undo first, so the warning is shown over the list as it was.
        list[k]->setIndex(s.LastInputFunction[k]);
        if (m_warnings)
            m_warnings->warn(duplicateTitle(), duplicateText(i + 1));
        return;
    }
    s.LastInputFunction[k] = function;
    list[k + 12]->setVisible(false);
    list[k + 18]->setVisible(false);
}

QString InputRules::duplicateTitle()
{
    return tr("Warning", "duplicate input function");
}

QString InputRules::duplicateText(int input)
{
    return tr("Digital input %1 is alrealy configured！").arg(input);
}
