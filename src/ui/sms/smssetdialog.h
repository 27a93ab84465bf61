#pragma once

#include <QDialog>
#include <QList>

class EditorState;
class QCheckBox;

// `SMSAlarmSet` and `SMSDetailSet`: the events that send an SMS and the details a status SMS
// carries, one check box per bit of the mask (red when checked). OK writes the used bits and
// keeps the others (after "Default" of the details, the default mask's); Cancel and "Default"
// change no mask until OK.
class SmsSetDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Alarm, Detail };

    SmsSetDialog(EditorState &state, Kind kind, QWidget *parent = nullptr);

    // The opening commands (Command5(0) and Command5(1)): the main window is disabled while
    // the dialog is open. True when the dialog ended with OK.
    static bool run(EditorState &state, Kind kind, QWidget *mainWindow);

    Kind kind() const { return m_kind; }
    // The index of the last used check box (40 or 20), as the dialog publishes it.
    int lastIndex() const { return int(m_boxes.size()) - 1; }
    QCheckBox *box(int i) const { return m_boxes.value(i); }
    QList<bool> checked() const;

    void pressDefault();
    void pressAllSelect();
    void pressOk();

    static QColor checkedColour() { return QColor(200, 0, 0); }

private:
    void setChecked(const QList<bool> &checked);
    static void colour(QCheckBox *box);

    EditorState &m_state;
    Kind m_kind;
    QList<QCheckBox *> m_boxes;
    bool m_detailDefaultChosen = false;
};
