#pragma once

#include "networkport.h"
#include "qtserialport.h"

// The port of the tool: opens a serial port, or a network port when the name is tcp://... or
// mbtcp://... (see NetworkPortName). The one place that tells the kinds of port apart by name;
// the link asks the open port which framing its line needs.
class LinePort : public Transport
{
    Q_OBJECT
public:
    explicit LinePort(QObject *parent = nullptr);

    OpenResult open(const QString &portName) override;
    void close() override;
    bool isOpen() const override { return m_active->isOpen(); }
    QString portName() const override { return m_active->portName(); }
    qint64 bytesAvailable() const override { return m_active->bytesAvailable(); }
    void clearInput() override { m_active->clearInput(); }
    bool write(const QByteArray &bytes) override { return m_active->write(bytes); }
    QByteArray readAll() override { return m_active->readAll(); }
    QString errorString() const override { return m_active->errorString(); }
    LineFraming lineFraming() const override { return m_active->lineFraming(); }
    int timeAllowanceMs() const override { return m_active->timeAllowanceMs(); }

    // What a network port adds to each answer time-out (NetworkPort::DefaultAllowanceMs unless
    // set); a serial port adds nothing.
    void setNetworkAllowanceMs(int ms) { m_network.setTimeAllowanceMs(ms); }
    int networkAllowanceMs() const { return m_network.timeAllowanceMs(); }
    void setConnectTimeoutMs(int ms) { m_network.setConnectTimeoutMs(ms); }

private:
    QtSerialPort m_serial;
    NetworkPort m_network;
    Transport *m_active = &m_serial;
};
