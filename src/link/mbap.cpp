/*
 * Reads and builds the seven-byte MBAP header with big-endian words. readHeader checks the bounds
 * before any at(), and wrap puts only the unit id and PDU into the length field.
 */
#include "mbap.h"

namespace Mbap {

namespace {
quint16 word(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1)));
}
void appendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}
} // namespace

bool readHeader(const QByteArray &bytes, qsizetype from, Header *header)
{
    if (from < 0 || bytes.size() - from < HeaderSize)
        return false;
    header->transactionId = word(bytes, from);
    header->protocolId = word(bytes, from + 2);
    header->length = word(bytes, from + 4);
    header->unit = quint8(bytes.at(from + 6));
    return true;
}

QByteArray wrap(quint16 transactionId, const QByteArray &unitAndPdu)
{
    QByteArray adu;
    adu.reserve(LengthBase + unitAndPdu.size());
    appendWord(adu, transactionId);
    appendWord(adu, ProtocolId);
    // The length counts the bytes after it: a 6-byte unit id and PDU gives 6, making a 12-byte
    // ADU.
    appendWord(adu, quint16(unitAndPdu.size()));
    adu.append(unitAndPdu);
    return adu;
}

} // namespace Mbap
