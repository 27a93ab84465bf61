#pragma once

#include <QString>
#include <QStringList>

// The module's front-panel password as four digit boxes, thousands first.
namespace ModulePassword {

constexpr int Digits = 4;
constexpr int Maximum = 9999;

// A key typed into a digit box: the box's whole new text, and whether the focus moves on to
// the next box (or to "Set" after the last). The key itself is never inserted.
struct KeyOutcome
{
    QString text;
    bool advance = false;
};
KeyOutcome keyPressed(int charCode);

// The four texts joined in order and read as a decimal number. An emptied box counts as 0 in
// its place, so the other digits keep their weight.
int value(const QStringList &boxTexts);
// The four digits of a stored password, thousands first.
QStringList digits(int password);

// "NNNN" (one to four digits) from the command line; -1 when it is not such a number.
int parse(const QString &text);

} // namespace ModulePassword
