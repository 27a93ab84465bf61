#pragma once

#include <QByteArray>
#include <QtGlobal>

// The Modbus CRC-16 (reflected polynomial 0xA001, start 0xFFFF), kept as the byte pair VH:VL.
// A frame carries VL first, then VH.
struct ModbusCrc
{
    quint8 VH = 0xFF;
    quint8 VL = 0xFF;

    void reset() { VH = VL = 0xFF; }
    void Calc_CRC(quint8 Va);
    static void ShiftR(quint8 &VH, quint8 &VL);

    // CRC of a whole byte run, as VH * 256 + VL.
    static quint16 of(const QByteArray &bytes, qsizetype length = -1);
    // Appends VL, VH.
    static QByteArray appended(QByteArray bytes);
    // True if the last two bytes are VL, VH of the bytes before them.
    static bool checks(const QByteArray &frame);
};
