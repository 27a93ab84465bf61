#pragma once

#include "controls/controls.h"
#include "indicators.h"
#include "measurements.h"
#include "statusdecoder.h"

#include "module/addresses.h"

#include <QObject>
#include <QStringList>

#include <array>

// What the monitoring pages show, without widgets: every display of the "Remote
// instrumentation" tab is a control named as on screen ("Gen_ULN_Label(0)", "WARN_List",
// "OUT1_LED"); the pages bind their widgets to these by name. Labels carry texts and
// visibility; check boxes carry the lamps and output indicators (checked = lit); the three
// alarm lists are list controls.
class MonitorModel : public QObject
{
    Q_OBJECT
public:
    explicit MonitorModel(QObject *parent = nullptr);

    ControlSet *controls() { return &m_controls; }
    Label *label(const QString &name) const { return m_controls.find<Label>(name); }
    CheckBox *indicator(const QString &name) const { return m_controls.find<CheckBox>(name); }
    ComboList *list(const QString &name) const { return m_controls.find<ComboList>(name); }
    // Caption of a label, or "" for an unknown name.
    QString text(const QString &name) const;

    // Decoders of the poll answers (each takes the answer as it lies in Rxd_Buf).
    void Display_Status(const QByteArray &answer, const std::array<int, 6> &inputType);
    void Set_TimesDisplay_Value(const QByteArray &answer);
    void Set_Display_Value(const QByteArray &answer);
    void showClock(const QByteArray &answer);
    void showCounters(const QByteArray &answer);
    void Set_Display_InOutLed_Value(const QByteArray &answer);

    // The sender readings of Display_Pickup_Value.
    using SenderInput = Protocol::SenderInput;
    int senderType(SenderInput input) const { return m_senderTypes[input]; }
    void setSenderType(SenderInput input, int type) { m_senderTypes[input] = type; }
    void showSenderRegisters(const QByteArray &answer); // registers 17..21
    void showInputRegisters(const QByteArray &answer);  // input registers 1..4

    // What entering the tab read: the module version, and the AC system, which hides the
    // measurement labels its wiring has no use for.
    void showModuleVersion(const QString &version);
    void applyAcSystem(int acSystem);
    // The module type caption as it is while no module answers.
    void resetModuleType();

    // The option lists that name the indicators (digital-input and output functions).
    void setFunctionLists(const QStringList &inputFunctions, const QStringList &outputFunctions);
    bool AtsSwitchShown() const { return m_atsSwitchShown; }

    // Tick of Alarms_Timer: list and banner visibility, banner colour phase.
    void alarmsTick();
    bool BannerPhase() const { return m_bannerPhase; }

    // The activity lamps (checked = green).
    void setTxdLamp(bool on);
    void setRxdLamp(bool on);

    // Configured function (alarm-name code) of digital inputs 1 to 6, read on entering the
    // monitoring tab; Display_Status names the input alarms by them.
    std::array<int, 6> InputType{};

    // The values shown are old: the module has stopped answering. The pages draw them grey.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }

    const StatusView &status() const { return m_status; }
    // The last load-switching state (register 37), -1 before the first answer.
    int loadSwitching() const { return m_loadSwitching; }

signals:
    // The flashing banners changed colour phase; phaseB: red/purple background.
    void bannerPhaseChanged(bool phaseB);
    void loadSwitchingChanged(int state);
    // A poll has put new measurements on the labels (the trends take their samples now).
    void measurementsShown();
    void staleChanged(bool stale);

private:
    void setText(const QString &name, const QString &text);
    void setShown(const QString &name, bool shown);
    void setStateTexts(const char *name, const QString &text);
    void showLists();

    ControlSet m_controls;
    StatusView m_status;
    std::array<int, Protocol::SenderInputCount> m_senderTypes{};
    QStringList m_inputFunctions, m_outputFunctions;
    bool m_atsSwitchShown = false;
    bool m_bannerPhase = false;
    int m_loadSwitching = -1;
    bool m_stale = false;
};
