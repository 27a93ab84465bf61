#pragma once

class QDialog;
class QWidget;

// Runs a dialog that has no parent, so it stays usable while the main window (when given) is
// disabled behind it, centred on the main window's screen. Returns what exec() returned.
int execOverMainWindow(QDialog &dialog, QWidget *mainWindow);
