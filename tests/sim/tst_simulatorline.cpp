// The simulator's framing on a real pseudo-terminal, driven by a plain serial-port client.

#include "link/linetiming.h"
#include "link/modbuscrc.h"
#include "sim/modulesimulator.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QByteArray frame(const char *hexWithoutCrc)
{
    return ModbusCrc::appended(QByteArray::fromHex(hexWithoutCrc));
}

// Runs the event loop for ms milliseconds: a pause on the line, woken by a timer.
void pause(int ms)
{
    QTimer t;
    t.setSingleShot(true);
    QSignalSpy spy(&t, &QTimer::timeout);
    t.start(ms);
    QVERIFY(spy.wait(ms + 5000));
}

} // namespace

class TstSimulatorLine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answersOnThePty();
    void resynchronisesAfterGarbage();
    void pauseDiscardsPartialFrame();
    void splitFrameWithoutPauseIsOne();
    void requestInsideTheSilentIntervalIsNoise();
    void otherSlaveIsNotAnswered();
    void severalModulesEachAnswerAsThemselves();
    void limitedFaultCountsRequests();
    void ptySurvivesClientClosing();

private:
    // Sends bytes and collects what comes back until `expected` bytes are there or no byte has
    // come for waitMs (a short wait where the test shows that nothing more comes).
    QByteArray exchange(const QByteArray &bytes, int expected, int waitMs = 2000);
    void write(const QByteArray &bytes);

    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<QSerialPort> m_client;
};

void TstSimulatorLine::init()
{
    m_sim = std::make_unique<ModuleSimulator>();
    QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
    m_client = std::make_unique<QSerialPort>(m_sim->portName());
    QVERIFY2(m_client->open(QIODevice::ReadWrite), qPrintable(m_client->errorString()));
}

void TstSimulatorLine::cleanup()
{
    m_client.reset();
    m_sim.reset();
}

void TstSimulatorLine::write(const QByteArray &bytes)
{
    QCOMPARE(m_client->write(bytes), qint64(bytes.size()));
    QVERIFY(m_client->flush() || m_client->bytesToWrite() == 0);
}

QByteArray TstSimulatorLine::exchange(const QByteArray &bytes, int expected, int waitMs)
{
    write(bytes);
    QByteArray got;
    QSignalSpy ready(m_client.get(), &QSerialPort::readyRead);
    while (got.size() < expected) {
        if (m_client->bytesAvailable() == 0 && !ready.wait(waitMs))
            break;
        got += m_client->readAll();
    }
    return got;
}

void TstSimulatorLine::answersOnThePty()
{
    const QByteArray request = frame("011100000001");
    QCOMPARE(exchange(request, 6).toHex(' '), frame("01110205").toHex(' '));
    QCOMPARE(m_sim->frames().size(), 2);
    QCOMPARE(m_sim->frames().at(0).direction, SimFrame::Received);
    QCOMPARE(m_sim->frames().at(0).bytes, request);
    QCOMPARE(m_sim->frames().at(1).direction, SimFrame::Sent);
}

void TstSimulatorLine::resynchronisesAfterGarbage()
{
    const QByteArray garbage = QByteArray::fromHex("ff0103");
    const QByteArray request = frame("010300180001"); // register 24: mains frequency
    QCOMPARE(exchange(garbage + request, 7).toHex(' '), frame("01030201f4").toHex(' '));
    QCOMPARE(m_sim->frames().at(0).direction, SimFrame::Discarded);
    QCOMPARE(m_sim->frames().at(0).bytes, garbage);
    QCOMPARE(m_sim->receivedRequests(), QVector<QByteArray>{request});
}

void TstSimulatorLine::pauseDiscardsPartialFrame()
{
    // The silence on the line is the thing under test, so it is a real pause; it starts once
    // the simulator has read the head (it handles the other slave's frame in the same read),
    // not when the head was written, so a slow machine cannot shorten it.
    const QByteArray other = frame("021100000001");
    const QByteArray first = frame("011100000001");
    QSignalSpy logged(m_sim.get(), &ModuleSimulator::frameLogged);
    write(other + first.left(4));
    QVERIFY(logged.wait());
    QCOMPARE(m_sim->receivedRequests(), QVector<QByteArray>{other});
    pause(50); // far more than 3.5 character times
    // The tail alone is no frame; with the head it would be one.
    write(first.mid(4));
    const QByteArray second = frame("010300180001");
    QCOMPARE(exchange(second, 7).toHex(' '), frame("01030201f4").toHex(' '));
    QCOMPARE(m_sim->receivedRequests(), (QVector<QByteArray>{other, second}));
}

void TstSimulatorLine::splitFrameWithoutPauseIsOne()
{
    const QByteArray request = frame("011100000001");
    write(request.left(3));
    QCOMPARE(exchange(request.mid(3), 6).toHex(' '), frame("01110205").toHex(' '));
}

// With the wire time emulated, a request sent while the one before is still on the wire runs
// on into it: noise, unanswered, and the silence before it is counted as too short. After the
// answer and a silent interval the same request is answered.
void TstSimulatorLine::requestInsideTheSilentIntervalIsNoise()
{
    m_sim->setWireTimeEmulation(true);
    const QByteArray first = frame("011100000001");
    const QByteArray second = frame("010300180001");
    QSignalSpy logged(m_sim.get(), &ModuleSimulator::frameLogged);
    write(first);
    QVERIFY(logged.wait());
    QCOMPARE(exchange(second, 6 + 7, 300).toHex(' '), frame("01110205").toHex(' '));
    QCOMPARE(m_sim->receivedRequests(), QVector<QByteArray>{first});
    bool heardAsNoise = false;
    for (const SimFrame &f : m_sim->frames())
        heardAsNoise = heardAsNoise || (f.direction == SimFrame::Discarded && f.bytes == second);
    QVERIFY(heardAsNoise);
    QCOMPARE(m_sim->silencesMeasured(), 1);
    QVERIFY(m_sim->shortestSilenceUs() < LineTiming::SilentIntervalUs);

    m_sim->resetSilence();
    pause(20);
    QCOMPARE(exchange(second, 7).toHex(' '), frame("01030201f4").toHex(' '));
    QCOMPARE(m_sim->silencesMeasured(), 1);
    QVERIFY(m_sim->shortestSilenceUs() >= LineTiming::SilentIntervalUs);
}

void TstSimulatorLine::otherSlaveIsNotAnswered()
{
    const QByteArray other = frame("021100000001");
    const QByteArray own = frame("011100000001");
    // Only the own request's answer comes back, and nothing after it.
    QCOMPARE(exchange(other + own, 7, 300).toHex(' '), frame("01110205").toHex(' '));
    QCOMPARE(m_sim->receivedRequests(), (QVector<QByteArray>{other, own}));
}

void TstSimulatorLine::severalModulesEachAnswerAsThemselves()
{
    m_sim->state().setVersion(2, 5);
    m_sim->setAddresses({4, 17});
    QCOMPARE(m_sim->addresses(), (QVector<int>{4, 17}));
    QCOMPARE(m_sim->address(), 4);
    // A module of its own: a change to one leaves the other as it was.
    m_sim->module(17)->setVersion(1, 3);
    QCOMPARE(m_sim->state().versionMajor(), quint8(2));
    QVERIFY(!m_sim->module(5));

    QCOMPARE(exchange(frame("041100000001"), 7).toHex(' '), frame("04110205").toHex(' '));
    QCOMPARE(exchange(frame("111100000001"), 7).toHex(' '), frame("11110103").toHex(' '));
    // Nobody at 5; address 0 gets one answer, the first module's, not a collision.
    QVERIFY(exchange(frame("051100000001"), 7, 300).isEmpty());
    QCOMPARE(exchange(frame("001100000001"), 8, 300).toHex(' '), frame("00110205").toHex(' '));
    // A write reaches only the module addressed: the year of 17's clock is set, 4's is not.
    const QByteArray setYear = frame("110600000030"); // function 6, register 0, BCD 30
    QCOMPARE(exchange(setYear, 8), setYear);
    QCOMPARE(m_sim->module(17)->moduleTime().date().year(), 2030);
    QVERIFY(m_sim->state().moduleTime().date().year() != 2030);

    // Back to one address: the others are gone.
    m_sim->setAddress(9);
    QCOMPARE(m_sim->addresses(), (QVector<int>{9}));
    QVERIFY(!m_sim->module(17));
}

void TstSimulatorLine::limitedFaultCountsRequests()
{
    m_sim->faults().set(FaultSwitches::ExtraByte, 2);
    const QByteArray request = frame("011100000001");
    const QByteArray good = frame("01110205");
    QCOMPARE(exchange(request, 7), good + QByteArray(1, 0));
    QCOMPARE(exchange(request, 7), good + QByteArray(1, 0));
    QCOMPARE(exchange(request, 7, 300), good);
    QVERIFY(!m_sim->faults().isOn(FaultSwitches::ExtraByte));
    // A cut answer stops after its first half: the master sees too few bytes.
    m_sim->faults().set(FaultSwitches::CutShort, 1);
    QCOMPARE(exchange(request, 6, 300), good.left(3));
    QCOMPARE(exchange(request, 6), good);
}

void TstSimulatorLine::ptySurvivesClientClosing()
{
    // With no client the simulator keeps its line: no hang-up ends it. A hang-up would make
    // the simulator's side readable the moment the client's close returns, so one pass of the
    // event loop is enough for the simulator to see it.
    m_client->close();
    QCoreApplication::processEvents();
    QVERIFY(m_sim->isOpen());
    QVERIFY(m_sim->errorString().isEmpty());
    QVERIFY(m_client->open(QIODevice::ReadWrite));
    QCOMPARE(exchange(frame("011100000001"), 6), frame("01110205"));
}

QTEST_GUILESS_MAIN(TstSimulatorLine)
#include "tst_simulatorline.moc"
