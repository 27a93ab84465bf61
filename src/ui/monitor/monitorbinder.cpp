/*
 * Connects each control of a ControlSet to the widget under root with the same object name and
 * returns the widgets found. Each binding is a refresh function run once at bind time and again on
 * a control signal, so every widget starts in its control's state.
 */
#include "monitorbinder.h"

#include "monitorwidgets.h"

#include "controls/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

namespace {

void follow(Control *c, QWidget *w, const std::function<void()> &refresh)
{
    // With w as the connection's context, the connection is dropped when the widget is destroyed.
    QObject::connect(c, &Control::appearanceChanged, w, refresh);
    refresh();
}

std::function<void()> visibilityOf(Control *c, QWidget *w)
{
    return [c, w] { w->setVisible(c->isVisible()); };
}

} // namespace

QList<QWidget *> bindMonitorControls(QWidget *root, ControlSet *controls)
{
    QList<QWidget *> bound;
    for (Control *c : controls->all()) {
        QWidget *w = root->findChild<QWidget *>(c->name());
        // Controls with no widget of their name are skipped and left out of the returned list.
        if (!w)
            continue;
        bound << w;
        if (auto *box = qobject_cast<CheckBox *>(c)) {
            const auto refresh = [box, w] {
                if (auto *lamp = qobject_cast<LampWidget *>(w)) {
                    lamp->setOn(box->isChecked());
                } else {
                    // Output indicators: yellow while active, the button face otherwise.
                    w->setStyleSheet(box->isChecked() ? QStringLiteral("background-color: yellow;")
                                                      : QString());
                    w->setProperty("active", box->isChecked());
                }
            };
            // Check boxes update only on clicked, not on appearanceChanged.
            QObject::connect(box, &CheckBox::clicked, w, refresh);
            refresh();
        } else if (auto *list = qobject_cast<ComboList *>(c)) {
            auto *view = qobject_cast<QListWidget *>(w);
            follow(c, w, [list, view, w] {
                // A count mismatch rebuilds the rows, e.g. three entries against two rows; equal
                // counts only rewrite the existing rows' texts. A widget that is not a QListWidget
                // only follows visibility.
                if (view && view->count() != list->count()) {
                    view->clear();
                    view->addItems(list->entries());
                } else if (view) {
                    for (int i = 0; i < list->count(); ++i)
                        view->item(i)->setText(list->entries().at(i));
                }
                w->setVisible(list->isVisible());
            });
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // Pictures and strokes carry no text; labels with text show the caption.
            const bool text = !c->caption().isEmpty() || w->property("modelText").toBool();
            const auto visibility = visibilityOf(c, w);
            follow(c, w, [c, label, text, visibility] {
                if (text)
                    label->setText(c->caption());
                visibility();
            });
        } else {
            follow(c, w, visibilityOf(c, w));
        }
    }
    return bound;
}
