/*
 * Connects widgets to the program's widget-free control objects in both directions. follow is the
 * common step: it names the widget after the control, marks it bound, and re-applies visibility,
 * enabling and a kind-specific refresh whenever the control raises appearanceChanged. Each bind
 * function builds a sync lambda that copies the control's state into the widget under a
 * QSignalBlocker, runs it on the control's own change signal, and forwards the user's edits back
 * through the control's setter. bindTree walks a widget tree, looks up each named, not yet bound
 * widget in the ControlSet, and dispatches on the widget and control kinds, falling back to
 * appearance only.
 */
#include "controlbinder.h"

#include "controls/controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace ControlBinder {

namespace {

// Marks a widget as bound so that bindTree does not bind it twice.
const char *const boundProperty = "vrnBound";

// The objectName set here is what bindTree matches on, and the property set next makes a later
// bindTree pass skip this widget. The refresh runs after the appearance step, so a kind-specific
// sync also reruns when only the appearance changes.
void follow(QWidget *widget, Control *control, const std::function<void()> &refresh)
{
    widget->setObjectName(control->name());
    widget->setProperty(boundProperty, true);
    const auto apply = [widget, control, refresh] {
        widget->setHidden(!control->isVisible());
        widget->setEnabled(control->isEnabled());
        if (refresh)
            refresh();
    };
    // Applied at once so the widget matches the control before any signal arrives.
    apply();
    // The widget is the context object, so the connection ends when the widget is destroyed.
    QObject::connect(control, &Control::appearanceChanged, widget, apply);
}

} // namespace

void bindAppearance(QWidget *widget, Control *control)
{
    follow(widget, control, {});
    // A group box also shows the control's caption as its title; an empty caption leaves the title
    // it already has.
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        if (!control->caption().isEmpty())
            group->setTitle(control->caption());
    }
}

void bindScrollBar(QAbstractSlider *slider, ScrollBar *bar)
{
    // The blocker stops setRange and setValue from emitting valueChanged into bar->setValue, which
    // would echo the control's value back into itself. The range is set before the value so the
    // value is not clamped to the old range.
    const auto sync = [slider, bar] {
        const QSignalBlocker block(slider);
        slider->setRange(bar->minimum(), bar->maximum());
        slider->setSingleStep(bar->smallChange());
        slider->setPageStep(bar->largeChange());
        slider->setValue(bar->value());
    };
    follow(slider, bar, sync);
    // Range and steps are re-read only when this signal or appearanceChanged fires.
    QObject::connect(bar, &ScrollBar::valueChanged, slider, sync);
    QObject::connect(slider, &QAbstractSlider::valueChanged, bar,
                     [bar](int v) { bar->setValue(v); });
}

// Same as bindScrollBar, except that a spin box has no page step to copy.
void bindSpinBox(QSpinBox *spin, ScrollBar *bar)
{
    const auto sync = [spin, bar] {
        const QSignalBlocker block(spin);
        spin->setRange(bar->minimum(), bar->maximum());
        spin->setSingleStep(bar->smallChange());
        spin->setValue(bar->value());
    };
    follow(spin, bar, sync);
    QObject::connect(bar, &ScrollBar::valueChanged, spin, sync);
    QObject::connect(spin, &QSpinBox::valueChanged, bar, [bar](int v) { bar->setValue(v); });
}

void bindCheckBox(QAbstractButton *button, CheckBox *box)
{
    // setChecked has no effect on a button that is not checkable, so a plain push button bound to
    // a CheckBox needs this.
    button->setCheckable(true);
    const auto sync = [button, box] {
        const QSignalBlocker block(button);
        button->setChecked(box->isChecked());
        if (!box->caption().isEmpty())
            button->setText(box->caption());
    };
    follow(button, box, sync);
    // The model's clicked signal, not a value signal, triggers the resync.
    QObject::connect(box, &CheckBox::clicked, button, sync);
    // Option buttons of a group are exclusive in the model; the widget only reports a click.
    QObject::connect(button, &QAbstractButton::toggled, box, [box, button](bool on) {
        // When the model refuses the new state, the button is set back to the model's state
        // without a second toggled. For example, if toggled(false) leaves the box checked, the
        // button is checked again silently.
        box->setChecked(on);
        if (box->isChecked() != button->isChecked()) {
            const QSignalBlocker block(button);
            button->setChecked(box->isChecked());
        }
    });
}

void bindComboBox(QComboBox *combo, ComboList *list)
{
    const auto sync = [combo, list] {
        const QSignalBlocker block(combo);
        // The entries are rebuilt only when the shown texts differ from the model's, so an
        // unchanged list keeps its items and only the index moves. Because the combo is blocked,
        // clear(), addItems() and setCurrentIndex() do not push a transient index into
        // list->setIndex.
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (shown != list->entries()) {
            combo->clear();
            combo->addItems(list->entries());
        }
        combo->setCurrentIndex(list->index());
    };
    follow(combo, list, sync);
    QObject::connect(list, &ComboList::clicked, combo, sync);
    QObject::connect(combo, &QComboBox::currentIndexChanged, list,
                     [list](int i) { list->setIndex(i); });
}

void bindLineEdit(QLineEdit *edit, TextBox *box)
{
    const auto sync = [edit, box] {
        // A max length of zero or less leaves the edit's own limit in place.
        if (box->maxLength() > 0)
            edit->setMaxLength(box->maxLength());
        // The text is replaced only when it differs. A sync raised by the user's own typing
        // (textEdited, then box->setText, then changed) therefore does not reset the text and its
        // cursor.
        if (edit->text() != box->text()) {
            const QSignalBlocker block(edit);
            edit->setText(box->text());
        }
    };
    follow(edit, box, sync);
    QObject::connect(box, &TextBox::changed, edit, sync);
    // textEdited fires only for user edits, not for setText, so a model update does not loop back
    // into the model.
    QObject::connect(edit, &QLineEdit::textEdited, box,
                     [box](const QString &t) { box->setText(t); });
}

void bindLabel(QLabel *label, Label *caption)
{
    // One way only: a label has no user edit to send back.
    const auto sync = [label, caption] { label->setText(caption->caption()); };
    follow(label, caption, sync);
}

int bindTree(QWidget *root, ControlSet *set)
{
    int bound = 0;
    // findChildren searches recursively, so nested widgets are included. Skipping already bound
    // widgets means a second bindTree over the same tree binds nothing new.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->property(boundProperty).toBool())
            continue;
        Control *c = set->find(w->objectName());
        if (!c)
            continue;
        // Each branch needs both the widget kind and the control kind to match; any mismatch falls
        // through to bindAppearance. For example, a QSlider named after a CheckBox gets visibility
        // and enabling only.
        if (auto *slider = qobject_cast<QAbstractSlider *>(w);
            slider && qobject_cast<ScrollBar *>(c))
            bindScrollBar(slider, static_cast<ScrollBar *>(c));
        else if (auto *spin = qobject_cast<QSpinBox *>(w); spin && qobject_cast<ScrollBar *>(c))
            bindSpinBox(spin, static_cast<ScrollBar *>(c));
        else if (auto *button = qobject_cast<QAbstractButton *>(w);
                 button && qobject_cast<CheckBox *>(c))
            bindCheckBox(button, static_cast<CheckBox *>(c));
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && qobject_cast<ComboList *>(c))
            bindComboBox(combo, static_cast<ComboList *>(c));
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && qobject_cast<TextBox *>(c))
            bindLineEdit(edit, static_cast<TextBox *>(c));
        else if (auto *label = qobject_cast<QLabel *>(w); label && qobject_cast<Label *>(c))
            bindLabel(label, static_cast<Label *>(c));
        else
            bindAppearance(w, c);
        // Appearance-only bindings are counted as well.
        ++bound;
    }
    return bound;
}

} // namespace ControlBinder
