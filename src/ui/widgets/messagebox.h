#pragma once

#include <QMessageBox>

// Every message of the program goes through here. The texts are plain text laid out with line
// breaks, and some of them (the Chinese ones kept from the module's own texts) break their
// lines with a bare CR, which a plain-text label would show as a blank.
namespace MessageBoxes {

// CR LF, a lone CR and a lone LF each end a line.
QString withLineBreaks(const QString &text);

// A message box not yet shown: plain text with its line breaks, the given buttons.
void prepare(QMessageBox &box, QMessageBox::Icon icon, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Shows a modal message box and returns the button chosen. objectName lets the tests and the
// Chinese captions find the box.
QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 const QString &objectName = {},
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace MessageBoxes
