#pragma once

#include <QString>
#include <QtGlobal>

class EditorState;
class WordDecoder;
struct ConfigWord;
struct QMetaObject;

// Where an encoded word goes: the module write and the file differ in word 189 only.
enum class WordTarget { Module, File };

// How the words of a row stand for its controls, both ways. Each codec is a pair of named
// functions (wordcodecs.cpp, specialwords.cpp); the rows say which one a word uses.
struct WordCodec
{
    // The kind of control the row's names stand for; null where the row names a value outside
    // the editors (a curve table, a mask, the password).
    const QMetaObject *control;
    quint16 (*encode)(const EditorState &s, const ConfigWord &row, int k, WordTarget target);
    // Checks word k and queues the steps that set the controls; false refuses the image.
    bool (*decode)(WordDecoder &d, const ConfigWord &row, int k);
};

// The sender input a row depends on: the column of its curve points, or, for the alarm words,
// the sender whose switch or empty choice forces bit 15 on a write.
enum class Sender { None, Oil1, Coolant, Fuel, Oil2, Ambient };

// One configuration word, or a run of words that one control carries.
struct ConfigWord
{
    int first; // the word number
    int count; // words in the run
    const WordCodec *codec;
    // The controls by their on-screen names, separated by blanks, in the order the codec
    // takes them; "-" marks an unused bit of a bit field. Curve and mask rows name the array.
    const char *controls;
    int box;             // hide_Check(box) carried in bit 15 (or read by the codec); -1: none
    Sender sender;       // Sender::None for most words
    const char *caption; // context ConfigWords; nullptr: the caption of the setting it carries

    int last() const { return first + count - 1; }
    // The caption in the language of the run.
    QString captionText() const;
    // The i-th name of controls, empty past the last.
    QString controlName(int i) const;
    int controlCount() const;
};

namespace ConfigWords {

// Every row, ascending by word number. Words 246-277 and 353-357 have none.
const ConfigWord *begin();
const ConfigWord *end();
// The row that carries word k; nullptr for the unused words.
const ConfigWord *rowOf(int k);

// The word that holds a sender's choice (its list index).
int senderWord(Sender sender);

// The word that carries the named control; -1 for a control no word carries.
int wordOf(const QString &control);

// The register writes of a full configuration write skip word 49 (the module password has a
// command of its own), word 174 while no maintenance action is chosen, the description words
// that carry no character, and word 372 for modules before version 2.5.
bool sentToModule(const EditorState &s, int k, int moduleVersionTenths);
bool isDescriptionCharacter(int k);

} // namespace ConfigWords
