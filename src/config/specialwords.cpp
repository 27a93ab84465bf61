// The words with a rule of their own, each a codec of its own or a named rule beside one.

#include "registermap.h"
#include "wordcodecparts.h"
#include "wordcodecs.h"

using namespace CodecParts;

// Words 360 and 362 go out with bit 15 forced while their sender is a switch or none, so they
// carry no box then: words 169 and 170 keep the same boxes. Word 12 has no second word and
// always takes its box.
bool CodecParts::boxKeptByOtherWord(const WordDecoder &d, const ConfigWord &row)
{
    return (row.first == 360 || row.first == 362) && senderInImage(d, row.sender) <= 2;
}

namespace Codecs {

// The current address (first control) hands its value to the setting only when it changes:
// a setting moved away from an unchanged address takes the word itself. The setting is saved.
const WordCodec ModuleAddress{&ScrollBar::staticMetaObject,
                              [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
                                  return bar(control<ScrollBar>(s, row, 1));
                              },
                              [](WordDecoder &d, const ConfigWord &row, int k) {
                                  return d.value(k, control<ScrollBar>(d.s, row, 0), d.w[k]) &&
                                         d.value(k, control<ScrollBar>(d.s, row, 1), d.w[k]);
                              }};

// ElectrifyMode carries the word; the option buttons show it modulo 3.
const WordCodec Electrify{&CheckBox::staticMetaObject,
                          [](const EditorState &s, const ConfigWord &, int, WordTarget) {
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
    &ScrollBar::staticMetaObject,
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
    &TextBox::staticMetaObject,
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
const WordCodec SchedulerSwitches{&CheckBox::staticMetaObject,
                                  [](const EditorState &s, const ConfigWord &row, int, WordTarget) {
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
    &ComboList::staticMetaObject,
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
    &TextBox::staticMetaObject,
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
