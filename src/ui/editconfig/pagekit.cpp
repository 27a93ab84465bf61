/*
 * Implements the PageKit factories. Each one creates a Qt widget and binds it through
 * ControlBinder to a model control in EditorState. frame and switchedFrame return a group box and
 * hand back its grid through an out-parameter; threshold and the other makers add rows or widgets
 * to that grid. threshold and numberBox also connect to the model's appearanceChanged signal, so
 * the widgets around a bound control hide and show with it.
 */
#include "pagekit.h"

#include "editors/editorstate.h"
#include "ui/widgets/controlbinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

QGroupBox *PageKit::frame(const QString &title, QGridLayout **grid, const QString &name)
{
    auto *box = new QGroupBox(title);
    if (!name.isEmpty())
        box->setObjectName(name);
    *grid = new QGridLayout(box);
    (*grid)->setColumnStretch(1, 1);
    (*grid)->setColumnMinimumWidth(2, 130);
    return box;
}

QGroupBox *PageKit::switchedFrame(CheckBox *box, const QString &caption, QGridLayout **grid,
                                  const QString &name)
{
    QGroupBox *f = frame(QString(), grid, name);
    (*grid)->addWidget(check(box, caption), 0, 0, 1, 3);
    return f;
}

void PageKit::threshold(QGridLayout *grid, int row, const QString &caption, ScrollBar *bar,
                        Label *value, const QString &captionName)
{
    QLabel *name = text(caption, captionName);
    auto *slider = new QScrollBar(Qt::Horizontal);
    slider->setMinimumWidth(150);
    // The scroll bar widget's value is bound to the model scroll bar.
    ControlBinder::bindScrollBar(slider, bar);
    QLabel *shown = label(value);
    shown->setMinimumWidth(130);
    grid->addWidget(name, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(shown, row, 2);
    // One caption width for every frame, so the bars of neighbouring frames line up.
    grid->setColumnMinimumWidth(0, 120);
    // The caption and value label are hidden whenever the model bar is not visible.
    const auto follow = [bar, name, shown] {
        name->setHidden(!bar->isVisible());
        shown->setHidden(!bar->isVisible());
    };
    QObject::connect(bar, &Control::appearanceChanged, name, follow);
    // Applied once now so the row starts out matching the bar.
    follow();
}

QCheckBox *PageKit::check(CheckBox *box, const QString &text) const
{
    auto *w = new QCheckBox(text);
    ControlBinder::bindCheckBox(w, box);
    return w;
}

QRadioButton *PageKit::option(CheckBox *box, const QString &text) const
{
    auto *w = new QRadioButton(text);
    ControlBinder::bindCheckBox(w, box);
    return w;
}

QComboBox *PageKit::combo(ComboList *list) const
{
    auto *w = new QComboBox;
    // The list resizes to its longest entry, so it keeps the natural width the pages rely on when
    // they left-align it.
    w->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ControlBinder::bindComboBox(w, list);
    return w;
}

QLineEdit *PageKit::line(TextBox *box) const
{
    auto *w = new QLineEdit;
    ControlBinder::bindLineEdit(w, box);
    return w;
}

QWidget *PageKit::numberBox(TextBox *box, ScrollBar *spinner, const QString &unit) const
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QLineEdit *edit = line(box);
    edit->setMaximumWidth(80);
    EditorState *state = &m_state;
    // When editing finishes, the state checks and clamps the typed number.
    QObject::connect(edit, &QLineEdit::editingFinished, box,
                     [state, box] { state->numberBoxFocusLost(box); });
    // The spinner shows only its arrows; the number stands in the box beside it.
    auto *spin = new QSpinBox;
    ControlBinder::bindSpinBox(spin, spinner);
    // Only a click on the arrows writes the box (the binder blocks the widget's signal when
    // the model moves it).
    QObject::connect(spin, &QSpinBox::valueChanged, box,
                     [state, spinner] { state->spinnerMoved(spinner); });
    // 18 px leaves room for the arrows only.
    spin->setFixedWidth(18);
    // The spinner never takes keyboard focus, so typing always goes to the line edit.
    spin->setFocusPolicy(Qt::NoFocus);
    row->addWidget(edit);
    row->addWidget(spin);
    // Stays null when no unit is given; follow checks for that case.
    QLabel *unitLabel = nullptr;
    if (!unit.isEmpty()) {
        row->addSpacing(6);
        unitLabel = new QLabel(unit);
        row->addWidget(unitLabel);
    }
    row->addStretch();
    // The arrows and the unit come and go with the box.
    const auto follow = [box, spin, unitLabel] {
        spin->setHidden(!box->isVisible());
        if (unitLabel)
            unitLabel->setHidden(!box->isVisible());
    };
    QObject::connect(box, &Control::appearanceChanged, holder, follow);
    follow();
    return holder;
}

QLabel *PageKit::label(Label *caption) const
{
    auto *w = new QLabel;
    ControlBinder::bindLabel(w, caption);
    return w;
}

QLabel *PageKit::text(const QString &text, const QString &name)
{
    auto *w = new QLabel(text);
    if (!name.isEmpty())
        w->setObjectName(name);
    return w;
}

QWidget *PageKit::stacked(std::initializer_list<QWidget *> parts)
{
    // Each part is added top to bottom, and a trailing stretch keeps them at the top of the page.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (QWidget *w : parts)
        layout->addWidget(w);
    layout->addStretch();
    return page;
}
