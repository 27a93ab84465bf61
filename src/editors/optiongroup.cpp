/*
 * Ties check boxes into an exclusive group: each button's clicked handler captures its own index,
 * and when the click left that button checked it unchecks every other one and emits
 * selectionChanged; a click that unchecks leaves none selected.
 */
#include "optiongroup.h"

OptionGroup::OptionGroup(const QVector<CheckBox *> &buttons, QObject *parent)
    : QObject(parent), m_buttons(buttons)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        connect(m_buttons[i], &CheckBox::clicked, this, [this, i] {
            if (!m_buttons[i]->isChecked())
                return;
            for (int j = 0; j < m_buttons.size(); ++j) {
                if (j != i)
                    m_buttons[j]->setChecked(false);
            }
            emit selectionChanged(i);
        });
    }
}

int OptionGroup::selected() const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return i;
    }
    return -1;
}

void OptionGroup::select(int index)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
}
