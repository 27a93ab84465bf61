#pragma once

// What the codecs of the configuration words share (wordcodecs.cpp, specialwords.cpp).

#include "configwords.h"
#include "worddecoder.h"

#include "editors/editorstate.h"

#include <algorithm>
#include <cmath>

namespace CodecParts {

inline quint16 clampWord(double v)
{
    return quint16(std::clamp<double>(std::floor(v + 0.5), 0, 65535));
}

template <class T> T *control(const EditorState &s, const ConfigWord &row, int i = 0)
{
    return s.controls()->find<T>(row.controlName(i));
}

inline quint16 bar(const ScrollBar *b)
{
    return clampWord(b->value());
}

inline quint16 index(const ComboList *c)
{
    return quint16(std::max(c->index(), 0)); // no selection is stored as the first entry
}

inline quint16 check(const CheckBox *c)
{
    return c->isChecked() ? 1 : 0;
}

// A box still being typed into may hold more than its word carries.
inline quint16 number(const TextBox *t)
{
    return clampWord(
        std::min(EditorState::numericValue(t->text()), double(EditorState::NumberBoxHigh)));
}

inline int lowByte(quint16 v)
{
    return v & 0xFF;
}

inline bool flagOff(quint16 v)
{
    return v & 0x8000;
}

inline ComboList *senderList(const EditorState &s, Sender sender)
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
inline int senderInImage(const WordDecoder &d, Sender sender)
{
    return d.w[ConfigWords::senderWord(sender)];
}

// Bit 15 set while the row's box is off.
inline quint16 withBox(const EditorState &s, const ConfigWord &row, int v)
{
    return quint16(v + (row.box >= 0 && !s.hide_Check[row.box]->isChecked() ? 0x8000 : 0));
}

// The named rule of words 360 and 362 (specialwords.cpp).
bool boxKeptByOtherWord(const WordDecoder &d, const ConfigWord &row);

// A bar with its box in bit 15, value + offset in the other bits.
inline bool decodeFlaggedBar(WordDecoder &d, const ConfigWord &row, int k, int offset)
{
    const quint16 v = d.w[k];
    if (!boxKeptByOtherWord(d, row))
        d.box(row.box, !flagOff(v));
    return d.value(k, control<ScrollBar>(d.s, row), (v & 0x7FFF) - offset);
}

inline OptionGroup *groupOf(const EditorState &s, const ConfigWord &row)
{
    const CheckBox *first = control<CheckBox>(s, row);
    for (OptionGroup *g :
         {s.mainsRuleGroup(), s.maintenanceGroup(), s.schedulerGroup(), s.electrifyGroup()}) {
        if (g->buttons().value(0) == first)
            return g;
    }
    return nullptr;
}

// Word k into a value outside the editors, once the whole image fits.
template <class Set> bool setLater(WordDecoder &d, int k, Set set)
{
    EditorState &s = d.s;
    const quint16 v = d.w[k];
    d.then([&s, v, set] { set(s, v); });
    return true;
}

} // namespace CodecParts
