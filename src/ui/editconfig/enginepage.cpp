/*
 * Builds the engine page of the configuration editor as three tabs inside SSTab8: crank
 * disconnect, speed settings and plant battery. Every frame comes from PageKit, either plain or
 * switched by a protection box of the state, and its rows are thresholds bound to a scroll control
 * and its label in the state. frame() and switchedFrame() return their new grid through the
 * pointer argument, so each threshold call fills whichever frame was made last. The object names
 * given to frames and to the oil-switch label let the binder run over the whole edit-config tree
 * match them to controls of the state.
 */
#include "enginepage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

EnginePage::EnginePage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab8"));
    page->addWidget(tabs);
    // This is reassigned by every frame() and switchedFrame() call below, and each threshold row
    // lands in the grid of the frame made most recently.
    QGridLayout *grid = nullptr;

    QGroupBox *genFreq =
        PageKit::frame(tr("Generator freqwency"), &grid, QStringLiteral("Frame2(41)"));
    // Rows in plain frames start at 0 here, while rows in switched frames start at 1.
    kit.threshold(grid, 0, tr("Crank disconnect on gen freq."), s.Gen_FDis, s.Gen_FDis_Label);
    QGroupBox *pickup = PageKit::frame(tr("Magnetic pickup"), &grid, QStringLiteral("Frame2(107)"));
    kit.threshold(grid, 0, tr("Crank disconnect on mag.pickup"), s.Gen_MagDis, s.Gen_MagDis_label);
    QGroupBox *oil = kit.switchedFrame(s.box(ProtectionBox::CrankDisconnectOnOil),
                                       tr("    Crank disconnect on oil pressure"), &grid,
                                       QStringLiteral("Frame2(42)"));
    kit.threshold(grid, 1, tr("Crank disconnect on oil press."), s.Gen_OPDis, s.Gen_OPDis_label);
    // The check box goes straight into the stack, between the oil frame and the oil-switch label,
    // rather than into a frame.
    QCheckBox *prior = kit.check(s.box(ProtectionBox::OilCheckBeforeStart),
                                 tr("Check oil pressure prior to starting"));
    // Shown instead of the pressure levels while input 1 is an oil-pressure switch.
    QLabel *oilSwitch = PageKit::text(tr("Oil pressure switch"), QStringLiteral("Picture1"));
    oilSwitch->setFrameShape(QFrame::Box);
    oilSwitch->setAlignment(Qt::AlignCenter);
    oilSwitch->setMinimumHeight(40);
    // A single row: a caption and a number box in percent, bound to both Overshoot_text and
    // UpDown8.
    QGroupBox *overshoot = PageKit::frame(tr("Overshoot"), &grid);
    grid->addWidget(PageKit::text(tr("Overspeed overshoot during overshoot timer")), 0, 0);
    grid->addWidget(kit.numberBox(s.Overshoot_text, s.UpDown8, tr("%")), 0, 1);
    // The widgets are stacked on the tab in the order listed.
    tabs->addTab(PageKit::stacked({genFreq, pickup, oil, prior, oilSwitch, overshoot}),
                 tr("Crank disconnect"));

    auto *speedPage = new QWidget;
    auto *speed = new QVBoxLayout(speedPage);
    // The note is added unconditionally. Nothing here hides either the note or the frames, so
    // which one shows is left to the bindings.
    speed->addWidget(
        PageKit::text(tr("The alarms are hidden because you have not enabled 'Magnetic "
                         "Pickup' on the 'misc' page.")));
    QGroupBox *under =
        PageKit::frame(tr("Engine under speed settings"), &grid, QStringLiteral("Frame2(1)"));
    // This is a second grid pointer. The switched frames nested inside the under- and over-speed
    // frames get their rows through inner, while grid still points at the outer frame that
    // receives them.
    QGridLayout *inner = nullptr;
    QGroupBox *underShut = kit.switchedFrame(s.box(ProtectionBox::UnderSpeedShutdown),
                                             tr("    Under speed shutdown"), &inner);
    kit.threshold(inner, 1, tr("Trip"), s.SpeedSet[0], s.SpeedSet_label[0]);
    // The nested frame spans one row and three columns of the outer grid.
    grid->addWidget(underShut, 0, 0, 1, 3);
    QGroupBox *underPre = kit.switchedFrame(s.box(ProtectionBox::UnderSpeedPreAlarm),
                                            tr("     Under speed pre-alarm"), &inner);
    kit.threshold(inner, 1, tr("Pre-alarm trip"), s.SpeedSet[1], s.SpeedSet_label[1]);
    kit.threshold(inner, 2, tr("Pre-alarm return"), s.SpeedSet[2], s.SpeedSet_label[2]);
    grid->addWidget(underPre, 1, 0, 1, 3);
    speed->addWidget(under);
    QGroupBox *over =
        PageKit::frame(tr("Engine over speed settings"), &grid, QStringLiteral("Frame2(104)"));
    QGroupBox *overPre = kit.switchedFrame(s.box(ProtectionBox::OverSpeedPreAlarm),
                                           tr("     Over speed pre-allarm"), &inner);
    // In the over-speed pre-alarm, the return level is row 1 and the trip is row 2, the reverse of
    // the under-speed pre-alarm.
    kit.threshold(inner, 1, tr("Pre alarm return"), s.SpeedSet[3], s.SpeedSet_label[3]);
    kit.threshold(inner, 2, tr("Pre-alarm trip"), s.SpeedSet[4], s.SpeedSet_label[4]);
    grid->addWidget(overPre, 0, 0, 1, 3);
    QGroupBox *overShut = PageKit::frame(tr("Over speed shutdown"), &inner);
    kit.threshold(inner, 0, tr("Over volts trip"), s.SpeedSet[5], s.SpeedSet_label[5]);
    grid->addWidget(overShut, 1, 0, 1, 3);
    speed->addWidget(over);
    QGroupBox *loss =
        PageKit::frame(tr("Magnetic pickup alarms"), &grid, QStringLiteral("Frame2(52)"));
    grid->addWidget(PageKit::text(tr("Loss of speed signal")), 0, 0);
    // AlignLeft keeps the combo at its own width instead of stretching across the cell.
    grid->addWidget(kit.combo(s.LossSpeed_Combo), 0, 1, Qt::AlignLeft);
    speed->addWidget(loss);
    // The stretch keeps the frames at the top when the tab is taller than its contents.
    speed->addStretch();
    tabs->addTab(speedPage, tr("Speed settings"));

    // Bat_VSet is used in index order: undervolts warning 0, undervolts return 1, overvolts return
    // 2, overvolts warning 3.
    QGroupBox *batUnder = kit.switchedFrame(s.box(ProtectionBox::BatteryUnderVolts),
                                            tr("     Plant battery undervolts"), &grid);
    kit.threshold(grid, 1, tr("Under volts warning"), s.Bat_VSet[0], s.Bat_VSet_label[0]);
    kit.threshold(grid, 2, tr("Under volts return"), s.Bat_VSet[1], s.Bat_VSet_label[1]);
    QGroupBox *batOver = kit.switchedFrame(s.box(ProtectionBox::BatteryOverVolts),
                                           tr("     Plant battery overvolts"), &grid);
    kit.threshold(grid, 1, tr("Over volts return"), s.Bat_VSet[2], s.Bat_VSet_label[2]);
    kit.threshold(grid, 2, tr("Over volts warning"), s.Bat_VSet[3], s.Bat_VSet_label[3]);
    QGroupBox *alternator = kit.switchedFrame(s.box(ProtectionBox::ChargeAlternator),
                                              tr("     Charge alternator failure"), &grid);
    kit.threshold(grid, 1, tr("Charge alt warning"), s.Altern_VWarn, s.Altern_VWarn_label);
    tabs->addTab(PageKit::stacked({batUnder, batOver, alternator}), tr("Plant Battery"));
}
