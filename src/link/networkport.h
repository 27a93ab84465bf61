#pragma once

#include "transport.h"

#include <QTcpSocket>
#include <QTimer>

// A module behind a serial device server or a Modbus TCP gateway, over TCP. Opening starts the
// connection and answers Connecting; opened() follows once it is made, openFailed() when it is
// refused, not made within ConnectTimeoutMs or given up. A failed or closed connection is a
// failed port, as an unplugged adapter is.
class NetworkPort : public Transport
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
    // The bound on making a connection (ConnectTimeoutMs unless set).
    void setConnectTimeoutMs(int ms) { m_connectLimit.setInterval(qMax(0, ms)); }

private:
    void onStateChanged(QAbstractSocket::SocketState state);
    void giveUp(const QString &why);
    void onLost();
    void onBytesWritten(qint64 bytes);

    QTcpSocket m_socket;
    QString m_name;
    QString m_error;
    LineFraming m_framing = LineFraming::Rtu;
    int m_allowanceMs = DefaultAllowanceMs;
    bool m_open = false;
    QTimer m_connectLimit;
    qint64 m_unsent = 0; // bytes written and not yet handed to the network
};
