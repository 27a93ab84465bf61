#pragma once

#include "memoryport.h"

#include "link/trafficrecord.h"

#include <QList>
#include <QTimer>

// A port whose answers are scripted: each write() is recorded, and the next scripted answer
// arrives a moment later in the given chunks.
class FakePort : public MemoryPort
{
public:
    struct Answer
    {
        QList<QByteArray> chunks; // empty: silence
        bool failPort = false;    // the device goes away after the chunks
    };

    bool write(const QByteArray &bytes) override
    {
        if (!isOpen())
            return false;
        written.append(bytes);
        writtenAtUs.append(TrafficRecord::nowMonotonicUs());
        Answer a = answers.isEmpty() ? Answer{} : answers.takeFirst();
        if (echo)
            a.chunks.prepend(bytes);
        if (sentAfterMs >= 0)
            QTimer::singleShot(sentAfterMs, Qt::PreciseTimer, this, [this] { emit sent(); });
        int delay = answerAfterMs;
        for (const QByteArray &chunk : a.chunks) {
            QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, chunk] {
                receivedAtUs = TrafficRecord::nowMonotonicUs();
                receive(chunk);
            });
            delay += 5;
        }
        if (a.failPort)
            QTimer::singleShot(delay, this, [this] { fail(); });
        return true;
    }
    QList<Answer> answers;
    QList<QByteArray> written;
    QList<qint64> writtenAtUs;
    qint64 receivedAtUs = -1; // the last chunk's arrival
    bool echo = false;        // a two-wire adapter: every request comes back before its answer
    int answerAfterMs = 5;    // the first chunk's delay after write()
    int sentAfterMs = -1;     // when sent() follows write(); below 0: never
};
