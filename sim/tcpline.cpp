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
        if (m_client) {
            m_client->disconnect(this);
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = next;
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_rx.clear();
        connect(m_client, &QTcpSocket::readyRead, this, &TcpLine::onReadable);
        connect(m_client, &QTcpSocket::disconnected, m_client, &QObject::deleteLater);
    }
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
}

void TcpLine::onReadable()
{
    if (!m_client)
        return;
    const QByteArray bytes = m_client->readAll();
    if (m_kind == Kind::Raw) {
        emit received(bytes, 0);
        return;
    }
    m_rx += bytes;
    takeGatewayRequests();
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
