/*
 * Converts between the configuration's 373 words and its byte image: a 3-byte header, then each
 * word high byte first.
 */
#include "configimage.h"

namespace ConfigImage {

QByteArray fromWords(const QVector<quint16> &words)
{
    // The header bytes stay 0. Words past 373 are dropped, and a short vector leaves 0 bytes. For
    // example, 0x1234 at k = 0 fills byte 3 with 0x12 and byte 4 with 0x34.
    QByteArray image(3 + 2 * Words, '\0');
    for (int k = 0; k < Words && k < words.size(); ++k) {
        image[3 + 2 * k] = char(words[k] >> 8);
        image[4 + 2 * k] = char(words[k] & 0xFF);
    }
    return image;
}

QVector<quint16> toWords(const QByteArray &image)
{
    QVector<quint16> words(Words, 0);
    // Bytes past the end of the image read as 0, so a short image still gives 373 words.
    const auto byteAt = [&image](int i) { return i < image.size() ? quint8(image[i]) : 0; };
    for (int k = 0; k < Words; ++k)
        words[k] = quint16(byteAt(3 + 2 * k) << 8 | byteAt(4 + 2 * k));
    return words;
}

} // namespace ConfigImage
