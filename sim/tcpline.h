#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

// The simulator's line over TCP, one client at a time (the next waits until it leaves, as
// masters take turns on a serial line): as a serial device server in raw mode passes the RTU
// bytes through, or as a Modbus TCP gateway turns MBAP requests into RTU frames for the module
// and its answers back into MBAP. A client that sends without reading its answers is read no
// further until it does: what it costs the simulator stays bounded.
class TcpLine : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Raw, Gateway };
    // A faulty server: hangs up on every client as soon as it is served, or half way through
    // each answer.
    enum class Drop { Never, OnAccept, MidAnswer };
    // Bytes of a client taken in at a time, and answers left unsent beyond which none of its
    // requests are taken.
    static constexpr qint64 ReadChunk = 4 * 1024;
    static constexpr qint64 MaxUnsent = 64 * 1024;

    explicit TcpLine(Kind kind, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const { return m_error; }
    Kind kind() const { return m_kind; }
    // tcp://HOST:PORT or mbtcp://HOST:PORT, as a master names the line.
    QString url() const;
    quint16 port() const;

    // An answer of the module, CRC included, for the request that came with tag.
    void send(const QByteArray &answer, quint32 tag);
    // Drops the client, as a server whose serial side went away does.
    void dropClient();
    void setDrop(Drop drop) { m_drop = drop; }

signals:
    // Bytes for the module: RTU as they came (raw), or one RTU request made of an MBAP request
    // (gateway), with the tag its answer goes back with.
    void received(const QByteArray &bytes, quint32 tag);
    // Bytes the gateway could not take as a request (not Modbus, or not an 8-byte RTU request).
    void discarded(const QByteArray &bytes);

private:
    void onNewConnection();
    // The next waiting client takes the line when nobody has it; new ones are accepted only
    // while nobody does.
    void serveNext();
    void onReadable();
    void takeGatewayRequests();

    Kind m_kind;
    Drop m_drop = Drop::Never;
    QTcpServer *m_server;
    QPointer<QTcpSocket> m_client;
    QList<QPointer<QTcpSocket>> m_waiting; // accepted together with the client, in order
    QByteArray m_rx;
    QString m_error;
};
