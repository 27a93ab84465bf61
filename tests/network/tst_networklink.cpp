// The link over TCP against the module simulator on loopback: a serial device server (tcp://)
// and a Modbus TCP gateway (mbtcp://), the network allowance on the time-out, answers to
// earlier requests skipped, refused and dropped connections.
#include "link/lineport.h"
#include "link/link.h"
#include "link/requestframe.h"
#include "sim/modulesimulator.h"
#include "sim/slaveprotocol.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

Q_DECLARE_METATYPE(TcpLine::Kind)
Q_DECLARE_METATYPE(Link::Result)

namespace {

Transaction registerRead(int start, int count)
{
    return Transaction::read(1, 3, start, count, RequestFrame::registerAnswerLength(count));
}

// A listening socket that accepts nothing: its queue holds one connection, made here, so the
// kernel leaves the next one unanswered until acceptOne() frees the place (the connection is
// then made at its next try, about a second later).
class FullListener
{
public:
    FullListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), size) != 0 ||
            ::listen(m_fd, 0) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &size) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_filler.connectToHost(QHostAddress::LocalHost, m_port);
        m_ready = m_filler.waitForConnected(5000);
    }
    ~FullListener()
    {
        for (int fd : m_accepted)
            ::close(fd);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_ready; }
    QString url() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(m_port); }
    void acceptOne()
    {
        const int fd = ::accept(m_fd, nullptr, nullptr);
        if (fd >= 0)
            m_accepted.push_back(fd);
    }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QTcpSocket m_filler;
    bool m_ready = false;
    std::vector<int> m_accepted;
};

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
    void connectTimeout();
    void reopenWhileConnecting_data();
    void reopenWhileConnecting();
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
    Link link(&port);
    QCOMPARE(link.open(sim.listenUrls().value(0)), Transport::OpenResult::Opened);
    QCOMPARE(port.lineFraming(), kind == TcpLine::Kind::Raw ? Transport::LineFraming::Rtu
                                                            : Transport::LineFraming::Mbap);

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
    Link link(&port);
    if (allowanceMs >= 0)
        port.setNetworkAllowanceMs(allowanceMs);
    QCOMPARE(link.open(sim.listenUrls().value(0)), Transport::OpenResult::Opened);
    QCOMPARE(port.timeAllowanceMs(), allowanceMs >= 0 ? allowanceMs : 300);
    QCOMPARE(link.transact(registerRead(246, 1)), result);
}

void TestNetworkLink::gatewaySkipsAnEarlierAnswer()
{
    ModuleSimulator sim;
    QVERIFY(sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Gateway));
    LinePort port;
    Link link(&port);
    port.setNetworkAllowanceMs(0);
    QCOMPARE(link.open(sim.listenUrls().value(0)), Transport::OpenResult::Opened);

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
    QCOMPARE(link.open(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(free)),
             Transport::OpenResult::Failed);
    QVERIFY2(port.errorString().contains(QStringLiteral("refused")),
             qPrintable(port.errorString()));
    QVERIFY(!port.isOpen());
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::PortClosed);

    QCOMPARE(link.open(scheme + QStringLiteral("://127.0.0.1")), Transport::OpenResult::Failed);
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
    Link link(&port);
    QSignalSpy failed(&port, &Transport::failed);
    QCOMPARE(link.open(url), Transport::OpenResult::Opened);

    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::Ok);
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::PortFailed);
    QCOMPARE(failed.size(), 1);
    QVERIFY(!port.isOpen());
    QCOMPARE(link.open(url), Transport::OpenResult::Failed); // nobody listens now

    // Back on the same port: a new connection works.
    QVERIFY(sim.plugIn());
    QCOMPARE(sim.listenUrls().value(0), url);
    QCOMPARE(link.open(url), Transport::OpenResult::Opened);
    QCOMPARE(link.transact(registerRead(246, 1)), Link::Result::Ok);
    QCOMPARE(failed.size(), 1);
}

// Opening only starts the connection; the link waits for it as it waits for an answer, within
// the port's bound, and refuses a request meanwhile.
void TestNetworkLink::connectTimeout()
{
    FullListener full;
    QVERIFY(full.ready());
    LinePort port;
    QCOMPARE(port.open(full.url()), Transport::OpenResult::Connecting);
    port.close();
    port.setConnectTimeoutMs(300);
    Link link(&port);
    Link::Result during = Link::Result::Ok;
    QTimer::singleShot(50, &link, [&] { during = link.transact(registerRead(246, 1)); });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link.open(full.url()), Transport::OpenResult::Failed);
    QVERIFY2(clock.elapsed() >= 250, qPrintable(port.errorString())); // a coarse timer
    QCOMPARE(port.errorString(), QStringLiteral("no connection within 1 s"));
    QCOMPARE(during, Link::Result::Busy);
    QVERIFY(!port.isOpen());
    QVERIFY(link.isIdle());
}

void TestNetworkLink::reopenWhileConnecting_data()
{
    QTest::addColumn<bool>("closeIt");
    // A timer reopening the port meanwhile is refused: the attempt goes on and succeeds.
    QTest::newRow("opened again") << false;
    // A port chosen anew closes this one first, which gives the attempt up.
    QTest::newRow("closed") << true;
}

void TestNetworkLink::reopenWhileConnecting()
{
    QFETCH(bool, closeIt);
    FullListener full;
    QVERIFY(full.ready());
    LinePort port;
    Link link(&port);
    Transport::OpenResult inner = Transport::OpenResult::Opened;
    QTimer::singleShot(50, &link, [&] {
        if (closeIt) {
            port.close();
        } else {
            inner = link.open(full.url());
            full.acceptOne();
        }
    });
    const Transport::OpenResult outer = link.open(full.url());
    if (closeIt) {
        QCOMPARE(outer, Transport::OpenResult::Failed);
        QCOMPARE(port.errorString(), QStringLiteral("the connection was given up"));
        QVERIFY(!port.isOpen());
    } else {
        QCOMPARE(inner, Transport::OpenResult::Failed);
        QCOMPARE(outer, Transport::OpenResult::Opened);
        QVERIFY(port.isOpen());
    }
}

QTEST_GUILESS_MAIN(TestNetworkLink)
#include "tst_networklink.moc"
