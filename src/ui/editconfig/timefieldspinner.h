#pragma once

#include <QSpinBox>

class EditorState;
class QLineEdit;
class TextBox;

// The spinner beside an "hh:mm" box: it steps the field the selection stands on, from that
// field's number (EditorState::timeSpinnerStep). A click in the box selects the hours or the
// minutes and hands their number to the spinner.
class TimeFieldSpinner : public QSpinBox
{
    Q_OBJECT
public:
    TimeFieldSpinner(QLineEdit *edit, EditorState &state, TextBox *box, QWidget *parent = nullptr);

    void stepBy(int steps) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectField(bool hours);

    QLineEdit *m_edit;
    EditorState &m_state;
    TextBox *m_box;
};
