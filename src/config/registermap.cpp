// Controls to words and back, row by row of the table of configuration words.

#include "registermap.h"

#include "configimage.h"
#include "worddecoder.h"

#include "editors/editorstate.h"
#include "editors/editreadyoff.h"

// Registers of an Operator write, sent in this order; write n reports progress (n+1)*100/20, so
// the first shows 5 and the last 100.
const int RegisterMap::OperatorRegisters[20] = {234, 13, 14, 15, 16, 17,  364, 18, 22, 19,
                                                20,  21, 23, 24, 25, 171, 172, 7,  8,  9};

QVector<quint16> RegisterMap::digitWords(const QString &text)
{
    // Always four words of four nibbles, first character in the high nibble; text past 16
    // characters is ignored. Example: "12" gives 0x12AA, 0xAAAA, 0xAAAA, 0xAAAA.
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
            // Nibbles above 9, such as the fill value 10, are skipped, so digitText turns the
            // words of "12" back into "12".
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
    // Two Latin-1 codes per word with the first character in the low byte, and '?' for anything
    // above 0xFF. Example: "AB" packs to 0x4241; an odd last character leaves the high byte 0.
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
            // Character i is byte i % 2 of word i / 2, the reverse of descriptionWords; characters
            // beyond the given words are left out.
            text += QChar(i % 2 == 0 ? (w & 0xFF) : (w >> 8));
        }
    }
    return text.trimmed();
}

quint16 RegisterMap::word(int k, Target target) const
{
    const ConfigWord *row = ConfigWords::rowOf(k);
    // A k that has no row in the table yields 0.
    return row ? row->codec->encode(m_state, *row, k, target) : 0;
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
    for (int k = 0; k < ConfigImage::Words; ++k) {
        if (!ConfigWords::sentToModule(m_state, k, moduleVersionTenths))
            continue;
        // Example: k = 186 reports 186*100/372 = 50.
        const int progress = ConfigWords::isDescriptionCharacter(k) ? -1 : k * 100 / 372;
        writes.append({k, word(k, Target::Module), progress});
    }
    return writes;
}

bool RegisterMap::EditConfig_Value(const QByteArray &image, QString *error)
{
    return decode(ConfigImage::toWords(image), error);
}

bool RegisterMap::decode(const QVector<quint16> &words, QString *error)
{
    // Only a short image is refused here; words beyond ConfigImage::Words are accepted.
    if (words.size() < ConfigImage::Words) {
        if (error)
            *error = tr("The configuration holds %1 words instead of %2.")
                         .arg(words.size())
                         .arg(ConfigImage::Words);
        return false;
    }
    WordDecoder decoder(m_state, words);
    // Every word is checked before anything is set, so a failed plan leaves the controls as they
    // were.
    if (!decoder.plan()) {
        if (error)
            *error = decoder.error();
        return false;
    }
    {
        // The guard covers both apply and the spinner sync, and ends before true is returned.
        const EditReadyOff decoding(m_state, EditReadyOff::Ready);
        decoder.apply();
        m_state.syncSpinnersToBoxes();
    }
    return true;
}
