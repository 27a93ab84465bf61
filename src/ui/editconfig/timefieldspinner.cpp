/*
 * A narrow spin box bound to the state's spinner for a time TextBox. Its own number is not
 * stepped; instead it steps the hours or minutes of the linked line edit. The event filter catches
 * clicks in the edit, selects a field and loads that field's number. stepBy passes the step to
 * EditorState and selects the field again, so the next step lands on the same field.
 */
#include "timefieldspinner.h"

#include "controls/controls.h"
#include "editors/editorstate.h"
#include "ui/widgets/controlbinder.h"

#include <QLineEdit>
#include <QMouseEvent>

TimeFieldSpinner::TimeFieldSpinner(QLineEdit *edit, EditorState &state, TextBox *box,
                                   QWidget *parent)
    : QSpinBox(parent), m_edit(edit), m_state(state), m_box(box)
{
    ControlBinder::bindSpinBox(this, state.spinnerOf(box));
    setFixedWidth(18);
    setFocusPolicy(Qt::NoFocus);
    m_edit->installEventFilter(this);
}

void TimeFieldSpinner::selectField(bool hours)
{
    // In "hh:mm" the hours are characters 0 and 1 and the minutes are characters 3 and 4. The
    // colon at index 2 is skipped.
    m_edit->setSelection(hours ? 0 : 3, 2);
}

bool TimeFieldSpinner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonRelease) {
        // After the colon the minutes, otherwise the hours.
        const bool hours = m_edit->cursorPosition() < 3;
        selectField(hours);
        // The number is read from the TextBox, not from the edit. For example, "07:45" with the
        // cursor at 4 gives mid(3, 2) = "45", so the spinner holds 45.
        setValue(m_box->text().mid(hours ? 0 : 3, 2).toInt());
        // Returning true consumes the release, so the line edit does not process it itself.
        return true;
    }
    return QSpinBox::eventFilter(watched, event);
}

void TimeFieldSpinner::stepBy(int steps)
{
    // With nothing selected, a step goes to the hours.
    if (!m_edit->hasSelectedText())
        selectField(true);
    // Any selection that is not exactly one two-character field, such as "7:4", makes the step do
    // nothing.
    if (m_edit->selectedText().size() != 2)
        return;
    const bool hours = m_edit->selectionStart() == 0;
    m_state.timeSpinnerStep(m_box, hours, steps);
    selectField(hours);
}
