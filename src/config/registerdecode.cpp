// Words to controls. The whole configuration is checked while the steps that set the
// controls are collected; the steps run only when every word fits.

#include "registermap.h"

#include "configimage.h"
#include "editors/editorstate.h"

#include <functional>
#include <vector>

namespace {

// Two-phase decoder. plan() validates every word and queues closures, and apply() runs them, so a
// failing word leaves the editors untouched. It holds references to the editor state and to the
// words, and both must outlive it.
class Decoder
{
public:
    Decoder(EditorState &s, const QVector<quint16> &w) : s(s), w(w) {}

    bool plan();
    void apply()
    {
        // Steps run in the order plan() queued them, which is why plan() decodes the AC systems,
        // the input reset and word 195 before anything else.
        for (const auto &step : m_steps)
            step();
        // A box click puts its group in order with whatever the group's later words have not
        // set yet; every level goes back to its word (no click follows a level change).
        for (const auto &[bar, v] : m_levels)
            bar->setValue(v);
    }
    QString error() const { return m_error; }

private:
    // Names word k, its raw value and the control. It always returns false, so callers can write
    // return fail(...).
    bool fail(int k, const QString &control)
    {
        m_error = RegisterMap::tr("Configuration word %1 holds %2, which does not fit %3.")
                      .arg(k)
                      .arg(w[k])
                      .arg(control);
        return false;
    }
    void then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

    // The range a bar will have when its value is set: the voltage bars follow the decoded
    // AC system, which is set before them.
    std::pair<int, int> rangeOf(const ScrollBar *b) const;
    // Every bar level goes through here: it is range-checked, queued as a step, and recorded in
    // m_levels so apply() can set it again last.
    bool value(int k, ScrollBar *b, int v);
    bool plain(int k, ScrollBar *b);
    bool flag(int k, ScrollBar *b, int n);
    bool strip(int k, ScrollBar *b);
    bool index(int k, ComboList *c, int v);
    // The 32767 limit is checked before index(k, c, v) compares the value with the list's count.
    bool index(int k, ComboList *c) { return w[k] <= 32767 && index(k, c, w[k]); }
    bool check(int k, CheckBox *c, int v);
    bool text(int k, TextBox *t, int v);
    bool flagText(int k, TextBox *t, int n);
    bool hourMinuteText(int k, TextBox *t, int maxHour);
    template <class Table> bool curve(int first, Table &table, int column, bool tenths);
    bool axis(int first, CurveAxis &axis);
    bool word(int k);

    EditorState &s;
    const QVector<quint16> &w;
    std::vector<std::function<void()>> m_steps;
    // Bars and their decoded levels, in queue order. apply() sets them again after all steps,
    // undoing changes that box clicks made to levels.
    std::vector<std::pair<ScrollBar *, int>> m_levels;
    QString m_error;
};

// Mains_VSet bars depend on word 349, and generator under- and over-voltage bars on word 365. A
// value of 1 gives 87-624; anything else gives 50-360. With w[349] = 1, word 27 = 400 passes; with
// w[349] = 0 it fails because 400 > 360.
std::pair<int, int> Decoder::rangeOf(const ScrollBar *b) const
{
    // Compares by pointer against the first n bars of the editor array.
    const auto isAny = [b](ScrollBar *const *bars, int n) {
        return std::find(bars, bars + n, b) != bars + n;
    };
    if (isAny(s.Mains_VSet, 4))
        return w[349] == 1 ? std::pair(87, 624) : std::pair(50, 360);
    if (isAny(s.Gen_UVSet, 3) || isAny(s.Gen_OVSet, 3))
        return w[365] == 1 ? std::pair(87, 624) : std::pair(50, 360);
    // Other bars use their current widget limits, read at planning time.
    return {b->minimum(), b->maximum()};
}

bool Decoder::value(int k, ScrollBar *b, int v)
{
    const auto [low, high] = rangeOf(b);
    if (v < low || v > high)
        return fail(k, b->name());
    then([b, v] { b->setValue(v); });
    m_levels.emplace_back(b, v);
    return true;
}

bool Decoder::plain(int k, ScrollBar *b)
{
    return value(k, b, w[k]);
}

// Bit 15 clear means the box is checked, and the low 15 bits are the level. 0x8064 leaves
// hide_Check(n) unchecked at level 100; 0x0064 checks it at level 100.
bool Decoder::flag(int k, ScrollBar *b, int n)
{
    CheckBox *box = s.hide_Check[n];
    const bool on = !(w[k] & 0x8000);
    then([box, on] { box->setChecked(on); });
    return value(k, b, w[k] & 0x7FFF);
}

// Drops bit 15 without touching any box, for words whose switch is forced or carried elsewhere.
bool Decoder::strip(int k, ScrollBar *b)
{
    return value(k, b, w[k] & 0x7FFF);
}

// Accepts only 0 to count() - 1, using the list's current item count.
bool Decoder::index(int k, ComboList *c, int v)
{
    if (v < 0 || v >= c->count())
        return fail(k, c->name());
    then([c, v] { c->setIndex(v); });
    return true;
}

// Anything other than 0 or 1 refuses the whole image.
bool Decoder::check(int k, CheckBox *c, int v)
{
    if (v != 0 && v != 1)
        return fail(k, c->name());
    then([c, v] { c->setChecked(v == 1); });
    return true;
}

// The value shows as decimal text; values above 32767 are refused.
bool Decoder::text(int k, TextBox *t, int v)
{
    if (v > 32767)
        return fail(k, t->name());
    then([t, v] { t->setText(QString::number(v)); });
    return true;
}

bool Decoder::flagText(int k, TextBox *t, int n)
{
    CheckBox *box = s.hide_Check[n];
    const bool on = !(w[k] & 0x8000);
    then([box, on] { box->setChecked(on); });
    return text(k, t, w[k] & 0x7FFF);
}

// The high byte is the hour and the low byte the minute. 0x0E1E gives "14:30". For the duration
// box maxHour is 99, so the hour still fits two digits.
bool Decoder::hourMinuteText(int k, TextBox *t, int maxHour)
{
    const int hour = w[k] >> 8;
    const int minute = w[k] & 0xFF;
    // The box holds two digits on each side of the colon.
    if (hour > maxHour || minute > 59)
        return fail(k, t->name());
    const QString hhmm = QStringLiteral("%1:%2")
                             .arg(hour, 2, 10, QLatin1Char('0'))
                             .arg(minute, 2, 10, QLatin1Char('0'));
    then([t, hhmm] { t->setText(hhmm); });
    return true;
}

// Reads CurvePoints consecutive words into one column of the table. The closures capture the table
// by reference, so it must be the editor state's own member.
template <class Table> bool Decoder::curve(int first, Table &table, int column, bool tenths)
{
    for (int p = 0; p < CurvePoints; ++p) {
        const int k = first + p;
        if (w[k] > 32767)
            return fail(k, QStringLiteral("curve point %1").arg(p));
        // Pressure values travel in tenths of a PSI.
        const int v = tenths ? (w[k] + 5) / 10 : w[k];
        then([&table, p, column, v] { table[p][column] = v; });
    }
    return true;
}

// Axis words are taken unscaled; only values above 32767 are refused.
bool Decoder::axis(int first, CurveAxis &axis)
{
    for (int p = 0; p < CurvePoints; ++p) {
        const int k = first + p;
        if (w[k] > 32767)
            return fail(k, QStringLiteral("curve axis point %1").arg(p));
        const int v = w[k];
        then([&axis, p, v] { axis[p] = v; });
    }
    return true;
}

// Queues steps in the order the editors need them. The first error stops planning and leaves
// m_error set.
bool Decoder::plan()
{
    // The AC systems first: their rescaling must not meet levels it would then rescale.
    if (!index(349, s.Edit_Misc_ACsys_Combo[0]) || !index(365, s.Edit_Misc_ACsys_Combo[1]))
        return false;
    // Inputs start free, so no input function collides with a stale one while they are set.
    then([this] {
        for (int j = 0; j < 6; ++j)
            s.Edit_DIn_Combo[j]->setIndex(0);
    });
    // The sensing boxes force other protection boxes (over-frequency shutdown, over-current,
    // crank disconnect's companion) whenever any box is clicked: they take their final state
    // before those boxes are decoded, and again at the end.
    word(195);
    for (int k = 0; k < ConfigImage::Words; ++k) {
        // These words are decoded at other points in plan(): the AC systems first, 195 at both
        // ends, and 26 right after 184.
        if (k == 349 || k == 365 || k == 26 || k == 195 || ConfigImage::isUnused(k))
            continue;
        // Curve points and description characters are taken with their first word.
        if ((k >= 56 && k <= 86) || (k >= 89 && k <= 119) || (k >= 122 && k <= 152) ||
            (k >= 280 && k <= 310) || (k >= 313 && k <= 343) || (k >= 207 && k <= 225) ||
            (k >= 38 && k <= 40) || (k >= 42 && k <= 44) || (k >= 46 && k <= 48) ||
            (k >= 227 && k <= 229) || (k >= 231 && k <= 233) || k == 199)
            continue;
        if (!word(k))
            return false;
        if (k == 184 && !word(26)) // the over-current label shows the full-load current
            return false;
    }
    // The sensing bits decide over the flags of words 189, 239 and 348.
    return word(195);
}

// Decodes one word, or the run it starts, into queued steps. It returns false with m_error set
// when a field does not fit its control.
bool Decoder::word(int k)
{
    const quint16 v = w[k];
    const int lo = v & 0xFF;
    const struct
    {
        int first, box;
    } phones[] = {{37, 0}, {41, 1}, {45, 2}, {226, 3}, {230, 4}};
    for (const auto &p : phones) {
        if (k == p.first) {
            TextBox *t = s.Text1[p.box];
            // The digit words are converted without any check, so a telephone run never refuses
            // the image.
            const QString digits = RegisterMap::digitText(w.mid(k, 4));
            then([t, digits] { t->setText(digits); });
            return true;
        }
    }
    // Four nibbles, from low to high, go to Edit_DIn_Combo j, j+6, j+12 and j+18. Word 154 =
    // 0x3210 sets combo 1 to 0, combo 7 to 1, combo 13 to 2 and combo 19 to 3.
    if (k >= 153 && k <= 158) {
        const int j = k - 153;
        return index(k, s.Edit_DIn_Combo[j], v & 0xF) &&
               index(k, s.Edit_DIn_Combo[j + 6], (v >> 4) & 0xF) &&
               index(k, s.Edit_DIn_Combo[j + 12], (v >> 8) & 0xF) &&
               index(k, s.Edit_DIn_Combo[j + 18], (v >> 12) & 0xF);
    }
    // Three nibbles each; the top nibble is ignored.
    if (k == 204 || k == 205) {
        const int j = k == 204 ? 24 : 27;
        return index(k, s.Edit_DIn_Combo[j], v & 0xF) &&
               index(k, s.Edit_DIn_Combo[j + 1], (v >> 4) & 0xF) &&
               index(k, s.Edit_DIn_Combo[j + 2], (v >> 8) & 0xF);
    }
    // Bit 15 picks the ComboA index (0 or 1) and the low byte picks the function; bits 8-14 are
    // not read.
    if (k >= 159 && k <= 164)
        return index(k, s.Edit_Out_ComboA[k - 159], v >> 15) &&
               index(k, s.Edit_Out_Combo[k - 159], lo);
    if (k >= 165 && k <= 168)
        return index(k, s.Edit_LCD_ComboA[k - 165], v >> 15) &&
               index(k, s.Edit_LCD_Combo[k - 165], lo);
    // Mask words are stored as they stand, with no range check.
    if (k >= 367 && k <= 369) {
        then([this, k, v] { s.SmsAlarmMask[k - 367] = v; });
        return true;
    }
    if (k == 370 || k == 371) {
        then([this, k, v] { s.SmsDetailMask[k - 370] = v; });
        return true;
    }

    switch (k) {
    case 0:
        // The current address hands its value to the setting only when it changes: a setting
        // moved away from an unchanged address takes the word itself.
        return plain(k, s.Soft_Addr_HScroll[0]) && plain(k, s.Soft_Addr_HScroll[1]);
    // Only the low byte is read: any non-zero low byte checks hide_Check(30).
    case 1:
        then([this, lo] { s.hide_Check[30]->setChecked(lo != 0); });
        return true;
    case 2:
        return plain(k, s.HScroll1[1]);
    case 3:
        return plain(k, s.HScroll1[2]);
    case 4:
        return plain(k, s.TInSet_Alarm[4]);
    case 5:
        return plain(k, s.TInSet_Alarm[5]);
    case 6:
        return plain(k, s.HScroll1[0]);
    case 7:
        return plain(k, s.Start_Timers_HScroll[11]);
    case 8:
        return plain(k, s.Start_Timers_HScroll[12]);
    case 9:
        return plain(k, s.Start_Timers_HScroll[13]);
    case 10:
        return plain(k, s.HScroll1[3]);
    // A decimal HHMM value: 2130 gives hour 21 and minute 30, shown as "21:30", while 2460 is
    // refused.
    case 11: {
        const int hour = v / 100;
        const int minute = v % 100;
        if (hour > 23 || minute > 59)
            return fail(k, s.DTPicker1->name());
        const QString hhmm = QStringLiteral("%1:%2")
                                 .arg(hour, 2, 10, QLatin1Char('0'))
                                 .arg(minute, 2, 10, QLatin1Char('0'));
        then([this, hhmm] { s.DTPicker1->setText(hhmm); });
        return true;
    }
    case 12:
        return flag(k, s.FuelInSet_Alarm, 9);
    case 13:
        return plain(k, s.Start_Timers_HScroll[1]);
    case 14:
        return plain(k, s.Start_Timers_HScroll[2]);
    case 15:
        return plain(k, s.Start_Timers_HScroll[3]);
    case 16:
        return plain(k, s.Start_Timers_HScroll[4]);
    case 17:
        return plain(k, s.Start_Timers_HScroll[7]);
    case 18:
        return plain(k, s.Start_Timers_HScroll[5]);
    case 19:
        return plain(k, s.Start_Timers_HScroll[9]);
    case 20:
        return plain(k, s.Load_Timers_HScroll[0]);
    case 21:
        return plain(k, s.Load_Timers_HScroll[1]);
    case 22:
        return plain(k, s.Start_Timers_HScroll[6]);
    case 23:
        return plain(k, s.Load_Timers_HScroll[2]);
    case 24:
        return plain(k, s.Load_Timers_HScroll[3]);
    case 25:
        return plain(k, s.Load_Timers_HScroll[4]);
    case 26:
        if (!flag(k, s.OICurrent_Trip, 16))
            return false;
        // Queued after the flag steps, so the label is refreshed with the decoded state.
        then([this] { s.refreshOverCurrentLabel(false); });
        return true;
    case 27:
        return plain(k, s.Mains_VSet[0]);
    case 28:
        return plain(k, s.Mains_VSet[3]);
    case 29:
        return flag(k, s.Gen_UVSet[0], 10);
    case 30:
        return flag(k, s.Gen_UVSet[1], 11);
    case 31:
        return flag(k, s.Gen_OVSet[1], 12);
    case 32:
        return plain(k, s.Gen_OVSet[2]);
    case 33:
        return flag(k, s.Bat_VSet[0], 22);
    case 34:
        return flag(k, s.Bat_VSet[3], 29);
    case 35:
        return flag(k, s.FuelInSet_Control[0], 8);
    case 36:
        return flag(k, s.FuelInSet_Control[1], 8);
    // Taken into the editor state even though module writes skip this word.
    case 49:
        then([this, v] { s.ModulePassword = v; });
        return true;
    case 50:
        return index(k, s.Modulelanguage_Combo);
    case 51:
        return text(k, s.StartNum_Text, v);
    case 52:
        return index(k, s.Edit_Day_Combo[2]);
    // The remainder selects one of three options, and the raw value is stored as well. 7 selects
    // option 1 and stores 7.
    case 53:
        if (v > 32767)
            return fail(k, QStringLiteral("ElectrifyMode"));
        then([this, v] {
            s.electrifyGroup()->select(v % 3);
            s.ElectrifyMode = v;
        });
        return true;
    // The oil sender index also picks the column of OPCurveTable the points fill, and it was just
    // checked against the list. Oil pressure points are read in tenths.
    case 54:
        return index(k, s.Edit_OilIn_Combo[0]) && curve(55, s.OPCurveTable, w[54], true) &&
               axis(71, s.OPCurveAxis);
    case 87:
        // A temperature sender click recomputes both axes: both senders are chosen before
        // either stored axis lands.
        return index(k, s.Edit_TemIn_Combo[0]) &&
               index(311, s.Edit_TemIn_Combo[1], w[311] & 0xFF) &&
               curve(88, s.TemCurveTable, w[87], false) && axis(104, s.TemCurveAxis);
    case 120:
        return index(k, s.Edit_FuelIn_Combo) && curve(121, s.FuelCurveTable, w[120], false) &&
               axis(137, s.FuelCurveAxis);
    // Only the low byte names the sender, for both the list and the curve column.
    case 278:
        return index(k, s.Edit_OilIn_Combo[1], lo) && curve(279, s.OPCurveTable2, lo, true) &&
               axis(295, s.OPCurveAxis2);
    case 311:
        return index(k, s.Edit_TemIn_Combo[1], lo) && curve(312, s.TemCurveTable2, lo, false) &&
               axis(328, s.TemCurveAxis2);
    case 169:
        return flag(k, s.OPInSet_Alarm[2], 6);
    case 170:
    // Both levels are stored 80 above the bar value. 0x8064 gives level 100 - 80 = 20 and unchecks
    // hide_Check(7).
    case 362: {
        ScrollBar *b = s.TInSet_Alarm[k == 170 ? 0 : 1];
        // Without an analogue coolant sender the module write forces bit 15 of word 362:
        // it carries no switch then, and word 170 keeps hide_Check(7) as it was written.
        if (k == 170 || w[87] > 2) {
            const bool on = !(v & 0x8000);
            then([this, on] { s.hide_Check[7]->setChecked(on); });
        }
        return value(k, b, (v & 0x7FFF) - 80);
    }
    case 171:
        return plain(k, s.Load_Timers_HScroll[5]);
    case 172:
        return plain(k, s.Load_Timers_HScroll[6]);
    case 173:
        return text(k, s.Text1[6], v);
    // Values 3 and up queue nothing and leave the group's selection as it was.
    case 174:
        if (lo < 3)
            then([this, lo] { s.maintenanceGroup()->select(lo); });
        return true;
    case 175:
        return plain(k, s.Mains_VSet[1]);
    case 176:
        return plain(k, s.Mains_VSet[2]);
    case 177:
        return plain(k, s.Mains_FSet[1]);
    case 178:
        return plain(k, s.Mains_FSet[2]);
    case 179:
        return plain(k, s.Gen_UVSet[2]);
    case 180:
        return flag(k, s.Gen_OVSet[0], 12);
    case 181:
        return plain(k, s.Gen_UFSet[2]);
    case 182:
        return flag(k, s.Gen_OFSet[0], 15);
    case 183:
        return text(k, s.CT_Prinary_Text, v);
    case 184:
        return text(k, s.Gen_FullLoad_Text, v);
    case 185:
        return text(k, s.Time_Multiplier, v);
    case 186:
        return index(k, s.Edit_Generator_Action_Combo);
    case 187:
        return plain(k, s.Gen_FDis);
    case 188:
        return plain(k, s.Gen_MagDis);
    // An oil sender index of 1 or 2 counts as a digital switch.
    case 189: {
        // A digital oil switch was written as 1: take only the switch, keep the level.
        const bool digitalSwitch = w[54] == 1 || w[54] == 2;
        // Below the bar minimum, the level is ignored and only the switch is taken.
        if (digitalSwitch && (v & 0x7FFF) < s.Gen_OPDis->minimum()) {
            const bool on = !(v & 0x8000);
            then([this, on] { s.hide_Check[17]->setChecked(on); });
            return true;
        }
        return flag(k, s.Gen_OPDis, 17);
    }
    case 190:
        return flag(k, s.SpeedSet[2], 20);
    case 191:
        return flag(k, s.SpeedSet[3], 21);
    case 192:
        return index(k, s.LossSpeed_Combo);
    case 193:
        return flag(k, s.Bat_VSet[1], 29);
    case 194:
        return flag(k, s.Bat_VSet[2], 29);
    // Bit 0 drives hide_Check(0), bit 1 drives hide_Check(1), and bit 2 drives hide_Check(17).
    case 195:
        then([this, lo] {
            s.hide_Check[0]->setChecked(lo & 1);
            s.hide_Check[1]->setChecked(lo & 2);
            s.hide_Check[17]->setChecked(lo & 4);
        });
        return true;
    case 196:
        then([this, lo] {
            for (int i = 0; i < 6; ++i)
                s.Check1[i]->setChecked(lo & (1 << i));
        });
        return true;
    case 197:
        return check(k, s.hide_Check[18], v);
    // Word 199 is read here as the second ratio box, which is why plan() skips it.
    case 198: {
        if (!text(198, s.VT_Ratio_text[0], v) || !text(199, s.VT_Ratio_text[1], w[199]))
            return false;
        // Runs after both texts are set, so it tests the decoded value. A word 198 of 100 unchecks
        // hide_Check(2) and replaces the boxes with 111 and 110.
        then([this] {
            // 100 marks "no transformer".
            if (EditorState::numericValue(s.VT_Ratio_text[0]->text()) != 100) {
                s.hide_Check[2]->setChecked(true);
            } else {
                s.hide_Check[2]->setChecked(false);
                s.VT_Ratio_text[0]->setText(QStringLiteral("111"));
                s.VT_Ratio_text[1]->setText(QStringLiteral("110"));
            }
        });
        return true;
    }
    // Only 0 or 1 is allowed in the high byte; the low byte turns the scheduler on when above 1.
    case 200: {
        const int high = v >> 8;
        if (high > 1)
            return fail(k, s.hide_Check[25]->name());
        // The scheduler box first: while it is off, its ON-LINE box is forced off.
        then([this, high, lo] {
            s.hide_Check[24]->setChecked(lo > 1);
            s.hide_Check[25]->setChecked(high == 1);
        });
        return true;
    }
    // Weekly values start at 48 and monthly at 129. A low byte of 50 gives weekly index 2, and 130
    // gives monthly index 1. Values below 48 become negative and are refused.
    case 201:
        if (lo < 129) {
            if (!index(k, s.Edit_Day_Combo[0], lo - 48))
                return false;
            then([this] { s.schedulerGroup()->select(0); });
        } else {
            if (!index(k, s.Edit_Day_Combo[1], lo - 129))
                return false;
            then([this] { s.schedulerGroup()->select(1); });
        }
        return true;
    case 202:
        return hourMinuteText(k, s.RichTextBox1, 23);
    case 203:
        return hourMinuteText(k, s.RichTextBox2, 99);
    // The length is clamped to the editor's capacity, and the characters come from the 19 words
    // 207-225.
    case 206: {
        const int length = std::min<int>(lo, s.descriptionCapacity());
        const QString d = RegisterMap::descriptionText(w.mid(207, 19), length, s.chinese());
        then([this, d] { s.Text1[5]->setText(d); });
        return true;
    }
    case 234:
        return plain(k, s.Start_Timers_HScroll[0]);
    case 235:
        return flag(k, s.Gen_UFSet[0], 13);
    case 236:
        return flag(k, s.Gen_UFSet[1], 14);
    case 237:
        return flag(k, s.Gen_OFSet[1], 15);
    case 238:
        return flag(k, s.Gen_OFSet[2], 28);
    case 239:
        return flagText(k, s.Magnetic_pickup, 1);
    case 240:
        return flag(k, s.SpeedSet[0], 19);
    case 241:
        return flag(k, s.SpeedSet[1], 20);
    case 242:
        return flag(k, s.SpeedSet[4], 21);
    case 243:
        return strip(k, s.SpeedSet[5]);
    case 244:
        return text(k, s.Overshoot_text, v);
    case 245:
        return flag(k, s.Altern_VWarn, 23);
    case 344:
        return plain(k, s.OPInSet_Alarm[3]);
    case 345:
        return plain(k, s.OPInSet_Alarm[5]);
    case 346:
        return plain(k, s.OPInSet_Alarm[4]);
    case 347:
        return plain(k, s.TInSet_Alarm[3]);
    case 348:
        return flagText(k, s.Generator, 0);
    case 350:
        then([this, lo] {
            for (int i = 0; i < 5; ++i)
                s.Chk_ATS[i]->setChecked(lo & (1 << i));
        });
        return true;
    // Bit 4 is skipped (the "-" of the table row): bits 0-3 go to Chk_ATS(5)-(8), and bit 5 goes
    // to Chk_ATS(9).
    case 351:
        then([this, lo] {
            const int bits[5] = {0, 1, 2, 3, 5};
            for (int i = 0; i < 5; ++i)
                s.Chk_ATS[5 + i]->setChecked(lo & (1 << bits[i]));
        });
        return true;
    case 352:
        then([this, lo] { s.Chk_ATS[10]->setChecked(lo & 1); });
        return true;
    case 358:
        return plain(k, s.Mains_FSet[0]);
    case 359:
        return plain(k, s.Mains_FSet[3]);
    case 360:
        // As word 362: without an analogue oil sender bit 15 is forced; word 169 keeps the
        // switch.
        return w[54] > 2 ? flag(k, s.OPInSet_Alarm[1], 6) : strip(k, s.OPInSet_Alarm[1]);
    case 361:
        return strip(k, s.OPInSet_Alarm[0]);
    // Only the low byte is read: 0x64 (100) gives a level of 20.
    case 363:
        return value(k, s.TInSet_Alarm[2], lo - 80);
    case 364:
        return plain(k, s.Start_Timers_HScroll[8]);
    case 366:
        if (lo < 5)
            then([this, lo] { s.mainsRuleGroup()->select(lo); });
        return true;
    // Zero is accepted and leaves the bar as it was; any other value must fit the bar's range.
    case 372:
        return v == 0 || plain(k, s.HScroll1[4]);
    // Words with no case of their own, such as the first point of each curve, are accepted
    // unchanged.
    default:
        return true;
    }
}

} // namespace

// Turns the raw image bytes into words, then decodes them.
bool RegisterMap::EditConfig_Value(const QByteArray &image, QString *error)
{
    return decode(ConfigImage::toWords(image), error);
}

bool RegisterMap::decode(const QVector<quint16> &words, QString *error)
{
    // Only a short image is refused here; words past ConfigImage::Words are ignored.
    if (words.size() < ConfigImage::Words) {
        if (error)
            *error = tr("The configuration holds %1 words instead of %2.")
                         .arg(words.size())
                         .arg(ConfigImage::Words);
        return false;
    }
    Decoder decoder(m_state, words);
    // On a failed plan no step has run, so the editors keep their previous configuration.
    if (!decoder.plan()) {
        if (error)
            *error = decoder.error();
        return false;
    }
    // EditReady stays false while the queued steps and the spinner sync run, and is set true only
    // after both.
    m_state.EditReady = false;
    decoder.apply();
    // Runs after every box and level step, so the spinners follow the final box values.
    m_state.syncSpinnersToBoxes();
    m_state.EditReady = true;
    return true;
}
