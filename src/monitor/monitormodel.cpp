/*
 * Holds the monitoring tab's controls as named captions, visibility flags and check states, and
 * updates them from module answers. Each show or Set_ method decodes one read's answer through a
 * codec and writes the results by objectName into m_controls. The constructor creates every
 * control with its starting caption, and setText or setShown on a name that find does not return
 * does nothing. Alarm list entries come from Display_Status, but only alarmsTick shows or hides
 * the lists. Banner phase, load switching and staleness are announced through signals.
 */
#include "monitormodel.h"

#include "module/moduleclock.h"
#include "module/registers.h"
#include "module/runcountercodec.h"
#include "statetexts.h"
#include "tabentry.h"

#include <QCoreApplication>

namespace {

QString indexed(const QString &name, int i)
{
    return ControlSet::indexedName(name, i);
}

// Each state name has three labels, indexes 0..2, and setStateTexts gives all of them the same
// text.
const char *const stateLabels[] = {"SuperState", "GenState", "MainState", "LoadState"};
const char *const modeLeds[] = {"Test_LED", "Auto_LED", "Manual_LED", "stop_LED"};
// The order matches the status view's eight output flags: indicator k follows s.outputs[k].
const char *const outputIndicators[] = {"start_out_LED", "fuel_out_LED", "OUT1_LED", "OUT2_LED",
                                        "OUT3_LED",      "OUT4_LED",     "OUT5_LED", "OUT6_LED"};
// banners[b] and lists[b] pair by index: warning, shutdown, trip.
const char *const banners[] = {"WARN_Text", "SHUTDOWN_Text", "TRIP_Text"};
const char *const lists[] = {"WARN_List", "SHUTDOWN_List", "TRIP_List"};

} // namespace

MonitorModel::MonitorModel(QObject *parent) : QObject(parent)
{
    // Adds count labels, from name(first) to name(first + count − 1), all with the same caption.
    const auto labels = [this](const QString &name, int first, int count, const QString &text) {
        for (int i = first; i < first + count; ++i)
            m_controls.add<Label>(name, i)->setCaption(text);
    };
    const auto single = [this](const QString &name, const QString &text) {
        m_controls.add<Label>(name)->setCaption(text);
    };

    // Captions as the pages start, before the first answer.
    labels(QStringLiteral("Mains_ULL_label"), 0, 3, QStringLiteral("0 V"));
    labels(QStringLiteral("Gen_ULL_Label"), 0, 3, QStringLiteral("0 V"));
    labels(QStringLiteral("Mains_ULN_label"), 0, 3, QStringLiteral("0 V"));
    labels(QStringLiteral("Gen_ULN_Label"), 0, 3, QStringLiteral("0 V"));
    labels(QStringLiteral("Gen_I_Label"), 0, 3, QStringLiteral("0 A"));
    labels(QStringLiteral("Gen_Cos_Label"), 0, 4, QStringLiteral("0.00"));
    // Gen_Cos_Label 0..3 show the power factor and 4..7 the reactive power; displayValues writes
    // only index 4 of the latter.
    labels(QStringLiteral("Gen_Cos_Label"), 4, 4, QStringLiteral("0 kVar"));
    labels(QStringLiteral("Gen_PW_Label"), 0, 4, QStringLiteral("0 kW"));
    labels(QStringLiteral("Gen_PVA_Label"), 0, 4, QStringLiteral("0 KVA"));
    single(QStringLiteral("battery_label"), QStringLiteral("0 V"));
    single(QStringLiteral("Charge_Label"), QStringLiteral("0 V"));
    single(QStringLiteral("Mains_freq_label"), QStringLiteral("0.0 Hz"));
    single(QStringLiteral("Gen_Freq_Label"), QStringLiteral("0.0 Hz"));
    single(QStringLiteral("Spe_lable"), QStringLiteral("0 RPM"));
    labels(QStringLiteral("Water_Temp_label"), 0, 2, QStringLiteral("0 °C"));
    labels(QStringLiteral("Oil_Label"), 0, 2, QStringLiteral("0 Bar"));
    single(QStringLiteral("Fuel_label"), QStringLiteral("0 %"));
    single(QStringLiteral("Label2(161)"), QStringLiteral("0 V"));
    // The clock, counter and version labels start empty until showClock, showCounters and
    // showModuleVersion fill them.
    single(QStringLiteral("Label61(1)"), QString());
    single(QStringLiteral("Label61(2)"), QString());
    single(QStringLiteral("Run_Hours_label"), QString());
    single(QStringLiteral("Starts_Num_label"), QString());
    single(QStringLiteral("Run_Label(3)"), QString());
    single(QStringLiteral("ModVer_Label"), QString());
    single(QStringLiteral("Label55(0)"), QString());
    resetModuleType();

    for (const char *name : stateLabels)
        labels(QLatin1String(name), 0, 3, QStringLiteral("          -----"));

    labels(QStringLiteral("NORMAL_Text"), 0, 2,
           QCoreApplication::translate("MonitorModel", "NORMAL"));
    single(QStringLiteral("Label55(7)"), QCoreApplication::translate("MonitorModel", "No Alarms"));
    for (const char *name : modeLeds)
        single(QLatin1String(name), QString());
    // Each input has a Line3/Line4 pair: Display_Status shows Line3(k) for an open input and
    // Line4(k) for a closed one.
    labels(QStringLiteral("Line3"), 0, 6, QString());
    labels(QStringLiteral("Line4"), 0, 6, QString());
    // Line5, Line7 and Line8 have two labels each: index 0 shows for an open emergency stop, index
    // 1 for a closed one.
    for (const char *name : {"Line5", "Line7", "Line8"})
        labels(QLatin1String(name), 0, 2, QString());
    for (int k = 1; k <= 4; ++k)
        single(QStringLiteral("LED%1_Picture").arg(k), QString());
    for (const char *name :
         {"MAINS_NORMAL_LED", "GEN_NORMAL_LED", "MAINS_SHUT_LED", "GEN_SHUT_LED"})
        single(QLatin1String(name), QString());
    for (const char *name : outputIndicators)
        m_controls.add<CheckBox>(QLatin1String(name));
    m_controls.add<CheckBox>(QStringLiteral("TXD_Lamp"));
    m_controls.add<CheckBox>(QStringLiteral("RXD_Lamp"));

    const QString bannerTexts[] = {QCoreApplication::translate("MonitorModel", "WARNING"),
                                   QCoreApplication::translate("MonitorModel", "SHUTDOWN"),
                                   QCoreApplication::translate("MonitorModel", "ELRCTRICAL TRIP")};
    for (int b = 0; b < 3; ++b) {
        // Each banner gets labels 1 and 2 only and starts hidden along with its list; alarmsTick
        // shows all three once the list has entries.
        labels(QLatin1String(banners[b]), 1, 2, bannerTexts[b]);
        for (int i = 1; i <= 2; ++i)
            label(indexed(QLatin1String(banners[b]), i))->setVisible(false);
        m_controls.add<ComboList>(QLatin1String(lists[b]))->setVisible(false);
    }

    for (int i = 1; i <= 6; ++i) {
        single(indexed(QStringLiteral("Input_Label"), i),
               QCoreApplication::translate("MonitorModel", "Digital input %1").arg(i));
        single(indexed(QStringLiteral("Out_Label"), i),
               QCoreApplication::translate("MonitorModel", "Digital output %1").arg(i));
    }
    for (int k = 0; k < 4; ++k)
        single(indexed(QStringLiteral("Led_Label"), k),
               QCoreApplication::translate("MonitorModel", "  LED%1").arg(k + 1));
    // ModuleMode_Command(6) and (7) are the two transfer-switch buttons, hidden until
    // Set_Display_InOutLed_Value finds a function that drives a switch.
    for (int i = 6; i <= 7; ++i)
        m_controls.add<Label>(QStringLiteral("ModuleMode_Command"), i)->setVisible(false);

    // Pictures driven by coils start dark, as with all coils clear.
    Display_Status(QByteArray(18, '\0'), {});
}

QString MonitorModel::text(const QString &name) const
{
    const Control *c = m_controls.find(name);
    // An unknown name reads as an empty text.
    return c ? c->caption() : QString();
}

void MonitorModel::setText(const QString &name, const QString &text)
{
    if (Control *c = m_controls.find(name))
        c->setCaption(text);
}

void MonitorModel::setShown(const QString &name, bool shown)
{
    if (Control *c = m_controls.find(name))
        c->setVisible(shown);
}

void MonitorModel::showModuleVersion(const QString &version)
{
    setText(QStringLiteral("ModVer_Label"), version);
}

void MonitorModel::applyAcSystem(int acSystem)
{
    // For the given AC system, TabEntry says for each label and phase whether it is shown, and
    // each pair addresses label(phase).
    for (const TabEntry::LabelVisibility &v : TabEntry::acSystemVisibility(acSystem))
        setShown(indexed(v.label, v.phase), v.visible);
}

void MonitorModel::resetModuleType()
{
    setText(QStringLiteral("Label55(0)"), QStringLiteral("VRN4750A"));
}

void MonitorModel::setStateTexts(const char *name, const QString &text)
{
    for (int i = 0; i < 3; ++i)
        setText(indexed(QLatin1String(name), i), text);
}

void MonitorModel::Display_Status(const QByteArray &answer, const std::array<int, 6> &inputType)
{
    // The decoder fills m_status, and everything below reads the result from there.
    StatusDecoder::Display_Status(answer, inputType, m_status);
    const StatusView &s = m_status;

    setShown(QStringLiteral("NORMAL_Text(0)"), s.normal);
    setShown(QStringLiteral("NORMAL_Text(1)"), s.normal);
    setShown(QStringLiteral("Label55(7)"), s.normal);
    // showLists only copies entries; whether a list is visible is left to alarmsTick.
    showLists();

    for (int k = 0; k < 4; ++k)
        setShown(QLatin1String(modeLeds[k]), s.modeLeds[k]);
    for (int k = 0; k < 6; ++k) {
        setShown(indexed(QStringLiteral("Line3"), k), !s.inputClosed[k]);
        setShown(indexed(QStringLiteral("Line4"), k), s.inputClosed[k]);
    }
    // Line5, Line8 and Line7 all follow the one emergency-stop flag.
    for (const char *name : {"Line5", "Line8", "Line7"}) {
        setShown(indexed(QLatin1String(name), 0), !s.emergencyStopClosed);
        setShown(indexed(QLatin1String(name), 1), s.emergencyStopClosed);
    }
    for (int k = 0; k < 8; ++k)
        indicator(QLatin1String(outputIndicators[k]))->setChecked(s.outputs[k]);
    for (int k = 0; k < 4; ++k)
        setShown(QStringLiteral("LED%1_Picture").arg(k + 1), s.leds[k]);
    setShown(QStringLiteral("MAINS_NORMAL_LED"), s.mainsNormal);
    setShown(QStringLiteral("GEN_NORMAL_LED"), s.genNormal);
}

void MonitorModel::showLists()
{
    const QStringList *entries[] = {&m_status.WARN_List, &m_status.SHUTDOWN_List,
                                    &m_status.TRIP_List};
    for (int b = 0; b < 3; ++b) {
        ComboList *l = list(QLatin1String(lists[b]));
        // Entries are replaced only when they differ, so an unchanged list is left untouched on
        // each poll.
        if (l->entries() != *entries[b])
            l->setEntries(*entries[b]);
    }
}

void MonitorModel::Set_TimesDisplay_Value(const QByteArray &answer)
{
    const StateTexts::Decoded d = StateTexts::decode(answer);
    // A state that is absent from the decode leaves its labels as they were; the load state is
    // always written.
    if (d.superState)
        setStateTexts("SuperState", *d.superState);
    if (d.genState)
        setStateTexts("GenState", *d.genState);
    if (d.mainState)
        setStateTexts("MainState", *d.mainState);
    setStateTexts("LoadState", d.loadState);
    // Register 37 of a read that starts at 35. loadSwitchingChanged fires only when the value
    // differs from the last one stored.
    const int load = Registers::value(answer, 35, 37);
    if (load != m_loadSwitching) {
        m_loadSwitching = load;
        emit loadSwitchingChanged(load);
    }
}

void MonitorModel::Set_Display_Value(const QByteArray &answer)
{
    // Only labels that displayValues returns are written, so a left-out kVar entry keeps its
    // previous text.
    for (const Measurements::LabelText &t : Measurements::displayValues(answer))
        setText(t.label, t.text);
    // measurementsShown is emitted after every answer, whether or not any text changed.
    emit measurementsShown();
}

void MonitorModel::showClock(const QByteArray &answer)
{
    const ModuleClock::Reading clock = ModuleClock::decode(answer);
    setText(QStringLiteral("Label61(1)"), ModuleClock::dateText(clock));
    setText(QStringLiteral("Label61(2)"), ModuleClock::timeText(clock));
}

void MonitorModel::showCounters(const QByteArray &answer)
{
    const RunCounterCodec::Reading counters = RunCounterCodec::decode(answer);
    setText(QStringLiteral("Run_Hours_label"), RunCounterCodec::runTimeText(counters));
    setText(QStringLiteral("Starts_Num_label"), RunCounterCodec::startsText(counters));
    // Run_Label(3) shows the energy counter, with a non-finite pattern shown as zero.
    setText(QStringLiteral("Run_Label(3)"), RunCounterCodec::energyText(counters));
}

void MonitorModel::showSenderRegisters(const QByteArray &answer)
{
    using Measurements::Sender;
    using namespace Protocol;
    const auto reg = [&answer](int r) {
        // Readings are taken relative to the start of the SenderRegisters read, and each sender's
        // type from m_senderTypes picks how its value is shown.
        return Registers::value(answer, SenderRegisters.start, r);
    };
    setText(QStringLiteral("Water_Temp_label(0)"),
            Measurements::senderReading(Sender::Temperature, m_senderTypes[TempSender],
                                        reg(CoolantReadingRegister)));
    setText(QStringLiteral("Oil_Label(0)"),
            Measurements::senderReading(Sender::OilPressure, m_senderTypes[OilSender],
                                        reg(OilReadingRegister)));
    setText(QStringLiteral("Fuel_label"),
            Measurements::senderReading(Sender::FuelLevel, m_senderTypes[FuelSender],
                                        reg(FuelReadingRegister)));
}

void MonitorModel::showInputRegisters(const QByteArray &answer)
{
    using Measurements::Sender;
    using namespace Protocol;
    // This read starts at input register 1, so reg(1), reg(3) and reg(4) are the second
    // temperature, the second oil pressure and the pile voltage.
    const auto reg = [&answer](int r) { return Registers::value(answer, 1, r); };
    setText(QStringLiteral("Water_Temp_label(1)"),
            Measurements::senderReading(Sender::Temperature, m_senderTypes[Temp2Sender], reg(1)));
    setText(QStringLiteral("Oil_Label(1)"),
            Measurements::senderReading(Sender::OilPressure, m_senderTypes[Oil2Sender], reg(3)));
    setText(QStringLiteral("Label2(161)"), Measurements::pileVoltage(reg(4)));
}

void MonitorModel::setFunctionLists(const QStringList &inputFunctions,
                                    const QStringList &outputFunctions)
{
    // The lists are only stored; captions change with the next Set_Display_InOutLed_Value.
    m_inputFunctions = inputFunctions;
    m_outputFunctions = outputFunctions;
}

void MonitorModel::Set_Display_InOutLed_Value(const QByteArray &answer)
{
    const IndicatorCaptions c = Indicators::decode(answer, m_inputFunctions, m_outputFunctions);
    for (int i = 0; i < 6; ++i) {
        // Input and output captions are numbered from 1, LED captions from 0.
        setText(indexed(QStringLiteral("Input_Label"), i + 1), c.Input_Label[i]);
        setText(indexed(QStringLiteral("Out_Label"), i + 1), c.Out_Label[i]);
    }
    for (int k = 0; k < 4; ++k)
        setText(indexed(QStringLiteral("Led_Label"), k), c.Led_Label[k]);
    // m_atsSwitchShown keeps the latest decoded value, and both buttons follow it.
    m_atsSwitchShown = c.AtsSwitchShown;
    setShown(QStringLiteral("ModuleMode_Command(6)"), m_atsSwitchShown);
    setShown(QStringLiteral("ModuleMode_Command(7)"), m_atsSwitchShown);
}

void MonitorModel::alarmsTick()
{
    for (int b = 0; b < 3; ++b) {
        ComboList *l = list(QLatin1String(lists[b]));
        // A list and its two banner labels show only while the list has entries, and hide again
        // once it empties.
        const bool shown = l->count() > 0;
        l->setVisible(shown);
        setShown(indexed(QLatin1String(banners[b]), 1), shown);
        setShown(indexed(QLatin1String(banners[b]), 2), shown);
    }
    // The flag flips on every tick: true now means phase B (coloured background).
    m_bannerPhase = !m_bannerPhase;
    // The signal is emitted on every tick and carries the phase just flipped to.
    emit bannerPhaseChanged(m_bannerPhase);
}

void MonitorModel::setTxdLamp(bool on)
{
    indicator(QStringLiteral("TXD_Lamp"))->setChecked(on);
}

void MonitorModel::setRxdLamp(bool on)
{
    indicator(QStringLiteral("RXD_Lamp"))->setChecked(on);
}

void MonitorModel::setStale(bool stale)
{
    // staleChanged fires only on an actual change.
    if (m_stale == stale)
        return;
    m_stale = stale;
    emit staleChanged(stale);
}
