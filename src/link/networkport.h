#pragma once

#include "serialport.h"

#include <QTcpSocket>

// A module behind a serial device server or a Modbus TCP gateway, over TCP. Opening connects
// within ConnectTimeoutMs while the event loop runs on; a refused, failed or closed connection
// is a failed port, as an unplugged adapter is.
class NetworkPort : public SerialPort
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 3000;
    static constexpr int DefaultAllowanceMs = 300;

    explicit NetworkPort(QObject *parent = nullptr);
    // Why a name that begins like a network port's cannot be opened as one.
    static QString malformedNameText();
    ~NetworkPort() override;

    // name: tcp://HOST:PORT or mbtcp://HOST:PORT (see NetworkPortName).
    OpenResult open(const QString &name) override;
    void close() override;
    bool isOpen() const override;
    QString portName() const override { return m_name; }
    qint64 bytesAvailable() const override;
    void clearInput() override;
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    QString errorString() const override { return m_error; }
    LineFraming lineFraming() const override { return m_framing; }
    int timeAllowanceMs() const override { return m_allowanceMs; }

    void setTimeAllowanceMs(int ms) { m_allowanceMs = qMax(0, ms); }
    // open() waits for its connection (the event loop running meanwhile).
    bool isConnecting() const { return m_connecting; }

private:
    void onLost();

    QTcpSocket m_socket;
    QString m_name;
    QString m_error;
    LineFraming m_framing = LineFraming::Rtu;
    int m_allowanceMs = DefaultAllowanceMs;
    bool m_open = false;
    bool m_connecting = false;
    // Counts open() and close() calls: a connection still being made when another open or a
    // close comes (from the event loop that open() runs) is given up.
    quint64 m_attempt = 0;
};
