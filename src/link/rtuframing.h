#pragma once

#include "framing.h"

// Modbus RTU on a serial line: an 8-byte request, an answer of exactly the expected length
// ending in its CRC.
class RtuFraming : public Framing
{
public:
    QByteArray request(const Transaction &t) const override;
    bool complete(const QByteArray &received, const Transaction &t) const override;
    qsizetype trim(QByteArray &received, const Transaction &t) const override;
    Judgement judge(const QByteArray &received, const Transaction &t) const override;

private:
    static TrafficRecord::Outcome outcome(const QByteArray &received, const Transaction &t,
                                          quint8 *exceptionCode);
};
