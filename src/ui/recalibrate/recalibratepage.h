#pragma once

#include "maintenance/calibrationservice.h"
#include "maintenance/counterservice.h"

#include "ui/widgets/appcontext.h"

#include <QWidget>

#include <array>
#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QTimeEdit;
class QTimer;
class DigitBox;

// "Re-calibrate": the module clock ("Date / Time"), the run counters ("Engine Run") and the
// sender calibration ("Transducers", hidden by the main window but still refreshed).
class RecalibratePage : public QWidget
{
    Q_OBJECT
public:
    explicit RecalibratePage(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *SSTab11() const { return m_tabs; }

    // Time_Timer: paused by every write command here and started again once the link has run
    // the last one, if the tab is still shown and the module answered.
    void setTimeTimer(QTimer *timer) { m_timeTimer = timer; }
    // Tick of Time_Timer: clock, counters, then the calibration reads.
    void Time_Timer_Tick();

    void TimeSet_Command_Click();
    void PCTime_Command_Click();
    void RuntimeSet_Command_Click();
    void RunNumSet_Command_Click();
    void RunEnergySet_Command_Click();
    void Slider_Click(CalibrationService::Sender sender);
    void CaliDefault_Command_Click();

private:
    QWidget *buildDateTime();
    QWidget *buildEngineRun();
    QWidget *buildTransducers();
    void setClock(bool fromPc);
    // done: the status line's text when the module took the preset.
    // trail: what the archive keeps of the preset once the module took it.
    void presetCounters(const std::function<CounterService::Result()> &preset, const QString &done,
                        const QString &trail);
    qint64 runTextValue(int box) const;
    void RunText_LostFocus();
    void pauseClockTimer();
    void resumeClockTimer();
    void setSlidersEnabled(bool enabled);

    AppContext &m_context;
    CalibrationService m_calibration;
    QTabWidget *m_tabs;
    QTimer *m_timeTimer = nullptr;

    QLabel *m_dateLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QDateEdit *m_datePicker = nullptr;
    QTimeEdit *m_timePicker = nullptr;
    QPushButton *m_timeSet = nullptr;
    QPushButton *m_pcTime = nullptr;

    std::array<QLabel *, 3> m_runLabels{};
    std::array<DigitBox *, 4> m_runText{};
    std::array<QPushButton *, 3> m_counterSet{};

    std::array<QSlider *, 3> m_sliders{};
    std::array<QLabel *, 3> m_readings{};
    QPushButton *m_caliDefault = nullptr;
};
