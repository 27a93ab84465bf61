#pragma once

#include <QSpinBox>

class QLineEdit;
class ScrollBar;
class TextBox;

// The spinner beside an "hh:mm" box: it steps the field the selection stands on. A click in
// the box selects the hours or the minutes and hands their number to the spinner.
class TimeFieldSpinner : public QSpinBox
{
    Q_OBJECT
public:
    // hourLimit: 24 for a time of day, 100 for a duration, which also never reads 00:00.
    TimeFieldSpinner(QLineEdit *edit, TextBox *box, ScrollBar *spinner, int hourLimit,
                     QWidget *parent = nullptr);

    void stepBy(int steps) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectField(bool hours);

    QLineEdit *m_edit;
    TextBox *m_box;
    int m_hourLimit;
};
