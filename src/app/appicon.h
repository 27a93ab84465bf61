#pragma once

#include <QIcon>

// The tool's icon, the one the desktop entry names, built into the program: the window and the
// login show it wherever the desktop does not look the program up by its desktop entry.
QIcon appIcon();
