/*
 * Finds the main window's status bar from any widget, in order to show or read its message. When
 * no QMainWindow is reached, show does nothing and current returns an empty string.
 */
#include "statusline.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

QStatusBar *statusBarOf(const QWidget *from)
{
    const QWidget *w = from ? from->window() : nullptr;
    // A dialog's own parent leads to the main window.
    while (w && !qobject_cast<const QMainWindow *>(w) && w->parentWidget())
        w = w->parentWidget()->window();
    auto *main = qobject_cast<const QMainWindow *>(w);
    return main ? main->statusBar() : nullptr;
}

} // namespace

void StatusLine::show(const QWidget *from, const QString &text)
{
    if (QStatusBar *bar = statusBarOf(from))
        bar->showMessage(text);
}

QString StatusLine::current(const QWidget *from)
{
    const QStatusBar *bar = statusBarOf(from);
    return bar ? bar->currentMessage() : QString();
}
