#pragma once

#include <QString>

#include <initializer_list>

class CheckBox;
class ComboList;
class EditorState;
class Label;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class ScrollBar;
class TextBox;

// Builds editor widgets already bound to the editor state, so a page is its layout only.
class PageKit
{
public:
    explicit PageKit(EditorState &state) : m_state(state) {}

    EditorState &state() const { return m_state; }

    // A frame with a grid inside; name is the frame's own name where it has one (Frame2(n)).
    static QGroupBox *frame(const QString &title, QGridLayout **grid, const QString &name = {});
    // A frame whose protection switch stands in its caption: the check box heads its rows.
    QGroupBox *switchedFrame(CheckBox *box, const QString &caption, QGridLayout **grid,
                             const QString &name = {});

    // Caption, scroll bar and value label on one row; the caption and the value label come
    // and go with the bar.
    void threshold(QGridLayout *grid, int row, const QString &caption, ScrollBar *bar, Label *value,
                   const QString &captionName = {});

    QCheckBox *check(CheckBox *box, const QString &text) const;
    QRadioButton *option(CheckBox *box, const QString &text) const;
    QComboBox *combo(ComboList *list) const;
    QLineEdit *line(TextBox *box) const;
    // A number box and its spinner; the box is checked and clamped when it loses focus.
    QWidget *numberBox(TextBox *box, ScrollBar *spinner, const QString &unit = {}) const;
    QLabel *label(Label *caption) const;
    static QLabel *text(const QString &text, const QString &name = {});
    // A tab page holding the parts one below the other, the space left under them.
    static QWidget *stacked(std::initializer_list<QWidget *> parts);

private:
    EditorState &m_state;
};
