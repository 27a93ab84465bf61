/*
 * Builds the eight-byte request frame: the six field bytes with start and value high byte first,
 * then the CRC appended low byte first.
 */
#include "requestframe.h"

#include "modbuscrc.h"

namespace RequestFrame {

bool argumentsFit(int startAddress, qint64 countOrValue)
{
    return startAddress >= 0 && startAddress <= 32767 && countOrValue >= 0 && countOrValue <= 65535;
}

QByteArray build(quint8 slave, quint8 function, int startAddress, qint64 countOrValue)
{
    Q_ASSERT(argumentsFit(startAddress, countOrValue));
    QByteArray frame;
    frame.reserve(Size);
    frame.append(char(slave));
    frame.append(char(function));
    // A start of 300 gives the bytes 0x01, 0x2C; argumentsFit keeps both halves within a byte.
    frame.append(char(startAddress / 256));
    frame.append(char(startAddress % 256));
    frame.append(char(countOrValue / 256));
    frame.append(char(countOrValue % 256));
    return ModbusCrc::appended(frame);
}

} // namespace RequestFrame
