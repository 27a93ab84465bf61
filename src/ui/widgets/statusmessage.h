// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A line in the status bar of the main window that holds widget (or its parent dialog's).
namespace StatusMessage {

void show(QWidget *widget, const QString &text);

} // namespace StatusMessage
