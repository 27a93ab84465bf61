// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingrows.h"

#include "config/configwords.h"
#include "config/wordcodecs.h"
#include "editors/editorstate.h"
#include "editors/smsmasks.h"

#include <QHash>

namespace {

// The pages of "Edit Config" (and "Setup" for the module's password and language).
const char *const PageNames[] = {
    QT_TRANSLATE_NOOP("SettingRows", "Module"), QT_TRANSLATE_NOOP("SettingRows", "Misc"),
    QT_TRANSLATE_NOOP("SettingRows", "Inputs"), QT_TRANSLATE_NOOP("SettingRows", "Outputs"),
    QT_TRANSLATE_NOOP("SettingRows", "LED"),    QT_TRANSLATE_NOOP("SettingRows", "Timers"),
    QT_TRANSLATE_NOOP("SettingRows", "Mains"),  QT_TRANSLATE_NOOP("SettingRows", "Generator"),
    QT_TRANSLATE_NOOP("SettingRows", "Engine"), QT_TRANSLATE_NOOP("SettingRows", "Scheduler"),
    QT_TRANSLATE_NOOP("SettingRows", "SMS"),    QT_TRANSLATE_NOOP("SettingRows", "Start"),
    QT_TRANSLATE_NOOP("SettingRows", "Setup"),
};
// Must stay in the order of PageNames, because all() uses pageOf's result as an index into that
// array.
enum Page {
    Module,
    Misc,
    Inputs,
    Outputs,
    Led,
    Timers,
    Mains,
    Generator,
    Engine,
    Scheduler,
    SmsTab,
    Start,
    Setup
};

// The page of a control: by its full name where one array spreads over several pages, by the
// array's name otherwise.
Page pageOf(const QString &control)
{
    // Full names are checked first; they cover arrays whose elements sit on different pages.
    static const QHash<QString, Page> exact = {
        {QStringLiteral("HScroll1(0)"), Generator},
        {QStringLiteral("HScroll1(1)"), Inputs},
        {QStringLiteral("HScroll1(2)"), Inputs},
        {QStringLiteral("HScroll1(3)"), Module},
        {QStringLiteral("HScroll1(4)"), Inputs},
        {QStringLiteral("hide_Check(0)"), Misc},
        {QStringLiteral("hide_Check(18)"), Engine},
        {QStringLiteral("hide_Check(24)"), Scheduler},
        {QStringLiteral("hide_Check(30)"), SmsTab},
        {QStringLiteral("Text1(5)"), Module},
        {QStringLiteral("Edit_Day_Combo(0)"), Scheduler},
    };
    // Keyed by the part before '('. Any name listed neither here nor above falls on Setup.
    static const QHash<QString, Page> arrays = {
        {QStringLiteral("Soft_Addr_HScroll"), Module},
        {QStringLiteral("Option3"), Module},
        {QStringLiteral("DTPicker1"), Module},
        {QStringLiteral("Edit_Misc_ACsys_Combo"), Misc},
        {QStringLiteral("Generator"), Misc},
        {QStringLiteral("Magnetic_pickup"), Misc},
        {QStringLiteral("StartNum_Text"), Misc},
        {QStringLiteral("VT_Ratio_text"), Misc},
        {QStringLiteral("Edit_DIn_Combo"), Inputs},
        {QStringLiteral("Edit_OilIn_Combo"), Inputs},
        {QStringLiteral("Edit_TemIn_Combo"), Inputs},
        {QStringLiteral("Edit_FuelIn_Combo"), Inputs},
        {QStringLiteral("FuelInSet_Alarm"), Inputs},
        {QStringLiteral("FuelInSet_Control"), Inputs},
        {QStringLiteral("OPInSet_Alarm"), Inputs},
        {QStringLiteral("TInSet_Alarm"), Inputs},
        {QStringLiteral("OPCurveTable"), Inputs},
        {QStringLiteral("OPCurveAxis"), Inputs},
        {QStringLiteral("OPCurveTable2"), Inputs},
        {QStringLiteral("OPCurveAxis2"), Inputs},
        {QStringLiteral("TemCurveTable"), Inputs},
        {QStringLiteral("TemCurveAxis"), Inputs},
        {QStringLiteral("TemCurveTable2"), Inputs},
        {QStringLiteral("TemCurveAxis2"), Inputs},
        {QStringLiteral("FuelCurveTable"), Inputs},
        {QStringLiteral("FuelCurveAxis"), Inputs},
        {QStringLiteral("Edit_Out_ComboA"), Outputs},
        {QStringLiteral("Edit_LCD_ComboA"), Led},
        {QStringLiteral("Start_Timers_HScroll"), Timers},
        {QStringLiteral("Load_Timers_HScroll"), Timers},
        {QStringLiteral("Mains_VSet"), Mains},
        {QStringLiteral("Mains_FSet"), Mains},
        {QStringLiteral("Gen_UVSet"), Generator},
        {QStringLiteral("Gen_OVSet"), Generator},
        {QStringLiteral("Gen_UFSet"), Generator},
        {QStringLiteral("Gen_OFSet"), Generator},
        {QStringLiteral("OICurrent_Trip"), Generator},
        {QStringLiteral("CT_Prinary_Text"), Generator},
        {QStringLiteral("Gen_FullLoad_Text"), Generator},
        {QStringLiteral("Time_Multiplier"), Generator},
        {QStringLiteral("Edit_Generator_Action_Combo"), Generator},
        {QStringLiteral("Gen_FDis"), Engine},
        {QStringLiteral("Gen_MagDis"), Engine},
        {QStringLiteral("Gen_OPDis"), Engine},
        {QStringLiteral("SpeedSet"), Engine},
        {QStringLiteral("Bat_VSet"), Engine},
        {QStringLiteral("Altern_VWarn"), Engine},
        {QStringLiteral("LossSpeed_Combo"), Engine},
        {QStringLiteral("Overshoot_text"), Engine},
        {QStringLiteral("RichTextBox1"), Scheduler},
        {QStringLiteral("RichTextBox2"), Scheduler},
        {QStringLiteral("Text1"), SmsTab},
        {QStringLiteral("Option2"), SmsTab},
        {QStringLiteral("Edit_Day_Combo"), SmsTab},
        {QStringLiteral("SmsAlarmMask"), SmsTab},
        {QStringLiteral("SmsDetailMask"), SmsTab},
        {QStringLiteral("Check1"), Start},
        {QStringLiteral("Chk_ATS"), Start},
    };
    // For example, "Option2(3)" is not an exact name. The mid call takes the text between
    // "Option2(" and the closing parenthesis, giving 3, which is below 5, so it lands on Mains.
    if (const auto it = exact.find(control); it != exact.end())
        return *it;
    // The mains-present rule is Option2(0..4) on "Mains"; the maintenance action (5..7) on "SMS".
    if (control.startsWith(QLatin1String("Option2(")) &&
        control.mid(8, control.size() - 9).toInt() < 5)
        return Mains;
    // "Option2(6)" reaches this line and its base "Option2" maps to SMS. A name without '(' is
    // looked up whole, because section then returns the full string.
    return arrays.value(control.section(QLatin1Char('('), 0, 0), Setup);
}

// Each point of such a row becomes a setting of its own in all().
bool isCurve(const ConfigWord &row)
{
    return row.codec == &Codecs::CurvePoint || row.codec == &Codecs::AxisPoint;
}

// The unit of a curve point: resistance on the axis, the sender's quantity in the table.
QString curveUnit(const ConfigWord &row)
{
    // An axis point is always in ohms. A table point takes its sender's unit, and a sender of None
    // gets no unit at all.
    if (row.codec == &Codecs::AxisPoint)
        return QStringLiteral(" Ω");
    switch (row.sender) {
    case Sender::Oil1:
    case Sender::Oil2:
        return QStringLiteral(" PSI");
    case Sender::Coolant:
    case Sender::Ambient:
        return QStringLiteral(" °C");
    case Sender::Fuel:
        return QStringLiteral(" %");
    case Sender::None:
        break;
    }
    return {};
}

QString yesNo(bool on)
{
    return on ? SettingRows::tr("Yes") : SettingRows::tr("No");
}

// The caption label beside a bar: "<name>_Label(i)" or "<name>_label(i)" for most, the
// timers' own labels, and HScroll1's numbered ones.
const Label *labelOf(const EditorState &s, const ScrollBar *bar)
{
    // HScroll1 bars are matched by pointer first, because their labels live in HScroll1_Label
    // rather than being found by name.
    const QString name = bar->name();
    for (int i = 0; i < 5; ++i) {
        if (bar == s.HScroll1[i])
            return s.HScroll1_Label[i];
    }
    const QString base = name.section(QLatin1Char('('), 0, 0);
    // For example, "Gen_UVSet(2)" gives base "Gen_UVSet" and index "(2)"; a name without
    // parentheses gives an empty index.
    const QString index = name.contains(QLatin1Char('(')) ? name.mid(base.size()) : QString();
    // chopped(8) drops "_HScroll", so "Start_Timers_HScroll(2)" looks for the label
    // "Start_Timers(2)".
    if (base == QLatin1String("Start_Timers_HScroll") ||
        base == QLatin1String("Load_Timers_HScroll"))
        return s.controls()->find<Label>(base.chopped(8) + index);
    // "_Label" is tried before "_label", and the first one found wins.
    for (const char *suffix : {"_Label", "_label"}) {
        if (const Label *l = s.controls()->find<Label>(base + QLatin1String(suffix) + index))
            return l;
    }
    return nullptr;
}

QString controlText(const EditorState &s, const Control *c)
{
    // A bar shows its label's trimmed caption. When it has no label, or the caption is blank, it
    // shows its numeric value instead.
    if (const auto *bar = qobject_cast<const ScrollBar *>(c)) {
        const Label *label = labelOf(s, bar);
        return label && !label->caption().trimmed().isEmpty() ? label->caption().trimmed()
                                                              : QString::number(bar->value());
    }
    if (const auto *box = qobject_cast<const CheckBox *>(c))
        return yesNo(box->isChecked());
    if (const auto *list = qobject_cast<const ComboList *>(c))
        return list->currentText().trimmed();
    if (const auto *text = qobject_cast<const TextBox *>(c))
        return text->text();
    // A control of any other type gives empty text, which rowText still joins as an empty part.
    return {};
}

// A row of option buttons shows the one chosen.
QString choiceText(const EditorState &s, const ConfigWord &row)
{
    // The first checked option wins. An option without a caption is named by its 1-based position,
    // and no checked option gives "None".
    for (int i = 0; i < row.controlCount(); ++i) {
        const auto *option = s.controls()->find<CheckBox>(row.controlName(i));
        if (option && option->isChecked())
            return option->caption().isEmpty() ? SettingRows::tr("Option %1").arg(i + 1)
                                               : option->caption();
    }
    return SettingRows::tr("None");
}

QString rowText(const EditorState &s, const ConfigWord &row)
{
    // Choice and Electrify rows are rows of option buttons, shown by the one chosen.
    if (row.codec == &Codecs::Choice || row.codec == &Codecs::Electrify)
        return choiceText(s, row);
    // The password comes from the state itself, not from a control.
    if (row.codec == &Codecs::Password)
        return QString::number(s.ModulePassword);
    QStringList parts;
    bool boxIsControl = false;
    // "-" entries are placeholders and are skipped. Names with no control in the state add
    // nothing.
    for (int i = 0; i < row.controlCount(); ++i) {
        const QString name = row.controlName(i);
        if (name == QLatin1String("-"))
            continue;
        // Notes when the row's switch is itself one of its controls. Its Yes/No then already
        // appears in the text, so "(off)" is not added.
        if (row.box >= 0 && name == ControlSet::indexedName(QStringLiteral("hide_Check"), row.box))
            boxIsControl = true;
        if (const Control *c = s.controls()->find(name))
            parts << controlText(s, c);
    }
    // For example, a bar showing 5 and a checked box give "5 / Yes".
    QString text = parts.join(QStringLiteral(" / "));
    // A threshold whose switch is off is kept but not used.
    if (row.box >= 0 && !boxIsControl && s.hide_Check[row.box] &&
        !s.hide_Check[row.box]->isChecked())
        text += QLatin1Char(' ') + SettingRows::tr("(off)");
    return text;
}

} // namespace

// The caption comes from the word table row; it is used for settings here and for raw rows in
// ConfigVerify.
QString SettingRows::caption(const ConfigWord &row)
{
    return row.captionText();
}

QVector<SettingRows::Setting> SettingRows::all()
{
    QVector<Setting> out;
    {
        // Walks the word table once in its own order, so the list comes out in word order and is
        // the same for every state.
        for (const ConfigWord *row = ConfigWords::begin(); row != ConfigWords::end(); ++row) {
            Setting s;
            s.row = row;
            // These fields are filled before branching. The curve and mask loops below overwrite
            // word, item and caption per entry, while page and control stay the row's.
            s.word = row->first;
            s.caption = caption(*row);
            s.control = row->controlName(0);
            s.page = tr(PageNames[pageOf(s.control)]);
            if (isCurve(*row)) {
                // For example, a row with first 100 and count 8 gives words 100 to 107, captioned
                // "point 1" to "point 8".
                for (int p = 0; p < row->count; ++p) {
                    s.word = row->first + p;
                    s.item = p;
                    s.caption = tr("%1, point %2").arg(caption(*row)).arg(p + 1);
                    out << s;
                }
            } else if (row->codec == &Codecs::AlarmMask || row->codec == &Codecs::DetailMask) {
                const bool alarms = row->codec == &Codecs::AlarmMask;
                const int items = alarms ? Sms::EventCount : Sms::DetailCount;
                for (int i = 0; i < items; ++i) {
                    // Sixteen bits to a word: item 17 lands on word first + 1.
                    s.word = row->first + i / 16;
                    s.item = i;
                    s.caption = tr("%1: %2").arg(caption(*row),
                                                 alarms ? Sms::eventText(i) : Sms::detailText(i));
                    out << s;
                }
            } else {
                // Any other row is one setting, with item -1 and word equal to the row's first.
                out << s;
            }
        }
    }
    return out;
}

QString SettingRows::value(const EditorState &s, const Setting &setting)
{
    const ConfigWord &row = *setting.row;
    if (isCurve(row)) {
        // Encodes the single file word of this point. For a sender kept in tenths, the integer
        // division shows whole units, so 1234 shows as 123.
        const int word = row.codec->encode(s, row, setting.word, WordTarget::File);
        const bool tenths = row.codec == &Codecs::CurvePoint && Codecs::curveInTenths(row.sender);
        return QString::number(tenths ? word / 10 : word) + curveUnit(row);
    }
    // A mask setting shows only whether its one bit is set.
    if (row.codec == &Codecs::AlarmMask)
        return yesNo(s.SmsAlarmMask.selects(setting.item));
    if (row.codec == &Codecs::DetailMask)
        return yesNo(s.SmsDetailMask.selects(setting.item));
    return rowText(s, row);
}

QVector<quint16> SettingRows::words(const EditorState &s, const Setting &setting)
{
    const ConfigWord &row = *setting.row;
    // A curve point or a mask bit stands for a single value: the encoded point, or 0 or 1 for the
    // bit.
    if (isCurve(row))
        return {row.codec->encode(s, row, setting.word, WordTarget::File)};
    if (row.codec == &Codecs::AlarmMask)
        return {quint16(s.SmsAlarmMask.selects(setting.item))};
    if (row.codec == &Codecs::DetailMask)
        return {quint16(s.SmsDetailMask.selects(setting.item))};
    QVector<quint16> out;
    // Walks the row's words from first to last inclusive, encoding each one as the file would
    // carry it.
    for (int k = row.first; k <= row.last(); ++k) {
        // The description's characters past its length carry nothing; its text says it all.
        if (ConfigWords::isDescriptionCharacter(k))
            continue;
        out << row.codec->encode(s, row, k, WordTarget::File);
    }
    return out;
}
