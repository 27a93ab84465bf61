#include "networkport.h"

#include "networkportname.h"

#include <QEventLoop>
#include <QTimer>

NetworkPort::NetworkPort(QObject *parent) : SerialPort(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        if (m_open)
            emit readyRead();
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, &NetworkPort::onLost);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &NetworkPort::onLost);
}

// A socket still connected reports its disconnection while it is destroyed; by then the owner
// (the window) may be half gone, so nobody must hear of it as a lost port.
NetworkPort::~NetworkPort()
{
    m_open = false;
    QObject::disconnect(&m_socket, nullptr, this, nullptr);
}

QString NetworkPort::malformedNameText()
{
    return tr("not a network port: use tcp://HOST:PORT or mbtcp://HOST:PORT");
}

SerialPort::OpenResult NetworkPort::open(const QString &name)
{
    close();
    const quint64 attempt = ++m_attempt;
    m_name = name;
    const std::optional<NetworkPortName> parsed = NetworkPortName::parse(name);
    if (!parsed) {
        m_error = malformedNameText();
        return OpenResult::Failed;
    }
    m_framing =
        parsed->kind == NetworkPortName::Kind::ModbusTcp ? LineFraming::Mbap : LineFraming::Rtu;

    // The window keeps running while the connection is made; the wait has a bound.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&m_socket, &QTcpSocket::stateChanged, &loop, [&](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::ConnectedState || s == QAbstractSocket::UnconnectedState)
            loop.quit();
    });
    m_socket.connectToHost(parsed->host, parsed->port);
    if (m_socket.state() != QAbstractSocket::ConnectedState &&
        m_socket.state() != QAbstractSocket::UnconnectedState) {
        limit.start(ConnectTimeoutMs);
        m_connecting = true;
        loop.exec();
    }
    if (attempt != m_attempt) {
        m_error = tr("the connection was given up");
        return OpenResult::Failed;
    }
    m_connecting = false;
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        m_error = m_socket.state() == QAbstractSocket::UnconnectedState
                      ? m_socket.errorString()
                      : tr("no connection within %1 s").arg(ConnectTimeoutMs / 1000);
        m_socket.abort();
        return OpenResult::Failed;
    }
    // Small frames go out at once rather than waiting to be gathered.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_error.clear();
    m_open = true;
    emit opened();
    return OpenResult::Opened;
}

void NetworkPort::close()
{
    ++m_attempt;
    m_open = false;
    m_connecting = false;
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
}

bool NetworkPort::isOpen() const
{
    return m_open;
}

qint64 NetworkPort::bytesAvailable() const
{
    return m_open ? m_socket.bytesAvailable() : 0;
}

void NetworkPort::clearInput()
{
    if (m_open)
        m_socket.readAll();
}

bool NetworkPort::write(const QByteArray &bytes)
{
    return m_open && m_socket.write(bytes) == bytes.size();
}

QByteArray NetworkPort::readAll()
{
    return m_open ? m_socket.readAll() : QByteArray();
}

void NetworkPort::onLost()
{
    if (!m_open)
        return;
    m_error = m_socket.error() == QAbstractSocket::RemoteHostClosedError ||
                      m_socket.state() == QAbstractSocket::UnconnectedState
                  ? tr("the connection was closed")
                  : m_socket.errorString();
    m_open = false;
    m_socket.abort();
    emit failed();
}
