#pragma once

class QWidget;
struct Session;

// Shows and hides what the access level decides, on the widgets under the main window found
// by name; a widget not built yet is passed over.
void applyAccessLevel(QWidget &mainWindow, const Session &session);
