#pragma once

#include <QLineEdit>

class QScrollBar;

// An entry box that takes typed digits only, with an up-down spinner beside it whose range is
// the box's. Editing keys (backspace, delete, arrows) still work; other characters are dropped.
class DigitBox : public QLineEdit
{
    Q_OBJECT
public:
    DigitBox(const QString &name, qint64 maximum, QWidget *parent = nullptr);

    // The spinner, to be laid out beside the box; it sets the box's text.
    QScrollBar *spinner() const { return m_spinner; }
    // Keeps the spinner on the number the box shows (after code changed the text).
    void syncSpinner();

signals:
    // The box lost the focus (after the user's edit).
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QScrollBar *m_spinner;
};
