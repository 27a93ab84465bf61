// The link over TCP against the module simulator on loopback: a serial device server (tcp://)
// and a Modbus TCP gateway (mbtcp://), the network allowance on the time-out, answers to
// earlier requests skipped, refused and dropped connections.
#include "link/lineport.h"
#include "link/link.h"
#include "link/requestframe.h"
#include "sim/modulesimulator.h"
#include "sim/slaveprotocol.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

Q_DECLARE_METATYPE(TcpLine::Kind)
Q_DECLARE_METATYPE(Link::Result)

namespace {

Transaction registerRead(int start, int count)
{
    return Transaction::read(1, 3, start, count, RequestFrame::registerAnswerLength(count));
}

} // namespace

class TestNetworkLink : public QObject
{
    Q_OBJECT
private slots:
    void bothKinds_data();
    void readsAndWrites_data() { bothKinds_data(); }
    void readsAndWrites();
    void allowanceLengthensTheWait_data();
    void allowanceLengthensTheWait();
    void gatewaySkipsAnEarlierAnswer();
    void refusedConnection_data();
    void refusedConnection();
    void droppedConnection_data() { bothKinds_data(); }
    void droppedConnection();
};

void TestNetworkLink::bothKinds_data()
{
    QTest::addColumn<TcpLine::Kind>("kind");
    QTest::newRow("tcp") << TcpLine::Kind::Raw;
    QTest::newRow("mbtcp") << TcpLine::Kind::Gateway;
}

void TestNetworkLink::readsAndWrites()
{
    QFETCH(TcpLine::Kind, kind);
    ModuleSimulator sim;
    QVERIFY2(sim.listen(QHostAddress::LocalHost, 0, kind), qPrintable(sim.errorString()));
    QVERIFY(sim.listenUrls().value(0).startsWith(
        kind == TcpLine::Kind::Raw ? "tcp://127.0.0.1:" : "mbtcp://127.0.0.1:"));
    LinePort port;
    QCOMPARE(port.open(sim.listenUrls().value(0)), SerialPort::OpenResult::Opened);
    QCOMPARE(port.lineFraming(), kind == TcpLine::Kind::Raw ? SerialPort::LineFraming::Rtu
                                                            : SerialPort::LineFraming::Mbap);
    Link link(&port);

    // The answer as a serial line would have carried it, whatever the port.
    const Transaction read = registerRead(50, 20);
    const QByteArray rtuRequest = RequestFrame::build(1, 3, 50, 20);
    QCOMPARE(link.transact(read), Link::Result::Ok);
    QCOMPARE(sim.receivedRequests().last().toHex(), rtuRequest.toHex());
    QCOMPARE(link.Rxd_Buf().toHex(), SlaveProtocol::answer(sim.state(), rtuRequest).toHex());

    // A configuration word written to address 0, as a configuration write sends it.
    QVERIFY(link.WriteCalibrate_Value(0, 6, 5, 1234));
    QCOMPARE(sim.state().configWords().at(5), quint16(1234));
    QCOMPARE(link.transact(registerRead(55, 1)), Link::Result::Ok);
    QCOMPARE(link.Rxd_Buf().mid(3, 2).toHex(), QByteArray("04d2"));
}

void TestNetworkLink::allowanceLengthensTheWait_data()
{
    QTest::addColumn<TcpLine::Kind>("kind");
    QTest::addColumn<int>("allowanceMs");
    QTest::addColumn<Link::Result>("result");
    // The module answers 800 ms after a request whose time-out is 400 ms.
    QTest::newRow("tcp, default allowance") << TcpLine::Kind::Raw << -1 << Link::Result::NoAnswer;
    QTest::newRow("tcp, 600 ms") << TcpLine::Kind::Raw << 600 << Link::Result::Ok;
    QTest::newRow("tcp, none") << TcpLine::Kind::Raw << 0 << Link::Result::NoAnswer;
    QTest::newRow("mbtcp, 600 ms") << TcpLine::Kind::Gateway << 600 << Link::Result::Ok;
    QTest::newRow("mbtcp, none") << TcpLine::Kind::Gateway << 0 << Link::Result::NoAnswer;
}

void TestNetworkLink::allowanceLengthensTheWait()
{
    QFETCH(TcpLine::Kind, kind);
    QFETCH(int, allowanceMs);
    QFETCH(Link::Result, result);
    ModuleSimulator sim;
    QVERIFY(sim.listen(QHostAddress::LocalHost, 0, kind));
    sim.faults().setDelay(800);
    LinePort port;
    if (allowanceMs >= 0)
        port.setNetworkAllowanceMs(allowanceMs);
    QCOMPARE(port.open(sim.listenUrls().value(0)), SerialPort::OpenResult::Opened);
    QCOMPARE(port.timeAllowanceMs(), allowanceMs >= 0 ? allowanceMs : 300);
    Link link(&port);
    QCOMPARE(link.transact(registerRead(246, 1)), result);
}

void TestNetworkLink::gatewaySkipsAnEarlierAnswer()
{
    ModuleSimulator sim;
    QVERIFY(sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Gateway));
    LinePort port;
    port.setNetworkAllowanceMs(0);
    QCOMPARE(port.open(sim.listenUrls().value(0)), SerialPort::OpenResult::Opened);
    Link link(&port);

    // The first answer comes 600 ms late, after its wait, in the middle of the second one's.
    sim.faults().setDelay(600, 1);
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::NoAnswer);
    sim.faults().setDelay(400, 1);
    port.setNetworkAllowanceMs(500);
    const Transaction second = registerRead(50, 2);
    QCOMPARE(link.transact(second), Link::Result::Ok);
    QCOMPARE(link.Rxd_Buf().size(), second.answerLength);
    QCOMPARE(link.Rxd_Buf().toHex(),
             SlaveProtocol::answer(sim.state(), RequestFrame::build(1, 3, 50, 2)).toHex());
}

void TestNetworkLink::refusedConnection_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("tcp") << "tcp";
    QTest::newRow("mbtcp") << "mbtcp";
}

void TestNetworkLink::refusedConnection()
{
    QFETCH(QString, scheme);
    // A port that nobody listens on any longer.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 free = server.serverPort();
    server.close();

    LinePort port;
    Link link(&port);
    QCOMPARE(port.open(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(free)),
             SerialPort::OpenResult::Failed);
    QVERIFY2(port.errorString().contains(QStringLiteral("refused")),
             qPrintable(port.errorString()));
    QVERIFY(!port.isOpen());
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::PortClosed);

    QCOMPARE(port.open(scheme + QStringLiteral("://127.0.0.1")), SerialPort::OpenResult::Failed);
    QVERIFY2(port.errorString().contains(QStringLiteral("HOST:PORT")),
             qPrintable(port.errorString()));
}

void TestNetworkLink::droppedConnection()
{
    QFETCH(TcpLine::Kind, kind);
    ModuleSimulator sim;
    QVERIFY(sim.listen(QHostAddress::LocalHost, 0, kind));
    const QString url = sim.listenUrls().value(0);
    sim.setUnplugAfter(2); // the second request is heard, then the line goes
    LinePort port;
    QSignalSpy failed(&port, &SerialPort::failed);
    QCOMPARE(port.open(url), SerialPort::OpenResult::Opened);
    Link link(&port);

    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::Ok);
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::PortFailed);
    QCOMPARE(failed.size(), 1);
    QVERIFY(!port.isOpen());
    QCOMPARE(port.open(url), SerialPort::OpenResult::Failed); // nobody listens now

    // Back on the same port: a new connection works.
    QVERIFY(sim.plugIn());
    QCOMPARE(sim.listenUrls().value(0), url);
    QCOMPARE(port.open(url), SerialPort::OpenResult::Opened);
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::Ok);
    QCOMPARE(failed.size(), 1);
}

QTEST_GUILESS_MAIN(TestNetworkLink)
#include "tst_networklink.moc"
