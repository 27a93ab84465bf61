#pragma once

#include <QByteArray>
#include <QtGlobal>

// The one request layout of the link: 8 bytes for every function code.
namespace RequestFrame {

constexpr int Size = 8;

// The frame can carry a start address of 0..32767 and a quantity or value of 0..65535.
bool argumentsFit(int startAddress, qint64 countOrValue);

// Slave, function, start (high, low), quantity or value (high, low), CRC (VL, VH).
// Call only with arguments that fit.
QByteArray build(quint8 slave, quint8 function, int startAddress, qint64 countOrValue);

// Answer length of a register read of n registers.
constexpr int registerAnswerLength(int registers)
{
    return 2 * registers + 5;
}

} // namespace RequestFrame
