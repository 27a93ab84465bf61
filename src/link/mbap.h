#pragma once

#include <QByteArray>
#include <QtGlobal>

// The MBAP header of Modbus TCP: transaction id, protocol id (0), the length of what follows it
// (unit id and PDU) and the unit id, all big-endian; then the PDU, without a CRC.
namespace Mbap {

constexpr int HeaderSize = 7;
// Transaction id, protocol id and length: the bytes before what the length counts.
constexpr int LengthBase = 6;
constexpr quint16 ProtocolId = 0;
// Unit id and the longest PDU (253 bytes).
constexpr int MaxLength = 254;

struct Header
{
    quint16 transactionId = 0;
    quint16 protocolId = 0;
    int length = 0; // unit id and PDU
    quint8 unit = 0;

    // A Modbus header whose length can carry a unit id and a function code.
    bool valid() const { return protocolId == ProtocolId && length >= 2 && length <= MaxLength; }
    int aduSize() const { return LengthBase + length; }
};

// The header at bytes[from]; false when fewer than HeaderSize bytes are there.
bool readHeader(const QByteArray &bytes, qsizetype from, Header *header);

// An ADU carrying an RTU frame's unit id and PDU (frame without its CRC).
QByteArray wrap(quint16 transactionId, const QByteArray &unitAndPdu);

} // namespace Mbap
