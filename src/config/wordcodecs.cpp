// Each codec: how a row's controls become its words, and how its words are checked and set
// into the controls (through WordDecoder, which runs the steps only for a fitting image).

#include "wordcodecs.h"

#include "registermap.h"
#include "worddecoder.h"

#include "editors/editorstate.h"

#include <algorithm>
#include <cmath>

namespace {

quint16 clampWord(double v)
{
    return quint16(std::clamp<double>(std::floor(v + 0.5), 0, 65535));
}

template <class T> T *control(const EditorState &s, const ConfigWord &row, int i = 0)
{
    return s.controls()->find<T>(row.controlName(i));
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

quint16 number(const TextBox *t)
{
    return clampWord(EditorState::numericValue(t->text()));
}

int lowByte(quint16 v)
{
    return v & 0xFF;
}

bool flagOff(quint16 v)
{
    return v & 0x8000;
}

ComboList *senderList(const EditorState &s, Sender sender)
{
    switch (sender) {
    case Sender::Oil1:
        return s.Edit_OilIn_Combo[0];
    case Sender::Coolant:
        return s.Edit_TemIn_Combo[0];
    case Sender::Fuel:
        return s.Edit_FuelIn_Combo;
    case Sender::Oil2:
        return s.Edit_OilIn_Combo[1];
    case Sender::Ambient:
        return s.Edit_TemIn_Combo[1];
    case Sender::None:
        break;
    }
    return nullptr;
}

// The sender's choice as the image holds it: a switch (1, 2) or an analogue sender (3 on).
int senderInImage(const WordDecoder &d, Sender sender)
{
    return d.w[ConfigWords::senderWord(sender)];
}

// Bit 15 set while the row's box is off.
quint16 withBox(const EditorState &s, const ConfigWord &row, int v)
{
    return quint16(v + (row.box >= 0 && !s.hide_Check[row.box]->isChecked() ? 0x8000 : 0));
}

// The bar's value plus offset; a switch or no sender on the row's input disables the alarm in
// the module whatever the box says.
quint16 barWord(const EditorState &s, const ConfigWord &row, int offset)
{
    const int v = bar(control<ScrollBar>(s, row)) + offset;
    if (row.sender != Sender::None && senderList(s, row.sender)->index() <= 2)
        return quint16(v + 0x8000);
    return withBox(s, row, v);
}

// Words 360 and 362 go out with bit 15 forced while their sender is a switch or none, so they
// carry no box then: words 169 and 170 keep the same boxes. Word 12 has no second word and
// always takes its box.
bool boxKeptByOtherWord(const WordDecoder &d, const ConfigWord &row)
{
    return (row.first == 360 || row.first == 362) && senderInImage(d, row.sender) <= 2;
}

bool decodeFlaggedBar(WordDecoder &d, const ConfigWord &row, int k, int offset)
{
    const quint16 v = d.w[k];
    if (!boxKeptByOtherWord(d, row))
        d.box(row.box, !flagOff(v));
    return d.value(k, control<ScrollBar>(d.s, row), (v & 0x7FFF) - offset);
}

quint16 encodeBar(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    return barWord(s, row, 0);
}

quint16 encodeOffset(const EditorState &s, const ConfigWord &row, int, WordTarget)
{
    return barWord(s, row, 80);
}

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
    const auto [hours, minutes] = hoursAndMinutes(control<TextBox>(s, row));
    return quint16(std::clamp(int(hours), 0, 255) * 256 + std::clamp(int(minutes), 0, 255));
}

template <int MaxHour> bool decodeByteTime(WordDecoder &d, const ConfigWord &row, int k)
{
    return d.hourMinute(k, control<TextBox>(d.s, row), d.w[k] >> 8, lowByte(d.w[k]), MaxHour);
}

OptionGroup *groupOf(const EditorState &s, const ConfigWord &row)
{
    const CheckBox *first = control<CheckBox>(s, row);
    for (OptionGroup *g :
         {s.mainsRuleGroup(), s.maintenanceGroup(), s.schedulerGroup(), s.electrifyGroup()}) {
        if (g->buttons().value(0) == first)
            return g;
    }
    return nullptr;
}

// The sender's curve table and axis, each reached by index.
template <class State, class F> auto withCurve(State &s, Sender sender, F &&f)
{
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
    return sender == Sender::Oil1 || sender == Sender::Oil2;
}

} // namespace

namespace Codecs {

const WordCodec Bar{encodeBar, [](WordDecoder &d, const ConfigWord &row, int k) {
                        return d.value(k, control<ScrollBar>(d.s, row), d.w[k]);
                    }};

const WordCodec FlagBar{encodeBar, [](WordDecoder &d, const ConfigWord &row, int k) {
                            return decodeFlaggedBar(d, row, k, 0);
                        }};

const WordCodec StrippedBar{encodeBar, [](WordDecoder &d, const ConfigWord &row, int k) {
                                return d.value(k, control<ScrollBar>(d.s, row), d.w[k] & 0x7FFF);
                            }};

const WordCodec Offset{encodeOffset, [](WordDecoder &d, const ConfigWord &row, int k) {
                           return decodeFlaggedBar(d, row, k, 80);
                       }};

const WordCodec LowByteOffset{encodeOffset, [](WordDecoder &d, const ConfigWord &row, int k) {
                                  return d.value(k, control<ScrollBar>(d.s, row),
                                                 lowByte(d.w[k]) - 80);
                              }};

const WordCodec NonZeroBar{encodeBar, [](WordDecoder &d, const ConfigWord &row, int k) {
                               return d.w[k] == 0 ||
                                      d.value(k, control<ScrollBar>(d.s, row), d.w[k]);
                           }};

const WordCodec Index{encodeIndex, [](WordDecoder &d, const ConfigWord &row, int k) {
                          return d.w[k] <= 32767 &&
                                 d.index(k, control<ComboList>(d.s, row), d.w[k]);
                      }};

const WordCodec LowIndex{encodeIndex, [](WordDecoder &d, const ConfigWord &row, int k) {
                             return d.index(k, control<ComboList>(d.s, row), lowByte(d.w[k]));
                         }};

const WordCodec IndexPair{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                              return quint16(index(control<ComboList>(s, row, 0)) * 0x8000 +
                                             index(control<ComboList>(s, row, 1)));
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              return d.index(k, control<ComboList>(d.s, row, 0), d.w[k] >> 15) &&
                                     d.index(k, control<ComboList>(d.s, row, 1), lowByte(d.w[k]));
                          }};

const WordCodec Nibbles{
    [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
        int v = 0;
        for (int i = 0; i < row.controlCount(); ++i)
            v |= index(control<ComboList>(s, row, i)) << (4 * i);
        return quint16(v);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        for (int i = 0; i < row.controlCount(); ++i) {
            if (!d.index(k, control<ComboList>(d.s, row, i), (d.w[k] >> (4 * i)) & 0xF))
                return false;
        }
        return true;
    }};

const WordCodec Bits{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                         int v = 0;
                         for (int bit = 0; bit < row.controlCount(); ++bit) {
                             if (const CheckBox *c = control<CheckBox>(s, row, bit))
                                 v |= check(c) << bit;
                         }
                         return quint16(v);
                     },
                     [](WordDecoder &d, const ConfigWord &row, int k) {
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

const WordCodec Switch{encodeCheck, [](WordDecoder &d, const ConfigWord &row, int k) {
                           CheckBox *c = control<CheckBox>(d.s, row);
                           const bool on = lowByte(d.w[k]) != 0;
                           d.then([c, on] { c->setChecked(on); });
                           return true;
                       }};

const WordCodec Check{encodeCheck, [](WordDecoder &d, const ConfigWord &row, int k) {
                          return d.check(k, control<CheckBox>(d.s, row), d.w[k]);
                      }};

const WordCodec Choice{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                           const OptionGroup *g = groupOf(s, row);
                           const int selected = g->selected();
                           // None selected: the button count, which leaves the buttons alone on a
                           // load.
                           return quint16(selected < 0 ? g->buttons().size() : selected);
                       },
                       [](WordDecoder &d, const ConfigWord &row, int k) {
                           OptionGroup *g = groupOf(d.s, row);
                           const int selected = lowByte(d.w[k]);
                           if (selected < g->buttons().size())
                               d.then([g, selected] { g->select(selected); });
                           return true;
                       }};

const WordCodec Text{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                         return number(control<TextBox>(s, row));
                     },
                     [](WordDecoder &d, const ConfigWord &row, int k) {
                         return d.text(k, control<TextBox>(d.s, row), d.w[k]);
                     }};

const WordCodec FlagText{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                             return withBox(s, row, number(control<TextBox>(s, row)));
                         },
                         [](WordDecoder &d, const ConfigWord &row, int k) {
                             d.box(row.box, !flagOff(d.w[k]));
                             return d.text(k, control<TextBox>(d.s, row), d.w[k] & 0x7FFF);
                         }};

const WordCodec ClockTime{
    [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
        const auto [hours, minutes] = hoursAndMinutes(control<TextBox>(s, row));
        return quint16(hours * 100 + minutes);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        return d.hourMinute(k, control<TextBox>(d.s, row), d.w[k] / 100, d.w[k] % 100, 23);
    }};

const WordCodec TimeOfDay{encodeByteTime, decodeByteTime<23>};
const WordCodec Duration{encodeByteTime, decodeByteTime<99>};

const WordCodec Digits{
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        return RegisterMap::digitWords(control<TextBox>(s, row)->text()).at(k - row.first);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        if (k == row.first) {
            TextBox *t = control<TextBox>(d.s, row);
            const QString digits = RegisterMap::digitText(d.w.mid(k, row.count));
            d.then([t, digits] { t->setText(digits); });
        }
        return true;
    }};

const WordCodec CurvePoint{
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        const int p = k - row.first;
        const int column = std::max(senderList(s, row.sender)->index(), 0);
        const double scale = inTenths(row.sender) ? 10.0 : 1.0;
        return withCurve(s, row.sender, [&](const auto &table, const auto &) {
            return clampWord(table[p][column] * scale);
        });
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        const int p = k - row.first;
        if (d.w[k] > 32767)
            return d.fail(k, QStringLiteral("curve point %1").arg(p));
        const int v = inTenths(row.sender) ? (d.w[k] + 5) / 10 : d.w[k];
        // The column of the sender the image chose, decoded before its curve.
        const int column = lowByte(senderInImage(d, row.sender));
        EditorState &s = d.s;
        const Sender sender = row.sender;
        d.then([&s, sender, p, column, v] {
            withCurve(s, sender, [&](auto &table, auto &) { table[p][column] = v; });
        });
        return true;
    }};

const WordCodec AxisPoint{[](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
                              const int p = k - row.first;
                              return withCurve(s, row.sender, [p](const auto &, const auto &axis) {
                                  return clampWord(axis[p]);
                              });
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              const int p = k - row.first;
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

const WordCodec AlarmMask{[](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
                              return s.SmsAlarmMask[k - row.first];
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              EditorState &s = d.s;
                              const int i = k - row.first;
                              const quint16 v = d.w[k];
                              d.then([&s, i, v] { s.SmsAlarmMask[i] = v; });
                              return true;
                          }};

const WordCodec DetailMask{[](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
                               return s.SmsDetailMask[k - row.first];
                           },
                           [](WordDecoder &d, const ConfigWord &row, int k) {
                               EditorState &s = d.s;
                               const int i = k - row.first;
                               const quint16 v = d.w[k];
                               d.then([&s, i, v] { s.SmsDetailMask[i] = v; });
                               return true;
                           }};

const WordCodec Password{
    [](const EditorState &s, const ConfigWord &, int, WordTarget) { return s.ModulePassword; },
    [](WordDecoder &d, const ConfigWord &, int k) {
        EditorState &s = d.s;
        const quint16 v = d.w[k];
        d.then([&s, v] { s.ModulePassword = v; });
        return true;
    }};

// The current address (first control) hands its value to the setting only when it changes:
// a setting moved away from an unchanged address takes the word itself. The setting is saved.
const WordCodec ModuleAddress{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                                  return bar(control<ScrollBar>(s, row, 1));
                              },
                              [](WordDecoder &d, const ConfigWord &row, int k) {
                                  return d.value(k, control<ScrollBar>(d.s, row, 0), d.w[k]) &&
                                         d.value(k, control<ScrollBar>(d.s, row, 1), d.w[k]);
                              }};

// ElectrifyMode carries the word; the option buttons show it modulo 3.
const WordCodec Electrify{[](const EditorState &s, const ConfigWord &, int, WordTarget) {
                              return clampWord(s.ElectrifyMode);
                          },
                          [](WordDecoder &d, const ConfigWord &row, int k) {
                              const int v = d.w[k];
                              if (v > 32767)
                                  return d.fail(k, QStringLiteral("ElectrifyMode"));
                              EditorState &s = d.s;
                              OptionGroup *g = groupOf(s, row);
                              d.then([&s, g, v] {
                                  g->select(v % 3);
                                  s.ElectrifyMode = v;
                              });
                              return true;
                          }};

// The module takes 1 for a digital oil-pressure switch; the file keeps the level. Reading such
// a 1 back takes only the switch and keeps the level.
const WordCodec CrankDisconnectOnOil{
    [](const EditorState &s, const ConfigWord &row, int, WordTarget target) {
        const int sender = senderList(s, row.sender)->index();
        if (target == WordTarget::Module && s.hide_Check[row.box]->isChecked() &&
            (sender == 1 || sender == 2))
            return quint16(1);
        return withBox(s, row, bar(control<ScrollBar>(s, row)));
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        const int sender = senderInImage(d, row.sender);
        ScrollBar *level = control<ScrollBar>(d.s, row);
        if ((sender == 1 || sender == 2) && (d.w[k] & 0x7FFF) < level->minimum()) {
            d.box(row.box, !flagOff(d.w[k]));
            return true;
        }
        return decodeFlaggedBar(d, row, k, 0);
    }};

// Both ratios go out as 100 without a transformer (box off); reading 100 as the first ratio
// unchecks the box and puts the boxes back to 111:110.
const WordCodec VoltageTransformer{
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        if (!s.hide_Check[row.box]->isChecked())
            return quint16(100);
        return number(control<TextBox>(s, row, k - row.first));
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        if (k != row.first)
            return true;
        TextBox *first = control<TextBox>(d.s, row, 0);
        TextBox *second = control<TextBox>(d.s, row, 1);
        if (!d.text(k, first, d.w[k]) || !d.text(k + 1, second, d.w[k + 1]))
            return false;
        CheckBox *box = d.s.hide_Check[row.box];
        d.then([first, second, box] {
            if (EditorState::numericValue(first->text()) != 100) {
                box->setChecked(true);
            } else {
                box->setChecked(false);
                first->setText(QStringLiteral("111"));
                second->setText(QStringLiteral("110"));
            }
        });
        return true;
    }};

// High byte: the ON-LINE box; low byte: 1 + the scheduler box.
const WordCodec SchedulerSwitches{[](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                                      return quint16(check(control<CheckBox>(s, row, 1)) << 8 |
                                                     (check(control<CheckBox>(s, row, 0)) + 1));
                                  },
                                  [](WordDecoder &d, const ConfigWord &row, int k) {
                                      CheckBox *scheduler = control<CheckBox>(d.s, row, 0);
                                      CheckBox *online = control<CheckBox>(d.s, row, 1);
                                      const int high = d.w[k] >> 8;
                                      const int low = lowByte(d.w[k]);
                                      if (high > 1)
                                          return d.fail(k, online->name());
                                      // The scheduler box first: while it is off, its ON-LINE box
                                      // is forced off.
                                      d.then([scheduler, online, high, low] {
                                          scheduler->setChecked(low > 1);
                                          online->setChecked(high == 1);
                                      });
                                      return true;
                                  }};

// Weekly: the weekday list + 48; monthly: the day list + 129.
const WordCodec ScheduleDay{
    [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
        if (s.Option1[0]->isChecked())
            return quint16(index(control<ComboList>(s, row, 0)) + 48);
        return quint16(index(control<ComboList>(s, row, 1)) + 129);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        const int v = lowByte(d.w[k]);
        const int monthly = v < 129 ? 0 : 1;
        if (!d.index(k, control<ComboList>(d.s, row, monthly), v - (monthly ? 129 : 48)))
            return false;
        OptionGroup *g = d.s.schedulerGroup();
        d.then([g, monthly] { g->select(monthly); });
        return true;
    }};

// Word 206: the length in characters; then the characters packed by UI language.
const WordCodec Description{
    [](const EditorState &s, const ConfigWord &row, int k, WordTarget) {
        const QString d = control<TextBox>(s, row)->text().left(s.descriptionCapacity());
        if (k == row.first)
            return quint16(d.size());
        const QVector<quint16> chars = RegisterMap::descriptionWords(d, s.chinese());
        const int i = k - row.first - 1;
        return i < chars.size() ? chars[i] : quint16(0);
    },
    [](WordDecoder &d, const ConfigWord &row, int k) {
        if (k != row.first)
            return true;
        const int length = std::min<int>(lowByte(d.w[k]), d.s.descriptionCapacity());
        const QString text =
            RegisterMap::descriptionText(d.w.mid(k + 1, row.count - 1), length, d.s.chinese());
        TextBox *t = control<TextBox>(d.s, row);
        d.then([t, text] { t->setText(text); });
        return true;
    }};

} // namespace Codecs
