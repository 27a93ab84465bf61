#pragma once

#include "controls/controls.h"
#include "curves/curveset.h"
#include "optiongroup.h"
#include "protectionbox.h"
#include "smsmasks.h"
#include "timefields.h"

#include <QHash>
#include <QObject>
#include <array>

struct Setting;

// The configuration editor without widgets: every editing control of the "Edit Config" pages
// by its on-screen name, the values that configuration words feed outside the editors, and the
// curve arrays. Setting a control from code runs the same change handler as a user change.
// The handlers rewrite caption labels always; cross-control rules run only while EditReady.
class EditorState : public QObject
{
    Q_OBJECT
public:
    // The language is fixed for the run: it decides the description packing and its length.
    explicit EditorState(bool chinese, QObject *parent = nullptr);

    bool chinese() const { return m_chinese; }
    ControlSet *controls() { return &m_controls; }
    const ControlSet *controls() const { return &m_controls; }

    // The module address controls are owned by the link side: word 0 goes through them.
    // Without this call the state keeps a pair of its own.
    void useAddressControls(ScrollBar *current, ScrollBar *setting);

    // Start-up: lists, standard curves, factory defaults (in this order). Whoever edits a
    // configuration starts the state this way; the steps stay public for tests between them.
    void startUp();
    void FillOptionLists();
    void StandCurve_Value();
    void Stand_Value();

    // Sender clicks: axes of the chosen sender and the frames that depend on it.
    void Edit_OilIn_Combo_Click(int i);
    void Edit_TemIn_Combo_Click(int i);
    void Edit_FuelIn_Combo_Click();

    // Number boxes on loss of focus: the text becomes its number, clamped to the box's limits.
    void numberBoxFocusLost(TextBox *box);
    // The leading number of a text; none counts as 0.
    static double numericValue(const QString &text);
    // Spinners take up the numbers their boxes got from code (a decode), so the next click
    // steps from the number shown. A number outside a spinner's range leaves that spinner.
    void syncSpinnersToBoxes();
    // The user moved a spinner: its number goes into its box. Only then does a spinner write
    // its box; a value set from code or pulled into a new range leaves the box as it is.
    void spinnerMoved(ScrollBar *spinner);
    // The spinner beside a number or time box; null for the other boxes.
    ScrollBar *spinnerOf(const TextBox *box) const;

    // Time boxes ("hh:mm" of the scheduler). Leaving one puts its text within its limits
    // (TimeFields::corrected). A spinner click steps the selected field from the number that
    // field shows, whichever field the spinner served before.
    bool isTimeBox(const TextBox *box, TimeFields::Kind *kind = nullptr) const;
    void timeBoxFocusLost(TextBox *box);
    void timeSpinnerStep(TextBox *box, bool hoursField, int steps);

    // --- Module, communication, misc
    ScrollBar *Soft_Addr_HScroll[2] = {};
    CheckBox *hide_Check[ProtectionBoxSlots] = {}; // by ProtectionBox
    CheckBox *box(ProtectionBox b) const { return hide_Check[int(b)]; }
    ComboList *Modulelanguage_Combo;
    TextBox *StartNum_Text;
    ScrollBar *UpDown2;
    CheckBox *Option3[3];
    CheckBox *Module_Option[2] = {}; // only (1) exists
    TextBox *CT_Prinary_Text;
    ScrollBar *CT_Prinary_UpDown;
    TextBox *Gen_FullLoad_Text;
    ScrollBar *Gen_FullLoad_UpDown;
    TextBox *Time_Multiplier;
    ScrollBar *UpDown7;
    ComboList *Edit_Generator_Action_Combo;
    TextBox *VT_Ratio_text[2];
    ScrollBar *UpDown4[2];
    TextBox *Magnetic_pickup;
    ScrollBar *UpDown3;
    TextBox *Generator;
    ScrollBar *UpDown1;
    ComboList *Edit_Misc_ACsys_Combo[2];

    // --- Senders and curves
    ComboList *Edit_OilIn_Combo[2];
    ComboList *Edit_TemIn_Combo[2];
    ComboList *Edit_FuelIn_Combo;
    // The curves live in the set, which signals their changes; the names below reach its
    // arrays as the configuration words and the sender clicks know them.
    CurveSet curves;
    OilTable &OPCurveTable = curves.OPCurveTable;
    OilTable &OPCurveTable2 = curves.OPCurveTable2;
    CurveAxis &OPCurveAxis = curves.OPCurveAxis;
    CurveAxis &OPCurveAxis2 = curves.OPCurveAxis2;
    TempTable &TemCurveTable = curves.TemCurveTable;
    TempTable &TemCurveTable2 = curves.TemCurveTable2;
    CurveAxis &TemCurveAxis = curves.TemCurveAxis;
    CurveAxis &TemCurveAxis2 = curves.TemCurveAxis2;
    FuelTable &FuelCurveTable = curves.FuelCurveTable;
    CurveAxis &FuelCurveAxis = curves.FuelCurveAxis;
    // The sender list of an input.
    ComboList *senderList(CurveInput input) const;

    // --- Inputs, outputs, LEDs
    ComboList *Edit_DIn_Combo[30];
    ComboList *Edit_Out_ComboA[6];
    ComboList *Edit_Out_Combo[6];
    ComboList *Edit_LCD_ComboA[4];
    ComboList *Edit_LCD_Combo[4];
    std::array<int, 6> LastInputFunction{{13, 0, 0, 0, 0, 0}};

    // --- Timers (Start_Timers_HScroll[10] does not exist)
    ScrollBar *Start_Timers_HScroll[14] = {};
    Label *Start_Timers[14] = {};
    ScrollBar *Load_Timers_HScroll[7];
    Label *Load_Timers[7];

    // --- Mains
    ScrollBar *Mains_VSet[4];
    Label *Mains_VSet_label[4];
    ScrollBar *Mains_FSet[4];
    Label *Mains_FSet_label[4];
    CheckBox *Option2[8]; // 0-4 mains-present rule, 5-7 maintenance action

    // --- Generator
    ScrollBar *Gen_UVSet[3];
    Label *Gen_UVSet_Label[3];
    ScrollBar *Gen_OVSet[3];
    Label *Gen_OVSet_Label[3];
    ScrollBar *Gen_UFSet[3];
    Label *Gen_UFSet_label[3];
    ScrollBar *Gen_OFSet[3];
    Label *Gen_OFSet_label[3];
    ScrollBar *OICurrent_Trip;
    Label *OICurrent_Trip_Label;
    // HScroll1(0..4) with their labels Label2(88), Label2(144), Label2(146), Label2(148),
    // Label2(163).
    ScrollBar *HScroll1[5];
    Label *HScroll1_Label[5];

    // --- Engine
    ScrollBar *Gen_FDis;
    Label *Gen_FDis_Label;
    ScrollBar *Gen_MagDis;
    Label *Gen_MagDis_label;
    ScrollBar *Gen_OPDis;
    Label *Gen_OPDis_label;
    TextBox *Overshoot_text;
    ScrollBar *UpDown8;
    ComboList *LossSpeed_Combo;
    ScrollBar *SpeedSet[6];
    Label *SpeedSet_label[6];
    ScrollBar *Bat_VSet[4];
    Label *Bat_VSet_label[4];
    ScrollBar *Altern_VWarn;
    Label *Altern_VWarn_label;

    // --- Analogue inputs
    ScrollBar *OPInSet_Alarm[6];
    Label *OPInSet_Alarm_label[6];
    ScrollBar *TInSet_Alarm[6];
    Label *TInSet_Alarm_label[6];
    ScrollBar *FuelInSet_Alarm;
    Label *FuelInSet_Alarm_label;
    ScrollBar *FuelInSet_Control[2];
    Label *FuelInSet_Control_label[2];

    // --- Scheduler, start conditions, night time, maintenance
    CheckBox *Option1[2];
    ComboList *Edit_Day_Combo[3];
    TextBox *RichTextBox1; // "hh:mm"
    ScrollBar *UpDown9;
    TextBox *RichTextBox2; // "hh:mm"
    ScrollBar *UpDown10;
    TextBox *DTPicker1; // "hh:mm", 24-hour clock
    CheckBox *Check1[6];
    CheckBox *Chk_ATS[11];

    // --- SMS and texts: Text1(0..4) telephone numbers, (5) description, (6) maintenance hours
    TextBox *Text1[7];

    // --- Frames and pictures whose visibility follows the sender choice
    Control *frame(int index) const; // Frame2(index)
    Control *Picture1;

    // --- Labels of "Config Manager" that the model sets
    Label *Module_Label;
    Label *FileLoad_Label;

    // --- Values outside the editors
    bool EditReady = false;
    quint16 ModulePassword = 0;
    int ElectrifyMode = 0;
    Sms::AlarmMask SmsAlarmMask{};
    Sms::DetailMask SmsDetailMask{};

    OptionGroup *mainsRuleGroup() const { return m_mainsRule; }     // Option2(0..4)
    OptionGroup *maintenanceGroup() const { return m_maintenance; } // Option2(5..7)
    OptionGroup *schedulerGroup() const { return m_scheduler; }     // Option1(0..1)
    OptionGroup *electrifyGroup() const { return m_electrify; }     // Option3(0..2)

    // Module description capacity: 38 characters in English, 19 in Chinese.
    int descriptionCapacity() const { return m_chinese ? 19 : 38; }

    static constexpr quint16 FactoryModulePassword = 1234;
    // The largest number a number box's configuration word carries.
    static constexpr int NumberBoxHigh = 32767;

    // Change handlers, one per group: labels now, ordering rules later (while EditReady).
    void Mains_VSet_Change(int index);
    void Mains_FSet_Change(int index);
    void Gen_UVSet_Change(int index);
    void Gen_OVSet_Change(int index);
    void Gen_UFSet_Change(int index);
    void Gen_OFSet_Change(int index);
    void HScroll1_Change(int index);
    void OICurrent_Trip_Change();
    void SpeedSet_Change(int index);
    void Bat_VSet_Change(int index);
    void OPInSet_Alarm_Change(int index);
    void TInSet_Alarm_Change(int index);
    void FuelInSet_Control_Change(int index);
    void Start_Timers_Change();
    void Load_Timers_Change();
    void Edit_Misc_ACsys_Combo_Click(int i);
    void Module_Option_Click();
    // Rewrites every caption label from its control.
    void refreshLabels();
    // Rewrites the over-current label (red after a full-load change, black otherwise).
    void refreshOverCurrentLabel(bool red = false);
    bool overCurrentLabelRed() const { return m_overCurrentRed; }

    // The AC-system index each list had before its last click (its tag).
    int acSystemTag(int i) const { return m_acSystemTag[i]; }

signals:
    // The over-current label changed colour (views paint it).
    void overCurrentLabelColourChanged(bool red);

private:
    // A number box with its spinner. The box keeps its number within the spinner's range, up
    // to boxHigh instead where the box takes more than the spinner shows; the partner is the
    // other box of a two-part setting, kept in range along with it.
    struct NumberBox
    {
        ScrollBar *spinner;
        TextBox *box;
        double boxHigh = 0;
        TextBox *partner = nullptr;
    };
    std::array<NumberBox, 9> numberBoxes() const;
    template <class T> T *add(const QString &name) { return m_controls.add<T>(name); }
    template <class T> T *add(const QString &name, int i) { return m_controls.add<T>(name, i); }
    // A bar as its row of the setting table has it, with its caption label.
    ScrollBar *addBar(const Setting &row);
    ScrollBar *addBar(const char *control, int index = -1);
    template <std::size_t N>
    void addBars(const char *control, ScrollBar *(&bars)[N], Label *(&labels)[N]);
    Label *labelOf(const ScrollBar *bar) const;
    // Writes the bar's value into its caption label.
    void showValue(const ScrollBar *bar);
    void buildModule();
    void buildSenders();
    void buildInputsOutputs();
    void buildTimers();
    void buildMains();
    void buildGenerator();
    void buildEngine();
    void buildInputs();
    void buildScheduler();
    void buildTexts();
    void connectHandlers();
    void rescaleVoltages(int side, bool toLineToLine);

    bool m_chinese;
    ControlSet m_controls;
    ScrollBar *m_ownAddress[2] = {};
    OptionGroup *m_mainsRule = nullptr;
    OptionGroup *m_maintenance = nullptr;
    OptionGroup *m_scheduler = nullptr;
    OptionGroup *m_electrify = nullptr;
    int m_acSystemTag[2] = {0, 0};
    struct Caption
    {
        const Setting *row = nullptr;
        Label *label = nullptr;
    };
    QHash<const ScrollBar *, Caption> m_captions;
    bool m_overCurrentRed = false;
};
