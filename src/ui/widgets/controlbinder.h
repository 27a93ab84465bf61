#pragma once

class CheckBox;
class ComboList;
class Control;
class ControlSet;
class Label;
class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;
class ScrollBar;
class TextBox;

// Binds widgets to the widget-free controls both ways. The widget takes the control's name as
// objectName, its value, range or entries, and follows visibility, enabling and caption; a
// user change goes to the control, which raises its change handler as any change does.
namespace ControlBinder {

void bindScrollBar(QAbstractSlider *slider, ScrollBar *bar); // QScrollBar, QSlider
void bindSpinBox(QSpinBox *spin, ScrollBar *bar);
void bindCheckBox(QAbstractButton *button, CheckBox *box); // check and option buttons
void bindComboBox(QComboBox *combo, ComboList *list);
void bindLineEdit(QLineEdit *edit, TextBox *box); // loses focus: focusLost() of the box's owner
void bindLabel(QLabel *label, Label *caption);
// Visibility and enabling only (frames, pictures, captions beside a bar).
void bindAppearance(QWidget *widget, Control *control);

// Binds every widget below root whose objectName names a control of the set, by the
// widget's kind; widgets without a control stay as they are. Returns how many were bound.
int bindTree(QWidget *root, ControlSet *set);

} // namespace ControlBinder
