#include "worddecoder.h"

#include "configwords.h"
#include "registermap.h"

#include "editors/editorstate.h"

#include <algorithm>

namespace {

// Words decoded out of turn by plan(): the AC systems first, the sensing word first and last,
// the over-current trip after the full-load current.
bool decodedOutOfTurn(int k)
{
    return k == 349 || k == 365 || k == 195 || k == 26;
}

} // namespace

bool WordDecoder::plan()
{
    // The AC systems first: their rescaling must not meet levels it would then rescale.
    if (!decodeWord(349) || !decodeWord(365))
        return false;
    if (!inputFunctionsDistinct())
        return false;
    inputsStartFree();
    // The sensing boxes force other protection boxes (over-frequency shutdown, over-current,
    // crank disconnect's companion) whenever any box is clicked: they take their final state
    // before those boxes are decoded, and again at the end.
    decodeWord(195);
    for (const ConfigWord *row = ConfigWords::begin(); row != ConfigWords::end(); ++row) {
        if (decodedOutOfTurn(row->first))
            continue;
        if (!decodeRow(*row) || !followers(row->first))
            return false;
    }
    // The sensing bits decide over the flags of words 189, 239 and 348.
    return decodeWord(195);
}

// A fixed function belongs to one input: the rules would refuse the second one while it is set,
// leaving the editors unlike the image.
bool WordDecoder::inputFunctionsDistinct()
{
    int words[6];
    for (int k = 0; k < 6; ++k)
        words[k] = ConfigWords::wordOf(s.Edit_DIn_Combo[k]->name());
    for (int k = 1; k < 6; ++k) {
        const int function = w[words[k]] & 0xF;
        for (int j = 0; j < k && function != 0; ++j) {
            if ((w[words[j]] & 0xF) == function)
                return fail(words[k], s.Edit_DIn_Combo[k]->name());
        }
    }
    return true;
}

// Inputs start free, so no input function collides with a stale one while they are set.
void WordDecoder::inputsStartFree()
{
    then([this] {
        for (int j = 0; j < 6; ++j)
            s.Edit_DIn_Combo[j]->setIndex(0);
    });
}

// Words that must follow word k at once.
bool WordDecoder::followers(int k)
{
    if (k == 87) {
        // A temperature sender click recomputes both axes: both senders are chosen before
        // either stored axis lands.
        return decodeWord(311);
    }
    if (k == 184) {
        // The over-current label shows the trip together with the full-load current.
        if (!decodeWord(26))
            return false;
        then([this] { s.refreshOverCurrentLabel(false); });
    }
    return true;
}

bool WordDecoder::decodeWord(int k)
{
    return decodeRow(*ConfigWords::rowOf(k));
}

bool WordDecoder::decodeRow(const ConfigWord &row)
{
    for (int k = row.first; k <= row.last(); ++k) {
        if (!row.codec->decode(*this, row, k))
            return false;
    }
    return true;
}

void WordDecoder::apply()
{
    for (const auto &step : m_steps)
        step();
    // A box click puts its group in order with whatever the group's later words have not
    // set yet; every level goes back to its word (no click follows a level change).
    for (const auto &[bar, v] : m_levels)
        bar->setValue(v);
}

bool WordDecoder::fail(int k, const QString &control)
{
    m_error = RegisterMap::tr("Configuration word %1 holds %2, which does not fit %3.")
                  .arg(k)
                  .arg(w[k])
                  .arg(control);
    return false;
}

std::pair<int, int> WordDecoder::rangeOf(const ScrollBar *b) const
{
    const auto isAny = [b](ScrollBar *const *bars, int n) {
        return std::find(bars, bars + n, b) != bars + n;
    };
    if (isAny(s.Mains_VSet, 4))
        return w[349] == 1 ? std::pair(87, 624) : std::pair(50, 360);
    if (isAny(s.Gen_UVSet, 3) || isAny(s.Gen_OVSet, 3))
        return w[365] == 1 ? std::pair(87, 624) : std::pair(50, 360);
    return {b->minimum(), b->maximum()};
}

bool WordDecoder::value(int k, ScrollBar *b, int v)
{
    const auto [low, high] = rangeOf(b);
    if (v < low || v > high)
        return fail(k, b->name());
    then([b, v] { b->setValue(v); });
    m_levels.emplace_back(b, v);
    return true;
}

bool WordDecoder::index(int k, ComboList *c, int v)
{
    if (v < 0 || v >= c->count())
        return fail(k, c->name());
    then([c, v] { c->setIndex(v); });
    return true;
}

bool WordDecoder::check(int k, CheckBox *c, int v)
{
    if (v != 0 && v != 1)
        return fail(k, c->name());
    then([c, v] { c->setChecked(v == 1); });
    return true;
}

bool WordDecoder::text(int k, TextBox *t, int v)
{
    if (v > EditorState::NumberBoxHigh)
        return fail(k, t->name());
    then([t, v] { t->setText(QString::number(v)); });
    return true;
}

bool WordDecoder::hourMinute(int k, TextBox *t, int hour, int minute, TimeFields::Kind kind)
{
    // The box holds two digits on each side of the colon.
    if (!TimeFields::fits({hour, minute}, kind))
        return fail(k, t->name());
    const QString hhmm = TimeFields::text({hour, minute});
    then([t, hhmm] { t->setText(hhmm); });
    return true;
}

void WordDecoder::box(int n, bool on)
{
    CheckBox *b = s.hide_Check[n];
    then([b, on] { b->setChecked(on); });
}
