#pragma once

#include <QObject>

class ScrollBar;
class TextBox;

// An "hh:mm" text edited one field at a time with a spinner: a click selects the hours or the
// minutes, and the spinner's arrows write their number into the selected field, kept inside
// the field's limits. The run duration never reads 00:00.
class TimeField : public QObject
{
    Q_OBJECT
public:
    enum class Kind { StartTime, Duration };

    TimeField(TextBox *text, ScrollBar *spinner, Kind kind, QObject *parent = nullptr);

    TextBox *text() const { return m_text; }
    ScrollBar *spinner() const { return m_spinner; }
    int selectionStart() const { return m_start; }
    int selectionLength() const { return m_length; }

    // The view reports a selection the user made by other means (keyboard, drag).
    void setSelection(int start, int length);
    // A click left the caret at `caret` (characters before it).
    void click(int caret);
    // The spinner's arrows: step the spinner, then edit the selected field.
    void upClick();
    void downClick();

    // The highest value a field takes (23 or 99 hours, 59 minutes).
    int fieldLimit(bool hours) const;

signals:
    void selectionChanged(int start, int length);

private:
    void editField(bool up);
    void select(int start);
    void writeField(int start, int value);

    TextBox *m_text;
    ScrollBar *m_spinner;
    Kind m_kind;
    int m_start = 0;
    int m_length = 0;
};
