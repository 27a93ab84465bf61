#pragma once

#include "eventlog/eventlogprotocol.h"
#include "eventlog/eventrecord.h"
#include "maintenance/maintenanceprotocol.h"
#include "module/addresses.h"
#include "module/runcountercodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QVector>
#include <QtGlobal>

#include <functional>

// The whole module as the service tool sees it: registers, coils, identification, event log,
// clock, counters, calibration, password and language. No I/O: the simulator frames requests
// and asks this class what the module would do.
class ModuleState
{
public:
    // Modbus exception codes the module answers with.
    enum Exception : quint8 {
        NoException = 0,
        IllegalFunction = 1,
        IllegalAddress = 2,
        IllegalValue = 3,
        DeviceFailure = 4,
    };

    static constexpr int HoldingCount = 451; // registers 0..450
    static constexpr int CoilCount = 104;    // coils 0..103
    // The address space as the tool's reads and writes describe it.
    static constexpr int ConfigWordCount = Protocol::ConfigWords;
    static constexpr int ConfigReadOffset = Protocol::ConfigReadBase;
    static constexpr int FirstInputRegister = Protocol::SenderInputs.start;
    static constexpr int InputRegisterCount = Protocol::SenderInputs.count;
    static constexpr int EventCapacity = EventLogProtocol::LastRecord;
    static constexpr quint8 EmptyEventCode = EventRecord::EmptyCode;

    // Registers with a meaning of their own.
    static constexpr int ClockRegister = Protocol::Clock.start;
    static constexpr int PasswordWord = MaintenanceProtocol::PasswordRegister;
    static constexpr int LanguageWord = MaintenanceProtocol::LanguageRegister;
    static constexpr int CalibrationTempWord = MaintenanceProtocol::CalibrationTempRegister;
    static constexpr int CalibrationOilWord = MaintenanceProtocol::CalibrationOilRegister;
    static constexpr int CalibrationFuelWord = MaintenanceProtocol::CalibrationFuelRegister;
    static constexpr int LogStatusWord = EventLogProtocol::StatusWord;
    static constexpr int ClearLogRegister = EventLogProtocol::ClearRegister;
    static constexpr quint16 CalibrationDefault = MaintenanceProtocol::CalibrationStandard;
    static constexpr quint16 CalibrationMin = MaintenanceProtocol::CalibrationMinimum;
    static constexpr quint16 CalibrationMax = MaintenanceProtocol::CalibrationMaximum;

    struct Event
    {
        quint8 code = EmptyEventCode;
        QDateTime when;
    };

    ModuleState();

    // The host clock the module clock runs from (tests pin it); the module time is kept.
    void setHostClock(std::function<QDateTime()> now);

    // --- Function semantics: each returns NoException or the code to answer with. ---

    // Function 3. values receives count registers from start.
    Exception readHoldingRegisters(int start, int count, QVector<quint16> *values) const;
    // Function 4.
    Exception readInputRegisters(int start, int count, QVector<quint16> *values) const;
    // Function 1. bits receives count coil states from start.
    Exception readCoils(int start, int count, QVector<bool> *bits) const;
    // Function 6 to slave 0: configuration word k and the module data written beside it.
    Exception writeConfigRegister(int k, quint16 value);
    // Function 6 to the module's own address: the clock, registers 0..6.
    Exception writeClockRegister(int reg, quint16 value);
    // Function 5: a remote command, value 0xFF00 (0x0000 is accepted and does nothing).
    Exception writeCoil(int coil, quint16 value);
    // Function 12: record n (1..200) as the event code and the 12 ASCII digits of its date and
    // time (yymmddhhmmss), the 13 bytes between the function code and the CRC.
    Exception eventRecord(int n, QByteArray *payload) const;
    // Function 12 to register 255 with value 1.
    Exception clearLogCommand(int reg, quint16 value);

    // --- Direct access for the simulator, an engine model and tests. ---

    quint16 holdingRegister(int address) const; // as function 3 would read it
    void setHoldingRegister(int address, quint16 value);
    quint16 inputRegister(int address) const;
    void setInputRegister(int address, quint16 value);
    bool coil(int n) const;
    void setCoil(int n, bool on);

    quint16 configWord(int k) const;
    void setConfigWord(int k, quint16 value);
    // Sets words 0..n-1 (at most 373); the module data words (calibration, counters, log
    // status) keep their own values, as the module keeps them outside the configuration.
    void setConfigWords(const QVector<quint16> &words);
    QVector<quint16> configWords() const;
    static bool isModuleDataWord(int k);

    // A module that does not keep what it is told: a write of configuration word k is answered
    // as usual, but the word then holds value. For testing a verify after writing.
    void keepOnWrite(int k, quint16 value) { m_keptOnWrite.insert(k, value); }
    void clearKeptOnWrite() { m_keptOnWrite.clear(); }

    quint8 versionMajor() const { return m_versionMajor; }
    quint8 versionMinor() const { return m_versionMinor; }
    void setVersion(quint8 major, quint8 minor);

    quint16 modulePassword() const { return configWord(PasswordWord); }
    quint16 moduleLanguage() const { return configWord(LanguageWord); }

    // Clock.
    QDateTime moduleTime() const;
    void setModuleTime(const QDateTime &t);
    int dayOfWeek() const; // 0 Sunday .. 6 Saturday, as the clock's last register shows it

    // Counters.
    int runHours() const { return m_runHours; }
    int runMinutes() const { return m_runMinutes; }
    int runSeconds() const { return m_runSeconds; }
    int starts() const { return m_starts; }
    double energyKWh() const; // the single / 10
    void setRunTime(int hours, int minutes, int seconds);
    void setStarts(int n) { m_starts = quint16(n); }
    void setEnergyKWh(double kWh);
    // For an engine model: time run and energy produced.
    void addRunSeconds(int seconds);
    void addStart();
    void addEnergyKWh(double kWh);

    // Calibration values of coolant temperature, oil pressure and fuel level.
    quint16 calibration(int word) const;

    // Event log: slots 1..200, filled in order and wrapped once full.
    void addEvent(quint8 code, const QDateTime &when);
    void addEvent(quint8 code) { addEvent(code, moduleTime()); }
    void clearEventLog();
    int eventCount() const { return m_eventCount; }
    // Low byte: records held (200 once wrapped); high byte: newest slot when wrapped (0 = 200).
    quint16 eventLogStatus() const;
    Event eventAt(int slot) const;

    // Remote commands received and not yet taken by an engine model, oldest first.
    const QVector<int> &remoteCommands() const { return m_remoteCommands; }
    QVector<int> takeRemoteCommands();

private:
    void setLiveDefaults();
    QDateTime hostNow() const;

    std::function<QDateTime()> m_hostClock;
    QVector<quint16> m_holding;
    QVector<quint16> m_input;
    QVector<bool> m_coils;
    quint8 m_versionMajor = 2;
    quint8 m_versionMinor = 5;

    qint64 m_clockOffsetMs = 0;
    int m_dayOfWeekOffset = 0;

    quint16 m_runHours = 0;
    quint8 m_runMinutes = 0;
    quint8 m_runSeconds = 0;
    quint16 m_starts = 0;
    RunCounterCodec::EnergyHalves m_energy;
    double m_energyRemainder = 0; // energy below the counter's resolution, for addEnergyKWh

    quint16 m_calibration[3] = {CalibrationDefault, CalibrationDefault, CalibrationDefault};

    QVector<Event> m_events; // index 0 = slot 1
    int m_eventCount = 0;    // records held, up to 200
    int m_newestSlot = 0;    // 1..200, 0 when empty

    QVector<int> m_remoteCommands;
    QHash<int, quint16> m_keptOnWrite;
};
