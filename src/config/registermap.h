#pragma once

#include "configwords.h"

#include <QCoreApplication>
#include <QVector>

class EditorState;

// The configuration words of the editors, after the one table of words (configwords.cpp):
// decoding an image into the controls, and the words that the module write and the file carry.
class RegisterMap
{
    Q_DECLARE_TR_FUNCTIONS(RegisterMap)
public:
    explicit RegisterMap(EditorState &state) : m_state(state) {}

    // Checks every word of the image against its control first; only a configuration that
    // fits as a whole is set into the controls (EditReady false meanwhile, true after). On a
    // refusal nothing changes and error names the word.
    bool EditConfig_Value(const QByteArray &image, QString *error = nullptr);
    bool decode(const QVector<quint16> &words, QString *error = nullptr);

    using Target = WordTarget;
    // Word k as the module write (Target::Module) or the file (Target::File) carries it.
    quint16 word(int k, Target target) const;
    // The 373 fields of a configuration file.
    QVector<quint16> fileWords() const;

    struct Write
    {
        int reg;
        quint16 value;
        int progress; // percentage shown after this register; -1 for description characters
    };
    // The register writes of a configuration write, in order: the twenty timers for an
    // Operator, otherwise everything the module takes (372 only from version 2.5 on).
    QVector<Write> moduleWrites(bool operatorOnly, int moduleVersionTenths) const;

    static const int OperatorRegisters[20];

    // Telephone numbers: one digit per nibble, 10 where the text has no character.
    static QVector<quint16> digitWords(const QString &text);
    static QString digitText(const QVector<quint16> &words);
    // The description's character words by UI language.
    static QVector<quint16> descriptionWords(const QString &text, bool chinese);
    static QString descriptionText(const QVector<quint16> &words, int length, bool chinese);

private:
    EditorState &m_state;
};
