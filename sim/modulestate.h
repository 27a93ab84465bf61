#pragma once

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

    static constexpr int HoldingCount = 451;     // registers 0..450
    static constexpr int CoilCount = 104;        // coils 0..103
    static constexpr int ConfigWordCount = 373;  // words 0..372, read at 50 + k
    static constexpr int ConfigReadOffset = 50;  // a written value reads back 50 higher
    static constexpr int FirstInputRegister = 1; // input registers 1..4
    static constexpr int InputRegisterCount = 4;
    static constexpr int EventCapacity = 200;
    static constexpr quint8 EmptyEventCode = 255;

    // Registers with a meaning of their own.
    static constexpr int ClockRegister = 43; // 43..46, BCD
    static constexpr int PasswordWord = 49;
    static constexpr int LanguageWord = 50;
    static constexpr int CalibrationTempWord = 263;
    static constexpr int CalibrationOilWord = 265;
    static constexpr int CalibrationFuelWord = 267;
    static constexpr int CounterSecondsWord = 271; // 271..276
    static constexpr int LogStatusWord = 277;
    static constexpr int ClearLogRegister = 255;
    static constexpr quint16 CalibrationDefault = 1000;
    static constexpr quint16 CalibrationMin = 800;
    static constexpr quint16 CalibrationMax = 1200;

    // The coils a remote command may write (5 is not one of them).
    static bool isRemoteCommandCoil(int coil);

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
    int dayOfWeek() const; // 0 Sunday .. 6 Saturday, as register 46 shows it
    static quint8 toBcd(int v) { return quint8((v / 10) * 16 + v % 10); }
    static int fromBcd(quint8 b) { return (b >> 4) * 10 + (b & 0x0F); }
    static bool isBcd(quint8 b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

    // Counters.
    int runHours() const { return m_runHours; }
    int runMinutes() const { return m_runMinutes; }
    int runSeconds() const { return m_runSeconds; }
    int starts() const { return m_starts; }
    quint32 energyBits() const { return m_energyBits; }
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
    quint16 clockRegister(int index) const;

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
    quint32 m_energyBits = 0;
    double m_energyRemainder = 0; // energy below the counter's resolution, for addEnergyKWh

    quint16 m_calibration[3] = {CalibrationDefault, CalibrationDefault, CalibrationDefault};

    QVector<Event> m_events; // index 0 = slot 1
    int m_eventCount = 0;    // records held, up to 200
    int m_newestSlot = 0;    // 1..200, 0 when empty

    QVector<int> m_remoteCommands;
    QHash<int, quint16> m_keptOnWrite;
};
