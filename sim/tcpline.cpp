#include "tcpline.h"

#include "link/mbap.h"
#include "link/modbuscrc.h"
#include "slaveprotocol.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The tag of a gateway request: its transaction id, unit id and function code.
quint32 gatewayTag(quint16 transactionId, quint8 unit, quint8 function)
{
    return quint32(unit) << 24 | quint32(function) << 16 | transactionId;
}

// Modbus exception of a gateway whose serial side gave no usable answer.
constexpr quint8 GatewayTargetFailed = 0x0B;

} // namespace

TcpLine::TcpLine(Kind kind, QObject *parent)
    : QObject(parent), m_kind(kind), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TcpLine::onNewConnection);
}

bool TcpLine::listen(const QHostAddress &address, quint16 port)
{
    if (m_server->listen(address, port))
        return true;
    m_error = m_server->errorString();
    return false;
}

quint16 TcpLine::port() const
{
    return m_server->serverPort();
}

QString TcpLine::url() const
{
    const QHostAddress a = m_server->serverAddress();
    const QString host = a.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + a.toString() + QLatin1Char(']')
                             : a.toString();
    return QStringLiteral("%1://%2:%3")
        .arg(m_kind == Kind::Gateway ? QStringLiteral("mbtcp") : QStringLiteral("tcp"), host)
        .arg(port());
}

void TcpLine::onNewConnection()
{
    while (QTcpSocket *next = m_server->nextPendingConnection()) {
        // Read no further than a chunk until it is served.
        next->setReadBufferSize(ReadChunk);
        connect(next, &QTcpSocket::disconnected, next, &QObject::deleteLater);
        m_waiting.append(next);
    }
    serveNext();
}

void TcpLine::serveNext()
{
    while (!m_client && !m_waiting.isEmpty()) {
        const QPointer<QTcpSocket> next = m_waiting.takeFirst();
        if (!next || next->state() != QAbstractSocket::ConnectedState)
            continue; // left while it waited
        m_client = next;
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_rx.clear();
        QTcpSocket *const client = m_client;
        connect(client, &QTcpSocket::readyRead, this, &TcpLine::onReadable);
        // Its answers leaving make room for more of its requests.
        connect(client, &QTcpSocket::bytesWritten, this, &TcpLine::onReadable);
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            if (m_client != client)
                return;
            m_client = nullptr;
            m_rx.clear();
            serveNext();
        });
        if (m_drop == Drop::OnAccept) {
            QMetaObject::invokeMethod(this, &TcpLine::dropClient, Qt::QueuedConnection);
            break;
        }
        // What it sent while it waited.
        if (client->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &TcpLine::onReadable, Qt::QueuedConnection);
    }
    // The others wait in the system's queue, costing nothing here.
    if (m_client)
        m_server->pauseAccepting();
    else
        m_server->resumeAccepting();
}

void TcpLine::dropClient()
{
    if (!m_client)
        return;
    m_client->disconnect(this);
    m_client->abort();
    m_client->deleteLater();
    m_client = nullptr;
    m_rx.clear();
    serveNext();
}

void TcpLine::onReadable()
{
    if (!m_client || m_client->bytesToWrite() > MaxUnsent)
        return;
    const QByteArray bytes = m_client->read(ReadChunk);
    if (bytes.isEmpty())
        return;
    if (m_kind == Kind::Raw)
        emit received(bytes, 0);
    else {
        m_rx += bytes;
        takeGatewayRequests();
    }
    // More than a chunk was there: the rest after the events waiting meanwhile.
    if (m_client && m_client->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &TcpLine::onReadable, Qt::QueuedConnection);
}

void TcpLine::takeGatewayRequests()
{
    for (;;) {
        Mbap::Header h;
        if (!Mbap::readHeader(m_rx, 0, &h))
            return;
        if (!h.valid()) {
            // Not Modbus: a gateway cannot find the next request and hangs up.
            emit discarded(m_rx);
            dropClient();
            return;
        }
        if (m_rx.size() < h.aduSize())
            return;
        const QByteArray unitAndPdu = m_rx.mid(Mbap::LengthBase, h.length);
        m_rx.remove(0, h.aduSize());
        const QByteArray rtu = ModbusCrc::appended(unitAndPdu);
        if (rtu.size() != SlaveProtocol::RequestSize) {
            emit discarded(unitAndPdu);
            continue;
        }
        emit received(rtu, gatewayTag(h.transactionId, h.unit, quint8(unitAndPdu.at(1))));
        if (!m_client)
            return; // the module went away while handling it
    }
}

void TcpLine::send(const QByteArray &answer, quint32 tag)
{
    if (!m_client)
        return;
    if (m_drop == Drop::MidAnswer) {
        m_client->write(answer.left(qMax<qsizetype>(1, answer.size() / 2)));
        m_client->flush();
        dropClient();
        return;
    }
    if (m_kind == Kind::Raw) {
        m_client->write(answer);
        return;
    }
    // What the gateway heard on its serial side: a frame with a good CRC is passed on without
    // it; anything else becomes the gateway's own exception.
    QByteArray unitAndPdu;
    if (answer.size() >= 4 && ModbusCrc::checks(answer)) {
        unitAndPdu = answer.chopped(2);
    } else {
        unitAndPdu =
            SlaveProtocol::exception(quint8(tag >> 24), quint8(tag >> 16), GatewayTargetFailed)
                .chopped(2);
    }
    m_client->write(Mbap::wrap(quint16(tag & 0xFFFF), unitAndPdu));
}
