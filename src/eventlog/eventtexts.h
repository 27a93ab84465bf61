#pragma once

#include <QString>
#include <QStringList>

// The texts of the event log in the language of the installed translation: the event names
// by code and the header row of the grid (also the header of a saved or printed log).
namespace EventTexts {

// Event_Type: the name of an event code; empty for code 255 and every code not in the table.
QString Event_Type(int code);

// "No.", "Date", "Time", "Event".
QStringList headers();

} // namespace EventTexts
