#include "editorstate.h"

#include "editorrules.h"
#include "editreadyoff.h"
#include "labelformats.h"

#include "link/slaveaddress.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The full-load spinner never goes above this, whatever the CT primary allows.
constexpr int FullLoadHigh = 5000;
// The VT primary box takes more than its spinner shows.
constexpr double VtPrimaryHigh = 22000;

const int senderFrames[] = {8, 9, 11, 12, 14, 15, 42, 115, 116, 119, 120};

// Label2(n) beside HScroll1(i).
const int hscroll1Labels[5] = {88, 144, 146, 148, 163};

} // namespace

EditorState::EditorState(bool chinese, QObject *parent) : QObject(parent), m_chinese(chinese)
{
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

ScrollBar *EditorState::addBar(const QString &name, int i, int min, int max)
{
    auto *bar = m_controls.add<ScrollBar>(name, i);
    bar->setRange(min, max);
    return bar;
}

ScrollBar *EditorState::addBar(const QString &name, int min, int max)
{
    auto *bar = m_controls.add<ScrollBar>(name);
    bar->setRange(min, max);
    return bar;
}

void EditorState::buildModule()
{
    for (int i = 0; i < 2; ++i) {
        m_ownAddress[i] =
            new ScrollBar(ControlSet::indexedName(QStringLiteral("Soft_Addr_HScroll"), i), this);
        m_ownAddress[i]->setRange(SlaveAddress::Lowest, SlaveAddress::Highest);
        m_ownAddress[i]->setValue(1);
    }
    connect(m_ownAddress[0], &ScrollBar::valueChanged, m_ownAddress[1], &ScrollBar::setValue);
    useAddressControls(m_ownAddress[0], m_ownAddress[1]);

    for (int n = 0; n < 31; ++n) {
        if (n == 3 || n == 5 || n == 27)
            continue;
        hide_Check[n] = add<CheckBox>(QStringLiteral("hide_Check"), n);
    }
    Modulelanguage_Combo = add<ComboList>(QStringLiteral("Modulelanguage_Combo"));
    StartNum_Text = add<TextBox>(QStringLiteral("StartNum_Text"));
    UpDown2 = addBar(QStringLiteral("UpDown2"), 1, 9);
    for (int i = 0; i < 3; ++i)
        Option3[i] = add<CheckBox>(QStringLiteral("Option3"), i);
    m_electrify = new OptionGroup({Option3[0], Option3[1], Option3[2]}, this);
    Module_Option[1] = add<CheckBox>(QStringLiteral("Module_Option"), 1);
    Module_Option[1]->setCaption(tr("VRN4750A Module"));
    Module_Option[1]->setChecked(true); // the only module type
    Module_Label = add<Label>(QStringLiteral("Module_Label"));
    FileLoad_Label = add<Label>(QStringLiteral("FileLoad_Label"));
    FileLoad_Label->setCaption(tr("Default"));

    CT_Prinary_Text = add<TextBox>(QStringLiteral("CT_Prinary_Text"));
    CT_Prinary_UpDown = addBar(QStringLiteral("CT_Prinary_UpDown"), 5, 6000);
    Gen_FullLoad_Text = add<TextBox>(QStringLiteral("Gen_FullLoad_Text"));
    Gen_FullLoad_UpDown = addBar(QStringLiteral("Gen_FullLoad_UpDown"), 5, FullLoadHigh);
    Time_Multiplier = add<TextBox>(QStringLiteral("Time_Multiplier"));
    UpDown7 = addBar(QStringLiteral("UpDown7"), 1, 36);
    Edit_Generator_Action_Combo = add<ComboList>(QStringLiteral("Edit_Generator_Action_Combo"));
    for (int i = 0; i < 2; ++i) {
        VT_Ratio_text[i] = add<TextBox>(QStringLiteral("VT_Ratio_text"), i);
        Edit_Misc_ACsys_Combo[i] = add<ComboList>(QStringLiteral("Edit_Misc_ACsys_Combo"), i);
    }
    UpDown4[0] = addBar(QStringLiteral("UpDown4"), 0, 111, 5000);
    UpDown4[1] = addBar(QStringLiteral("UpDown4"), 1, 110, 300);
    VT_Ratio_text[0]->setText(QStringLiteral("111"));
    VT_Ratio_text[1]->setText(QStringLiteral("110"));
    Magnetic_pickup = add<TextBox>(QStringLiteral("Magnetic_pickup"));
    UpDown3 = addBar(QStringLiteral("UpDown3"), 10, 500);
    Generator = add<TextBox>(QStringLiteral("Generator"));
    UpDown1 = addBar(QStringLiteral("UpDown1"), 2, 16);
    UpDown1->setSteps(2, 2);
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
    const struct
    {
        int i, min, max;
    } start[] = {{0, 0, 30},   {1, 0, 9999}, {2, 0, 300}, {3, 3, 60}, {4, 3, 60},
                 {5, 0, 3600}, {6, 0, 3600}, {7, 1, 60},  {8, 0, 10}, {9, 0, 3600},
                 {11, 5, 360}, {12, 0, 600}, {13, 0, 600}};
    for (const auto &t : start) {
        Start_Timers_HScroll[t.i] =
            addBar(QStringLiteral("Start_Timers_HScroll"), t.i, t.min, t.max);
        Start_Timers[t.i] = add<Label>(QStringLiteral("Start_Timers"), t.i);
    }
    const int loadRange[7][2] = {{0, 9999}, {0, 3600}, {0, 120}, {10, 120},
                                 {0, 300},  {0, 9999}, {0, 9999}};
    for (int i = 0; i < 7; ++i) {
        Load_Timers_HScroll[i] =
            addBar(QStringLiteral("Load_Timers_HScroll"), i, loadRange[i][0], loadRange[i][1]);
        Load_Timers[i] = add<Label>(QStringLiteral("Load_Timers"), i);
    }
}

void EditorState::buildMains()
{
    for (int i = 0; i < 4; ++i) {
        Mains_VSet[i] = addBar(QStringLiteral("Mains_VSet"), i, 50, 360);
        Mains_VSet_label[i] = add<Label>(QStringLiteral("Mains_VSet_label"), i);
        Mains_FSet[i] = addBar(QStringLiteral("Mains_FSet"), i, 0, 750);
        Mains_FSet_label[i] = add<Label>(QStringLiteral("Mains_FSet_label"), i);
    }
    for (int i = 0; i < 8; ++i)
        Option2[i] = add<CheckBox>(QStringLiteral("Option2"), i);
    m_mainsRule =
        new OptionGroup({Option2[0], Option2[1], Option2[2], Option2[3], Option2[4]}, this);
    m_maintenance = new OptionGroup({Option2[5], Option2[6], Option2[7]}, this);
}

void EditorState::buildGenerator()
{
    for (int i = 0; i < 3; ++i) {
        Gen_UVSet[i] = addBar(QStringLiteral("Gen_UVSet"), i, 50, 360);
        Gen_UVSet_Label[i] = add<Label>(QStringLiteral("Gen_UVSet_Label"), i);
        Gen_OVSet[i] = addBar(QStringLiteral("Gen_OVSet"), i, 50, 360);
        Gen_OVSet_Label[i] = add<Label>(QStringLiteral("Gen_OVSet_Label"), i);
        Gen_UFSet[i] = addBar(QStringLiteral("Gen_UFSet"), i, i, 748 + i);
        Gen_UFSet_label[i] = add<Label>(QStringLiteral("Gen_UFSet_label"), i);
        Gen_OFSet[i] = addBar(QStringLiteral("Gen_OFSet"), i, i, 748 + i);
        Gen_OFSet_label[i] = add<Label>(QStringLiteral("Gen_OFSet_label"), i);
    }
    OICurrent_Trip = addBar(QStringLiteral("OICurrent_Trip"), 50, 120);
    OICurrent_Trip_Label = add<Label>(QStringLiteral("OICurrent_Trip_Label"));
    const int range[5][2] = {{0, 100}, {0, 1000}, {0, 1000}, {0, 720}, {1, 6000}};
    const int design[5] = {15, 580, 450, 480, 720};
    for (int i = 0; i < 5; ++i) {
        HScroll1[i] = addBar(QStringLiteral("HScroll1"), i, range[i][0], range[i][1]);
        HScroll1_Label[i] = add<Label>(QStringLiteral("Label2"), hscroll1Labels[i]);
        HScroll1[i]->setValue(design[i]);
    }
}

void EditorState::buildEngine()
{
    Gen_FDis = addBar(QStringLiteral("Gen_FDis"), 0, 400);
    Gen_FDis_Label = add<Label>(QStringLiteral("Gen_FDis_Label"));
    Gen_MagDis = addBar(QStringLiteral("Gen_MagDis"), 0, 3000);
    Gen_MagDis_label = add<Label>(QStringLiteral("Gen_MagDis_label"));
    Gen_OPDis = addBar(QStringLiteral("Gen_OPDis"), 200, 400);
    Gen_OPDis_label = add<Label>(QStringLiteral("Gen_OPDis_label"));
    Overshoot_text = add<TextBox>(QStringLiteral("Overshoot_text"));
    UpDown8 = addBar(QStringLiteral("UpDown8"), 0, 10);
    LossSpeed_Combo = add<ComboList>(QStringLiteral("LossSpeed_Combo"));
    for (int i = 0; i < 6; ++i) {
        const int low = i < 3 ? i : i - 3;
        SpeedSet[i] = addBar(QStringLiteral("SpeedSet"), i, low, 5998 + low);
        SpeedSet_label[i] = add<Label>(QStringLiteral("SpeedSet_label"), i);
    }
    for (int i = 0; i < 4; ++i) {
        const int low = i % 2;
        Bat_VSet[i] = addBar(QStringLiteral("Bat_VSet"), i, low, 399 + low);
        Bat_VSet_label[i] = add<Label>(QStringLiteral("Bat_VSet_label"), i);
    }
    Altern_VWarn = addBar(QStringLiteral("Altern_VWarn"), 0, 390);
    Altern_VWarn_label = add<Label>(QStringLiteral("Altern_VWarn_label"));
}

void EditorState::buildInputs()
{
    // Oil: shutdown (0)/(5), pre-alarm trip (1)/(3), pre-alarm return (2)/(4).
    const int oilLow[6] = {0, 1, 2, 1, 2, 0};
    for (int i = 0; i < 6; ++i) {
        OPInSet_Alarm[i] = addBar(QStringLiteral("OPInSet_Alarm"), i, oilLow[i], 398 + oilLow[i]);
        OPInSet_Alarm_label[i] = add<Label>(QStringLiteral("OPInSet_Alarm_label"), i);
    }
    const int tempRange[6][2] = {{0, 60}, {0, 60}, {0, 60}, {30, 60}, {18, 50}, {18, 30}};
    for (int i = 0; i < 6; ++i) {
        TInSet_Alarm[i] =
            addBar(QStringLiteral("TInSet_Alarm"), i, tempRange[i][0], tempRange[i][1]);
        TInSet_Alarm_label[i] = add<Label>(QStringLiteral("TInSet_Alarm_label"), i);
    }
    FuelInSet_Alarm = addBar(QStringLiteral("FuelInSet_Alarm"), 0, 100);
    FuelInSet_Alarm_label = add<Label>(QStringLiteral("FuelInSet_Alarm_label"));
    for (int i = 0; i < 2; ++i) {
        FuelInSet_Control[i] = addBar(QStringLiteral("FuelInSet_Control"), i, 0, 100);
        FuelInSet_Control_label[i] = add<Label>(QStringLiteral("FuelInSet_Control_label"), i);
    }
}

void EditorState::buildScheduler()
{
    for (int i = 0; i < 2; ++i)
        Option1[i] = add<CheckBox>(QStringLiteral("Option1"), i);
    m_scheduler = new OptionGroup({Option1[0], Option1[1]}, this);
    Option1[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        Edit_Day_Combo[i] = add<ComboList>(QStringLiteral("Edit_Day_Combo"), i);
    RichTextBox1 = add<TextBox>(QStringLiteral("RichTextBox1"));
    RichTextBox1->setMaxLength(5);
    RichTextBox1->setText(QStringLiteral("00:00"));
    UpDown9 = addBar(QStringLiteral("UpDown9"), 0, 60);
    RichTextBox2 = add<TextBox>(QStringLiteral("RichTextBox2"));
    RichTextBox2->setMaxLength(5);
    RichTextBox2->setText(QStringLiteral("00:01"));
    UpDown10 = addBar(QStringLiteral("UpDown10"), 0, 99);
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
    connect(Gen_FDis, &ScrollBar::valueChanged, this,
            [this](int v) { Gen_FDis_Label->setCaption(LabelFormats::hertzSpaced(v)); });
    connect(Gen_MagDis, &ScrollBar::valueChanged, this,
            [this](int v) { Gen_MagDis_label->setCaption(LabelFormats::rpmSpaced(v)); });
    connect(Gen_OPDis, &ScrollBar::valueChanged, this,
            [this](int v) { Gen_OPDis_label->setCaption(LabelFormats::crankPressure(v)); });
    connect(Altern_VWarn, &ScrollBar::valueChanged, this,
            [this](int v) { Altern_VWarn_label->setCaption(LabelFormats::voltsSpaced(v)); });
    connect(FuelInSet_Alarm, &ScrollBar::valueChanged, this,
            [this](int v) { FuelInSet_Alarm_label->setCaption(LabelFormats::percentSpaced(v)); });

    connect(CT_Prinary_UpDown, &ScrollBar::valueChanged, this, [this](int v) {
        Gen_FullLoad_UpDown->setRange(Gen_FullLoad_UpDown->minimum(), std::min(v, FullLoadHigh));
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
    enableDays();
    connect(m_electrify, &OptionGroup::selectionChanged, this,
            [this](int i) { ElectrifyMode = i; });
    connect(Module_Option[1], &CheckBox::clicked, this, [this] {
        if (Module_Option[1]->isChecked())
            Module_Option_Click();
    });
}

// --- Change handlers. The ordering rules between related levels belong at the marked places;
// they run only while EditReady is true.

void EditorState::Mains_VSet_Change(int)
{
    for (int i = 0; i < 4; ++i)
        Mains_VSet_label[i]->setCaption(LabelFormats::voltsPhN(Mains_VSet[i]->value()));
}

void EditorState::Mains_FSet_Change(int)
{
    for (int i = 0; i < 4; ++i)
        Mains_FSet_label[i]->setCaption(LabelFormats::hertz(Mains_FSet[i]->value()));
}

void EditorState::Gen_UVSet_Change(int)
{
    for (int i = 0; i < 3; ++i)
        Gen_UVSet_Label[i]->setCaption(LabelFormats::voltsPhN(Gen_UVSet[i]->value()));
}

void EditorState::Gen_OVSet_Change(int)
{
    for (int i = 0; i < 3; ++i)
        Gen_OVSet_Label[i]->setCaption(LabelFormats::voltsPhN(Gen_OVSet[i]->value()));
}

void EditorState::Gen_UFSet_Change(int)
{
    for (int i = 0; i < 3; ++i)
        Gen_UFSet_label[i]->setCaption(LabelFormats::hertz(Gen_UFSet[i]->value()));
}

void EditorState::Gen_OFSet_Change(int)
{
    for (int i = 0; i < 3; ++i)
        Gen_OFSet_label[i]->setCaption(LabelFormats::hertz(Gen_OFSet[i]->value()));
}

void EditorState::HScroll1_Change(int index)
{
    const int v = HScroll1[index]->value();
    QString text;
    switch (index) {
    case 0:
        text = LabelFormats::percent(v);
        break;
    case 1:
    case 2:
        text = LabelFormats::volts(v);
        break;
    default:
        text = LabelFormats::minutes(v);
        break;
    }
    HScroll1_Label[index]->setCaption(text);
}

void EditorState::OICurrent_Trip_Change()
{
    refreshOverCurrentLabel(false);
}

void EditorState::refreshOverCurrentLabel(bool red)
{
    OICurrent_Trip_Label->setCaption(LabelFormats::overCurrent(
        OICurrent_Trip->value(), numericValue(Gen_FullLoad_Text->text())));
    if (red != m_overCurrentRed) {
        m_overCurrentRed = red;
        emit overCurrentLabelColourChanged(red);
    }
}

void EditorState::SpeedSet_Change(int)
{
    for (int i = 0; i < 6; ++i)
        SpeedSet_label[i]->setCaption(LabelFormats::rpm(SpeedSet[i]->value()));
}

void EditorState::Bat_VSet_Change(int)
{
    for (int i = 0; i < 4; ++i)
        Bat_VSet_label[i]->setCaption(LabelFormats::volts(Bat_VSet[i]->value()));
}

void EditorState::OPInSet_Alarm_Change(int index)
{
    const int first = index < 3 ? 0 : 3;
    for (int i = first; i < first + 3; ++i)
        OPInSet_Alarm_label[i]->setCaption(LabelFormats::pressure(OPInSet_Alarm[i]->value()));
}

void EditorState::TInSet_Alarm_Change(int)
{
    for (int i = 0; i < 3; ++i)
        TInSet_Alarm_label[i]->setCaption(LabelFormats::coolant(TInSet_Alarm[i]->value()));
    for (int i = 3; i < 6; ++i)
        TInSet_Alarm_label[i]->setCaption(LabelFormats::ambient(TInSet_Alarm[i]->value()));
}

void EditorState::FuelInSet_Control_Change(int)
{
    for (int i = 0; i < 2; ++i)
        FuelInSet_Control_label[i]->setCaption(
            LabelFormats::percent(FuelInSet_Control[i]->value()));
}

void EditorState::Start_Timers_Change()
{
    for (int i = 0; i < 14; ++i) {
        if (!Start_Timers_HScroll[i])
            continue;
        const int v = Start_Timers_HScroll[i]->value();
        QString text;
        switch (i) {
        case 0:
        case 8:
            text = LabelFormats::seconds(v);
            break;
        case 1:
        case 5:
        case 6:
        case 9:
            text = LabelFormats::hoursMinutesSeconds(v);
            break;
        case 11:
        case 12:
        case 13:
            text = LabelFormats::minutes(v);
            break;
        default:
            text = LabelFormats::minutesSeconds(v);
            break;
        }
        if (!text.isEmpty())
            Start_Timers[i]->setCaption(text);
    }
}

void EditorState::Load_Timers_Change()
{
    for (int i = 0; i < 7; ++i) {
        const int v = Load_Timers_HScroll[i]->value();
        QString text;
        switch (i) {
        case 0:
        case 5:
        case 6:
            text = LabelFormats::hoursMinutesSeconds(v);
            break;
        case 1:
            // The cooling time reaches a full hour, which reads as one.
            text =
                v == 3600 ? LabelFormats::hoursMinutesSeconds(v) : LabelFormats::minutesSeconds(v);
            break;
        case 4:
            text = LabelFormats::tenthSeconds(v);
            break;
        default:
            text = LabelFormats::minutesSeconds(v);
            break;
        }
        if (!text.isEmpty())
            Load_Timers[i]->setCaption(text);
    }
}

void EditorState::refreshLabels()
{
    Mains_VSet_Change(0);
    Mains_FSet_Change(0);
    Gen_UVSet_Change(0);
    Gen_OVSet_Change(0);
    Gen_UFSet_Change(0);
    Gen_OFSet_Change(0);
    for (int i = 0; i < 5; ++i)
        HScroll1_Change(i);
    refreshOverCurrentLabel(m_overCurrentRed);
    SpeedSet_Change(0);
    Bat_VSet_Change(0);
    OPInSet_Alarm_Change(0);
    OPInSet_Alarm_Change(3);
    TInSet_Alarm_Change(0);
    FuelInSet_Control_Change(0);
    Start_Timers_Change();
    Load_Timers_Change();
    Gen_FDis_Label->setCaption(LabelFormats::hertzSpaced(Gen_FDis->value()));
    Gen_MagDis_label->setCaption(LabelFormats::rpmSpaced(Gen_MagDis->value()));
    Gen_OPDis_label->setCaption(LabelFormats::crankPressure(Gen_OPDis->value()));
    Altern_VWarn_label->setCaption(LabelFormats::voltsSpaced(Altern_VWarn->value()));
    FuelInSet_Alarm_label->setCaption(LabelFormats::percentSpaced(FuelInSet_Alarm->value()));
}

void EditorState::Module_Option_Click()
{
    Module_Label->setCaption(Module_Option[1]->caption());
}

// --- AC system: choosing or leaving "3 phase,3 wire" turns the voltage levels of that side
// between phase-to-neutral and line-to-line values.

void EditorState::Edit_Misc_ACsys_Combo_Click(int i)
{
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
        bar->setRange(0, 3600);
        const double scaled = toLineToLine ? bar->value() * sqrt3 : bar->value() / sqrt3;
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
        const int whole = int(std::floor(value + 0.5));
        if (whole == value && n.spinner->inRange(whole))
            n.spinner->setValue(whole);
    }
}

void EditorState::spinnerMoved(ScrollBar *spinner)
{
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
        if (n.box != box && n.partner != box)
            continue;
        const double high = n.boxHigh > 0 ? n.boxHigh : n.spinner->maximum();
        const double v =
            std::clamp(numericValue(n.box->text()), double(n.spinner->minimum()), high);
        n.box->setText(QString::number(v, 'g', 15));
        wholes.emplace_back(n.spinner, std::clamp(int(std::floor(v + 0.5)), n.spinner->minimum(),
                                                  n.spinner->maximum()));
    }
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
    if (kind)
        *kind = box == RichTextBox1 ? TimeFields::Kind::TimeOfDay : TimeFields::Kind::Duration;
    return true;
}

void EditorState::timeBoxFocusLost(TextBox *box)
{
    TimeFields::Kind kind;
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
    field = std::clamp(field + steps, spinner->minimum(), std::min(spinner->maximum(), limit - 1));
    t = TimeFields::corrected(t, kind);
    spinner->setValue(field);
    box->setText(TimeFields::text(t));
}
