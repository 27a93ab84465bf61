// The bus scan over a pseudo-terminal against a simulated line with two modules.

#include "link/link.h"
#include "link/modbuscrc.h"
#include "link/qtserialport.h"
#include "module/busscan.h"
#include "sim/modulesimulator.h"

#include "memoryport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using Found = QVector<BusScan::Module>;

// The addresses the line carried requests for, in order.
QVector<int> askedAddresses(const ModuleSimulator &sim)
{
    QVector<int> asked;
    for (const QByteArray &r : sim.receivedRequests())
        asked.append(quint8(r.at(0)));
    return asked;
}

// A line where a module at `answerer` answers identification requests for `asked` under its
// own address (a misconfigured or echoing device); every other address is silent.
class ForeignAnswerPort : public MemoryPort
{
public:
    ForeignAnswerPort(int asked, int answerer) : m_asked(asked), m_answerer(answerer) {}
    bool write(const QByteArray &request) override
    {
        const int slave = quint8(request.at(0));
        if (slave == m_asked || slave == m_answerer) {
            // Identification: address, function 17, version 2.5.
            QByteArray answer(1, char(m_answerer));
            answer += QByteArray::fromHex("110205");
            QTimer::singleShot(5, this, [this, answer] { receive(ModbusCrc::appended(answer)); });
        }
        return true;
    }

private:
    int m_asked;
    int m_answerer;
};

} // namespace

class TstBusScan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findsEachModuleWithItsVersion();
    void cancelStopsBeforeTheNextProbe();
    void holdsTheLinkWhileItRuns();
    void closedPortEndsTheScan();
    void answerFromAnotherAddressIsListedAtItsOwn();
    void badRangeStartsNothing_data();
    void badRangeStartsNothing();

private:
    // Runs a scan to its end; false if it did not end in time.
    bool runToEnd(BusScan &scan, int from, int to);

    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<QtSerialPort> m_port;
    std::unique_ptr<Link> m_link;
};

void TstBusScan::init()
{
    m_sim = std::make_unique<ModuleSimulator>();
    // Two modules of different versions: each must be reported with its own.
    m_sim->state().setVersion(2, 5);
    m_sim->setAddresses({4, 6});
    m_sim->module(6)->setVersion(1, 7);
    QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
    m_port = std::make_unique<QtSerialPort>();
    QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
    m_link = std::make_unique<Link>(m_port.get());
}

void TstBusScan::cleanup()
{
    m_link.reset();
    m_port.reset();
    m_sim.reset();
}

bool TstBusScan::runToEnd(BusScan &scan, int from, int to)
{
    QSignalSpy finished(&scan, &BusScan::finished);
    return scan.start(from, to) && finished.wait(30000);
}

void TstBusScan::findsEachModuleWithItsVersion()
{
    BusScan scan(*m_link);
    QSignalSpy found(&scan, &BusScan::moduleFound);
    QSignalSpy progress(&scan, &BusScan::progress);
    QVERIFY(runToEnd(scan, 3, 7));
    QCOMPARE(scan.end(), BusScan::End::Completed);
    QCOMPARE(scan.found(), (Found{{4, 25}, {6, 17}}));
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.at(1), (QVariantList{6, 17}));
    // One step per address, the last one complete.
    QCOMPARE(progress.count(), 5);
    QCOMPARE(progress.constLast(), (QVariantList{5, 5}));
    // Each address asked once, with the identification request, in order.
    QCOMPARE(askedAddresses(*m_sim), (QVector<int>{3, 4, 5, 6, 7}));
    for (const QByteArray &r : m_sim->receivedRequests())
        QCOMPARE(quint8(r.at(1)), quint8(17));
    QVERIFY(!m_link->isHeld());
}

void TstBusScan::cancelStopsBeforeTheNextProbe()
{
    BusScan scan(*m_link);
    // Cancelled as the first module answers: the scan ends without asking another address.
    connect(&scan, &BusScan::moduleFound, &scan, &BusScan::cancel);
    QVERIFY(runToEnd(scan, 3, 7));
    QCOMPARE(scan.end(), BusScan::End::Cancelled);
    QCOMPARE(scan.found(), (Found{{4, 25}}));
    QCOMPARE(scan.done(), 2);
    QCOMPARE(askedAddresses(*m_sim), (QVector<int>{3, 4}));
    QVERIFY(!m_link->isHeld());

    // The same object scans again from the start.
    m_sim->clearFrames();
    disconnect(&scan, &BusScan::moduleFound, &scan, &BusScan::cancel);
    QVERIFY(runToEnd(scan, 5, 6));
    QCOMPARE(scan.end(), BusScan::End::Completed);
    QCOMPARE(scan.found(), (Found{{6, 17}}));
}

void TstBusScan::holdsTheLinkWhileItRuns()
{
    BusScan scan(*m_link);
    bool heldAtEachStep = true;
    Link::Result pollResult = Link::Result::Ok;
    connect(&scan, &BusScan::progress, this, [&] {
        heldAtEachStep = heldAtEachStep && m_link->isHeld();
        // A poll tick between two probes is refused without touching the line.
        Transaction tick;
        tick.slave = 4;
        tick.function = 17;
        tick.countOrValue = 1;
        tick.answerLength = 6;
        tick.background = true;
        pollResult = m_link->transact(tick);
    });
    QVERIFY(runToEnd(scan, 4, 5));
    QVERIFY(heldAtEachStep);
    QCOMPARE(pollResult, Link::Result::Busy);
    QCOMPARE(askedAddresses(*m_sim), (QVector<int>{4, 5}));
    QVERIFY(!m_link->isHeld());
}

void TstBusScan::closedPortEndsTheScan()
{
    m_port->close();
    BusScan scan(*m_link);
    QVERIFY(runToEnd(scan, 1, 254));
    QCOMPARE(scan.end(), BusScan::End::PortFailed);
    QVERIFY(scan.found().isEmpty());
    QCOMPARE(scan.done(), 0);
    QVERIFY(!m_link->isHeld());
}

void TstBusScan::answerFromAnotherAddressIsListedAtItsOwn()
{
    ForeignAnswerPort port(3, 5);
    QCOMPARE(port.open(QStringLiteral("line")), Transport::OpenResult::Opened);
    Link link(&port);
    BusScan scan(link);
    QSignalSpy other(&scan, &BusScan::answerFromOther);
    QSignalSpy silent(&scan, &BusScan::addressSilent);
    QVERIFY(runToEnd(scan, 2, 5));
    QCOMPARE(scan.found(), (Found{{5, 25}}));
    QCOMPARE(other.count(), 1);
    QCOMPARE(other.at(0), (QVariantList{5}));
    QCOMPARE(silent.count(), 2);
    QCOMPARE(silent.at(0), (QVariantList{2}));
    QCOMPARE(silent.at(1), (QVariantList{4}));
}

void TstBusScan::badRangeStartsNothing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("from above to") << 7 << 6;
    QTest::newRow("address 0") << 0 << 5;
    QTest::newRow("address 255") << 250 << 255;
}

void TstBusScan::badRangeStartsNothing()
{
    QFETCH(int, from);
    QFETCH(int, to);
    BusScan scan(*m_link);
    QSignalSpy finished(&scan, &BusScan::finished);
    QVERIFY(!scan.start(from, to));
    QVERIFY(!scan.isRunning());
    QVERIFY(!m_link->isHeld());
    QVERIFY(!finished.wait(100));
    QVERIFY(m_sim->receivedRequests().isEmpty());
}

QTEST_GUILESS_MAIN(TstBusScan)
#include "tst_busscan.moc"
