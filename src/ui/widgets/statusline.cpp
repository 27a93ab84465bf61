#include "statusline.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

QStatusBar *statusBarOf(const QWidget *from)
{
    auto *main = from ? qobject_cast<QMainWindow *>(from->window()) : nullptr;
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
