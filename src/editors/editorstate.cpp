/*
 * Builds every control of the EditorState in a fixed sequence of build steps, wires the change
 * handlers, attaches EditorRules and shows the first labels. Scroll bars come from SettingTable
 * rows through addBar, which records the row and a caption label for any row that has one;
 * showValue later formats a bar's value with that row. The rest of the code keeps controls
 * consistent: change handlers refresh labels, the AC-system list rescales voltage levels by the
 * square root of 3, number boxes and spinners are synced both ways, and time boxes are corrected
 * and stepped through TimeFields.
 */
#include "editorstate.h"

#include "editorrules.h"
#include "editreadyoff.h"
#include "settingtable.h"

#include "link/slaveaddress.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The VT primary box takes more than its spinner shows.
constexpr double VtPrimaryHigh = 22000;

// The Frame2 indexes built by buildSenders, which frame() finds again by name.
const int senderFrames[] = {8, 9, 11, 12, 14, 15, 42, 115, 116, 119, 120};

} // namespace

EditorState::EditorState(bool chinese, QObject *parent) : QObject(parent), m_chinese(chinese)
{
    // Every control must exist before connectHandlers and EditorRules::attach connect to them.
    // refreshLabels comes last, so the labels show the bars' first values.
    buildModule();
    buildSenders();
    buildInputsOutputs();
    buildTimers();
    buildMains();
    buildGenerator();
    buildEngine();
    buildInputs();
    buildScheduler();
    buildTexts();
    connectHandlers();
    EditorRules::attach(*this);
    refreshLabels();
}

void EditorState::startUp()
{
    FillOptionLists();
    StandCurve_Value();
    Stand_Value();
}

ScrollBar *EditorState::addBar(const Setting &row)
{
    auto *bar = m_controls.add<ScrollBar>(row.name());
    bar->setRange(row.minimum, row.maximum);
    // Steps are set only when the row's step differs from 1.
    if (row.step != 1)
        bar->setSteps(row.step, row.step);
    // Only rows with a label get a caption entry, and showValue ignores bars without one.
    if (row.label)
        m_captions.insert(bar, {&row, m_controls.add<Label>(row.labelName())});
    return bar;
}

ScrollBar *EditorState::addBar(const char *control, int index)
{
    return addBar(SettingTable::at(control, index));
}

Label *EditorState::labelOf(const ScrollBar *bar) const
{
    return m_captions.value(bar).label;
}

void EditorState::showValue(const ScrollBar *bar)
{
    // Bars with no caption entry, including null ones, are skipped.
    const auto it = m_captions.constFind(bar);
    if (it == m_captions.constEnd())
        return;
    // An empty text (a time the format does not cover) leaves the label as it is.
    const QString text = it->row->labelText(bar->value());
    if (!text.isEmpty())
        it->label->setCaption(text);
}

void EditorState::buildModule()
{
    for (int i = 0; i < 2; ++i) {
        const Setting &row = SettingTable::at("Soft_Addr_HScroll", i);
        // These two bars are made directly rather than through add. useAddressControls then hands
        // them to m_controls.
        m_ownAddress[i] = new ScrollBar(row.name(), this);
        m_ownAddress[i]->setRange(row.minimum, row.maximum);
        m_ownAddress[i]->setValue(row.factory);
    }
    // The mirror runs one way only: moving bar 0 sets bar 1, but moving bar 1 leaves bar 0 alone.
    connect(m_ownAddress[0], &ScrollBar::valueChanged, m_ownAddress[1], &ScrollBar::setValue);
    useAddressControls(m_ownAddress[0], m_ownAddress[1]);

    for (const Setting *row : SettingTable::family("hide_Check"))
        hide_Check[row->index] = add<CheckBox>(row->name());
    Modulelanguage_Combo = add<ComboList>(QStringLiteral("Modulelanguage_Combo"));
    StartNum_Text = add<TextBox>(QStringLiteral("StartNum_Text"));
    UpDown2 = addBar("UpDown2");
    for (int i = 0; i < 3; ++i)
        Option3[i] = add<CheckBox>(QStringLiteral("Option3"), i);
    // connectHandlers copies this group's selected index into ElectrifyMode.
    m_electrify = new OptionGroup({Option3[0], Option3[1], Option3[2]}, this);
    Module_Option[1] = add<CheckBox>(QStringLiteral("Module_Option"), 1);
    Module_Option[1]->setCaption(tr("VRN4750A Module"));
    Module_Option[1]->setChecked(true); // the only module type
    Module_Label = add<Label>(QStringLiteral("Module_Label"));
    FileLoad_Label = add<Label>(QStringLiteral("FileLoad_Label"));
    FileLoad_Label->setCaption(tr("Default"));

    CT_Prinary_Text = add<TextBox>(QStringLiteral("CT_Prinary_Text"));
    CT_Prinary_UpDown = addBar("CT_Prinary_UpDown");
    Gen_FullLoad_Text = add<TextBox>(QStringLiteral("Gen_FullLoad_Text"));
    Gen_FullLoad_UpDown = addBar("Gen_FullLoad_UpDown");
    Time_Multiplier = add<TextBox>(QStringLiteral("Time_Multiplier"));
    UpDown7 = addBar("UpDown7");
    Edit_Generator_Action_Combo = add<ComboList>(QStringLiteral("Edit_Generator_Action_Combo"));
    for (int i = 0; i < 2; ++i) {
        VT_Ratio_text[i] = add<TextBox>(QStringLiteral("VT_Ratio_text"), i);
        Edit_Misc_ACsys_Combo[i] = add<ComboList>(QStringLiteral("Edit_Misc_ACsys_Combo"), i);
    }
    // This runs after the first loop, because it writes into VT_Ratio_text boxes that the first
    // loop created.
    for (int i = 0; i < 2; ++i) {
        UpDown4[i] = addBar("UpDown4", i);
        VT_Ratio_text[i]->setText(QString::number(SettingTable::at("UpDown4", i).factory));
    }
    Magnetic_pickup = add<TextBox>(QStringLiteral("Magnetic_pickup"));
    UpDown3 = addBar("UpDown3");
    Generator = add<TextBox>(QStringLiteral("Generator"));
    UpDown1 = addBar("UpDown1");
}

void EditorState::useAddressControls(ScrollBar *current, ScrollBar *setting)
{
    Soft_Addr_HScroll[0] = current;
    Soft_Addr_HScroll[1] = setting;
    m_controls.adopt(current);
    m_controls.adopt(setting);
}

void EditorState::buildSenders()
{
    for (int i = 0; i < 2; ++i) {
        Edit_OilIn_Combo[i] = add<ComboList>(QStringLiteral("Edit_OilIn_Combo"), i);
        Edit_TemIn_Combo[i] = add<ComboList>(QStringLiteral("Edit_TemIn_Combo"), i);
    }
    Edit_FuelIn_Combo = add<ComboList>(QStringLiteral("Edit_FuelIn_Combo"));
    // No pointers are kept for these labels; frame() looks them up by their indexed name.
    for (int n : senderFrames)
        add<Label>(QStringLiteral("Frame2"), n);
    // A picture: its widget keeps its own text and follows only the visibility.
    Picture1 = add<Control>(QStringLiteral("Picture1"));
}

Control *EditorState::frame(int index) const
{
    return m_controls.find(ControlSet::indexedName(QStringLiteral("Frame2"), index));
}

void EditorState::buildInputsOutputs()
{
    for (int k = 0; k < 30; ++k)
        Edit_DIn_Combo[k] = add<ComboList>(QStringLiteral("Edit_DIn_Combo"), k);
    for (int j = 0; j < 6; ++j) {
        Edit_Out_ComboA[j] = add<ComboList>(QStringLiteral("Edit_Out_ComboA"), j);
        Edit_Out_Combo[j] = add<ComboList>(QStringLiteral("Edit_Out_Combo"), j);
    }
    for (int j = 0; j < 4; ++j) {
        Edit_LCD_ComboA[j] = add<ComboList>(QStringLiteral("Edit_LCD_ComboA"), j);
        Edit_LCD_Combo[j] = add<ComboList>(QStringLiteral("Edit_LCD_Combo"), j);
    }
}

void EditorState::buildTimers()
{
    // A family need not fill every slot, which is why later loops over Start_Timers_HScroll skip
    // nulls.
    for (const Setting *row : SettingTable::family("Start_Timers_HScroll")) {
        Start_Timers_HScroll[row->index] = addBar(*row);
        Start_Timers[row->index] = labelOf(Start_Timers_HScroll[row->index]);
    }
    for (const Setting *row : SettingTable::family("Load_Timers_HScroll")) {
        Load_Timers_HScroll[row->index] = addBar(*row);
        Load_Timers[row->index] = labelOf(Load_Timers_HScroll[row->index]);
    }
}

// Each bar with the caption label the table gives it.
template <std::size_t N>
void EditorState::addBars(const char *control, ScrollBar *(&bars)[N], Label *(&labels)[N])
{
    // The label slot gets whatever labelOf finds for the bar.
    for (const Setting *row : SettingTable::family(control)) {
        bars[row->index] = addBar(*row);
        labels[row->index] = labelOf(bars[row->index]);
    }
}

void EditorState::buildMains()
{
    addBars("Mains_VSet", Mains_VSet, Mains_VSet_label);
    addBars("Mains_FSet", Mains_FSet, Mains_FSet_label);
    for (int i = 0; i < 8; ++i)
        Option2[i] = add<CheckBox>(QStringLiteral("Option2"), i);
    // Option2 forms two groups: boxes 0 to 4 choose one rule, and boxes 5 to 7 another.
    m_mainsRule =
        new OptionGroup({Option2[0], Option2[1], Option2[2], Option2[3], Option2[4]}, this);
    m_maintenance = new OptionGroup({Option2[5], Option2[6], Option2[7]}, this);
}

void EditorState::buildGenerator()
{
    addBars("Gen_UVSet", Gen_UVSet, Gen_UVSet_Label);
    addBars("Gen_OVSet", Gen_OVSet, Gen_OVSet_Label);
    addBars("Gen_UFSet", Gen_UFSet, Gen_UFSet_label);
    addBars("Gen_OFSet", Gen_OFSet, Gen_OFSet_label);
    OICurrent_Trip = addBar("OICurrent_Trip");
    OICurrent_Trip_Label = labelOf(OICurrent_Trip);
    addBars("HScroll1", HScroll1, HScroll1_Label);
    // These start at their factory values: the factory defaults leave them.
    for (const Setting *row : SettingTable::family("HScroll1"))
        HScroll1[row->index]->setValue(row->factory);
}

void EditorState::buildEngine()
{
    Gen_FDis = addBar("Gen_FDis");
    Gen_FDis_Label = labelOf(Gen_FDis);
    Gen_MagDis = addBar("Gen_MagDis");
    Gen_MagDis_label = labelOf(Gen_MagDis);
    Gen_OPDis = addBar("Gen_OPDis");
    Gen_OPDis_label = labelOf(Gen_OPDis);
    Overshoot_text = add<TextBox>(QStringLiteral("Overshoot_text"));
    UpDown8 = addBar("UpDown8");
    LossSpeed_Combo = add<ComboList>(QStringLiteral("LossSpeed_Combo"));
    addBars("SpeedSet", SpeedSet, SpeedSet_label);
    addBars("Bat_VSet", Bat_VSet, Bat_VSet_label);
    Altern_VWarn = addBar("Altern_VWarn");
    Altern_VWarn_label = labelOf(Altern_VWarn);
}

void EditorState::buildInputs()
{
    addBars("OPInSet_Alarm", OPInSet_Alarm, OPInSet_Alarm_label);
    addBars("TInSet_Alarm", TInSet_Alarm, TInSet_Alarm_label);
    FuelInSet_Alarm = addBar("FuelInSet_Alarm");
    FuelInSet_Alarm_label = labelOf(FuelInSet_Alarm);
    addBars("FuelInSet_Control", FuelInSet_Control, FuelInSet_Control_label);
}

void EditorState::buildScheduler()
{
    for (int i = 0; i < 2; ++i)
        Option1[i] = add<CheckBox>(QStringLiteral("Option1"), i);
    m_scheduler = new OptionGroup({Option1[0], Option1[1]}, this);
    // Option1[0] starts checked, and enableDays reads this when connectHandlers calls it.
    Option1[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        Edit_Day_Combo[i] = add<ComboList>(QStringLiteral("Edit_Day_Combo"), i);
    RichTextBox1 = add<TextBox>(QStringLiteral("RichTextBox1"));
    // Five characters fit "hh:mm".
    RichTextBox1->setMaxLength(5);
    RichTextBox1->setText(QStringLiteral("00:00"));
    UpDown9 = addBar("UpDown9");
    RichTextBox2 = add<TextBox>(QStringLiteral("RichTextBox2"));
    RichTextBox2->setMaxLength(5);
    RichTextBox2->setText(QStringLiteral("00:01"));
    UpDown10 = addBar("UpDown10");
    DTPicker1 = add<TextBox>(QStringLiteral("DTPicker1"));
    DTPicker1->setMaxLength(5);
    DTPicker1->setText(QStringLiteral("00:00"));
    for (int i = 0; i < 6; ++i)
        Check1[i] = add<CheckBox>(QStringLiteral("Check1"), i);
    for (int i = 0; i < 11; ++i)
        Chk_ATS[i] = add<CheckBox>(QStringLiteral("Chk_ATS"), i);
}

void EditorState::buildTexts()
{
    for (int i = 0; i < 7; ++i)
        Text1[i] = add<TextBox>(QStringLiteral("Text1"), i);
    for (int i = 0; i < 5; ++i)
        Text1[i]->setMaxLength(16); // four words of four digits
    Text1[5]->setMaxLength(descriptionCapacity());
    Text1[6]->setText(QStringLiteral("0"));
}

void EditorState::connectHandlers()
{
    using Handler = void (EditorState::*)(int);
    // Slots left null are skipped. The lambda passes the bar's index, not its value, to the
    // handler.
    const auto connectGroup = [this](ScrollBar *const *bars, int n, Handler h) {
        for (int i = 0; i < n; ++i) {
            if (bars[i])
                connect(bars[i], &ScrollBar::valueChanged, this, [this, h, i] { (this->*h)(i); });
        }
    };
    connectGroup(Mains_VSet, 4, &EditorState::Mains_VSet_Change);
    connectGroup(Mains_FSet, 4, &EditorState::Mains_FSet_Change);
    connectGroup(Gen_UVSet, 3, &EditorState::Gen_UVSet_Change);
    connectGroup(Gen_OVSet, 3, &EditorState::Gen_OVSet_Change);
    connectGroup(Gen_UFSet, 3, &EditorState::Gen_UFSet_Change);
    connectGroup(Gen_OFSet, 3, &EditorState::Gen_OFSet_Change);
    connectGroup(HScroll1, 5, &EditorState::HScroll1_Change);
    connectGroup(SpeedSet, 6, &EditorState::SpeedSet_Change);
    connectGroup(Bat_VSet, 4, &EditorState::Bat_VSet_Change);
    connectGroup(OPInSet_Alarm, 6, &EditorState::OPInSet_Alarm_Change);
    connectGroup(TInSet_Alarm, 6, &EditorState::TInSet_Alarm_Change);
    connectGroup(FuelInSet_Control, 2, &EditorState::FuelInSet_Control_Change);
    for (ScrollBar *bar : Start_Timers_HScroll) {
        if (bar)
            connect(bar, &ScrollBar::valueChanged, this, &EditorState::Start_Timers_Change);
    }
    for (ScrollBar *bar : Load_Timers_HScroll)
        connect(bar, &ScrollBar::valueChanged, this, &EditorState::Load_Timers_Change);
    connect(OICurrent_Trip, &ScrollBar::valueChanged, this, &EditorState::OICurrent_Trip_Change);
    // Each single bar only refreshes its own label.
    for (ScrollBar *bar : {Gen_FDis, Gen_MagDis, Gen_OPDis, Altern_VWarn, FuelInSet_Alarm})
        connect(bar, &ScrollBar::valueChanged, this, [this, bar] { showValue(bar); });

    connect(CT_Prinary_UpDown, &ScrollBar::valueChanged, this, [this](int v) {
        // The full-load maximum becomes the smaller of the CT primary and the table maximum, so
        // raising the CT primary past the table maximum leaves the table's limit in place.
        Gen_FullLoad_UpDown->setRange(Gen_FullLoad_UpDown->minimum(),
                                      std::min(v, SettingTable::at("Gen_FullLoad_UpDown").maximum));
    });
    // Red marks a full-load current the user changed. A load lines the spinners up with their
    // boxes with EditReady off, after the decoder has refreshed the label in black.
    connect(Gen_FullLoad_UpDown, &ScrollBar::valueChanged, this, [this] {
        if (EditReady)
            refreshOverCurrentLabel(true);
    });

    for (int i = 0; i < 2; ++i) {
        connect(Edit_OilIn_Combo[i], &ComboList::clicked, this,
                [this, i] { Edit_OilIn_Combo_Click(i); });
        connect(Edit_TemIn_Combo[i], &ComboList::clicked, this,
                [this, i] { Edit_TemIn_Combo_Click(i); });
        connect(Edit_Misc_ACsys_Combo[i], &ComboList::clicked, this,
                [this, i] { Edit_Misc_ACsys_Combo_Click(i); });
    }
    connect(Edit_FuelIn_Combo, &ComboList::clicked, this, &EditorState::Edit_FuelIn_Combo_Click);
    // Each day list of the scheduler is usable only with its option: the word keeps only the
    // chosen one's day.
    const auto enableDays = [this] {
        for (int i = 0; i < 2; ++i)
            Edit_Day_Combo[i]->setEnabled(Option1[i]->isChecked());
    };
    for (CheckBox *option : Option1)
        connect(option, &CheckBox::clicked, this, enableDays);
    // Runs once now, so list 1 starts disabled while Option1[1] is unchecked.
    enableDays();
    connect(m_electrify, &OptionGroup::selectionChanged, this,
            [this](int i) { ElectrifyMode = i; });
    connect(Module_Option[1], &CheckBox::clicked, this, [this] {
        // Only the click that leaves the box checked copies its caption.
        if (Module_Option[1]->isChecked())
            Module_Option_Click();
    });
}

// --- Change handlers: the labels of a group follow their bars in the formats of the table.
// The ordering rules between related levels watch the same changes (EditorRules) and run only
// while EditReady is true.

void EditorState::Mains_VSet_Change(int)
{
    // Every label of the group is refreshed, not only the moved bar's, and the index is ignored.
    for (ScrollBar *bar : Mains_VSet)
        showValue(bar);
}

void EditorState::Mains_FSet_Change(int)
{
    for (ScrollBar *bar : Mains_FSet)
        showValue(bar);
}

void EditorState::Gen_UVSet_Change(int)
{
    for (ScrollBar *bar : Gen_UVSet)
        showValue(bar);
}

void EditorState::Gen_OVSet_Change(int)
{
    for (ScrollBar *bar : Gen_OVSet)
        showValue(bar);
}

void EditorState::Gen_UFSet_Change(int)
{
    for (ScrollBar *bar : Gen_UFSet)
        showValue(bar);
}

void EditorState::Gen_OFSet_Change(int)
{
    for (ScrollBar *bar : Gen_OFSet)
        showValue(bar);
}

void EditorState::HScroll1_Change(int index)
{
    // HScroll1 refreshes only the moved bar.
    showValue(HScroll1[index]);
}

void EditorState::OICurrent_Trip_Change()
{
    refreshOverCurrentLabel(false);
}

void EditorState::refreshOverCurrentLabel(bool red)
{
    // The full-load figure comes from the box text, not the spinner, so a typed fraction counts in
    // the label.
    OICurrent_Trip_Label->setCaption(
        m_captions.value(OICurrent_Trip)
            .row->labelText(OICurrent_Trip->value(), numericValue(Gen_FullLoad_Text->text())));
    // The colour signal fires only when the colour actually changes.
    if (red != m_overCurrentRed) {
        m_overCurrentRed = red;
        emit overCurrentLabelColourChanged(red);
    }
}

void EditorState::SpeedSet_Change(int)
{
    for (ScrollBar *bar : SpeedSet)
        showValue(bar);
}

void EditorState::Bat_VSet_Change(int)
{
    for (ScrollBar *bar : Bat_VSet)
        showValue(bar);
}

void EditorState::OPInSet_Alarm_Change(int index)
{
    // The three levels of the input the bar belongs to.
    const int first = index < 3 ? 0 : 3;
    for (int i = first; i < first + 3; ++i)
        showValue(OPInSet_Alarm[i]);
}

void EditorState::TInSet_Alarm_Change(int)
{
    for (ScrollBar *bar : TInSet_Alarm)
        showValue(bar);
}

void EditorState::FuelInSet_Control_Change(int)
{
    for (ScrollBar *bar : FuelInSet_Control)
        showValue(bar);
}

void EditorState::Start_Timers_Change()
{
    for (ScrollBar *bar : Start_Timers_HScroll) {
        if (bar)
            showValue(bar);
    }
}

void EditorState::Load_Timers_Change()
{
    for (ScrollBar *bar : Load_Timers_HScroll)
        showValue(bar);
}

void EditorState::refreshLabels()
{
    // Each handler ignores its index except OPInSet_Alarm_Change, which is called once per half.
    Mains_VSet_Change(0);
    Mains_FSet_Change(0);
    Gen_UVSet_Change(0);
    Gen_OVSet_Change(0);
    Gen_UFSet_Change(0);
    Gen_OFSet_Change(0);
    for (int i = 0; i < 5; ++i)
        HScroll1_Change(i);
    // The current colour is kept, so a refresh never turns a red label black.
    refreshOverCurrentLabel(m_overCurrentRed);
    SpeedSet_Change(0);
    Bat_VSet_Change(0);
    OPInSet_Alarm_Change(0);
    OPInSet_Alarm_Change(3);
    TInSet_Alarm_Change(0);
    FuelInSet_Control_Change(0);
    Start_Timers_Change();
    Load_Timers_Change();
    for (ScrollBar *bar : {Gen_FDis, Gen_MagDis, Gen_OPDis, Altern_VWarn, FuelInSet_Alarm})
        showValue(bar);
}

void EditorState::Module_Option_Click()
{
    Module_Label->setCaption(Module_Option[1]->caption());
}

// --- AC system: choosing or leaving "3 phase,3 wire" turns the voltage levels of that side
// between phase-to-neutral and line-to-line values.

void EditorState::Edit_Misc_ACsys_Combo_Click(int i)
{
    // m_acSystemTag holds the previous index. Only a change into or out of index 1 rescales, so a
    // move from 0 to 2 is just recorded.
    const int now = Edit_Misc_ACsys_Combo[i]->index();
    const int before = m_acSystemTag[i];
    if (now == before)
        return;
    if (now == 1)
        rescaleVoltages(i, true);
    else if (before == 1)
        rescaleVoltages(i, false);
    m_acSystemTag[i] = now;
}

void EditorState::rescaleVoltages(int side, bool toLineToLine)
{
    // The decoder may be running: leave EditReady as it is found, false during a decode.
    const EditReadyOff rescaling(*this);
    QVector<ScrollBar *> bars;
    if (side == 0)
        bars = {Mains_VSet[0], Mains_VSet[1], Mains_VSet[2], Mains_VSet[3]};
    else
        bars = {Gen_UVSet[0], Gen_UVSet[1], Gen_UVSet[2], Gen_OVSet[0], Gen_OVSet[1], Gen_OVSet[2]};
    const double sqrt3 = std::sqrt(3.0);
    for (ScrollBar *bar : bars) {
        // The range is widened first so the scaled value is not cut by the old range. Going to
        // line-to-line, 230 becomes 230 × 1.732 = 398.4, rounded to 398, and the range becomes
        // 87..624. Going back, 398 / 1.732 = 229.8 rounds to 230.
        bar->setRange(0, 3600);
        const double scaled = toLineToLine ? bar->value() * sqrt3 : bar->value() / sqrt3;
        // floor(x + 0.5) rounds halves upwards.
        bar->setValue(int(std::floor(scaled + 0.5)));
        if (toLineToLine)
            bar->setRange(87, 624);
        else
            bar->setRange(50, 360);
    }
}

// --- Number boxes

double EditorState::numericValue(const QString &text)
{
    // Reads the leading number and ignores the rest: "12.5kV" gives 12.5, " -3e2x" gives -300,
    // ".5" gives 0.5, and "abc" or "" gives 0.
    static const QRegularExpression leading(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

std::array<EditorState::NumberBox, 9> EditorState::numberBoxes() const
{
    // The CT primary before the full load: it sets the range of the full-load spinner.
    return {{{CT_Prinary_UpDown, CT_Prinary_Text},
             {Gen_FullLoad_UpDown, Gen_FullLoad_Text},
             {UpDown1, Generator},
             {UpDown2, StartNum_Text},
             {UpDown3, Magnetic_pickup},
             {UpDown4[0], VT_Ratio_text[0], VtPrimaryHigh, VT_Ratio_text[1]},
             {UpDown4[1], VT_Ratio_text[1], 0, VT_Ratio_text[0]},
             {UpDown7, Time_Multiplier},
             {UpDown8, Overshoot_text}}};
}

void EditorState::syncSpinnersToBoxes()
{
    for (const NumberBox &n : numberBoxes()) {
        const double value = numericValue(n.box->text());
        // Only an exact whole number inside the range moves the spinner: "40" sets 40, while
        // "12.5", "" read as 0 below the minimum, or an out-of-range number leave it alone.
        const int whole = int(std::floor(value + 0.5));
        if (whole == value && n.spinner->inRange(whole))
            n.spinner->setValue(whole);
    }
}

void EditorState::spinnerMoved(ScrollBar *spinner)
{
    // The loop does not stop at the first match. Moving Gen_FullLoad_UpDown also turns the
    // over-current label red.
    for (const NumberBox &n : numberBoxes()) {
        if (n.spinner != spinner)
            continue;
        n.box->setText(QString::number(spinner->value()));
        if (spinner == Gen_FullLoad_UpDown)
            refreshOverCurrentLabel(true);
    }
}

void EditorState::numberBoxFocusLost(TextBox *box)
{
    // The box keeps its number within its limits; a spinner takes the whole number and never
    // writes back, so a typed fraction or a VT primary above the spinner's maximum stays.
    // Boxes first (both parts of a two-part setting), then their spinners.
    std::vector<std::pair<ScrollBar *, int>> wholes;
    for (const NumberBox &n : numberBoxes()) {
        // Leaving either VT box handles both entries, because each entry matches through its own
        // box or its partner.
        if (n.box != box && n.partner != box)
            continue;
        // Example: "30000" in the VT primary box is held to 22000. Its spinner then gets 22000
        // pulled to the spinner's own maximum.
        const double high = n.boxHigh > 0 ? n.boxHigh : n.spinner->maximum();
        const double v =
            std::clamp(numericValue(n.box->text()), double(n.spinner->minimum()), high);
        // With 'g' and 15 digits, 12.5 prints as "12.5" and 40 as "40", so no trailing zeros
        // appear.
        n.box->setText(QString::number(v, 'g', 15));
        wholes.emplace_back(n.spinner, std::clamp(int(std::floor(v + 0.5)), n.spinner->minimum(),
                                                  n.spinner->maximum()));
    }
    // A box with no spinner entry is only held inside 0..NumberBoxHigh.
    if (wholes.empty())
        box->setText(QString::number(
            std::clamp(numericValue(box->text()), 0.0, double(NumberBoxHigh)), 'g', 15));
    for (const auto &[spinner, whole] : wholes)
        spinner->setValue(whole);
}

ScrollBar *EditorState::spinnerOf(const TextBox *box) const
{
    for (const NumberBox &n : numberBoxes()) {
        if (n.box == box)
            return n.spinner;
    }
    // The two time boxes have spinners too, though they are not in numberBoxes.
    if (box == RichTextBox1)
        return UpDown9;
    if (box == RichTextBox2)
        return UpDown10;
    return nullptr;
}

// --- Time boxes

bool EditorState::isTimeBox(const TextBox *box, TimeFields::Kind *kind) const
{
    if (box != RichTextBox1 && box != RichTextBox2)
        return false;
    // RichTextBox1 holds a time of day and RichTextBox2 a duration.
    if (kind)
        *kind = box == RichTextBox1 ? TimeFields::Kind::TimeOfDay : TimeFields::Kind::Duration;
    return true;
}

void EditorState::timeBoxFocusLost(TextBox *box)
{
    TimeFields::Kind kind;
    // The text is parsed, corrected for its kind and written back in the standard format. Other
    // boxes are left as they are.
    if (isTimeBox(box, &kind))
        box->setText(TimeFields::text(TimeFields::corrected(TimeFields::parse(box->text()), kind)));
}

void EditorState::timeSpinnerStep(TextBox *box, bool hoursField, int steps)
{
    TimeFields::Kind kind;
    ScrollBar *spinner = spinnerOf(box);
    if (!isTimeBox(box, &kind) || !spinner)
        return;
    TimeFields::HoursMinutes t = TimeFields::corrected(TimeFields::parse(box->text()), kind);
    int &field = hoursField ? t.hours : t.minutes;
    const int limit = hoursField ? TimeFields::hourLimit(kind) : 60;
    // Minutes stop at 59 and hours one below the kind's limit, both also inside the spinner's
    // range. Minutes at 58 stepped by +5 stop at 59 when the spinner allows it.
    field = std::clamp(field + steps, spinner->minimum(), std::min(spinner->maximum(), limit - 1));
    t = TimeFields::corrected(t, kind);
    // field refers to a member of t, so after the reassignment above it reads the corrected value.
    // The spinner and the box therefore show the same number.
    spinner->setValue(field);
    box->setText(TimeFields::text(t));
}
