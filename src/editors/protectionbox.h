#pragma once

// The boxes that switch protections and features on and off, by what they switch. A value is
// the index of the box in EditorState::hide_Check; 3, 5 and 27 are no box.
enum class ProtectionBox {
    GeneratorFitted = 0,
    MagneticPickup = 1,
    VtRatio = 2,
    FastLoading = 4,
    OilPreAlarm = 6,
    CoolantPreAlarm = 7, // also the ambient temperature range
    FuelPumpControl = 8,
    FuelLevelAlarm = 9,
    GenUnderVoltsShutdown = 10,
    GenUnderVoltsPreAlarm = 11,
    GenOverVoltsPreAlarm = 12,
    GenUnderFrequencyShutdown = 13,
    GenUnderFrequencyPreAlarm = 14,
    GenOverFrequencyPreAlarm = 15,
    DelayedOverCurrent = 16,
    CrankDisconnectOnOil = 17,
    OilCheckBeforeStart = 18,
    UnderSpeedShutdown = 19,
    UnderSpeedPreAlarm = 20,
    OverSpeedPreAlarm = 21,
    BatteryUnderVolts = 22,
    ChargeAlternator = 23,
    ExerciseScheduler = 24,
    ScheduledRunsOnLine = 25,
    Oil2PreAlarm = 26,
    GenOverFrequencyShutdown = 28,
    BatteryOverVolts = 29,
    SmsEnabled = 30,
};

// Room for every box index.
constexpr int ProtectionBoxSlots = 31;
