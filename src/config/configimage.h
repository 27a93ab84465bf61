#pragma once

#include <QByteArray>
#include <QVector>

// The module's configuration: 373 words, numbered 0 to 372. Its byte form is laid out as the
// answer to a register read: a 3-byte header, then word k big-endian at bytes 3+2k and 4+2k.
namespace ConfigImage {

constexpr int Words = 373;
constexpr int MinimumBytes = 3 + 2 * Words - 1; // indices 0 to 748 must exist

QByteArray fromWords(const QVector<quint16> &words);
// Missing bytes of a short image read as 0.
QVector<quint16> toWords(const QByteArray &image);

// Words that carry nothing the tool knows: never written to the module, saved as 0.
inline bool isUnused(int k)
{
    return (k >= 246 && k <= 277) || (k >= 353 && k <= 357);
}

} // namespace ConfigImage
