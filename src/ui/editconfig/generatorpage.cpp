/*
 * Builds the generator page as three tabs in SSTab7: under/over voltage, frequency alarms, and
 * current/power. Each tab is laid out by columns(), which places two titled group boxes side by
 * side, and each box is a vertical list of frames made through PageKit. Frames report their grid
 * through the shared grid pointer, so threshold calls fill the frame made just before them.
 * Besides the PageKit bindings, the page adds its own links: captions that follow the visibility
 * of the time-multiplier and action controls, and red colouring of the trip label when the state
 * signals a new full-load current.
 */
#include "generatorpage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Two titled columns of frames, the lower levels on the left.
QWidget *columns(const QString &left, std::initializer_list<QWidget *> leftFrames,
                 const QString &right, std::initializer_list<QWidget *> rightFrames)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    // The lambda captures the outer layout, so each call adds one more column to the same page.
    const auto column = [layout](const QString &title, std::initializer_list<QWidget *> frames) {
        auto *box = new QGroupBox(title);
        auto *inner = new QVBoxLayout(box);
        for (QWidget *w : frames)
            inner->addWidget(w);
        // The stretch after the frames keeps them packed at the top of a column taller than they
        // are.
        inner->addStretch();
        // Both columns get stretch factor 1, so they share the width equally.
        layout->addWidget(box, 1);
    };
    column(left, leftFrames);
    column(right, rightFrames);
    return page;
}

} // namespace

GeneratorPage::GeneratorPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab7"));
    page->addWidget(tabs);
    QGridLayout *grid = nullptr;

    QGroupBox *uvShut =
        kit.switchedFrame(s.box(ProtectionBox::GenUnderVoltsShutdown), tr("    Shutdown"), &grid);
    kit.threshold(grid, 1, tr("Under volts trip"), s.Gen_UVSet[0], s.Gen_UVSet_Label[0]);
    QGroupBox *uvPre =
        kit.switchedFrame(s.box(ProtectionBox::GenUnderVoltsPreAlarm), tr("     Pre-alarm"), &grid);
    kit.threshold(grid, 1, tr("Pre-alarm trip"), s.Gen_UVSet[1], s.Gen_UVSet_Label[1]);
    QGroupBox *loading = PageKit::frame(tr("Loading voltage"), &grid);
    // The caption is empty because the frame title already names this single row.
    kit.threshold(grid, 0, QString(), s.Gen_UVSet[2], s.Gen_UVSet_Label[2]);
    QGroupBox *ovPre =
        kit.switchedFrame(s.box(ProtectionBox::GenOverVoltsPreAlarm), tr("     Pre-alarm"), &grid);
    kit.threshold(grid, 1, tr("Pre alarm return"), s.Gen_OVSet[0], s.Gen_OVSet_Label[0]);
    kit.threshold(grid, 2, tr("Pre-alarm trip"), s.Gen_OVSet[1], s.Gen_OVSet_Label[1]);
    QGroupBox *ovShut = PageKit::frame(tr("Shutdown"), &grid);
    kit.threshold(grid, 0, tr("Over volts trip"), s.Gen_OVSet[2], s.Gen_OVSet_Label[2]);
    // The Chinese start-up sets these two in a smaller font (FormsChinese).
    QLabel *uvOrder = PageKit::text(tr("Shutdown ≤ pre-alarm ≤ loading voltage:\nmoving "
                                       "one level moves the others along."),
                                    QStringLiteral("Label2(51)"));
    // uvOrder is added last in the left column, so the ordering note sits below the under-voltage
    // frames. Its name Label2(51) lets it be found by name.
    tabs->addTab(columns(tr("Generator under voltage"), {uvShut, uvPre, loading, uvOrder},
                         tr("Generator over voltage"), {ovPre, ovShut}),
                 tr("Generator under voltage settings "));

    QGroupBox *ufShut = kit.switchedFrame(s.box(ProtectionBox::GenUnderFrequencyShutdown),
                                          tr("    Shutdown"), &grid);
    kit.threshold(grid, 1, tr("Under frequency trip"), s.Gen_UFSet[0], s.Gen_UFSet_label[0]);
    QGroupBox *ufPre = kit.switchedFrame(s.box(ProtectionBox::GenUnderFrequencyPreAlarm),
                                         tr("     Pre-alarm"), &grid);
    kit.threshold(grid, 1, tr("Pre-alarm trip"), s.Gen_UFSet[1], s.Gen_UFSet_label[1]);
    QGroupBox *loadingF = PageKit::frame(tr("Loading frequency"), &grid);
    kit.threshold(grid, 0, QString(), s.Gen_UFSet[2], s.Gen_UFSet_label[2]);
    QGroupBox *ofPre = kit.switchedFrame(s.box(ProtectionBox::GenOverFrequencyPreAlarm),
                                         tr("     Pre-alarm"), &grid);
    kit.threshold(grid, 1, tr("Pre alarm return"), s.Gen_OFSet[0], s.Gen_OFSet_label[0]);
    kit.threshold(grid, 2, tr("Pre-alarm trip"), s.Gen_OFSet[1], s.Gen_OFSet_label[1]);
    // Unlike the over-voltage shutdown, which is a plain frame, the over-frequency shutdown is
    // switched, so its trip sits in row 1.
    QGroupBox *ofShut = kit.switchedFrame(s.box(ProtectionBox::GenOverFrequencyShutdown),
                                          tr("    Shutdown"), &grid);
    kit.threshold(grid, 1, tr("Over frequency trip"), s.Gen_OFSet[2], s.Gen_OFSet_label[2]);
    QLabel *ufOrder = PageKit::text(tr("Shutdown < pre-alarm < loading frequency:\nmoving one "
                                       "level moves the others along."),
                                    QStringLiteral("Label2(58)"));
    tabs->addTab(columns(tr("Generator under frequency"), {ufShut, ufPre, loadingF, ufOrder},
                         tr("Generator over frequency"), {ofPre, ofShut}),
                 tr("Generator frequency alarms "));

    // Under-current is made before the current frame but is listed after it in the left column.
    QGroupBox *under = PageKit::frame(tr("under Current"), &grid);
    kit.threshold(grid, 0, QString(), s.HScroll1[0], s.HScroll1_Label[0]);
    QGroupBox *current = PageKit::frame(tr("Generator current"), &grid);
    // Rows 0 and 1 of the current frame each hold a caption and a number box in amperes.
    grid->addWidget(PageKit::text(tr("CT prinary (L1,L2,L3)")), 0, 0);
    grid->addWidget(kit.numberBox(s.CT_Prinary_Text, s.CT_Prinary_UpDown, tr("A")), 0, 1);
    grid->addWidget(PageKit::text(tr("Generator full load rating")), 1, 0);
    grid->addWidget(kit.numberBox(s.Gen_FullLoad_Text, s.Gen_FullLoad_UpDown, tr("A")), 1, 1);
    // In this switched frame, the trip takes row 1, the time multiplier row 2 and the action row
    // 3.
    QGroupBox *overCurrent = kit.switchedFrame(s.box(ProtectionBox::DelayedOverCurrent),
                                               tr("     Delayed overcurrent"), &grid);
    kit.threshold(grid, 1, tr("Trip"), s.OICurrent_Trip, s.OICurrent_Trip_Label);
    QLabel *multiplier = PageKit::text(tr("Time multiplier"));
    grid->addWidget(multiplier, 2, 0);
    QWidget *multiplierBox = kit.numberBox(s.Time_Multiplier, s.UpDown7);
    grid->addWidget(multiplierBox, 2, 1);
    QLabel *action = PageKit::text(tr("Action"));
    grid->addWidget(action, 3, 0);
    QComboBox *actionList = kit.combo(s.Edit_Generator_Action_Combo);
    grid->addWidget(actionList, 3, 1, Qt::AlignLeft);
    // The captions go with the controls they name.
    QObject::connect(
        s.Time_Multiplier, &Control::appearanceChanged, multiplier,
        [multiplier, box = s.Time_Multiplier] { multiplier->setHidden(!box->isVisible()); });
    // Same for the action caption. Passing the label as the context object ends the connection
    // when the label is destroyed.
    QObject::connect(
        s.Edit_Generator_Action_Combo, &Control::appearanceChanged, action,
        [action, list = s.Edit_Generator_Action_Combo] { action->setHidden(!list->isVisible()); });
    // A new full-load current shows the trip current in red until the trip level moves.
    QLabel *tripLabel = grid->itemAtPosition(1, 2)
                            ? qobject_cast<QLabel *>(grid->itemAtPosition(1, 2)->widget())
                            : nullptr;
    // grid is still the over-current frame's grid here, and cell (1,2) is taken to hold the trip
    // label put there by threshold(). If that cell is empty or not a QLabel, the red colouring is
    // left out.
    if (tripLabel) {
        QObject::connect(
            &s, &EditorState::overCurrentLabelColourChanged, tripLabel, [tripLabel](bool red) {
                // Clearing the style sheet restores the default colour instead of setting a fixed
                // one.
                tripLabel->setStyleSheet(red ? QStringLiteral("color: red") : QString());
            });
    }
    // The left column holds the current settings and then under-current. The right column holds
    // only the delayed over-current frame.
    tabs->addTab(columns(tr("Current"), {current, under}, tr("Over current"), {overCurrent}),
                 tr("Current / Power"));
}
