#pragma once

#include <QByteArray>
#include <QtGlobal>

// Register and coil access in a read answer as it lies in Rxd_Buf.
namespace Registers {

// Register r of an answer to a read that started at register start (high byte first).
inline quint16 value(const QByteArray &answer, int start, int r)
{
    const int i = 3 + 2 * (r - start);
    if (i < 3 || i + 1 >= answer.size())
        return 0;
    return quint16(quint8(answer.at(i)) << 8 | quint8(answer.at(i + 1)));
}

inline quint8 high(quint16 v)
{
    return quint8(v >> 8);
}
inline quint8 low(quint16 v)
{
    return quint8(v & 0xFF);
}

// Coil n of an answer to a coil read that started at coil 0.
inline bool coil(const QByteArray &answer, int n)
{
    const int i = 3 + n / 8;
    if (n < 0 || i >= answer.size())
        return false;
    return (quint8(answer.at(i)) >> (n % 8)) & 1;
}

} // namespace Registers
