/*
 * Decodes one event-log answer into its code and printable date and time strings.
 */
#include "eventrecord.h"

QChar EventRecord::displayChar(quint8 byte)
{
    return byte >= 0x20 && byte <= 0x7E ? QChar(byte) : QChar(QChar::ReplacementCharacter);
}

EventRecord EventRecord::decode(const QByteArray &answer)
{
    EventRecord r;
    // An answer that is too short yields the empty record: code 255, with an empty date and time.
    if (answer.size() < AnswerLength)
        return r;
    const auto chars = [&answer](int first) {
        return QString(displayChar(quint8(answer.at(first)))) +
               displayChar(quint8(answer.at(first + 1)));
    };
    r.code = quint8(answer.at(2));
    // Bytes 3..8 are taken as three pairs of characters, so "240131" gives "2024-01-31".
    r.date =
        QStringLiteral("20") + chars(3) + QLatin1Char('-') + chars(5) + QLatin1Char('-') + chars(7);
    r.time = chars(9) + QLatin1Char(':') + chars(11) + QLatin1Char(':') + chars(13);
    return r;
}
