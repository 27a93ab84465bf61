/*
 * Runs a dialog application-modal with the main window disabled behind it. The dialog is centred
 * on that window's screen, or on the primary screen when there is no main window; the window is
 * then re-enabled and activated.
 */
#include "modaldialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

int execOverMainWindow(QDialog &dialog, QWidget *mainWindow)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    if (mainWindow)
        mainWindow->setEnabled(false);
    // Sized first so that rect() has the real size when the dialog is centred.
    dialog.adjustSize();
    if (const QScreen *screen =
            mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    const int result = dialog.exec();
    if (mainWindow) {
        mainWindow->setEnabled(true);
        mainWindow->activateWindow();
    }
    return result;
}
