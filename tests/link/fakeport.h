#pragma once

#include "memoryport.h"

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
        Answer a = answers.isEmpty() ? Answer{} : answers.takeFirst();
        if (echo)
            a.chunks.prepend(bytes);
        int delay = 5;
        for (const QByteArray &chunk : a.chunks) {
            QTimer::singleShot(delay, this, [this, chunk] { receive(chunk); });
            delay += 5;
        }
        if (a.failPort)
            QTimer::singleShot(delay, this, [this] { fail(); });
        return true;
    }
    QList<Answer> answers;
    QList<QByteArray> written;
    bool echo = false; // a two-wire adapter: every request comes back before its answer
};
