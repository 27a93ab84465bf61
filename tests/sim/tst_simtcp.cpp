// The simulator as a TCP server: one master at a time, the others held until it leaves, and a
// master that sends without reading costs a bounded buffer.

#include "link/mbap.h"
#include "link/modbuscrc.h"
#include "link/requestframe.h"
#include "sim/modulesimulator.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TcpLine::Kind)

namespace {

// A read of count registers from 0 as the line's kind carries it.
QByteArray readRequest(TcpLine::Kind kind, int count = 1)
{
    const QByteArray rtu = RequestFrame::build(1, 3, 0, count);
    return kind == TcpLine::Kind::Raw ? rtu : Mbap::wrap(1, rtu.chopped(2));
}

std::unique_ptr<QTcpSocket> connectTo(const ModuleSimulator &sim, int line = 0)
{
    auto s = std::make_unique<QTcpSocket>();
    const QString url = sim.listenUrls().value(line);
    s->connectToHost(QHostAddress::LocalHost, quint16(url.section(':', -1).toUInt()));
    return s;
}

// True when bytes come back on s within ms; the simulator runs meanwhile.
bool answered(QTcpSocket &s, int ms)
{
    QSignalSpy spy(&s, &QTcpSocket::readyRead);
    if (s.bytesAvailable() == 0 && !spy.wait(ms))
        return false;
    s.readAll();
    return true;
}

} // namespace

class TestSimTcp : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data()
    {
        QTest::addColumn<TcpLine::Kind>("kind");
        QTest::newRow("tcp") << TcpLine::Kind::Raw;
        QTest::newRow("mbtcp") << TcpLine::Kind::Gateway;
    }

    void secondClientWaitsForTheFirst_data() { kinds_data(); }
    void secondClientWaitsForTheFirst()
    {
        QFETCH(TcpLine::Kind, kind);
        ModuleSimulator sim;
        QVERIFY(sim.listen(QHostAddress::LocalHost, 0, kind));
        auto first = connectTo(sim);
        QVERIFY(first->waitForConnected(5000));
        first->write(readRequest(kind));
        QVERIFY(answered(*first, 5000));

        auto second = connectTo(sim);
        QVERIFY(second->waitForConnected(5000)); // taken by the system, held by the server
        QTest::qWait(100);
        second->write(readRequest(kind));
        first->write(readRequest(kind));
        QVERIFY(answered(*first, 5000));
        QCOMPARE(first->state(), QAbstractSocket::ConnectedState);
        QVERIFY(!answered(*second, 300));

        first->disconnectFromHost();
        QVERIFY(answered(*second, 5000)); // its request, held meanwhile
        second->write(readRequest(kind));
        QVERIFY(answered(*second, 5000));
    }

    // A master that floods requests and reads nothing: the simulator stops reading from it
    // instead of piling up the answers.
    void floodingClientIsBounded()
    {
        ModuleSimulator sim;
        QVERIFY(sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw));
        auto client = connectTo(sim);
        QVERIFY(client->waitForConnected(5000));
        const QByteArray request = readRequest(TcpLine::Kind::Raw, 125); // 255-byte answers
        QByteArray flood;
        for (int i = 0; i < 128 * 1024; ++i)
            flood += request;
        client->write(flood);

        qint64 mostBuffered = 0;
        for (int round = 0; round < 60; ++round) {
            QTest::qWait(50);
            for (const QTcpSocket *s : sim.findChildren<QTcpSocket *>())
                mostBuffered = qMax(mostBuffered, s->bytesToWrite());
        }
        QVERIFY2(mostBuffered < 1024 * 1024, qPrintable(QString::number(mostBuffered)));

        // Another master gets its turn once the flooder leaves.
        client->abort();
        auto next = connectTo(sim);
        QVERIFY(next->waitForConnected(5000));
        next->write(readRequest(TcpLine::Kind::Raw));
        QVERIFY(answered(*next, 5000));
    }
};

QTEST_GUILESS_MAIN(TestSimTcp)
#include "tst_simtcp.moc"
