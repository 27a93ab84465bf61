/*
 * Wraps a QTcpSocket as a Transport. open() parses the name, picks the framing and starts
 * connecting under a single-shot time limit, and onStateChanged() turns the connection into
 * opened() or, through giveUp(), into openFailed(). While m_open is set, reads and writes pass
 * through, m_unsent counts written bytes down until sent() is emitted, and a lost connection
 * becomes failed(). m_open gates the signals and reads, so nothing reaches the owner before the
 * connection is made or after it is closed.
 */
#include "networkport.h"

#include "networkportname.h"

NetworkPort::NetworkPort(QObject *parent) : Transport(parent)
{
    m_connectLimit.setSingleShot(true);
    m_connectLimit.setInterval(ConnectTimeoutMs);
    connect(&m_connectLimit, &QTimer::timeout, this, [this] {
        // The interval is rounded up to whole seconds, so 2500 ms reads as 3 s.
        giveUp(tr("no connection within %1 s").arg((m_connectLimit.interval() + 999) / 1000));
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        // Bytes that arrive before opened() or after a loss are not announced.
        if (m_open)
            emit readyRead();
    });
    connect(&m_socket, &QTcpSocket::bytesWritten, this, &NetworkPort::onBytesWritten);
    connect(&m_socket, &QTcpSocket::stateChanged, this, &NetworkPort::onStateChanged);
    connect(&m_socket, &QTcpSocket::disconnected, this, &NetworkPort::onLost);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &NetworkPort::onLost);
}

// A socket still connected reports its disconnection while it is destroyed; by then the owner
// (the window) may be half gone, so nobody must hear of it as a lost port.
NetworkPort::~NetworkPort()
{
    m_open = false;
    m_connectLimit.stop();
    QObject::disconnect(&m_socket, nullptr, this, nullptr);
}

QString NetworkPort::malformedNameText()
{
    return tr("not a network port: use tcp://HOST:PORT or mbtcp://HOST:PORT");
}

Transport::OpenResult NetworkPort::open(const QString &name)
{
    // Any earlier connection or attempt ends first; an attempt still under way reports
    // openFailed() through close().
    close();
    m_name = name;
    const std::optional<NetworkPortName> parsed = NetworkPortName::parse(name);
    if (!parsed) {
        m_error = malformedNameText();
        return OpenResult::Failed;
    }
    m_framing =
        parsed->kind == NetworkPortName::Kind::ModbusTcp ? LineFraming::Mbap : LineFraming::Rtu;
    m_error.clear();
    // The limit starts before connectToHost(), because onStateChanged() ignores every state change
    // while the limit is inactive.
    m_connectLimit.start();
    m_socket.connectToHost(parsed->host, parsed->port);
    // A name that cannot be looked up may fail at once.
    if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        m_connectLimit.stop();
        m_error = m_socket.errorString();
        return OpenResult::Failed;
    }
    return OpenResult::Connecting;
}

void NetworkPort::onStateChanged(QAbstractSocket::SocketState state)
{
    if (!m_connectLimit.isActive())
        return; // no connection is being made: a loss is onLost()'s
    if (state == QAbstractSocket::ConnectedState) {
        m_connectLimit.stop();
        // Small frames go out at once rather than waiting to be gathered.
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Keep-alive lets a connection that died without a word end in a socket error.
        m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        m_error.clear();
        // A fresh connection starts with nothing pending, so the first write's bytesWritten counts
        // down from zero.
        m_unsent = 0;
        m_open = true;
        emit opened();
    } else if (state == QAbstractSocket::UnconnectedState) {
        // The connection was refused or could not be made while connecting: the attempt ends with
        // the socket's own reason.
        giveUp(m_socket.errorString());
    }
}

void NetworkPort::giveUp(const QString &why)
{
    m_connectLimit.stop();
    m_error = why;
    // The timer can fire while the socket is still looking up or connecting; that attempt is cut
    // off here.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    emit openFailed();
}

void NetworkPort::close()
{
    // m_open is cleared first, so the disconnection that abort() causes is not taken by onLost()
    // as a failure.
    m_open = false;
    // An attempt still under way ends in openFailed(), so whoever waits for the connection hears
    // of it.
    if (m_connectLimit.isActive()) {
        giveUp(tr("the connection was given up"));
        return;
    }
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
    // A short write counts as a failure and adds nothing to m_unsent.
    if (!m_open || m_socket.write(bytes) != bytes.size())
        return false;
    m_unsent += bytes.size();
    return true;
}

void NetworkPort::onBytesWritten(qint64 bytes)
{
    if (!m_open || m_unsent <= 0)
        return;
    // bytesWritten may come in pieces or cover several writes. For example, two 8-byte writes make
    // 16 pending, and sent() comes once, after all 16 are out.
    m_unsent -= bytes;
    if (m_unsent <= 0) {
        m_unsent = 0;
        emit sent();
    }
}

QByteArray NetworkPort::readAll()
{
    return m_open ? m_socket.readAll() : QByteArray();
}

void NetworkPort::onLost()
{
    if (!m_open)
        return;
    // A peer that closed the connection, or a socket already unconnected, reads as a plain close;
    // other errors keep the socket's own text.
    m_error = m_socket.error() == QAbstractSocket::RemoteHostClosedError ||
                      m_socket.state() == QAbstractSocket::UnconnectedState
                  ? tr("the connection was closed")
                  : m_socket.errorString();
    m_open = false;
    // Both disconnected and errorOccurred may come for one loss; with m_open cleared here, the
    // second returns early.
    m_socket.abort();
    emit failed();
}
