/*
 * Keeps the three alarm lists as plain string lists and builds the texts of digital-input alarms.
 * A named text comes from one of 13 configured alarm names; a generic "Digital input i" text is
 * worded per class. Raising a named input alarm adds its text and drops the class's six generic
 * texts, while clearing removes only the named text.
 */
#include "alarmtexts.h"

namespace {

// The alarm-name list of the digital inputs, codes 1..13.
const char *const inputNames[] = {
    QT_TRANSLATE_NOOP("AlarmTexts", "High water temp. for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Low oil pressure for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "High oil temp. for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "High canopy temp. for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Low water level for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Low oil level for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Over speed for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Auxiliary alarm for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Over current for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Half oil level for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Low Gas Pressure for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "High Gas Pressure for input"),
    QT_TRANSLATE_NOOP("AlarmTexts", "Gas Leakage for input"),
};

} // namespace

namespace AlarmTexts {

bool addItem(QStringList &list, const QString &text)
{
    if (list.contains(text))
        return false;
    list.append(text);
    return true;
}

bool removeItems(QStringList &list, const QStringList &texts)
{
    const qsizetype before = list.size();
    // Each entry is checked against the whole texts list, so every copy of a matching text goes;
    // the size comparison tells whether anything was removed.
    list.removeIf([&texts](const QString &entry) { return texts.contains(entry); });
    return list.size() != before;
}

QString genericInputText(AlarmClass cls, int input)
{
    // The English text is the same in every list; each list has its own Chinese wording.
    switch (cls) {
    case AlarmClass::Shutdown:
        return QCoreApplication::translate("AlarmTexts.shutdown", "Digital input %1").arg(input);
    case AlarmClass::Trip:
        return QCoreApplication::translate("AlarmTexts.trip", "Digital input %1").arg(input);
    case AlarmClass::Warning:
        return QCoreApplication::translate("AlarmTexts.warning", "Digital input %1").arg(input);
    }
    // Reached only for a value outside the three enumerators, and gives an empty text.
    return {};
}

QStringList genericInputTexts(AlarmClass cls)
{
    QStringList texts;
    // Inputs 1 to 6 only, so inputRaised drops exactly these six generic entries.
    for (int i = 1; i <= 6; ++i)
        texts.append(genericInputText(cls, i));
    return texts;
}

QString namedInputText(int code, int input)
{
    // Code 1 selects inputNames[0]; for example code 2 with input 3 gives "Low oil pressure for
    // input 3".
    if (code < 1 || code > 13)
        return {};
    //: %1 is the alarm name, %2 the input number 1-6
    return QCoreApplication::translate("AlarmTexts", "%1 %2")
        .arg(QCoreApplication::translate("AlarmTexts", inputNames[code - 1]))
        .arg(input);
}

void inputRaised(QStringList &list, AlarmClass cls, int code, int input)
{
    if (code >= 1 && code <= 13)
        addItem(list, namedInputText(code, input));
    // The generic texts of the class are removed even when code is outside 1..13 and nothing was
    // added.
    removeItems(list, genericInputTexts(cls));
}

void inputCleared(QStringList &list, int code, int input)
{
    if (code >= 1 && code <= 13)
        removeItems(list, {namedInputText(code, input)});
}

} // namespace AlarmTexts
