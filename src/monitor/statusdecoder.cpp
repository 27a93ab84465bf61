/*
 * Turns the status coil answer into a StatusView: three alarm lists kept up to date entry by
 * entry, plus the mode, input, output, LED and mains/generator flags. Display_Status walks fixed
 * tables and the three digital-input blocks in one set order. Each coil either adds its text to
 * the list of its class or removes it, so entries raised on earlier polls stay until their coil
 * reads clear. Input alarms are named from the inputType codes through AlarmTexts.
 */
#include "statusdecoder.h"

#include "alarmtexts.h"
#include "module/registers.h"

#include <QCoreApplication>

namespace {

// One coil that adds a fixed text to a list. The context names the list, because the
// Chinese wording differs where the English one is the same.
struct PlainEntry
{
    int coil;
    AlarmClass cls;
    const char *text;
};

// Returns the translation context that matches the QT_TRANSLATE_NOOP marks of each table, since a
// different context would find no translation. Any class other than Shutdown and Trip gets the
// warning context.
const char *contextOf(AlarmClass cls)
{
    switch (cls) {
    case AlarmClass::Shutdown:
        return "AlarmTexts.shutdown";
    case AlarmClass::Trip:
        return "AlarmTexts.trip";
    case AlarmClass::Warning:
        break;
    }
    return "AlarmTexts.warning";
}

const PlainEntry shutdownsBeforeInputs[] = {
    {4, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Emergency stop")},
    {5, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "High engine temperature")},
    {6, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Low oil pressure for 1#")},
    {7, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Over speed")},
    {8, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Under speed")},
    {9, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Loss of speed")},
    {10, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Genertor high frequency")},
    {11, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Generator low frequency")},
    {12, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Generator high voltage")},
    {13, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Generator low voltage")},
    {14, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Generator over current")},
    {15, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Fail to start")},
    {16, AlarmClass::Shutdown,
     QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Oil pressure sender open circuit")},
};
// A table can mix classes: coil 24 goes to the trip list, though this table follows the shutdown
// inputs.
const PlainEntry afterShutdownInputs[] = {
    {23, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Low oil pressure for 2#")},
    {24, AlarmClass::Trip, QT_TRANSLATE_NOOP("AlarmTexts.trip", "Over current")},
};
// Entries are processed in table order, not coil order, so coil 94 is handled before 32 here.
const PlainEntry afterTripInputs[] = {
    {94, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "ALARM INHIBIT")},
    {32, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "High engine temperature")},
    {33, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Low oil pressure for 1#")},
    {34, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Over speed")},
    {35, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Under speed")},
    {36, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Loss of speed")},
    {37, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Generator high frequency")},
    {38, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Generator low frequency")},
    {39, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Generator high voltage")},
    {40, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Generator low voltage")},
    {41, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Over current warn")},
    {42, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Failed to stop")},
    {43, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Low fuel level")},
    {44, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Charge fail")},
    {45, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Low battery voltage")},
    {46, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "High battery voltage")},
};
// Coil 98 goes to the shutdown list. Coil 63 sits between the mode LED coils and the input coils
// read at the end of Display_Status.
const PlainEntry afterWarningInputs[] = {
    {95, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "GSM Err")},
    {96, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Pile Under Volt")},
    {97, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Control gate input")},
    {31, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Service Warn")},
    {63, AlarmClass::Warning, QT_TRANSLATE_NOOP("AlarmTexts.warning", "Ambient Temp High")},
    {98, AlarmClass::Shutdown, QT_TRANSLATE_NOOP("AlarmTexts.shutdown", "Service ShutDown")},
};

// Returns a reference into view, so callers edit the live list. Classes other than Shutdown and
// Trip fall back to WARN_List.
QStringList &listOf(StatusView &view, AlarmClass cls)
{
    switch (cls) {
    case AlarmClass::Shutdown:
        return view.SHUTDOWN_List;
    case AlarmClass::Trip:
        return view.TRIP_List;
    case AlarmClass::Warning:
        break;
    }
    return view.WARN_List;
}

template <std::size_t N>
void applyPlain(const QByteArray &answer, StatusView &view, const PlainEntry (&entries)[N])
{
    for (const PlainEntry &e : entries) {
        // The same translated text serves both adding on a set coil and removing on a clear one.
        const QString text = QCoreApplication::translate(contextOf(e.cls), e.text);
        QStringList &list = listOf(view, e.cls);
        if (Registers::coil(answer, e.coil))
            AlarmTexts::addItem(list, text);
        else
            AlarmTexts::removeItems(list, {text});
    }
}

// Coils firstCoil..firstCoil+5: digital inputs 1..6 raising an alarm of class cls.
void applyInputs(const QByteArray &answer, StatusView &view, int firstCoil, AlarmClass cls,
                 const std::array<int, 6> &inputType)
{
    QStringList &list = listOf(view, cls);
    for (int i = 1; i <= 6; ++i) {
        const int code = inputType[i - 1];
        // For example, firstCoil 25 maps coils 25..30 to inputs 1..6 on the trip list, and
        // inputType[0] names input 1. A code of 0 takes the generic input text instead of a named
        // alarm.
        if (Registers::coil(answer, firstCoil + i - 1)) {
            if (code != 0)
                AlarmTexts::inputRaised(list, cls, code, i);
            else
                AlarmTexts::addItem(list, AlarmTexts::genericInputText(cls, i));
        } else {
            // Both removals run for every clear coil, so a generic entry added while the code was
            // 0 is removed even after a code has been set.
            AlarmTexts::removeItems(list, {AlarmTexts::genericInputText(cls, i)});
            AlarmTexts::inputCleared(list, code, i);
        }
    }
}

} // namespace

namespace StatusDecoder {

void Display_Status(const QByteArray &answer, const std::array<int, 6> &inputType, StatusView &view)
{
    const auto coil = [&answer](int n) { return Registers::coil(answer, n); };
    view.normal = !coil(0);

    // The coil blocks run in this order: the shutdown table, shutdown inputs (coils 17..22),
    // further shutdown and trip coils, trip inputs (25..30), warnings, warning inputs (47..52),
    // then the remaining warnings.
    applyPlain(answer, view, shutdownsBeforeInputs);
    applyInputs(answer, view, 17, AlarmClass::Shutdown, inputType);
    applyPlain(answer, view, afterShutdownInputs);
    applyInputs(answer, view, 25, AlarmClass::Trip, inputType);
    applyPlain(answer, view, afterTripInputs);
    applyInputs(answer, view, 47, AlarmClass::Warning, inputType);
    applyPlain(answer, view, afterWarningInputs);

    // These flags are overwritten on every poll, unlike the lists, which keep entries until their
    // coils clear.
    for (int k = 0; k < 4; ++k)
        view.modeLeds[k] = coil(59 + k);
    for (int k = 0; k < 6; ++k)
        view.inputClosed[k] = coil(64 + k);
    view.emergencyStopClosed = coil(70);
    for (int k = 0; k < 8; ++k)
        view.outputs[k] = coil(72 + k);
    for (int k = 0; k < 4; ++k)
        view.leds[k] = coil(80 + k);
    view.mainsNormal = coil(84);
    view.genNormal = coil(86);
}

} // namespace StatusDecoder
