#pragma once

#include "link/serialport.h"

#include <QList>
#include <QTimer>

// A port whose answers are scripted: each write() is recorded, and the next scripted answer
// arrives a moment later in the given chunks.
class FakePort : public SerialPort
{
public:
    struct Answer
    {
        QList<QByteArray> chunks; // empty: silence
        bool failPort = false;    // the device goes away instead of answering
    };

    OpenResult open(const QString &name) override
    {
        m_name = name;
        m_open = true;
        return OpenResult::Opened;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    QString portName() const override { return m_name; }
    qint64 bytesAvailable() const override { return m_open ? m_in.size() : 0; }
    void clearInput() override { m_in.clear(); }
    bool write(const QByteArray &bytes) override
    {
        if (!m_open)
            return false;
        written.append(bytes);
        const Answer a = answers.isEmpty() ? Answer{} : answers.takeFirst();
        int delay = 5;
        if (a.failPort) {
            QTimer::singleShot(delay, this, [this] {
                m_open = false;
                emit failed();
            });
        }
        for (const QByteArray &chunk : a.chunks) {
            QTimer::singleShot(delay, this, [this, chunk] {
                m_in += chunk;
                emit readyRead();
            });
            delay += 5;
        }
        return true;
    }
    QByteArray readAll() override
    {
        const QByteArray all = m_in;
        m_in.clear();
        return all;
    }
    QString errorString() const override { return {}; }

    QList<Answer> answers;
    QList<QByteArray> written;

private:
    bool m_open = false;
    QString m_name;
    QByteArray m_in;
};
