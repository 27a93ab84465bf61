#pragma once

#include "memoryport.h"

#include <QTimer>

// An in-memory port whose answers a fuzz target scripts: bytes that arrive some milliseconds
// after the request, and a device that goes away. It remembers what went out and what came
// back since.
class ScriptedPort : public MemoryPort
{
public:
    int writes = 0;
    QByteArray lastRequest;
    QByteArray sinceRequest; // every byte delivered since the last request went out

protected:
    // A request went out: what arrives from now on belongs to it.
    void requestSent(const QByteArray &bytes)
    {
        ++writes;
        lastRequest = bytes;
        sinceRequest.clear();
    }
    void deliverAfter(int delayMs, const QByteArray &bytes)
    {
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, bytes] {
            if (!isOpen())
                return;
            sinceRequest += bytes;
            receive(bytes);
        });
    }
    void failAfter(int delayMs)
    {
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this] {
            if (isOpen())
                fail();
        });
    }
};
