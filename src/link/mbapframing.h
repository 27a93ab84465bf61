#pragma once

#include "framing.h"
#include "mbap.h"
#include "trafficrecord.h"

// Modbus TCP to a gateway: the RTU request's unit id and PDU behind an MBAP header instead of a
// CRC, each request sent with the next transaction id. An answer is the ADU carrying the id of
// the request sent last; ADUs with another id (answers to requests whose wait has ended) are
// skipped and the wait goes on.
// The answer is handed on in the RTU layout, CRC added, so everything above the link reads it
// as it reads an answer from a serial line.
class MbapFraming : public Framing
{
public:
    QByteArray request(const Transaction &t) const override;
    void sent(const QByteArray &request) override;
    bool complete(const QByteArray &received, const Transaction &t) const override;
    qsizetype trim(QByteArray &received, const Transaction &t) const override;
    Judgement judge(const QByteArray &received, const Transaction &t) const override;

    // The id of the request sent last: the one an answer must carry.
    quint16 transactionId() const { return m_transactionId; }

private:
    struct Found
    {
        enum Kind {
            Nothing,   // no bytes, or only answers to earlier requests
            Partial,   // an ADU has begun and not ended
            Malformed, // a header that is not Modbus's (protocol id, length)
            Match,     // the ADU for the last request
        } kind = Nothing;
        qsizetype at = 0; // where the matching or malformed ADU begins
        Mbap::Header header;
        bool trailing = false; // more bytes follow the matching ADU
    };
    Found find(const QByteArray &received) const;
    static TrafficRecord::Outcome outcome(const QByteArray &received, const Found &f,
                                          const Transaction &t, quint8 *exceptionCode);

    // A request refused unsent (the line busy with another) takes no id: only sent() does.
    quint16 m_transactionId = 0;
};
