#pragma once

#include <QLineEdit>

class QScrollBar;

// A counter entry box (RunCounters::Box) with an up-down spinner beside it whose range is the
// box's. Whatever way text arrives (keys, paste, drop, an input method), the box takes only
// what RunCounters::typeable allows: digits, and tenths in the energy box.
class DigitBox : public QLineEdit
{
    Q_OBJECT
public:
    DigitBox(const QString &name, int box, QWidget *parent = nullptr);

    // The spinner, to be laid out beside the box; it sets the box's text.
    QScrollBar *spinner() const { return m_spinner; }
    // Keeps the spinner on the number the box shows (after code changed the text).
    void syncSpinner();

signals:
    // The box lost the focus (after the user's edit).
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QScrollBar *m_spinner;
};
