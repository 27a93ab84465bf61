/*
 * Builds the inputs page as one tab widget: a nested set of analogue-input tabs, two digital-input
 * tabs and a pile-voltage tab. Every control comes from PageKit already bound to a member of
 * EditorState, so this constructor only places widgets. Each frame call replaces the shared grid
 * pointer with the new frame's grid, and the threshold and addWidget calls after it fill that
 * frame until the next frame is made. Each analogue tab stacks a sender row on top of its alarm
 * frames.
 */
#include "inputspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"
#include "ui/curves/curvedialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The sender list with the button that opens the input's curve editor.
QWidget *senderRow(PageKit &kit, const QString &caption, ComboList *list, CurveInput input,
                   const QString &commandName)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    // Zero margins keep the row's contents flush with the frames stacked under it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption));
    layout->addWidget(kit.combo(list));
    auto *curve = new QPushButton(InputsPage::tr("Edit curve..."));
    // The caller supplies the name, so each input's button has its own, e.g. OPCurve_Command(0)
    // for oil input 1.
    curve->setObjectName(commandName);
    curve->setToolTip(InputsPage::tr("View curve"));
    // The state is captured by pointer, and the button itself is captured so the dialog's parent
    // window is looked up when it is clicked.
    EditorState *state = &kit.state();
    // The button is the connection's context, so the connection ends when the button is destroyed.
    QObject::connect(curve, &QPushButton::clicked, curve,
                     [state, input, curve] { CurveDialog::run(*state, input, curve->window()); });
    layout->addWidget(curve);
    layout->addStretch();
    return row;
}

} // namespace

InputsPage::InputsPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab3"));
    page->addWidget(tabs);

    auto *analogue = new QTabWidget;
    analogue->setObjectName(QStringLiteral("SSTab4"));
    // Reassigned by every frame and switchedFrame call below; it always points at the grid of the
    // most recently built frame.
    QGridLayout *grid = nullptr;
    const QString sender = tr("Sender type");

    // Oil pressure input 1.
    QGroupBox *oilPre = kit.switchedFrame(s.box(ProtectionBox::OilPreAlarm), tr("      Pre-alarm"),
                                          &grid, QStringLiteral("Frame2(8)"));
    // Row 0 of a switched frame holds its protection check box, so its thresholds start at row 1;
    // plain frames such as the shutdown frame start at row 0.
    kit.threshold(grid, 1, tr("Pre-alarm trip"), s.OPInSet_Alarm[1], s.OPInSet_Alarm_label[1]);
    kit.threshold(grid, 2, tr("Pre alarm return"), s.OPInSet_Alarm[2], s.OPInSet_Alarm_label[2]);
    QGroupBox *oilShut = PageKit::frame(tr("Shutdown"), &grid, QStringLiteral("Frame2(9)"));
    // Oil input 1 uses OPInSet_Alarm entries 0 to 2: 1 is trip, 2 is return and 0 is shutdown.
    kit.threshold(grid, 0, tr("Shutdown level"), s.OPInSet_Alarm[0], s.OPInSet_Alarm_label[0]);
    analogue->addTab(
        PageKit::stacked({senderRow(kit, sender, s.Edit_OilIn_Combo[0], CurveInput::Oil1,
                                    QStringLiteral("OPCurve_Command(0)")),
                          oilPre, oilShut}),
        tr("Oil pressure input1"));

    // Coolant temperature.
    QGroupBox *tempPre =
        kit.switchedFrame(s.box(ProtectionBox::CoolantPreAlarm), tr("      Pre-alarm"), &grid,
                          QStringLiteral("Frame2(11)"));
    // Coolant uses a different order from the oil inputs: trip is entry 1, return is entry 0 and
    // shutdown is entry 2.
    kit.threshold(grid, 1, tr("Pre-alarm trip"), s.TInSet_Alarm[1], s.TInSet_Alarm_label[1]);
    kit.threshold(grid, 2, tr("Pre alarm return"), s.TInSet_Alarm[0], s.TInSet_Alarm_label[0]);
    QGroupBox *tempShut = PageKit::frame(tr("Shutdown"), &grid, QStringLiteral("Frame2(12)"));
    kit.threshold(grid, 0, tr("Shutdown level"), s.TInSet_Alarm[2], s.TInSet_Alarm_label[2]);
    analogue->addTab(
        PageKit::stacked({senderRow(kit, sender, s.Edit_TemIn_Combo[0], CurveInput::Coolant,
                                    QStringLiteral("TemCurve_Command(0)")),
                          tempPre, tempShut}),
        tr("Engine temperature input1"));

    // Fuel level.
    QGroupBox *fuelAlarm =
        kit.switchedFrame(s.box(ProtectionBox::FuelLevelAlarm), tr("     Fuel level alarm"), &grid,
                          QStringLiteral("Frame2(15)"));
    // This frame has one threshold, in row 1, under its check box.
    kit.threshold(grid, 1, tr("Low level waming"), s.FuelInSet_Alarm, s.FuelInSet_Alarm_label);
    QGroupBox *pump =
        kit.switchedFrame(s.box(ProtectionBox::FuelPumpControl), tr("     Fuel pump control"),
                          &grid, QStringLiteral("Frame2(14)"));
    kit.threshold(grid, 1, tr("Fuel pump on"), s.FuelInSet_Control[0],
                  s.FuelInSet_Control_label[0]);
    kit.threshold(grid, 2, tr("Fuel pump off"), s.FuelInSet_Control[1],
                  s.FuelInSet_Control_label[1]);
    analogue->addTab(PageKit::stacked({senderRow(kit, sender, s.Edit_FuelIn_Combo, CurveInput::Fuel,
                                                 QStringLiteral("FuelCurve_Command")),
                                       fuelAlarm, pump}),
                     tr("Fuel level input"));

    // Oil pressure input 2.
    QGroupBox *oil2Pre =
        kit.switchedFrame(s.box(ProtectionBox::Oil2PreAlarm), tr("      Pre-alarm"), &grid,
                          QStringLiteral("Frame2(115)"));
    // Oil input 2 uses OPInSet_Alarm entries 3 to 5, in the order trip, return, shutdown.
    kit.threshold(grid, 1, tr("Pre-alarm trip"), s.OPInSet_Alarm[3], s.OPInSet_Alarm_label[3]);
    kit.threshold(grid, 2, tr("Pre alarm return"), s.OPInSet_Alarm[4], s.OPInSet_Alarm_label[4]);
    QGroupBox *oil2Shut = PageKit::frame(tr("Shutdown"), &grid, QStringLiteral("Frame2(116)"));
    kit.threshold(grid, 0, tr("Shutdown level"), s.OPInSet_Alarm[5], s.OPInSet_Alarm_label[5]);
    analogue->addTab(
        PageKit::stacked({senderRow(kit, sender, s.Edit_OilIn_Combo[1], CurveInput::Oil2,
                                    QStringLiteral("OPCurve_Command(1)")),
                          oil2Pre, oil2Shut}),
        tr("Oil pressure input2"));

    // Ambient temperature.
    QGroupBox *ambientPre = PageKit::frame(tr("Pre-alarm"), &grid, QStringLiteral("Frame2(119)"));
    // The ambient pre-alarm frame is plain with no protection switch, so its threshold sits in row
    // 0. It uses TInSet_Alarm entries 3 to 5, after coolant's 0 to 2.
    kit.threshold(grid, 0, tr("high temp Warn"), s.TInSet_Alarm[3], s.TInSet_Alarm_label[3]);
    QGroupBox *range = PageKit::frame(tr("Temp range"), &grid, QStringLiteral("Frame2(120)"));
    kit.threshold(grid, 0, tr("high temp(Start the air condition)"), s.TInSet_Alarm[4],
                  s.TInSet_Alarm_label[4]);
    kit.threshold(grid, 1, tr("high temp return"), s.TInSet_Alarm[5], s.TInSet_Alarm_label[5]);
    analogue->addTab(
        PageKit::stacked({senderRow(kit, sender, s.Edit_TemIn_Combo[1], CurveInput::Ambient,
                                    QStringLiteral("TemCurve_Command(1)")),
                          ambientPre, range}),
        tr("Ambient temperature input"));

    tabs->addTab(analogue, tr("Analogue inputs"));

    // Digital inputs, three to a page.
    for (int first : {0, 3}) {
        QList<QWidget *> frames;
        auto *digital = new QWidget;
        auto *layout = new QVBoxLayout(digital);
        for (int j = first; j < first + 3; ++j) {
            QGroupBox *input = PageKit::frame(tr("Digital input %1").arg(j + 1), &grid);
            const QString captions[5] = {tr("Function"), tr("Contact"), tr("Action"), tr("Active"),
                                         tr("Alarm name")};
            for (int list = 0; list < 5; ++list) {
                grid->addWidget(new QLabel(captions[list]), list, 0);
                // Edit_DIn_Combo holds six entries per list, laid out list by list, so the index
                // is j + 6 * list. For example, input 4 (j = 3) Action (list 2) reads entry 15.
                grid->addWidget(kit.combo(s.Edit_DIn_Combo[j + 6 * list]), list, 1, Qt::AlignLeft);
            }
            // There is no value column here, so this clears the 130 px minimum that frame sets on
            // column 2.
            grid->setColumnMinimumWidth(2, 0);
            layout->addWidget(input);
        }
        layout->addStretch();
        tabs->addTab(digital, first == 0 ? tr("Digital inputs 1-3") : tr("Digital inputs 4-6"));
    }

    QGroupBox *pile = PageKit::frame(tr("Pile volt Set"), &grid);
    // The pile frame uses HScroll1 entries 1, 2 and 4. Entry 3 is the keep-on time on the module
    // page.
    kit.threshold(grid, 0, tr("Over Volt"), s.HScroll1[1], s.HScroll1_Label[1]);
    kit.threshold(grid, 1, tr("under Volt"), s.HScroll1[2], s.HScroll1_Label[2]);
    kit.threshold(grid, 2, tr("Charge completion time"), s.HScroll1[4], s.HScroll1_Label[4]);
    tabs->addTab(PageKit::stacked({pile}), tr("Pile volt input"));
}
