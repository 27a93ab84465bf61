// The module services over a pseudo-terminal against the module simulator.

#include "link/link.h"
#include "link/qtserialport.h"
#include "module/addresses.h"
#include "module/identification.h"
#include "module/moduleread.h"
#include "monitor/tabentryreads.h"
#include "sim/modulesimulator.h"

#include <QtTest>

// Exercises the module reads against the simulator over a pseudo-terminal. It checks the expected
// answer length of each Protocol::Read, the identification probe and version, the decoding of
// version answers, the reads behind the tab entry pages, and outputs left untouched when the
// module stays silent. init builds a new simulator, port and link for each test. The metatype
// declaration lets Protocol::Read serve as a column in a data-driven test.
Q_DECLARE_METATYPE(Protocol::Read)

class TstModuleServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyReadIsAnsweredAtItsLength_data();
    void everyReadIsAnsweredAtItsLength();
    void probeAndVersion();
    void versionText_data();
    void versionText();
    void tabEntryReads();
    void silentModuleLeavesTheOutputsAlone();

private:
    ModuleSimulator *m_sim = nullptr;
    QtSerialPort *m_port = nullptr;
    Link *m_link = nullptr;
};

void TstModuleServices::init()
{
    m_sim = new ModuleSimulator;
    // QVERIFY2 stops init on failure and reports the simulator's own error text.
    QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
    m_port = new QtSerialPort;
    QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
    m_link = new Link(m_port);
}

void TstModuleServices::cleanup()
{
    // The link is deleted first because it was built on the port, and the port before the
    // simulator whose terminal it opened.
    delete m_link;
    delete m_port;
    delete m_sim;
}

void TstModuleServices::everyReadIsAnsweredAtItsLength_data()
{
    QTest::addColumn<Protocol::Read>("read");
    QTest::addColumn<int>("length"); // as the module sends it
    QTest::newRow("probe") << Protocol::Probe << 7;
    QTest::newRow("version") << Protocol::Version << 6;
    QTest::newRow("input types") << Protocol::InputTypes << 9;
    QTest::newRow("AC system") << Protocol::AcSystem << 7;
    QTest::newRow("in/out/LED") << Protocol::InOutLed << 37;
    QTest::newRow("timers") << Protocol::Timers << 21;
    QTest::newRow("status coils") << Protocol::Status << 18;
    QTest::newRow("measurements") << Protocol::Measurements << 91;
    QTest::newRow("clock") << Protocol::Clock << 13;
    QTest::newRow("counters") << Protocol::Counters << 17;
    QTest::newRow("sender registers") << Protocol::SenderRegisters << 15;
    QTest::newRow("sender inputs") << Protocol::SenderInputs << 13;
    // senderTypeRead builds a Read for one given sender. The length check is made here for
    // Temp2Sender.
    QTest::newRow("sender type") << Protocol::senderTypeRead(Protocol::Temp2Sender) << 7;
}

// The link takes only an answer of exactly the expected length: a length computed wrongly
// for any read fails here.
void TstModuleServices::everyReadIsAnsweredAtItsLength()
{
    QFETCH(Protocol::Read, read);
    QFETCH(int, length);
    // The computed length is compared with the table first. Then a real exchange shows that the
    // simulator's answer has exactly that size.
    QCOMPARE(read.answerLength(), length);
    QVERIFY(Protocol::read(*m_link, 1, read));
    // After a successful read, Rxd_Buf holds the whole answer, so its size is the length on the
    // wire.
    QCOMPARE(m_link->Rxd_Buf().size(), length);
    const QByteArray sent = m_sim->receivedRequests().constLast();
    // The last request the simulator received carries this read's function code in its second
    // byte, after the slave address.
    QCOMPARE(quint8(sent.at(1)), quint8(read.function));
}

void TstModuleServices::probeAndVersion()
{
    // Version 3.7 set in the simulator comes back below as 37 tenths.
    m_sim->state().setVersion(3, 7);
    Identification module(*m_link);
    QVERIFY(module.probe(1));
    // Only the first six request bytes are compared, which leaves out the trailing CRC.
    QCOMPARE(m_sim->receivedRequests().constLast().left(6), QByteArray::fromHex("010300f60001"));
    int version = 0;
    QVERIFY(module.readVersion(1, &version));
    QCOMPARE(version, 37);
    QCOMPARE(m_sim->receivedRequests().constLast().left(2), QByteArray::fromHex("0111"));
}

void TstModuleServices::versionText_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");
    // Tenths are the major byte times ten plus the minor byte. Major 2 with minor 12 gives 32,
    // shown as 3.2V, and major 255 with minor 0 gives 2550.
    QTest::newRow("2.5") << QByteArray::fromHex("011102050000") << 25 << "2.5V";
    QTest::newRow("1.5") << QByteArray::fromHex("011101050000") << 15 << "1.5V";
    QTest::newRow("0.3") << QByteArray::fromHex("011100030000") << 3 << "0.3V";
    QTest::newRow("minor above 9") << QByteArray::fromHex("0111020c0000") << 32 << "3.2V";
    QTest::newRow("255.0") << QByteArray::fromHex("0111ff000000") << 2550 << "255.0V";
}

void TstModuleServices::versionText()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, tenths);
    QFETCH(QString, text);
    QCOMPARE(Identification::versionTenths(answer), tenths);
    QCOMPARE(Identification::versionText(tenths), text);
}

void TstModuleServices::tabEntryReads()
{
    // These two config words are what inputTypes decodes into the six types compared below.
    m_sim->state().setConfigWord(254 - 50, 0x3521);
    m_sim->state().setConfigWord(255 - 50, 0x0687);
    m_sim->state().setHoldingRegister(97, 0x0203); // only the low byte counts
    TabEntryReads reads(*m_link);

    std::array<int, 6> types{};
    QVERIFY(reads.inputTypes(1, &types));
    QCOMPARE(types, (std::array<int, 6>{1, 2, 5, 7, 8, 6}));
    QCOMPARE(m_sim->receivedRequests().constLast().left(6), QByteArray::fromHex("010300fe0002"));

    int acSystem = -1;
    QVERIFY(reads.acSystem(1, &acSystem));
    // Register 97 holds 0x0203, and its low byte gives the 3.
    QCOMPARE(acSystem, 3);
    QCOMPARE(m_sim->receivedRequests().constLast().left(6), QByteArray::fromHex("010300610001"));

    QByteArray answer;
    QVERIFY(reads.inOutLed(1, &answer));
    QCOMPARE(answer.size(), 37);
    // inOutLed hands back the whole answer frame, the same bytes as the link's receive buffer.
    QCOMPARE(answer, m_link->Rxd_Buf());
    QCOMPARE(m_sim->receivedRequests().constLast().left(6), QByteArray::fromHex("010300cb0010"));
}

void TstModuleServices::silentModuleLeavesTheOutputsAlone()
{
    // With the Silent fault the simulator answers nothing, so every call below must report
    // failure.
    m_sim->faults().set(FaultSwitches::Silent);
    Identification module(*m_link);
    TabEntryReads reads(*m_link);
    QVERIFY(!module.probe(1));
    // Each output starts at a sentinel value. A failed call must leave it exactly as it was.
    int version = -1, acSystem = -1;
    QVERIFY(!module.readVersion(1, &version));
    QCOMPARE(version, -1);
    std::array<int, 6> types{9, 9, 9, 9, 9, 9};
    QVERIFY(!reads.inputTypes(1, &types));
    QCOMPARE(types, (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
    QVERIFY(!reads.acSystem(1, &acSystem));
    QCOMPARE(acSystem, -1);
    QByteArray answer("kept");
    QVERIFY(!reads.inOutLed(1, &answer));
    QCOMPARE(answer, QByteArray("kept"));
}

QTEST_GUILESS_MAIN(TstModuleServices)
#include "tst_moduleservices.moc"
