/*
 * Turns the module's state register values into translated texts. Each table is indexed by the
 * register value, and a timed entry gets the remaining time appended. decode reads the four states
 * and their timers from one register answer.
 */
#include "statetexts.h"

#include "module/registers.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    // Uses the same context as the QT_TRANSLATE_NOOP marks, so the table texts, trailing spaces
    // included, must match the translation source exactly.
    return QCoreApplication::translate("StateTexts", text);
}

struct StateText
{
    const char *text;
    bool timed; // the state's timer follows the text
};

// The index is the engine state value. Each timed entry ends in a space that separates it from the
// time suffix.
const StateText engineStates[] = {
    {QT_TRANSLATE_NOOP("StateTexts", "Generator at rest "), false},
    {QT_TRANSLATE_NOOP("StateTexts", "Preheat time "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Fuel on "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Cranking "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Crank rest "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Safety on "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Start idle "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Warming up "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Wait genset load on "), false},
    {QT_TRANSLATE_NOOP("StateTexts", "Genset normal runing "), false},
    {QT_TRANSLATE_NOOP("StateTexts", "Cooling time "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Stop idle "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "ETS hold "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Fail to stop "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Wait genset rest "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Failed to stop"), false},
};

const StateText supervisorStates[] = {
    {QT_TRANSLATE_NOOP("StateTexts", "Wait auto start"), false},
    {QT_TRANSLATE_NOOP("StateTexts", "Start delay "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Returns delay "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Auto start available"), false},
};

// Values 0 and 1 show the plain text. Values 2 and 3 use the same words with a trailing space and
// the remaining time, so they need their own translation entries.
const StateText mainsStates[] = {
    {QT_TRANSLATE_NOOP("StateTexts", "Mains normal"), false},
    {QT_TRANSLATE_NOOP("StateTexts", "Mains abnormal"), false},
    {QT_TRANSLATE_NOOP("StateTexts", "Mains normal "), true},
    {QT_TRANSLATE_NOOP("StateTexts", "Mains abnormal "), true},
};

const char *const loadStates[] = {
    QT_TRANSLATE_NOOP("StateTexts", "ATS1 TO MAINS   ATS2 TO MAINS"),
    QT_TRANSLATE_NOOP("StateTexts", "ATS1 TO GENS   ATS2 TO MAINS"),
    QT_TRANSLATE_NOOP("StateTexts", "ATS1 TO MAINS   ATS2 TO GENS"),
    QT_TRANSLATE_NOOP("StateTexts", "ATS1 TO GENS   ATS2 TO GENS"),
    QT_TRANSLATE_NOOP("StateTexts", "ATS TO MAINS"),
    QT_TRANSLATE_NOOP("StateTexts", "ATS TO GENS"),
    QT_TRANSLATE_NOOP("StateTexts", "LOAD OFF"),
};

template <std::size_t N>
std::optional<QString> lookup(const StateText (&table)[N], int value, const QString &suffix)
{
    // Values outside the table, negative ones included, give nullopt. For example, before
    // translation engineState(3, 12) gives "Cranking 12 s", engineState(0, 12) gives "Generator at
    // rest " with no timer, and 16 gives nullopt.
    if (value < 0 || value >= int(N))
        return std::nullopt;
    const StateText &s = table[value];
    return tr(s.text) + (s.timed ? suffix : QString());
}

} // namespace

namespace StateTexts {

QString secondsSuffix(int seconds)
{
    if (seconds == 0)
        return {};
    return QString::number(seconds) + tr(" s");
}

QString tenthsSuffix(int tenths)
{
    if (tenths == 0)
        return {};
    // Rounds half up: 25 tenths gives "3 s" and 14 gives "1 s". Any value from 1 to 4 tenths gives
    // "0 s", while a zero timer gives no suffix at all.
    return QString::number((tenths + 5) / 10) + tr(" s");
}

std::optional<QString> engineState(int value, int remainingSeconds)
{
    return lookup(engineStates, value, secondsSuffix(remainingSeconds));
}

std::optional<QString> supervisorState(int value, int remainingSeconds)
{
    return lookup(supervisorStates, value, secondsSuffix(remainingSeconds));
}

std::optional<QString> mainsState(int value, int remainingTenths)
{
    return lookup(mainsStates, value, tenthsSuffix(remainingTenths));
}

QString loadState(int value)
{
    if (value < 0 || value >= int(std::size(loadStates)))
        return QStringLiteral(" ");
    return tr(loadStates[value]);
}

Decoded decode(const QByteArray &answer)
{
    // The answer starts at register 35, so reg(r) reads register r of that block. The mains timer,
    // register 42, is kept in tenths, while 39 and 40 hold whole seconds.
    const auto reg = [&answer](int r) { return Registers::value(answer, 35, r); };
    Decoded d;
    d.genState = engineState(reg(35), reg(39));
    d.superState = supervisorState(reg(36), reg(40));
    d.loadState = loadState(reg(37));
    d.mainState = mainsState(reg(38), reg(42));
    return d;
}

} // namespace StateTexts
