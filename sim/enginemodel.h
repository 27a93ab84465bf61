#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

#include <array>

class ModuleState;

// The generating set behind a simulated module: runs the module's start and stop sequences
// through its engine, supervisor, mains-detection and load-switching states with their timers,
// produces measurements, raises and clears alarm coils, writes event records, and obeys the
// remote-command coils. It works on a ModuleState and follows the configuration held there
// (timers, sender types, input, output and LED functions, AC system).
class EngineModel : public QObject
{
    Q_OBJECT
public:
    enum Mode { TestMode, AutoMode, ManualMode, StopMode }; // in the order of coils 59..62

    explicit EngineModel(ModuleState &state, QObject *parent = nullptr);

    // Runs the model from its own timer; timeScale model seconds pass per real second.
    void start(double timeScale = 1.0);
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    // Advances the model by seconds of module time (the timer calls this; tests may too).
    void step(double seconds);

    // The world around the module.
    void setMainsPresent(bool present);
    bool mainsPresent() const { return m_mainsPresent; }
    void setDigitalInput(int input, bool closed); // 1..6
    void setEmergencyStop(bool pressed);
    // A fault the module detects (an alarm coil 4..52, 63, 94..98) until cleared again.
    void raiseAlarm(int coil);
    void clearAlarm(int coil);

    Mode mode() const { return m_mode; }
    int engineState() const { return m_engine; }
    int supervisorState() const { return m_super; }
    int mainsState() const { return m_mains; }
    int loadState() const { return m_load; }
    double speed() const { return m_speed; }

signals:
    void engineStateChanged(int state);

private:
    void takeCommands();
    void stepMains(double dt);
    void stepSupervisor(double dt);
    void stepEngine(double dt);
    void stepLoad(double dt);
    void stepPhysics(double dt);
    void updateAlarms();
    void writeRegisters();
    void writeCoils();
    void setEngine(int state, double seconds = 0);
    bool runWanted() const;
    bool genOnLoadWanted() const;
    bool shutdownActive() const;
    bool tripActive() const;
    bool outputFunction(int function) const;
    bool inputActive(int input) const; // a user-configured input asserting its alarm
    int configWord(int k) const;
    double timerSeconds(int word, double fallback) const;

    ModuleState &m_state;
    QTimer m_timer;
    double m_timeScale = 1.0;

    Mode m_mode = AutoMode;
    bool m_manualRun = false;
    bool m_manualLoad = false;
    bool m_mainsPresent = true;
    std::array<bool, 6> m_inputs{};
    bool m_emergencyStop = false;

    int m_engine = 0, m_super = 0, m_mains = 0, m_load = 0;
    double m_engineTimer = 0, m_superTimer = 0, m_mainsTimer = 0, m_loadTimer = 0;
    int m_loadTarget = 0;
    int m_crankAttempts = 0;
    double m_crankTime = 0;

    double m_speed = 0;
    double m_coolant = 25;
    double m_oil = 0;
    double m_fuel = 76;
    double m_runFraction = 0;

    QSet<int> m_injected; // alarms raised from outside
    QSet<int> m_latched;  // shutdowns that stay until a Stop command
    QSet<int> m_active;   // alarm coils set at the last step
};
