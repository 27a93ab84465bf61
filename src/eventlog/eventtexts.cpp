/*
 * Maps the module's event codes to names in the installed translation, and gives the translated
 * header row of the event grid. The table holds the untranslated source texts, marked with
 * QT_TRANSLATE_NOOP under the "EventTexts" context. The translation tools can find them there,
 * while the array keeps plain strings. Each lookup translates at call time with that same context,
 * so a change of language shows on the next call. Every code not listed gives an empty name; this
 * covers 26..57, 60..63 and anything above 76.
 */
#include "eventtexts.h"

#include <QCoreApplication>

namespace {

// One table row: an event code and its untranslated source text. The text must stay exactly the
// marked literal, because translate() looks it up by that string.
struct Entry
{
    int code;
    const char *text;
};

// The module's event codes; 64..76 are digital inputs with a configured alarm name (name + 63).
const Entry entries[] = {
    {0, QT_TRANSLATE_NOOP("EventTexts", "Emergency stop")},
    {1, QT_TRANSLATE_NOOP("EventTexts", "Coolant temp high shutdown")},
    {2, QT_TRANSLATE_NOOP("EventTexts", "Oil pressure low shutdown")},
    {3, QT_TRANSLATE_NOOP("EventTexts", "Over speed shutdown")},
    {4, QT_TRANSLATE_NOOP("EventTexts", "Under speed shutdown")},
    {5, QT_TRANSLATE_NOOP("EventTexts", "Loss of speed")},
    {6, QT_TRANSLATE_NOOP("EventTexts", "Generator high freq shutdown")},
    {7, QT_TRANSLATE_NOOP("EventTexts", "Generator low freq shutdown")},
    {8, QT_TRANSLATE_NOOP("EventTexts", "Generator high voltage shutdown")},
    {9, QT_TRANSLATE_NOOP("EventTexts", "Generator low voltage shutdown")},
    {10, QT_TRANSLATE_NOOP("EventTexts", "Over current shutdown")},
    {11, QT_TRANSLATE_NOOP("EventTexts", "Fail to start")},
    {12, QT_TRANSLATE_NOOP("EventTexts", "Oil pressure sender open circuit")},
    {13, QT_TRANSLATE_NOOP("EventTexts", "Intput1 shutdown")},
    {14, QT_TRANSLATE_NOOP("EventTexts", "Intput2 shutdown")},
    {15, QT_TRANSLATE_NOOP("EventTexts", "Intput3 shutdown")},
    {16, QT_TRANSLATE_NOOP("EventTexts", "Intput4 shutdown")},
    {17, QT_TRANSLATE_NOOP("EventTexts", "Intput5 shutdown")},
    {18, QT_TRANSLATE_NOOP("EventTexts", "Intput6 shutdown")},
    {19, QT_TRANSLATE_NOOP("EventTexts", "Over current trip")},
    {20, QT_TRANSLATE_NOOP("EventTexts", "Intput1 trip")},
    {21, QT_TRANSLATE_NOOP("EventTexts", "Intput2 trip")},
    {22, QT_TRANSLATE_NOOP("EventTexts", "Intput3 trip")},
    {23, QT_TRANSLATE_NOOP("EventTexts", "Intput4 trip")},
    {24, QT_TRANSLATE_NOOP("EventTexts", "Intput5 trip")},
    {25, QT_TRANSLATE_NOOP("EventTexts", "Intput6 trip")},
    {58, QT_TRANSLATE_NOOP("EventTexts", "Servicing shutdown")},
    {59, QT_TRANSLATE_NOOP("EventTexts", "2# Low oil pressure")},
    {64, QT_TRANSLATE_NOOP("EventTexts", "High water temperature")},
    {65, QT_TRANSLATE_NOOP("EventTexts", "Low oil pressure")},
    {66, QT_TRANSLATE_NOOP("EventTexts", "High oil temperature")},
    {67, QT_TRANSLATE_NOOP("EventTexts", "High canopy temperature")},
    {68, QT_TRANSLATE_NOOP("EventTexts", "Low water level")},
    {69, QT_TRANSLATE_NOOP("EventTexts", "Low oil level")},
    {70, QT_TRANSLATE_NOOP("EventTexts", "Overspeed input alarm")},
    {71, QT_TRANSLATE_NOOP("EventTexts", "Auxiliary input alarm")},
    {72, QT_TRANSLATE_NOOP("EventTexts", "Over current input")},
    {73, QT_TRANSLATE_NOOP("EventTexts", "Half oil level input")},
    {74, QT_TRANSLATE_NOOP("EventTexts", "Low Gas Pressure input alarm")},
    {75, QT_TRANSLATE_NOOP("EventTexts", "High Gas Pressure input alarm")},
    {76, QT_TRANSLATE_NOOP("EventTexts", "Gas Leakage input alarm")},
};

} // namespace

namespace EventTexts {

QString Event_Type(int code)
{
    // A linear scan of the 41 entries. The first match wins, so a code listed twice would only
    // ever show its first text.
    for (const Entry &e : entries) {
        if (e.code == code)
            return QCoreApplication::translate("EventTexts", e.text);
    }
    // Code 255, the empty record, ends here, as does every unlisted code.
    return {};
}

QStringList headers()
{
    // The "event grid header" comment keeps these words apart from other uses of the same source
    // text in the EventTexts context.
    return {QCoreApplication::translate("EventTexts", "No.", "event grid header"),
            QCoreApplication::translate("EventTexts", "Date", "event grid header"),
            QCoreApplication::translate("EventTexts", "Time", "event grid header"),
            QCoreApplication::translate("EventTexts", "Event", "event grid header")};
}

} // namespace EventTexts
