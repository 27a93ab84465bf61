/*
 * Serves a scripted module over TCP on a free loopback port. Each accepted connection gets its own
 * receive buffer, and incoming bytes are cut into 8-byte requests, each answered with what reply
 * returns for it. The test sets reply before the tool connects, and url() gives the address for
 * --port.
 */
#pragma once

#include "toolprocess.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A serial device server on loopback whose module answers as the test scripts it: every 8-byte
// request gets reply(request). Serves while runCliServed() runs the tool.
class ScriptedPeer : public QObject
{
public:
    std::function<QByteArray(const QByteArray &request)> reply;

    ScriptedPeer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                QPointer<QTcpSocket> c = client;
                // The buffer is on the heap, one for each connection. It is deleted when the
                // socket is destroyed, which follows its disconnect through deleteLater.
                auto *rx = new QByteArray;
                connect(client, &QObject::destroyed, this, [rx] { delete rx; });
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                connect(client, &QTcpSocket::readyRead, this, [this, c, rx] {
                    *rx += c->readAll();
                    // Bytes short of a whole request wait in the buffer for later reads. For
                    // example, 12 bytes answer one request and keep 4.
                    while (rx->size() >= 8) {
                        const QByteArray request = rx->left(8);
                        rx->remove(0, 8);
                        c->write(reply(request));
                    }
                });
            }
        });
    }
    QString url() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};
