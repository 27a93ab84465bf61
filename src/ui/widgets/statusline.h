#pragma once

class QString;
class QWidget;

// What a command did, or is doing, on the main window's status line: the text stays until the
// next one. A widget outside a main window (a page under test on its own) tells nobody.
namespace StatusLine {

void show(const QWidget *from, const QString &text);
// The text shown now, or "" (tests and the window read it).
QString current(const QWidget *from);

} // namespace StatusLine
