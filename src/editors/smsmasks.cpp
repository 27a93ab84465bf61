/*
 * Gives the SMS events and the status-SMS details their captions in the language of the run. The
 * two tables hold the English source texts, marked with QT_TRANSLATE_NOOP so the translation tools
 * collect them under the contexts SmsEvents and SmsDetails while the tables themselves stay
 * untranslated. eventText and detailText index them by the item's bit number and translate at call
 * time. An index outside a table gives an empty string.
 */
#include "smsmasks.h"

#include <QCoreApplication>

namespace {

// Entry i captions the event of bit i in the alarm mask, so the order must follow SmsEvent; with
// the size fixed at EventCount (41), one initializer too many fails to compile.
const char *const EventTexts[Sms::EventCount] = {
    QT_TRANSLATE_NOOP("SmsEvents", "High water temp warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Low oil pressure warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Over speed warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Under speed warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens Over Volt warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens Under Volt warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Fail to stop warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Low oil level warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Charger Machine failure warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Battery Under Volt warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Control at gate open"),
    QT_TRANSLATE_NOOP("SmsEvents", "Control at gate Close"),
    QT_TRANSLATE_NOOP("SmsEvents", "Pile Under warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Emergency stop"),
    QT_TRANSLATE_NOOP("SmsEvents", "High water temp shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Low oil pressure shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Over speed shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Under speed shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Loss of speed shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens high freq shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens low freq shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens Over Volt shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens Under Volt shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Over current shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Fail to start"),
    QT_TRANSLATE_NOOP("SmsEvents", "Oil pressure sender open circuit"),
    QT_TRANSLATE_NOOP("SmsEvents", "Input 1-6 shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "Mains Normal"),
    QT_TRANSLATE_NOOP("SmsEvents", "Mains Abnormal"),
    QT_TRANSLATE_NOOP("SmsEvents", "Be out Auto mode"),
    QT_TRANSLATE_NOOP("SmsEvents", "Generator Start"),
    QT_TRANSLATE_NOOP("SmsEvents", "Environment high Temp"),
    QT_TRANSLATE_NOOP("SmsEvents", "Environment Over Temp warn"),
    QT_TRANSLATE_NOOP("SmsEvents", "Generator Stop"),
    QT_TRANSLATE_NOOP("SmsEvents", "ATS 1# To Gens"),
    QT_TRANSLATE_NOOP("SmsEvents", "ATS 1# To Mains"),
    QT_TRANSLATE_NOOP("SmsEvents", "ATS 2# To Gens"),
    QT_TRANSLATE_NOOP("SmsEvents", "ATS 2# To Mains"),
    QT_TRANSLATE_NOOP("SmsEvents", "Gens Alarm shutdown"),
    QT_TRANSLATE_NOOP("SmsEvents", "SMS Enable"),
    QT_TRANSLATE_NOOP("SmsEvents", "SMS Disable"),
};

// Entry i captions detail bit i of the detail mask and must follow the order of SmsDetail (21
// entries).
const char *const DetailTexts[Sms::DetailCount] = {
    QT_TRANSLATE_NOOP("SmsDetails", "Works Mode"),
    QT_TRANSLATE_NOOP("SmsDetails", "Mains Volt"),
    QT_TRANSLATE_NOOP("SmsDetails", "Gens Volt"),
    QT_TRANSLATE_NOOP("SmsDetails", "Load Current"),
    QT_TRANSLATE_NOOP("SmsDetails", "Mains Freq"),
    QT_TRANSLATE_NOOP("SmsDetails", "Gens Freq"),
    QT_TRANSLATE_NOOP("SmsDetails", "Load KW"),
    QT_TRANSLATE_NOOP("SmsDetails", "Load kVA"),
    QT_TRANSLATE_NOOP("SmsDetails", "Load PF"),
    QT_TRANSLATE_NOOP("SmsDetails", "Battery Volt"),
    QT_TRANSLATE_NOOP("SmsDetails", "Charge Volt(D+)"),
    QT_TRANSLATE_NOOP("SmsDetails", "Water Temperature(WT)"),
    QT_TRANSLATE_NOOP("SmsDetails", "Oil Press(OP)"),
    QT_TRANSLATE_NOOP("SmsDetails", "Fuell Level"),
    QT_TRANSLATE_NOOP("SmsDetails", "Speed"),
    QT_TRANSLATE_NOOP("SmsDetails", "Total Hour"),
    QT_TRANSLATE_NOOP("SmsDetails", "Engine State"),
    QT_TRANSLATE_NOOP("SmsDetails", "Pile Volt"),
    QT_TRANSLATE_NOOP("SmsDetails", "Room Temperature"),
    QT_TRANSLATE_NOOP("SmsDetails", "ATS State"),
    QT_TRANSLATE_NOOP("SmsDetails", "Alarm State"),
};

} // namespace

QString Sms::eventText(int event)
{
    // Checked before indexing: -1 or 41 gives an empty string instead of reading outside the
    // table.
    if (event < 0 || event >= EventCount)
        return {};
    // The context must match the one the text was marked with, or no translation is found and the
    // English source comes back.
    return QCoreApplication::translate("SmsEvents", EventTexts[event]);
}

QString Sms::detailText(int detail)
{
    // The same bounds rule as eventText, here 0 to 20.
    if (detail < 0 || detail >= DetailCount)
        return {};
    // Translated under SmsDetails, the context DetailTexts was marked with.
    return QCoreApplication::translate("SmsDetails", DetailTexts[detail]);
}
