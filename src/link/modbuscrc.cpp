/*
 * Computes the Modbus CRC one byte at a time in the pair VH:VL. of() feeds a byte run through
 * Calc_CRC, appended() adds the result to a frame, and checks() recomputes it over all but the
 * last two bytes and compares.
 */
#include "modbuscrc.h"

void ModbusCrc::ShiftR(quint8 &VH, quint8 &VL)
{
    VL = quint8(VL >> 1);
    if (VH & 0x01)
        VL |= 0x80;
    VH = quint8(VH >> 1);
}

void ModbusCrc::Calc_CRC(quint8 Va)
{
    VL ^= Va;
    for (int i = 0; i < 8; ++i) {
        const bool carry = VL & 0x01;
        ShiftR(VH, VL);
        if (carry) {
            // A 1 shifted out of VL applies the polynomial 0xA001, its high byte to VH and its low
            // byte to VL.
            VH ^= 0xA0;
            VL ^= 0x01;
        }
    }
}

quint16 ModbusCrc::of(const QByteArray &bytes, qsizetype length)
{
    if (length < 0)
        length = bytes.size();
    ModbusCrc crc;
    for (qsizetype i = 0; i < length; ++i)
        crc.Calc_CRC(quint8(bytes.at(i)));
    return quint16(crc.VH << 8 | crc.VL);
}

QByteArray ModbusCrc::appended(QByteArray bytes)
{
    const quint16 crc = of(bytes);
    bytes.append(char(crc & 0xFF));
    bytes.append(char(crc >> 8));
    return bytes;
}

bool ModbusCrc::checks(const QByteArray &frame)
{
    const qsizetype n = frame.size();
    // Fewer than three bytes cannot hold a CRC and anything for it to cover.
    if (n < 3)
        return false;
    const quint16 crc = of(frame, n - 2);
    return quint8(frame.at(n - 2)) == (crc & 0xFF) && quint8(frame.at(n - 1)) == (crc >> 8);
}
