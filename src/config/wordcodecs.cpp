// Each codec: how a row's controls become its words, and how its words are checked and set
// into the controls (through WordDecoder, which runs the steps only for a fitting image).

#include "wordcodecs.h"

#include "registermap.h"
#include "wordcodecparts.h"

using namespace CodecParts;

namespace {

// The bar's value plus offset; a switch or no sender on the row's input disables the alarm in
// the module whatever the box says.
quint16 barWord(const EditorState &s, const ConfigWord &row, int offset)
{
    // Offset shifts the bar into the stored range, e.g. a bar at -30 with offset 80 gives 50.
    const int v = bar(control<ScrollBar>(s, row)) + offset;
    // Sender list indices 0 to 2 are none or a switch. Such a row always gets bit 15 whatever its
    // box says. For example, a bar at 20 with offset 80 on a switch input gives 100 + 32768 =
    // 32868. Rows without a sender column skip the lookup, so senderList is never asked for
    // Sender::None here.
    if (row.sender != Sender::None && senderList(s, row.sender)->index() <= 2)
        return quint16(v + 0x8000);
    // Otherwise bit 15 is set only when the row has a box and that box is unchecked.
    return withBox(s, row, v);
}

quint16 encodeBar(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    return barWord(s, row, 0);
}

// The decode side subtracts the same 80 in decodeFlaggedBar, so both sides must change together.
quint16 encodeOffset(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    return barWord(s, row, 80);
}

// A list with no selection (-1) is written as 0.
quint16 encodeIndex(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    return index(control<ComboList>(s, row));
}

quint16 encodeCheck(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    return check(control<CheckBox>(s, row));
}

// "hh:mm": characters 1-2 and 4-5 as numbers.
std::pair<double, double> hoursAndMinutes(const TextBox *t)
{
    const QString s = t->text();
    return {EditorState::numericValue(s.mid(0, 2)), EditorState::numericValue(s.mid(3, 2))};
}

quint16 encodeByteTime(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    // Each part is clamped to 0..255 so the hour stays in the high byte. For example, "07:30"
    // gives 7 * 256 + 30 = 1822.
    const auto [hours, minutes] = hoursAndMinutes(control<TextBox>(s, row));
    return quint16(std::clamp(int(hours), 0, 255) * 256 + std::clamp(int(minutes), 0, 255));
}

template <int MaxHour> bool decodeByteTime(WordDecoder &d, const ConfigWord &row, int k)
{
    // The high byte is the hour and the low byte the minute: 1822 reads back as 7 and 30.
    // hourMinute refuses a pair the box cannot show.
    return d.hourMinute(k, control<TextBox>(d.s, row), d.w[k] >> 8, lowByte(d.w[k]), MaxHour);
}

// The sender's curve table and axis, each reached by index.
template <class State, class F> auto withCurve(State &s, Sender sender, F &&f)
{
    // Whatever f returns is returned, so the same lambda shape serves reads and writes. Ambient,
    // None and any other sender fall through to the second temperature table.
    switch (sender) {
    case Sender::Oil1:
        return f(s.OPCurveTable, s.OPCurveAxis);
    case Sender::Coolant:
        return f(s.TemCurveTable, s.TemCurveAxis);
    case Sender::Fuel:
        return f(s.FuelCurveTable, s.FuelCurveAxis);
    case Sender::Oil2:
        return f(s.OPCurveTable2, s.OPCurveAxis2);
    case Sender::Ambient:
    case Sender::None:
        break;
    }
    return f(s.TemCurveTable2, s.TemCurveAxis2);
}

// Pressure values travel in tenths of a PSI.
bool inTenths(Sender sender)
{
    // Only the two oil senders; coolant, fuel and ambient values travel unscaled.
    return sender == Sender::Oil1 || sender == Sender::Oil2;
}

} // namespace

namespace Codecs {

bool curveInTenths(Sender sender)
{
    return inTenths(sender);
}

// The whole word, flag bit included, is checked against the bar's range. A word with bit 15 set is
// refused unless the bar reaches that high.
const WordCodec Bar{&ScrollBar::staticMetaObject, encodeBar,
                    [](WordDecoder &d, const ConfigWord &row, int k) {
                        return d.value(k, control<ScrollBar>(d.s, row), d.w[k]);
                    }};

// decodeFlaggedBar sets the box from bit 15 unless another word owns that box, and gives the bar
// the low 15 bits.
const WordCodec FlagBar{
    &ScrollBar::staticMetaObject, encodeBar,
    [](WordDecoder &d, const ConfigWord &row, int k) { return decodeFlaggedBar(d, row, k, 0); }};

// The write still goes through encodeBar, so bit 15 may be set by the box or the sender. The read
// masks it off and never touches a box.
const WordCodec StrippedBar{&ScrollBar::staticMetaObject, encodeBar,
                            [](WordDecoder &d, const ConfigWord &row, int k) {
                                return d.value(k, control<ScrollBar>(d.s, row), d.w[k] & 0x7FFF);
                            }};

// For example, 0x8000 + 100 turns the box off and sets the bar to 100 - 80 = 20.
const WordCodec Offset{
    &ScrollBar::staticMetaObject, encodeOffset,
    [](WordDecoder &d, const ConfigWord &row, int k) { return decodeFlaggedBar(d, row, k, 80); }};

const WordCodec LowByteOffset{
    &ScrollBar::staticMetaObject, encodeOffset, [](WordDecoder &d, const ConfigWord &row, int k) {
        // The high byte, bit 15 included, is ignored, so a read gives -80..175 before the bar's
        // own range check.
        return d.value(k, control<ScrollBar>(d.s, row), lowByte(d.w[k]) - 80);
    }};

const WordCodec NonZeroBar{
    &ScrollBar::staticMetaObject, encodeBar, [](WordDecoder &d, const ConfigWord &row, int k) {
        // The || short-circuits on 0: the word is accepted, no step is queued and the bar keeps
        // its current value.
        return d.w[k] == 0 || d.value(k, control<ScrollBar>(d.s, row), d.w[k]);
    }};

const WordCodec Index{&ComboList::staticMetaObject, encodeIndex,
                      [](WordDecoder &d, const ConfigWord &row, int k) {
                          return d.index(k, control<ComboList>(d.s, row), d.w[k]);
                      }};

const WordCodec LowIndex{&ComboList::staticMetaObject, encodeIndex,
                         [](WordDecoder &d, const ConfigWord &row, int k) {
                             // Any high-byte content is ignored on a read.
                             return d.index(k, control<ComboList>(d.s, row), lowByte(d.w[k]));
                         }};

const WordCodec IndexPair{&ComboList::staticMetaObject,
                          [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                              // The first list's index is multiplied by 0x8000, so only its
                              // indices 0 and 1 land in bit 15. For example, 1 and 5 give 32773.
                              return quint16(index(control<ComboList>(s, row, 0)) * 0x8000 +
                                             index(control<ComboList>(s, row, 1)));
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              // The second list gets only the low byte, so bits 8 to 14 are never
                              // read.
                              return d.index(k, control<ComboList>(d.s, row, 0), d.w[k] >> 15) &&
                                     d.index(k, control<ComboList>(d.s, row, 1), lowByte(d.w[k]));
                          }};

const WordCodec Nibbles{
    &ComboList::staticMetaObject,
    [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
        // Each list takes four bits in control order. For example, indices 2, 0 and 3 give 2 | 0
        // << 4 | 3 << 8 = 770.
        int v = 0;
        for (int i = 0; i < row.controlCount(); ++i)
            v |= index(control<ComboList>(s, row, i)) << (4 * i);
        return quint16(v);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        for (int i = 0; i < row.controlCount(); ++i) {
            // The first nibble its list cannot take refuses the whole word.
            if (!d.index(k, control<ComboList>(d.s, row, i), (d.w[k] >> (4 * i)) & 0xF))
                return false;
        }
        return true;
    }};

const WordCodec Bits{&CheckBox::staticMetaObject,
                     [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                         int v = 0;
                         for (int bit = 0; bit < row.controlCount(); ++bit) {
                             // A control name that finds no box leaves its bit 0.
                             if (const CheckBox *c = control<CheckBox>(s, row, bit))
                                 v |= check(c) << bit;
                         }
                         return quint16(v);
                     },
                     [](WordDecoder &d, const ConfigWord &row, int k) {
                         // Only the low byte is read, so a ninth or later box always loads
                         // unchecked. The decode never refuses a word, and all boxes are set in
                         // one queued step.
                         QVector<std::pair<CheckBox *, bool>> boxes;
                         for (int bit = 0; bit < row.controlCount(); ++bit) {
                             if (CheckBox *c = control<CheckBox>(d.s, row, bit))
                                 boxes.append({c, bool(lowByte(d.w[k]) & (1 << bit))});
                         }
                         d.then([boxes] {
                             for (const auto &[c, on] : boxes)
                                 c->setChecked(on);
                         });
                         return true;
                     }};

const WordCodec Switch{&CheckBox::staticMetaObject, encodeCheck,
                       [](WordDecoder &d, const ConfigWord &row, int k) {
                           CheckBox *c = control<CheckBox>(d.s, row);
                           // Any non-zero low byte turns the box on and the high byte is ignored,
                           // while the write gives only 0 or 1.
                           const bool on = lowByte(d.w[k]) != 0;
                           d.then([c, on] { c->setChecked(on); });
                           return true;
                       }};

const WordCodec Check{&CheckBox::staticMetaObject, encodeCheck,
                      [](WordDecoder &d, const ConfigWord &row, int k) {
                          // Stricter than Switch: a word other than exactly 0 or 1 fails the whole
                          // load.
                          return d.check(k, control<CheckBox>(d.s, row), d.w[k]);
                      }};

const WordCodec Choice{&CheckBox::staticMetaObject,
                       [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                           // The group is found by matching the row's first box against the first
                           // button of each of the four groups.
                           const OptionGroup *g = groupOf(s, row);
                           const int selected = g->selected();
                           // None selected: the button count, which leaves the buttons alone on a
                           // load.
                           return quint16(selected < 0 ? g->buttons().size() : selected);
                       },
                       [](WordDecoder &d, const ConfigWord &row, int k) {
                           OptionGroup *g = groupOf(d.s, row);
                           const int selected = lowByte(d.w[k]);
                           // An index at or past the button count queues nothing, so the count
                           // written for "none" (e.g. 3 for three buttons) leaves the buttons as
                           // they were.
                           if (selected < g->buttons().size())
                               d.then([g, selected] { g->select(selected); });
                           return true;
                       }};

const WordCodec Text{&TextBox::staticMetaObject,
                     [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                         // number() caps the text at NumberBoxHigh before rounding and clamping to
                         // 0..65535.
                         return number(control<TextBox>(s, row));
                     },
                     [](WordDecoder &d, const ConfigWord &row, int k) {
                         return d.text(k, control<TextBox>(d.s, row), d.w[k]);
                     }};

const WordCodec FlagText{&TextBox::staticMetaObject,
                         [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                             return withBox(s, row, number(control<TextBox>(s, row)));
                         },
                         [](WordDecoder &d, const ConfigWord &row, int k) {
                             // Unlike FlagBar, the box is always set from bit 15 here; no other
                             // word is consulted.
                             d.box(row.box, !flagOff(d.w[k]));
                             return d.text(k, control<TextBox>(d.s, row), d.w[k] & 0x7FFF);
                         }};

const WordCodec ClockTime{
    &TextBox::staticMetaObject,
    [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
        const auto [hours, minutes] = hoursAndMinutes(control<TextBox>(s, row));
        // For example, "07:30" gives 7 * 100 + 30 = 730, and the read splits 730 into 730 / 100 =
        // 7 and 730 % 100 = 30.
        return quint16(hours * 100 + minutes);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        return d.hourMinute(k, control<TextBox>(d.s, row), d.w[k] / 100, d.w[k] % 100, 23);
    }};

// TimeOfDay and Duration share one encoding and differ only in the hour limit passed to
// hourMinute.
const WordCodec TimeOfDay{&TextBox::staticMetaObject, encodeByteTime, decodeByteTime<23>};
const WordCodec Duration{&TextBox::staticMetaObject, encodeByteTime, decodeByteTime<99>};

const WordCodec Digits{
    &TextBox::staticMetaObject,
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        // The whole number is converted for each word, and the word at k - row.first is picked.
        return RegisterMap::digitWords(control<TextBox>(s, row)->text()).at(k - row.first);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        // Only the row's first word does the work, reading all row.count words at once. The other
        // words are accepted without a check.
        if (k == row.first) {
            TextBox *t = control<TextBox>(d.s, row);
            const QString digits = RegisterMap::digitText(d.w.mid(k, row.count));
            d.then([t, digits] { t->setText(digits); });
        }
        return true;
    }};

const WordCodec CurvePoint{
    nullptr,
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        const int p = k - row.first;
        // p is the point within the row. The column is the sender currently chosen in its list,
        // with no selection read as column 0.
        const int column = std::max(senderList(s, row.sender)->index(), 0);
        // Oil values are stored times ten, e.g. 4.5 becomes 45.
        const double scale = inTenths(row.sender) ? 10.0 : 1.0;
        return withCurve(s, row.sender, [&](const auto &table, const auto &) {
            return clampWord(table[p][column] * scale);
        });
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        const int p = k - row.first;
        // A word above 32767 fails the whole load.
        if (d.w[k] > 32767)
            return d.fail(k, QStringLiteral("curve point %1").arg(p));
        // Oil values are rounded to whole units on the way back: 45 gives (45 + 5) / 10 = 5, and
        // 44 gives 4.
        const int v = inTenths(row.sender) ? (d.w[k] + 5) / 10 : d.w[k];
        // The column of the sender the image chose, decoded before its curve.
        const int column = lowByte(senderInImage(d, row.sender));
        EditorState &s = d.s;
        const Sender sender = row.sender;
        // The state is captured by reference and the table is written only when apply() runs the
        // step.
        d.then([&s, sender, p, column, v] {
            withCurve(s, sender, [&](auto &table, auto &) { table[p][column] = v; });
        });
        return true;
    }};

const WordCodec AxisPoint{nullptr,
                          [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
                              const int p = k - row.first;
                              // Axis points are written as held, with no tenths scaling for oil.
                              return withCurve(s, row.sender, [p](const auto &, const auto &axis) {
                                  return clampWord(axis[p]);
                              });
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              const int p = k - row.first;
                              // Same 32767 limit as a curve point.
                              if (d.w[k] > 32767)
                                  return d.fail(k, QStringLiteral("curve axis point %1").arg(p));
                              const int v = d.w[k];
                              EditorState &s = d.s;
                              const Sender sender = row.sender;
                              d.then([&s, sender, p, v] {
                                  withCurve(s, sender, [&](auto &, auto &axis) { axis[p] = v; });
                              });
                              return true;
                          }};

const WordCodec AlarmMask{nullptr,
                          [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
                              // The word is copied as held, with no check on either side;
                              // DetailMask works the same way on its own array.
                              return s.SmsAlarmMask[k - row.first];
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              const int i = k - row.first;
                              // setLater queues the copy, so the mask changes only if the whole
                              // image fits.
                              return setLater(
                                  d, k, [i](EditorState &s, quint16 v) { s.SmsAlarmMask[i] = v; });
                          }};

const WordCodec DetailMask{
    nullptr,
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        return s.SmsDetailMask[k - row.first];
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        const int i = k - row.first;
        return setLater(d, k, [i](EditorState &s, quint16 v) { s.SmsDetailMask[i] = v; });
    }};

const WordCodec Password{
    nullptr,
    [](const EditorState &s, const ConfigWord &, int, WordTarget) { return s.ModulePassword; },
    [](WordDecoder &d, const ConfigWord &, int k) {
        return setLater(d, k, [](EditorState &s, quint16 v) { s.ModulePassword = v; });
    }};

} // namespace Codecs
