#pragma once

#include "framing.h"

// Modbus RTU on a serial line: an 8-byte request, an answer of exactly the expected length
// ending in its CRC.
class RtuFraming : public Framing
{
public:
    QByteArray request(const Transaction &t) const override;
    bool complete(const QByteArray &received, const Transaction &t) const override;
    Verdict answer(const QByteArray &received, const Transaction &t,
                   QByteArray *answer) const override;
    qsizetype trim(QByteArray &received, const Transaction &t) const override;
    TrafficRecord::Outcome diagnose(const QByteArray &received, const Transaction &t,
                                    quint8 *exceptionCode) const override;
};
