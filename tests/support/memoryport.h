#pragma once

#include "link/transport.h"

#include <QByteArray>
#include <QString>

#include <utility>

// A port without a device for the tests and fuzz targets: opens under any name and keeps what
// it "received" in memory. A fake decides in write() what comes back and hands it over with
// receive() (now or from a timer) or makes the device go away with fail().
class MemoryPort : public Transport
{
public:
    OpenResult open(const QString &name) override
    {
        m_name = name;
        m_open = true;
        emit opened();
        return OpenResult::Opened;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    QString portName() const override { return m_name; }
    qint64 bytesAvailable() const override { return m_open ? m_in.size() : 0; }
    void clearInput() override { m_in.clear(); }
    QByteArray readAll() override { return std::exchange(m_in, QByteArray()); }
    QString errorString() const override { return QStringLiteral("no device"); }

protected:
    // Bytes in from the line, announced as a real port does.
    void receive(const QByteArray &bytes)
    {
        m_in += bytes;
        emit readyRead();
    }
    // Bytes that are there when the caller next looks, without a signal.
    void setInput(const QByteArray &bytes) { m_in = bytes; }
    void fail()
    {
        m_open = false;
        m_in.clear();
        emit failed();
    }

private:
    bool m_open = false;
    QString m_name;
    QByteArray m_in;
};
