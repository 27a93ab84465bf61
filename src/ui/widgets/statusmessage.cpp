// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusmessage.h"

#include <QMainWindow>
#include <QStatusBar>

namespace StatusMessage {

void show(QWidget *widget, const QString &text)
{
    QWidget *w = widget ? widget->window() : nullptr;
    // A dialog's own parent leads to the main window.
    while (w && !qobject_cast<QMainWindow *>(w) && w->parentWidget())
        w = w->parentWidget()->window();
    if (auto *main = qobject_cast<QMainWindow *>(w)) {
        main->statusBar()->show();
        main->statusBar()->showMessage(text, 15000);
    }
}

} // namespace StatusMessage
