#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The three alarm classes, each with its own list on the monitoring tab.
enum class AlarmClass { Shutdown, Trip, Warning };

// List bookkeeping and the texts of alarms raised by digital inputs.
namespace AlarmTexts {

// Appends text unless an equal entry is there; true if the list changed.
bool addItem(QStringList &list, const QString &text);
// Removes every entry equal to any of texts; true if the list changed.
bool removeItems(QStringList &list, const QStringList &texts);

// "Digital input i" in the class's own wording (the Chinese texts differ per class).
QString genericInputText(AlarmClass cls, int input);
QStringList genericInputTexts(AlarmClass cls);
// Text of an input with a configured alarm name (code 1..13); empty for other codes.
QString namedInputText(int code, int input);

// Einput_Status / Einput_Status0 / Einput_Status1: the named entry replaces the generic ones.
void inputRaised(QStringList &list, AlarmClass cls, int code, int input);
// Ereset_Status / Ereset_Status0 / Ereset_Status1.
void inputCleared(QStringList &list, int code, int input);

} // namespace AlarmTexts
