#pragma once

#include <QList>
#include <QString>

#include <array>

// The SMS selections of the configuration (words 367 to 371): bit b of mask word m selects
// item 16 * m + b. The alarm mask selects the events that send an SMS, the detail mask what a
// status SMS carries.
template <int Words> struct SmsMask
{
    std::array<quint16, Words> words{};

    quint16 &operator[](int m) { return words[m]; }
    quint16 operator[](int m) const { return words[m]; }
    bool operator==(const SmsMask &o) const { return words == o.words; }
    bool operator!=(const SmsMask &o) const { return words != o.words; }

    bool selects(int item) const { return words[item / 16] >> (item % 16) & 1; }
    void select(int item, bool on)
    {
        const quint16 bit = quint16(1u << (item % 16));
        words[item / 16] = on ? quint16(words[item / 16] | bit) : quint16(words[item / 16] & ~bit);
    }
    // The first `used` items as check marks, and back: the bits beyond them keep their values.
    QList<bool> selection(int used) const
    {
        QList<bool> checked;
        for (int i = 0; i < used; ++i)
            checked << selects(i);
        return checked;
    }
    void setSelection(const QList<bool> &checked)
    {
        for (int i = 0; i < checked.size(); ++i)
            select(i, checked[i]);
    }
};

// The events, by their bit in the alarm mask.
enum class SmsEvent {
    HighWaterTempWarn,
    LowOilPressureWarn,
    OverSpeedWarn,
    UnderSpeedWarn,
    GensOverVoltWarn,
    GensUnderVoltWarn,
    FailToStopWarn,
    LowOilLevelWarn,
    ChargerFailureWarn,
    BatteryUnderVoltWarn,
    GateOpen,
    GateClose,
    PileUnderWarn,
    EmergencyStop,
    HighWaterTempShutdown,
    LowOilPressureShutdown,
    OverSpeedShutdown,
    UnderSpeedShutdown,
    LossOfSpeedShutdown,
    GensHighFreqShutdown,
    GensLowFreqShutdown,
    GensOverVoltShutdown,
    GensUnderVoltShutdown,
    OverCurrentShutdown,
    FailToStart,
    OilPressureSenderOpen,
    InputShutdown,
    MainsNormal,
    MainsAbnormal,
    OutOfAutoMode,
    GeneratorStart,
    EnvironmentHighTemp,
    EnvironmentOverTempWarn,
    GeneratorStop,
    Ats1ToGens,
    Ats1ToMains,
    Ats2ToGens,
    Ats2ToMains,
    GensAlarmShutdown,
    SmsEnable,
    SmsDisable,
};

// The details of a status SMS, by their bit in the detail mask.
enum class SmsDetail {
    WorksMode,
    MainsVolt,
    GensVolt,
    LoadCurrent,
    MainsFreq,
    GensFreq,
    LoadKw,
    LoadKva,
    LoadPf,
    BatteryVolt,
    ChargeVolt,
    WaterTemperature,
    OilPress,
    FuelLevel,
    Speed,
    TotalHour,
    EngineState,
    PileVolt,
    RoomTemperature,
    AtsState,
    AlarmState,
};

namespace Sms {

constexpr int EventCount = int(SmsEvent::SmsDisable) + 1;   // 41, bits 0-8 of the third word
constexpr int DetailCount = int(SmsDetail::AlarmState) + 1; // 21
using AlarmMask = SmsMask<3>;
using DetailMask = SmsMask<2>;

// As a new module holds them: every event; details 0, 1, 2, 5, 9, 13, 15, 16, 19 and 20.
constexpr AlarmMask DefaultAlarmMask{{0xFFFF, 0xFFFF, 0x01FF}};
constexpr DetailMask DefaultDetailMask{{0xA227, 0x0019}};

// The captions in the language of the run.
QString eventText(int event);
QString detailText(int detail);

} // namespace Sms
