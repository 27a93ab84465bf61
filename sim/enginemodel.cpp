/*
 * Simulates a generator-set controller on a 100 ms timer, reading configuration words and remote
 * commands from a shared ModuleState and writing readings, counters, events, registers and coils
 * back into it. Each tick runs a fixed pipeline: take commands, advance the mains and auto-start
 * state machines, refresh alarms, advance the engine sequence, the transfer switch and the
 * physical readings, refresh alarms again, then publish registers and coils. The engine,
 * supervisor, mains and load states are private members shared by these steps, so each step sees
 * what the earlier ones decided in the same tick. The setters for mains, inputs, emergency stop
 * and injected alarms only record flags, which take effect at the next step.
 */
#include "enginemodel.h"

#include "modulestate.h"

#include "module/addresses.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Speeds in rpm; register 34 carries m_speed as is.
constexpr double RatedSpeed = 1500;
constexpr double IdleSpeed = 800;
constexpr double CrankSpeed = 250;
constexpr double FiringAfter = 2.0; // seconds of cranking until the engine runs by itself
constexpr int MaxCrankAttempts = 3;

// Engine/generator states as register 35 shows them.
enum Engine {
    // The order of these values matters: stepEngine, inputActive and outputFunction test ranges
    // such as Preheat..Cooling, so inserting or moving a state changes those ranges.
    AtRest = 0,
    Preheat,
    FuelOn,
    Cranking,
    CrankRest,
    SafetyOn,
    StartIdle,
    WarmingUp,
    WaitLoad,
    Running,
    Cooling,
    StopIdle,
    EtsHold,
    FailToStop,
    WaitRest,
    FailedToStop,
};

// Configuration words of the timers used here (seconds).
enum TimerWord {
    StartDelayWord = 13,
    PreheatWord = 14,
    CrankingWord = 15,
    CrankRestWord = 16,
    SafetyOnWord = 17,
    StartIdleWord = 18,
    WarmingUpWord = 19,
    ReturnDelayWord = 20,
    CoolingWord = 21,
    StopIdleWord = 22,
    EtsWord = 23,
    FailToStopWord = 24,
    // Read with a fallback of 3 s when the word is 0.
    MainsTransientWord = 234,
};

constexpr int AcSystemWord = 47;
// Each input word: low nibble the function (0 a configurable alarm), bits 4..7 the polarity (1
// open to activate), bits 8..11 the alarm action, bits 12..15 the active period.
constexpr int InputWord = 153;      // 153..158
constexpr int OutputWord = 159;     // 159..164
constexpr int LedWord = 165;        // 165..168
constexpr int AlarmNameWords = 204; // 204, 205

// Latched by updateAlarms until a Stop command, and they stop the engine at once.
bool isShutdownCoil(int c)
{
    return (c >= 4 && c <= 23) || c == 98;
}
// Trips take the generator off load and send the engine to cooling instead of stopping it.
bool isTripCoil(int c)
{
    return c >= 24 && c <= 30;
}
bool isWarningCoil(int c)
{
    return (c >= 31 && c <= 52) || c == 63 || (c >= 94 && c <= 97);
}

// Event code of a shutdown or trip coil; -1 for coils the log does not record.
int eventCode(int coil, int alarmName)
{
    // A coil with a named alarm logs 63 + its name, otherwise a code by position: coil 19 with
    // name 0 logs 15, and with name 3 logs 66.
    if ((coil >= 17 && coil <= 22) || (coil >= 25 && coil <= 30)) {
        if (alarmName >= 1 && alarmName <= 13)
            return 63 + alarmName;
        return coil <= 22 ? 13 + coil - 17 : 20 + coil - 25;
    }
    if (coil >= 4 && coil <= 16)
        return coil - 4;
    if (coil == 23)
        return 59;
    if (coil == 24)
        return 19;
    if (coil == 98)
        return 58;
    return -1;
}

quint16 seconds(double s)
{
    // Rounds up with a small tolerance so float error cannot add a second: 2.0000001 gives 2, 2.3
    // gives 3, and any negative value gives 0.
    return quint16(std::clamp(std::ceil(s - 1e-6), 0.0, 65535.0));
}

} // namespace

EngineModel::EngineModel(ModuleState &state, QObject *parent) : QObject(parent), m_state(state)
{
    // Each tick advances the model by 0.1 s times the time scale, so a scale of 10 makes each tick
    // one model second.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { step(m_timer.interval() / 1000.0 * m_timeScale); });
    // Publishes the rest state at once, so readers see complete registers and coils before start()
    // is called.
    writeRegisters();
    writeCoils();
}

void EngineModel::start(double timeScale)
{
    m_timeScale = timeScale;
    m_timer.start();
}

void EngineModel::stop()
{
    // Only halts the timer; every state and timer value is kept for a later start().
    m_timer.stop();
}

void EngineModel::setMainsPresent(bool present)
{
    // Raw mains flag; stepMains can still treat the mains as absent when an input configured for
    // function 5 is closed.
    m_mainsPresent = present;
}

void EngineModel::setDigitalInput(int input, bool closed)
{
    // Inputs count from 1; numbers outside 1..6 are ignored.
    if (input >= 1 && input <= 6)
        m_inputs[input - 1] = closed;
}

void EngineModel::setEmergencyStop(bool pressed)
{
    m_emergencyStop = pressed;
}

void EngineModel::raiseAlarm(int coil)
{
    // Injected coils stay active until clearAlarm; a shutdown coil also gets latched, so it
    // outlasts clearAlarm until a Stop command.
    m_injected.insert(coil);
}

void EngineModel::clearAlarm(int coil)
{
    m_injected.remove(coil);
}

int EngineModel::configWord(int k) const
{
    return m_state.configWord(k);
}

double EngineModel::timerSeconds(int word, double fallback) const
{
    // A module without a configuration (all words 0) still runs plausible timers.
    const int v = configWord(word) & 0x7FFF;
    // Bit 15 is masked off and the result capped: 0x8005 gives 5 s, 1000 gives 600 s, 0 gives the
    // fallback.
    return v == 0 ? fallback : std::min(v, 600);
}

void EngineModel::step(double dt)
{
    // A zero or negative step, e.g. a time scale of 0, changes nothing, and commands stay queued.
    if (dt <= 0)
        return;
    takeCommands();
    stepMains(dt);
    stepSupervisor(dt);
    // Alarms are refreshed before the engine step so a new shutdown stops the engine in this same
    // tick.
    updateAlarms();
    stepEngine(dt);
    stepLoad(dt);
    stepPhysics(dt);
    // Refreshed again after the physics so readings crossing their limits show in the coils
    // written below.
    updateAlarms();
    writeRegisters();
    writeCoils();
}

void EngineModel::takeCommands()
{
    for (int coil : m_state.takeRemoteCommands()) {
        switch (coil) {
        case 0: // start: a running request in manual mode
            // A start from Test mode keeps Test; from Auto or Stop it switches to Manual.
            if (m_mode == AutoMode || m_mode == StopMode)
                m_mode = ManualMode;
            m_manualRun = true;
            break;
        case 1: // stop: also resets the shutdowns that have gone away
            m_mode = StopMode;
            m_manualRun = false;
            m_manualLoad = false;
            // The only place latched shutdowns are cleared; injected ones come back on the next
            // updateAlarms.
            m_latched.clear();
            m_crankAttempts = 0;
            break;
        case 2:
            m_mode = TestMode;
            break;
        case 3:
            m_mode = AutoMode;
            m_manualRun = false;
            m_manualLoad = false;
            break;
        case 4:
            m_mode = ManualMode;
            break;
        case 6: // transfer switch to mains
            // Transfer commands change the manual load request only in Manual mode.
            if (m_mode == ManualMode)
                m_manualLoad = false;
            break;
        case 7: // transfer switch to generator
            if (m_mode == ManualMode)
                m_manualLoad = true;
            break;
        default:
            break;
        }
    }
}

void EngineModel::stepMains(double dt)
{
    bool present = m_mainsPresent;
    for (int i = 0; i < 6; ++i) {
        // An input whose function is 5 forces the mains to count as absent while it is closed.
        if ((configWord(InputWord + i) & 0x0F) == 5 && m_inputs[i]) // auxiliary mains fail
            present = false;
    }
    // Mains states: 0 goes to 3 on loss; 3 returns to 0 if the mains comes back before its
    // transient timer runs out, else becomes 1; 1 goes to 2 on return; 2 falls back to 1 on loss
    // or becomes 0 after 5 s.
    switch (m_mains) {
    case 0:
        if (!present) {
            m_mains = 3;
            m_mainsTimer = timerSeconds(MainsTransientWord, 3);
        }
        break;
    case 3:
        if (present) {
            m_mains = 0;
        } else if ((m_mainsTimer -= dt) <= 0) {
            m_mains = 1;
        }
        break;
    case 1:
        if (present) {
            m_mains = 2;
            m_mainsTimer = 5;
        }
        break;
    case 2:
        if (!present)
            m_mains = 1;
        else if ((m_mainsTimer -= dt) <= 0)
            m_mains = 0;
        break;
    }
}

void EngineModel::stepSupervisor(double dt)
{
    bool remoteStart = false;
    for (int i = 0; i < 6; ++i) {
        const int function = configWord(InputWord + i) & 0x0F;
        // Functions 12 and 13 both request a start, which the supervisor honours only in Auto
        // mode.
        if ((function == 12 || function == 13) && m_inputs[i])
            remoteStart = true;
    }
    const bool demand = m_mode == AutoMode && (m_mains == 1 || m_mains == 2 || remoteStart);
    // Supervisor states: 0 idle, 1 counting the start delay, 3 running on demand, 2 counting the
    // return delay before releasing the engine.
    switch (m_super) {
    case 0:
        if (demand) {
            m_super = 1;
            m_superTimer = timerSeconds(StartDelayWord, 5);
        }
        break;
    case 1:
        if (!demand)
            m_super = 0;
        else if ((m_superTimer -= dt) <= 0)
            m_super = 3;
        break;
    case 3:
        if (m_mode != AutoMode) {
            m_super = 0;
        } else if (!demand || m_mains == 2) {
            m_super = 2;
            m_superTimer = timerSeconds(ReturnDelayWord, 10);
        }
        break;
    case 2:
        if (m_mode != AutoMode)
            m_super = 0;
        else if (m_mains == 1)
            m_super = 3;
        else if ((m_superTimer -= dt) <= 0)
            m_super = 0;
        break;
    }
    // Zeroed outside the two timed states so register 40 shows 0 there.
    if (m_super != 1 && m_super != 2)
        m_superTimer = 0;
}

bool EngineModel::shutdownActive() const
{
    // Reads m_active as the last updateAlarms left it.
    return std::any_of(m_active.begin(), m_active.end(), isShutdownCoil);
}

bool EngineModel::tripActive() const
{
    return std::any_of(m_active.begin(), m_active.end(), isTripCoil);
}

bool EngineModel::runWanted() const
{
    if (shutdownActive())
        return false;
    switch (m_mode) {
    case TestMode:
        return true;
    case ManualMode:
        return m_manualRun;
    case AutoMode:
        return m_super == 3 || m_super == 2;
    case StopMode:
        break;
    }
    return false;
}

bool EngineModel::genOnLoadWanted() const
{
    // Only a running engine can take the load; a trip removes it at once.
    if (m_engine != Running && m_engine != WaitLoad)
        return false;
    if (tripActive())
        return false;
    switch (m_mode) {
    case ManualMode:
        // In Manual mode the generator also takes the load whenever the raw mains flag is off.
        return m_manualLoad || !m_mainsPresent;
    case AutoMode:
        return m_super == 3 || m_super == 2;
    default:
        return false;
    }
}

void EngineModel::setEngine(int state, double seconds)
{
    // Re-entering the current state with a new time resets the timer without emitting
    // engineStateChanged.
    if (state == m_engine && seconds == m_engineTimer)
        return;
    const bool changed = state != m_engine;
    m_engine = state;
    m_engineTimer = seconds;
    if (changed)
        emit engineStateChanged(state);
}

void EngineModel::stepEngine(double dt)
{
    const bool run = runWanted();
    // Computed once before the switch, so each state sees whether its timer ran out during this
    // step; the clamp keeps register 39 from going negative.
    const bool expired = (m_engineTimer -= dt) <= 0;
    if (m_engineTimer < 0)
        m_engineTimer = 0;

    // A shutdown stops the engine at once, without cooling.
    if (shutdownActive() && m_engine != AtRest && m_engine != WaitRest &&
        m_engine != FailedToStop && m_engine != FailToStop) {
        setEngine(WaitRest, timerSeconds(FailToStopWord, 30));
        return;
    }

    switch (m_engine) {
    case AtRest:
        if (run) {
            // A fresh start sequence allows MaxCrankAttempts cranks again.
            m_crankAttempts = 0;
            const double preheat = timerSeconds(PreheatWord, 2);
            setEngine(Preheat, preheat);
        }
        break;
    case Preheat:
        if (!run)
            setEngine(AtRest);
        else if (expired)
            setEngine(FuelOn, 1);
        break;
    case FuelOn:
        if (!run)
            setEngine(AtRest);
        else if (expired) {
            ++m_crankAttempts;
            m_crankTime = 0;
            // FuelOn counts each crank, so the third crank that times out before firing latches
            // coil 15.
            setEngine(Cranking, timerSeconds(CrankingWord, 8));
        }
        break;
    case Cranking:
        m_crankTime += dt;
        if (!run) {
            setEngine(WaitRest, timerSeconds(FailToStopWord, 30));
        } else if (m_crankTime >= FiringAfter) {
            // Firing needs 2 s of accumulated cranking; a cranking timer shorter than that always
            // ends in a rest or a fail to start.
            m_state.addStart();
            setEngine(SafetyOn, timerSeconds(SafetyOnWord, 8));
        } else if (expired) {
            if (m_crankAttempts >= MaxCrankAttempts)
                m_latched.insert(15); // fail to start
            else
                setEngine(CrankRest, timerSeconds(CrankRestWord, 5));
        }
        break;
    case CrankRest:
        if (!run)
            setEngine(AtRest);
        else if (expired)
            setEngine(FuelOn, 1);
        break;
    case SafetyOn:
        if (!run)
            setEngine(StopIdle, timerSeconds(StopIdleWord, 3));
        else if (expired)
            setEngine(StartIdle, timerSeconds(StartIdleWord, 3));
        break;
    case StartIdle:
        if (!run)
            setEngine(StopIdle, timerSeconds(StopIdleWord, 3));
        else if (expired)
            setEngine(WarmingUp, timerSeconds(WarmingUpWord, 5));
        break;
    // Test mode skips WaitLoad and goes straight to Running.
    case WarmingUp:
        if (!run)
            setEngine(StopIdle, timerSeconds(StopIdleWord, 3));
        else if (expired)
            setEngine(m_mode == TestMode ? Running : WaitLoad);
        break;
    // Leaves WaitLoad once the switch reaches the generator or no load is wanted any more.
    case WaitLoad:
        if (!run)
            setEngine(Cooling, timerSeconds(CoolingWord, 10));
        else if (m_load == 1 || !genOnLoadWanted())
            setEngine(Running);
        break;
    case Running:
        if (!run || tripActive())
            setEngine(Cooling, timerSeconds(CoolingWord, 10));
        break;
    // A renewed run request without a trip takes the engine back to Running without restarting it.
    case Cooling:
        if (run && !tripActive())
            setEngine(Running);
        else if (expired)
            setEngine(StopIdle, timerSeconds(StopIdleWord, 3));
        break;
    case StopIdle:
        if (expired)
            setEngine(EtsHold, timerSeconds(EtsWord, 3));
        break;
    case EtsHold:
        if (expired)
            setEngine(WaitRest, timerSeconds(FailToStopWord, 30));
        break;
    case WaitRest:
    case FailToStop:
        // Below 1 rpm the engine counts as stopped; otherwise the timer expiring latches coil 42,
        // which is in the warning range, not a shutdown.
        if (m_speed < 1) {
            setEngine(AtRest);
        } else if (expired) {
            m_latched.insert(42); // failed to stop
            setEngine(FailedToStop);
        }
        break;
    case FailedToStop:
        // FailedToStop holds its speed in stepPhysics, so it stays here while the speed is 1 rpm
        // or more.
        if (m_speed < 1)
            setEngine(AtRest);
        break;
    }
}

void EngineModel::stepLoad(double dt)
{
    // Load targets: 1 the generator, 0 the mains, 6 neither, when the mains is in state 1 and the
    // generator is not wanted.
    int target;
    if (genOnLoadWanted())
        target = 1;
    else if (m_mains == 0 || m_mains == 3 || m_mains == 2)
        target = 0;
    else
        target = 6;
    // While travelling, a changed target is ignored until the switch arrives: from 0 to 1 it
    // spends 1 s at 6, then becomes 1.
    if (m_load == 6 && m_loadTarget != 6) {
        // The switch is travelling: the load is off for a moment between the two sides.
        if ((m_loadTimer -= dt) <= 0)
            m_load = m_loadTarget;
        return;
    }
    if (target == m_load)
        return;
    m_loadTarget = target;
    // Going to 6 takes no travel; the next step sees m_loadTarget 6 and compares targets normally.
    if (target == 6) {
        m_load = 6;
        m_loadTimer = 0;
    } else {
        m_load = 6;
        m_loadTimer = 1;
    }
}

void EngineModel::stepPhysics(double dt)
{
    double target = 0;
    switch (m_engine) {
    case Cranking:
        // Cranking aims at 200 rpm for the first second, then 250 rpm.
        target = m_crankTime >= FiringAfter * 0.5 ? CrankSpeed : CrankSpeed * 0.8;
        break;
    case SafetyOn:
    case WarmingUp:
    case WaitLoad:
    case Running:
    case Cooling:
        target = RatedSpeed;
        break;
    case StartIdle:
    case StopIdle:
        target = IdleSpeed;
        break;
    case FailedToStop:
        target = m_speed; // keeps turning
        break;
    default:
        target = 0;
        break;
    }
    // Speed slews at 600 rpm/s: with dt 0.1 that is 60 rpm per step, 2.5 s from rest to rated
    // speed.
    const double rate = 600 * dt;
    m_speed += std::clamp(target - m_speed, -rate, rate);

    // Above 600 rpm the engine counts as running for temperatures, oil, fuel, counters and
    // excitation.
    const bool running = m_speed > 600;
    const double coolantTarget = running ? (m_load == 1 ? 84 : 78) : 25;
    // First-order lag: each step closes dt/60 of the gap, so 25 to 78 degrees moves about 0.09 in
    // a 0.1 s step; a step of 60 s or more jumps to the target.
    m_coolant += (coolantTarget - m_coolant) * std::min(1.0, dt / 60);
    const double oilTarget = running ? 350 * m_speed / RatedSpeed : 0;
    m_oil += std::clamp(oilTarget - m_oil, -200 * dt, 200 * dt);
    // On load the energy counter grows by 30 kW times the step: 0.1 s adds about 0.00083 kWh.
    if (running) {
        m_fuel = std::max(0.0, m_fuel - dt * (m_load == 1 ? 0.02 : 0.01));
        m_runFraction += dt;
        // Run time goes to the counter in whole seconds only; the remainder carries to the next
        // step.
        const int whole = int(m_runFraction);
        if (whole > 0) {
            m_state.addRunSeconds(whole);
            m_runFraction -= whole;
        }
        if (m_load == 1)
            m_state.addEnergyKWh(30.0 * dt / 3600.0);
    }
}

void EngineModel::updateAlarms()
{
    // Rebuilt from scratch each call; only m_latched and m_injected carry alarms across calls.
    QSet<int> active = m_injected;
    active += m_latched;
    // Goes into m_latched, not active; it still shows this call because m_latched is merged in
    // again below.
    if (m_emergencyStop)
        m_latched.insert(4);
    if (m_fuel < 10)
        active.insert(43);
    if (m_coolant > 95)
        active.insert(32);

    // Input index i reads its alarm name from bits 4i..4i+3 of this combined value.
    const int names = configWord(AlarmNameWords) | configWord(AlarmNameWords + 1) << 12;
    for (int i = 0; i < 6; ++i) {
        if (!inputActive(i + 1))
            continue;
        // Action 1 raises a warning coil, 2 a shutdown, 3 a trip, each numbered from the input's
        // index.
        switch ((configWord(InputWord + i) >> 8) & 0x0F) { // action
        case 1:
            active.insert(47 + i);
            break;
        case 2:
            active.insert(17 + i);
            break;
        case 3:
            active.insert(25 + i);
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < 6; ++i) {
        // These fixed functions read the raw contact, ignoring polarity and active period.
        const int function = configWord(InputWord + i) & 0x0F;
        if (!m_inputs[i])
            continue;
        if (function == 2)
            active.insert(94);
        else if (function == 3)
            active.insert(97);
        else if (function == 4)
            active.insert(96);
    }
    // Shutdowns stay until a Stop command, even when their cause has gone.
    for (int c : std::as_const(active)) {
        if (isShutdownCoil(c))
            m_latched.insert(c);
    }
    // Merges the new latches so they count from this call on.
    active += m_latched;

    // Logs only coils that were not active after the previous call, so the twice-per-step refresh
    // records each shutdown or trip once.
    for (int c : std::as_const(active)) {
        if (!m_active.contains(c) && (isShutdownCoil(c) || isTripCoil(c))) {
            int name = 0;
            if ((c >= 17 && c <= 22) || (c >= 25 && c <= 30)) {
                const int input = c <= 22 ? c - 17 : c - 25;
                name = (names >> (4 * input)) & 0x0F;
            }
            const int code = eventCode(c, name);
            if (code >= 0)
                m_state.addEvent(quint8(code));
        }
    }
    m_active = active;
}

bool EngineModel::inputActive(int input) const
{
    const int word = configWord(InputWord + input - 1);
    if ((word & 0x0F) != 0) // a fixed function, not a configurable alarm
        return false;
    const bool openToActivate = ((word >> 4) & 0x0F) == 1;
    // Polarity flips the contact: with bits 4..7 equal to 1, an open input counts as asserted.
    const bool asserted = m_inputs[input - 1] != openToActivate;
    // Period 1 is always, 2 from Preheat to Cooling, 3 from StartIdle to Cooling; any other value
    // never fires.
    switch ((word >> 12) & 0x0F) { // active period
    case 1:
        return asserted;
    case 2:
        return asserted && m_engine >= Preheat && m_engine <= Cooling;
    case 3:
        return asserted && m_engine >= StartIdle && m_engine <= Cooling;
    default:
        return false;
    }
}

bool EngineModel::outputFunction(int f) const
{
    const auto any = [this](bool (*pred)(int)) {
        return std::any_of(m_active.begin(), m_active.end(), pred);
    };
    switch (f) {
    case 2:
        return !m_active.isEmpty();
    case 8:
        return m_engine == Cranking;
    case 9:
        return m_engine >= FuelOn && m_engine <= StopIdle && m_engine != CrankRest;
    case 11:
        return m_active.contains(44);
    case 12:
    case 14:
    case 59:
        return m_load == 1;
    case 20:
        return !m_active.isEmpty();
    case 21:
        return any(isTripCoil);
    case 22:
        return any(isShutdownCoil);
    case 23:
        return any(isWarningCoil);
    case 26:
        return m_engine == Cooling;
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
        // Functions 28..33 follow digital inputs 1..6.
        return m_inputs[f - 28];
    case 34:
        return m_active.contains(4);
    case 35:
        return m_engine == EtsHold;
    case 36:
        return m_active.contains(15);
    case 38:
        return m_engine == Running || m_engine == WaitLoad;
    case 48:
        return m_active.contains(43);
    case 50:
        return m_mains == 1 || m_mains == 2;
    case 58:
        return m_load == 0;
    case 66:
        return m_engine == Preheat;
    case 67:
        return m_engine >= Preheat && m_engine <= Cranking;
    case 68:
        return m_engine >= Preheat && m_engine <= WarmingUp;
    case 69:
        return m_engine >= Preheat && m_engine <= SafetyOn;
    case 71:
        return m_mode == TestMode;
    case 72:
        return m_mode == AutoMode;
    case 73:
        return m_mode == ManualMode;
    case 74:
        return m_mode == StopMode;
    default:
        return false;
    }
}

void EngineModel::writeRegisters()
{
    // Excitation is the speed as a fraction of rated speed, and 0 until the engine runs.
    const double excitation = m_speed > 600 ? m_speed / RatedSpeed : 0;
    // The mains voltage drops out only in mains state 1, not during the transient state 3.
    const bool mainsUp = m_mainsPresent && !(m_mains == 1);
    const int ac = configWord(AcSystemWord) & 0xFF;
    // Phases present for the AC system: 3-phase 4-wire, 3-wire, single phase, 2-phase.
    const int phases = ac == 2 ? 1 : ac == 3 ? 2 : 3;
    const bool neutral = ac != 1;

    // Rounds and clamps into a register: negative values give 0, anything over 65535 gives 65535.
    const auto set = [this](int r, double v) {
        m_state.setHoldingRegister(r, quint16(std::clamp(std::lround(v), 0L, 65535L)));
    };
    const double mainsLN = mainsUp ? 231 : 0, genLN = 230 * excitation;
    const double lineFactor = phases == 2 ? 2.0 : std::sqrt(3.0);
    for (int k = 0; k < 3; ++k) {
        const bool phase = k < phases;
        // Line values exist for 3 phases, or for the first pair of 2 phases: with 3 phases the
        // mains gives 231 × √3 ≈ 400 V on each.
        const bool line = phases > 1 && (phases == 3 || k == 0);
        set(0 + k, line ? mainsLN * lineFactor : 0);
        set(3 + k, line ? genLN * lineFactor : 0);
        set(6 + k, phase && neutral ? mainsLN : 0);
        set(9 + k, phase && neutral && genLN > 0 ? genLN + k : 0);
    }
    // Current and power need both the switch on the generator and the engine running.
    const bool onLoad = m_load == 1 && excitation > 0;
    const int current[3] = {52, 50, 51};
    for (int k = 0; k < 3; ++k)
        set(12 + k, onLoad && k < phases ? current[k] : 0);
    m_state.setHoldingRegister(15, onLoad ? 0x0055 : 0x0000);
    // The module trims its analogue readings by their calibration values (1000: as measured).
    const auto trimmed = [this](double v, int word) {
        // A calibration of 1050 turns a coolant value of 80 into 84.
        return v * m_state.calibration(word) / ModuleState::CalibrationDefault;
    };
    set(Protocol::CoolantReadingRegister, trimmed(m_coolant, ModuleState::CalibrationTempWord));
    set(Protocol::OilReadingRegister, trimmed(m_oil, ModuleState::CalibrationOilWord));
    set(Protocol::FuelReadingRegister, trimmed(m_fuel, ModuleState::CalibrationFuelWord));
    set(22, m_speed > 600 ? 275 : 264);
    set(23, m_speed > 600 ? 280 : 0);
    set(24, mainsUp ? 500 : 0);
    set(25, m_speed / 3.0); // 1500 rpm: 50.0 Hz in tenths
    const double kw = onLoad ? 10 : 0, kva = onLoad ? 12 : 0;
    for (int k = 0; k < 3; ++k) {
        set(26 + k, k < phases ? kw : 0);
        set(30 + k, k < phases ? kva : 0);
    }
    set(29, kw * phases);
    set(33, kva * phases);
    set(34, m_speed);
    set(35, m_engine);
    set(36, m_super);
    set(37, m_load);
    set(38, m_mains);
    m_state.setHoldingRegister(39, seconds(m_engineTimer));
    m_state.setHoldingRegister(40, seconds(m_superTimer));
    // Tenths of a second; states 0 and 1 show 0 because a mains return during the transient leaves
    // the timer unspent.
    m_state.setHoldingRegister(42, quint16(std::lround(std::max(0.0, m_mainsTimer) * 10)));
    if (m_mains == 0 || m_mains == 1)
        m_state.setHoldingRegister(42, 0);

    m_state.setInputRegister(1, 25);
    m_state.setInputRegister(3, quint16(std::lround(m_oil * 0.97)));
    m_state.setInputRegister(4, m_speed > 600 ? 272 : 265);

    // Switch senders report their contact in the low byte instead of a reading.
    const auto isSwitch = [this](Protocol::SenderInput input) {
        // The sender type is the sum of the word's two bytes; types 1 and 2 replace the trimmed
        // reading written above with a 1 or 0 contact state.
        const int v = configWord(Protocol::SenderTypeWords[input]);
        const int type = (v & 0xFF) + (v >> 8);
        return type == 1 || type == 2;
    };
    if (isSwitch(Protocol::TempSender))
        m_state.setHoldingRegister(Protocol::CoolantReadingRegister, m_coolant > 95 ? 1 : 0);
    if (isSwitch(Protocol::OilSender))
        m_state.setHoldingRegister(Protocol::OilReadingRegister, m_oil < 100 ? 1 : 0);
    if (isSwitch(Protocol::FuelSender))
        m_state.setHoldingRegister(Protocol::FuelReadingRegister, m_fuel < 10 ? 1 : 0);
    if (isSwitch(Protocol::Oil2Sender))
        m_state.setInputRegister(3, m_oil < 100 ? 1 : 0);
    if (isSwitch(Protocol::Temp2Sender))
        m_state.setInputRegister(1, 0);
}

void EngineModel::writeCoils()
{
    // Only the alarm coils mirror m_active here; the other coils are written below.
    for (int c = 0; c < ModuleState::CoilCount; ++c) {
        if (isShutdownCoil(c) || isTripCoil(c) || isWarningCoil(c))
            m_state.setCoil(c, m_active.contains(c));
    }
    m_state.setCoil(0, !m_active.isEmpty());
    // Coil 59 + m is on when the mode's value is m.
    for (int m = 0; m < 4; ++m)
        m_state.setCoil(59 + m, int(m_mode) == m);
    for (int i = 0; i < 6; ++i)
        m_state.setCoil(64 + i, m_inputs[i]);
    m_state.setCoil(70, m_emergencyStop);
    m_state.setCoil(72, outputFunction(8));
    m_state.setCoil(73, outputFunction(9));
    for (int j = 0; j < 6; ++j) {
        // Each output word names a function in its low byte; bit 15 inverts the result.
        const int word = configWord(OutputWord + j);
        m_state.setCoil(74 + j, outputFunction(word & 0xFF) != bool(word & 0x8000));
    }
    for (int j = 0; j < 4; ++j) {
        const int word = configWord(LedWord + j);
        m_state.setCoil(80 + j, outputFunction(word & 0xFF) != bool(word & 0x8000));
    }
    // Coil 84 is on for mains state 0 and during the transient state 3.
    m_state.setCoil(84, m_mains == 0 || m_mains == 3);
    m_state.setCoil(85, m_load == 0);
    m_state.setCoil(86, m_speed > 1400);
    m_state.setCoil(87, m_load == 1);
}
