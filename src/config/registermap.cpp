// Controls to words: what the module write and the configuration file carry.

#include "registermap.h"

#include "configimage.h"
#include "editors/editorstate.h"

#include <algorithm>
#include <cmath>

namespace {

quint16 clampWord(double v)
{
    return quint16(std::clamp<double>(std::floor(v + 0.5), 0, 65535));
}

quint16 bar(const ScrollBar *b)
{
    return clampWord(b->value());
}

quint16 index(const ComboList *c)
{
    return quint16(std::max(c->index(), 0)); // no selection is stored as the first entry
}

quint16 check(const CheckBox *c)
{
    return c->isChecked() ? 1 : 0;
}

quint16 text(const TextBox *t)
{
    return clampWord(EditorState::numericValue(t->text()));
}

// "hh:mm": characters 1-2 and 4-5 as numbers.
quint16 hourMinute(const TextBox *t)
{
    const QString s = t->text();
    const int hours = int(EditorState::numericValue(s.mid(0, 2)));
    const int minutes = int(EditorState::numericValue(s.mid(3, 2)));
    return quint16(std::clamp(hours, 0, 255) * 256 + std::clamp(minutes, 0, 255));
}

} // namespace

const int RegisterMap::OperatorRegisters[20] = {234, 13, 14, 15, 16, 17,  364, 18, 22, 19,
                                                20,  21, 23, 24, 25, 171, 172, 7,  8,  9};

QVector<quint16> RegisterMap::digitWords(const QString &text)
{
    QVector<quint16> words(4, 0);
    for (int pos = 0; pos < 16; ++pos) {
        int digit = 10;
        if (pos < text.size())
            digit = text[pos].isDigit() ? text[pos].digitValue() : 0;
        words[pos / 4] |= quint16(digit << (12 - 4 * (pos % 4)));
    }
    return words;
}

QString RegisterMap::digitText(const QVector<quint16> &words)
{
    QString text;
    for (quint16 w : words) {
        for (int shift = 12; shift >= 0; shift -= 4) {
            const int nibble = (w >> shift) & 0xF;
            if (nibble <= 9)
                text += QChar('0' + nibble);
        }
    }
    return text;
}

QVector<quint16> RegisterMap::descriptionWords(const QString &text, bool chinese)
{
    QVector<quint16> words;
    if (chinese) {
        for (QChar c : text)
            words << c.unicode();
        return words;
    }
    const auto code = [](QChar c) { return quint16(c.unicode() <= 0xFF ? c.unicode() : '?'); };
    for (int i = 0; i < text.size(); i += 2) {
        quint16 w = code(text[i]);
        if (i + 1 < text.size())
            w |= quint16(code(text[i + 1]) << 8);
        words << w;
    }
    return words;
}

QString RegisterMap::descriptionText(const QVector<quint16> &words, int length, bool chinese)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        if (chinese) {
            if (i < words.size())
                text += QChar(words[i]);
        } else if (i / 2 < words.size()) {
            const quint16 w = words[i / 2];
            text += QChar(i % 2 == 0 ? (w & 0xFF) : (w >> 8));
        }
    }
    return text.trimmed();
}

quint16 RegisterMap::word(int k, Target target) const
{
    const EditorState &s = m_state;
    const auto flag = [&s](const ScrollBar *b, int n) {
        return quint16(bar(b) + (s.hide_Check[n]->isChecked() ? 0 : 0x8000));
    };
    const bool oilAnalogue = s.Edit_OilIn_Combo[0]->index() > 2;
    const bool coolantAnalogue = s.Edit_TemIn_Combo[0]->index() > 2;
    const bool fuelAnalogue = s.Edit_FuelIn_Combo->index() > 2;

    if (ConfigImage::isUnused(k) || k < 0 || k >= ConfigImage::Words)
        return 0;
    // Telephone numbers.
    const struct
    {
        int first, box;
    } phones[] = {{37, 0}, {41, 1}, {45, 2}, {226, 3}, {230, 4}};
    for (const auto &p : phones) {
        if (k >= p.first && k < p.first + 4)
            return digitWords(s.Text1[p.box]->text()).at(k - p.first);
    }
    // Curves: value tables in the column of the sender chosen now, then the axes.
    const auto point = [k](int first) { return k - first; };
    if (k >= 55 && k <= 70)
        return clampWord(s.OPCurveTable[point(55)][std::max(s.Edit_OilIn_Combo[0]->index(), 0)] *
                         10.0);
    if (k >= 71 && k <= 86)
        return clampWord(s.OPCurveAxis[point(71)]);
    if (k >= 88 && k <= 103)
        return clampWord(s.TemCurveTable[point(88)][std::max(s.Edit_TemIn_Combo[0]->index(), 0)]);
    if (k >= 104 && k <= 119)
        return clampWord(s.TemCurveAxis[point(104)]);
    if (k >= 121 && k <= 136)
        return clampWord(s.FuelCurveTable[point(121)][std::max(s.Edit_FuelIn_Combo->index(), 0)]);
    if (k >= 137 && k <= 152)
        return clampWord(s.FuelCurveAxis[point(137)]);
    if (k >= 279 && k <= 294)
        return clampWord(s.OPCurveTable2[point(279)][std::max(s.Edit_OilIn_Combo[1]->index(), 0)] *
                         10.0);
    if (k >= 295 && k <= 310)
        return clampWord(s.OPCurveAxis2[point(295)]);
    if (k >= 312 && k <= 327)
        return clampWord(s.TemCurveTable2[point(312)][std::max(s.Edit_TemIn_Combo[1]->index(), 0)]);
    if (k >= 328 && k <= 343)
        return clampWord(s.TemCurveAxis2[point(328)]);
    // Digital inputs: one nibble per list.
    if (k >= 153 && k <= 158) {
        const int j = k - 153;
        return quint16(index(s.Edit_DIn_Combo[j + 18]) << 12 |
                       index(s.Edit_DIn_Combo[j + 12]) << 8 | index(s.Edit_DIn_Combo[j + 6]) << 4 |
                       index(s.Edit_DIn_Combo[j]));
    }
    if (k == 204 || k == 205) {
        const int j = k == 204 ? 24 : 27;
        return quint16(index(s.Edit_DIn_Combo[j + 2]) << 8 | index(s.Edit_DIn_Combo[j + 1]) << 4 |
                       index(s.Edit_DIn_Combo[j]));
    }
    if (k >= 159 && k <= 164)
        return quint16(index(s.Edit_Out_ComboA[k - 159]) * 0x8000 +
                       index(s.Edit_Out_Combo[k - 159]));
    if (k >= 165 && k <= 168)
        return quint16(index(s.Edit_LCD_ComboA[k - 165]) * 0x8000 +
                       index(s.Edit_LCD_Combo[k - 165]));
    if (k >= 206 && k <= 225) {
        const QString d = s.Text1[5]->text().left(s.descriptionCapacity());
        const QVector<quint16> chars = descriptionWords(d, s.chinese());
        if (k == 206)
            return quint16(d.size());
        return k - 207 < chars.size() ? chars[k - 207] : 0;
    }
    if (k >= 367 && k <= 369)
        return s.SmsAlarmMask[k - 367];
    if (k == 370 || k == 371)
        return s.SmsDetailMask[k - 370];

    switch (k) {
    case 0:
        return bar(s.Soft_Addr_HScroll[1]);
    case 1:
        return check(s.hide_Check[30]);
    case 2:
        return bar(s.HScroll1[1]);
    case 3:
        return bar(s.HScroll1[2]);
    case 4:
        return bar(s.TInSet_Alarm[4]);
    case 5:
        return bar(s.TInSet_Alarm[5]);
    case 6:
        return bar(s.HScroll1[0]);
    case 7:
        return bar(s.Start_Timers_HScroll[11]);
    case 8:
        return bar(s.Start_Timers_HScroll[12]);
    case 9:
        return bar(s.Start_Timers_HScroll[13]);
    case 10:
        return bar(s.HScroll1[3]);
    case 11: {
        const QString t = s.DTPicker1->text();
        return quint16(EditorState::numericValue(t.mid(0, 2)) * 100 +
                       EditorState::numericValue(t.mid(3, 2)));
    }
    case 12:
        return fuelAnalogue ? flag(s.FuelInSet_Alarm, 9) : quint16(bar(s.FuelInSet_Alarm) + 0x8000);
    case 13:
        return bar(s.Start_Timers_HScroll[1]);
    case 14:
        return bar(s.Start_Timers_HScroll[2]);
    case 15:
        return bar(s.Start_Timers_HScroll[3]);
    case 16:
        return bar(s.Start_Timers_HScroll[4]);
    case 17:
        return bar(s.Start_Timers_HScroll[7]);
    case 18:
        return bar(s.Start_Timers_HScroll[5]);
    case 19:
        return bar(s.Start_Timers_HScroll[9]);
    case 20:
        return bar(s.Load_Timers_HScroll[0]);
    case 21:
        return bar(s.Load_Timers_HScroll[1]);
    case 22:
        return bar(s.Start_Timers_HScroll[6]);
    case 23:
        return bar(s.Load_Timers_HScroll[2]);
    case 24:
        return bar(s.Load_Timers_HScroll[3]);
    case 25:
        return bar(s.Load_Timers_HScroll[4]);
    case 26:
        return flag(s.OICurrent_Trip, 16);
    case 27:
        return bar(s.Mains_VSet[0]);
    case 28:
        return bar(s.Mains_VSet[3]);
    case 29:
        return flag(s.Gen_UVSet[0], 10);
    case 30:
        return flag(s.Gen_UVSet[1], 11);
    case 31:
        return flag(s.Gen_OVSet[1], 12);
    case 32:
        return bar(s.Gen_OVSet[2]);
    case 33:
        return flag(s.Bat_VSet[0], 22);
    case 34:
        return flag(s.Bat_VSet[3], 29);
    case 35:
        return flag(s.FuelInSet_Control[0], 8);
    case 36:
        return flag(s.FuelInSet_Control[1], 8);
    case 49:
        return s.ModulePassword;
    case 50:
        return index(s.Modulelanguage_Combo);
    case 51:
        return text(s.StartNum_Text);
    case 52:
        return index(s.Edit_Day_Combo[2]);
    case 53:
        return clampWord(s.ElectrifyMode);
    case 54:
        return index(s.Edit_OilIn_Combo[0]);
    case 87:
        return index(s.Edit_TemIn_Combo[0]);
    case 120:
        return index(s.Edit_FuelIn_Combo);
    case 169:
        return flag(s.OPInSet_Alarm[2], 6);
    case 170:
        return quint16(flag(s.TInSet_Alarm[0], 7) + 80);
    case 171:
        return bar(s.Load_Timers_HScroll[5]);
    case 172:
        return bar(s.Load_Timers_HScroll[6]);
    case 173:
        return text(s.Text1[6]);
    case 174: {
        const int selected = s.maintenanceGroup()->selected();
        return quint16(selected < 0 ? 3 : selected); // 3 leaves the buttons alone on load
    }
    case 175:
        return bar(s.Mains_VSet[1]);
    case 176:
        return bar(s.Mains_VSet[2]);
    case 177:
        return bar(s.Mains_FSet[1]);
    case 178:
        return bar(s.Mains_FSet[2]);
    case 179:
        return bar(s.Gen_UVSet[2]);
    case 180:
        return flag(s.Gen_OVSet[0], 12);
    case 181:
        return bar(s.Gen_UFSet[2]);
    case 182:
        return flag(s.Gen_OFSet[0], 15);
    case 183:
        return text(s.CT_Prinary_Text);
    case 184:
        return text(s.Gen_FullLoad_Text);
    case 185:
        return text(s.Time_Multiplier);
    case 186:
        return index(s.Edit_Generator_Action_Combo);
    case 187:
        return bar(s.Gen_FDis);
    case 188:
        return bar(s.Gen_MagDis);
    case 189: {
        // The module takes 1 for a digital oil-pressure switch; the file keeps the level.
        const int oil = s.Edit_OilIn_Combo[0]->index();
        if (target == Target::Module && s.hide_Check[17]->isChecked() && (oil == 1 || oil == 2))
            return 1;
        return flag(s.Gen_OPDis, 17);
    }
    case 190:
        return flag(s.SpeedSet[2], 20);
    case 191:
        return flag(s.SpeedSet[3], 21);
    case 192:
        return index(s.LossSpeed_Combo);
    case 193:
        return flag(s.Bat_VSet[1], 29);
    case 194:
        return flag(s.Bat_VSet[2], 29);
    case 195:
        return quint16(check(s.hide_Check[0]) | check(s.hide_Check[1]) << 1 |
                       check(s.hide_Check[17]) << 2);
    case 196: {
        quint16 w = 0;
        for (int i = 0; i < 6; ++i)
            w |= quint16(check(s.Check1[i]) << i);
        return w;
    }
    case 197:
        return check(s.hide_Check[18]);
    case 198:
    case 199:
        return s.hide_Check[2]->isChecked() ? text(s.VT_Ratio_text[k - 198]) : 100;
    case 200:
        return quint16(check(s.hide_Check[25]) << 8 | (check(s.hide_Check[24]) + 1));
    case 201:
        return s.Option1[0]->isChecked() ? quint16(index(s.Edit_Day_Combo[0]) + 48)
                                         : quint16(index(s.Edit_Day_Combo[1]) + 129);
    case 202:
        return hourMinute(s.RichTextBox1);
    case 203:
        return hourMinute(s.RichTextBox2);
    case 234:
        return bar(s.Start_Timers_HScroll[0]);
    case 235:
        return flag(s.Gen_UFSet[0], 13);
    case 236:
        return flag(s.Gen_UFSet[1], 14);
    case 237:
        return flag(s.Gen_OFSet[1], 15);
    case 238:
        return flag(s.Gen_OFSet[2], 28);
    case 239:
        return quint16(text(s.Magnetic_pickup) + (s.hide_Check[1]->isChecked() ? 0 : 0x8000));
    case 240:
        return flag(s.SpeedSet[0], 19);
    case 241:
        return flag(s.SpeedSet[1], 20);
    case 242:
        return flag(s.SpeedSet[4], 21);
    case 243:
        return quint16(bar(s.SpeedSet[5]) + (s.hide_Check[1]->isChecked() ? 0 : 0x8000));
    case 244:
        return text(s.Overshoot_text);
    case 245:
        return flag(s.Altern_VWarn, 23);
    case 278:
        return index(s.Edit_OilIn_Combo[1]);
    case 311:
        return index(s.Edit_TemIn_Combo[1]);
    case 344:
        return bar(s.OPInSet_Alarm[3]);
    case 345:
        return bar(s.OPInSet_Alarm[5]);
    case 346:
        return bar(s.OPInSet_Alarm[4]);
    case 347:
        return bar(s.TInSet_Alarm[3]);
    case 348:
        return quint16(text(s.Generator) + (s.hide_Check[0]->isChecked() ? 0 : 0x8000));
    case 349:
        return index(s.Edit_Misc_ACsys_Combo[0]);
    case 350: {
        quint16 w = 0;
        for (int i = 0; i < 5; ++i)
            w |= quint16(check(s.Chk_ATS[i]) << i);
        return w;
    }
    case 351:
        return quint16(check(s.Chk_ATS[5]) | check(s.Chk_ATS[6]) << 1 | check(s.Chk_ATS[7]) << 2 |
                       check(s.Chk_ATS[8]) << 3 | check(s.Chk_ATS[9]) << 5);
    case 352:
        return check(s.Chk_ATS[10]);
    case 358:
        return bar(s.Mains_FSet[0]);
    case 359:
        return bar(s.Mains_FSet[3]);
    case 360:
        return oilAnalogue ? flag(s.OPInSet_Alarm[1], 6)
                           : quint16(bar(s.OPInSet_Alarm[1]) + 0x8000);
    case 361:
        return oilAnalogue ? bar(s.OPInSet_Alarm[0]) : quint16(bar(s.OPInSet_Alarm[0]) + 0x8000);
    case 362:
        return coolantAnalogue ? quint16(flag(s.TInSet_Alarm[1], 7) + 80)
                               : quint16(bar(s.TInSet_Alarm[1]) + 32848);
    case 363:
        return coolantAnalogue ? quint16(bar(s.TInSet_Alarm[2]) + 80)
                               : quint16(bar(s.TInSet_Alarm[2]) + 32848);
    case 364:
        return bar(s.Start_Timers_HScroll[8]);
    case 365:
        return index(s.Edit_Misc_ACsys_Combo[1]);
    case 366: {
        const int selected = s.mainsRuleGroup()->selected();
        return quint16(selected < 0 ? 5 : selected);
    }
    case 372:
        return bar(s.HScroll1[4]);
    default:
        return 0;
    }
}

QVector<quint16> RegisterMap::fileWords() const
{
    QVector<quint16> words(ConfigImage::Words);
    for (int k = 0; k < ConfigImage::Words; ++k)
        words[k] = word(k, Target::File);
    return words;
}

QVector<RegisterMap::Write> RegisterMap::moduleWrites(bool operatorOnly,
                                                      int moduleVersionTenths) const
{
    QVector<Write> writes;
    if (operatorOnly) {
        for (int n = 0; n < 20; ++n) {
            const int reg = OperatorRegisters[n];
            writes.append({reg, word(reg, Target::Module), (n + 1) * 100 / 20});
        }
        return writes;
    }
    const auto add = [&](int reg) {
        writes.append({reg, word(reg, Target::Module), reg * 100 / 372});
    };
    for (int k = 0; k <= 205; ++k) {
        if (k == 49)
            continue; // the module password has its own command
        if (k == 174 && m_state.maintenanceGroup()->selected() < 0)
            continue;
        add(k);
    }
    add(206);
    const int length = word(206, Target::Module);
    const int charWords = m_state.chinese() ? length : (length + 1) / 2;
    for (int i = 0; i < charWords; ++i)
        writes.append({207 + i, word(207 + i, Target::Module), -1});
    for (int k = 226; k <= 245; ++k)
        add(k);
    for (int k = 278; k <= 352; ++k)
        add(k);
    for (int k = 358; k <= 371; ++k)
        add(k);
    if (moduleVersionTenths > 24)
        add(372);
    return writes;
}
