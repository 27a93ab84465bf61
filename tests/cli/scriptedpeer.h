#pragma once

#include "simprocess.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// A serial device server on loopback whose module answers as the test scripts it: every 8-byte
// request gets reply(request). Serves while runCliServing() runs the tool.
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
                auto *rx = new QByteArray;
                connect(client, &QObject::destroyed, this, [rx] { delete rx; });
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                connect(client, &QTcpSocket::readyRead, this, [this, c, rx] {
                    *rx += c->readAll();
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

// runCli, with this process's event loop running meanwhile (for a ScriptedPeer).
inline CliRun runCliServing(const QStringList &args, int timeoutMs = 60000)
{
    QProcess p;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    p.start(QString::fromLocal8Bit(qgetenv("VRN_CLI_EXE")), args);
    loop.exec();
    return collectCliRun(p);
}
