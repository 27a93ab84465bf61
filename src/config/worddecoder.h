#pragma once

#include "editors/timefields.h"

#include <QString>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class CheckBox;
class ComboList;
class EditorState;
class ScrollBar;
class TextBox;
struct ConfigWord;

// Words to controls. The whole configuration is checked while the steps that set the controls
// are collected; the steps run only when every word fits. The codecs check their words and
// queue their steps through the functions below.
class WordDecoder
{
public:
    WordDecoder(EditorState &s, const QVector<quint16> &w) : s(s), w(w) {}

    // Every word in the order the controls need (see plan()); false names the refused word.
    bool plan();
    void apply();
    QString error() const { return m_error; }

    EditorState &s;
    const QVector<quint16> &w;

    bool fail(int k, const QString &control);
    void then(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    // Each refuses a value its control cannot take.
    bool value(int k, ScrollBar *b, int v);
    bool index(int k, ComboList *c, int v);
    bool check(int k, CheckBox *c, int v);
    bool text(int k, TextBox *t, int v);
    bool hourMinute(int k, TextBox *t, int hour, int minute, TimeFields::Kind kind);
    void box(int n, bool on);

private:
    // The range a bar will have when its value is set: the voltage bars follow the decoded
    // AC system, which is set before them.
    std::pair<int, int> rangeOf(const ScrollBar *b) const;
    bool decodeWord(int k);
    bool decodeRow(const ConfigWord &row);
    bool inputFunctionsDistinct();
    void inputsStartFree();
    bool followers(int k);

    std::vector<std::function<void()>> m_steps;
    std::vector<std::pair<ScrollBar *, int>> m_levels;
    QString m_error;
};
