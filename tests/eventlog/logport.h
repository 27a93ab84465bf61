#pragma once

#include "link/modbuscrc.h"
#include "memoryport.h"

#include <QList>
#include <QMap>

#include <QTimer>
#include <utility>

// A module that holds a scripted event log: the status word at register 327 and records by
// number. A record that is not scripted gets no answer; every request is kept.
class LogPort : public MemoryPort
{
public:
    quint16 status = 0;
    QMap<int, QByteArray> records; // 13 bytes: code, yymmddhhmmss
    bool answerClear = true;
    QList<QByteArray> written;

    // Record n's 13 bytes from a code and twelve digits.
    static QByteArray record(quint8 code, const char *digits = "090327140509")
    {
        return QByteArray(1, char(code)) + QByteArray(digits);
    }
    // The record numbers requested with function 12, in order.
    QList<int> recordRequests() const
    {
        QList<int> out;
        for (const QByteArray &w : written) {
            const int start = quint8(w.at(2)) << 8 | quint8(w.at(3));
            if (quint8(w.at(1)) == 12 && start != 255)
                out.append(start);
        }
        return out;
    }

    bool write(const QByteArray &bytes) override
    {
        written.append(bytes);
        const QByteArray a = answer(bytes);
        if (!a.isEmpty()) {
            QTimer::singleShot(1, this, [this, a] { receive(a); });
        }
        return true;
    }

private:
    QByteArray answer(const QByteArray &req) const
    {
        const quint8 function = quint8(req.at(1));
        const int start = quint8(req.at(2)) << 8 | quint8(req.at(3));
        QByteArray a = req.left(2);
        if (function == 3 && start == 327) {
            a += char(2);
            a += char(status >> 8);
            a += char(status & 0xFF);
            return ModbusCrc::appended(a);
        }
        if (function == 12 && start == 255)
            return answerClear ? req : QByteArray();
        if (function == 12 && records.contains(start))
            return ModbusCrc::appended(a + records.value(start));
        return {};
    }
};
