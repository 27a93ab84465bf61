/*
 * Checks SlaveProtocol::answer against a ModuleState, one request frame at a time, by comparing
 * the whole answer. Each table row starts from a fresh default state. The write test keeps one
 * state through all its steps, so each answer there depends on the writes before it.
 */
#include "link/modbuscrc.h"
#include "sim/modulestate.h"
#include "sim/slaveprotocol.h"

#include <QTest>

namespace {

// Tables write frames without their CRC, and this appends it, so a row holds only the bytes that
// matter.
QByteArray frame(const char *hexWithoutCrc)
{
    return ModbusCrc::appended(QByteArray::fromHex(hexWithoutCrc));
}

} // namespace

class TstSlaveProtocol : public QObject
{
    Q_OBJECT
private slots:
    void knownRequestFrame();
    void answers_data();
    void answers();
    void writesActOnTheState();
};

void TstSlaveProtocol::knownRequestFrame()
{
    // The request frame as it is on the line, CRC bytes included.
    ModuleState s;
    // Given verbatim rather than through frame(), so the request bytes do not come from ModbusCrc.
    const QByteArray a = SlaveProtocol::answer(s, QByteArray::fromHex("010300000001840a"));
    QCOMPARE(a, frame("0103020190")); // register 0: 400 V
}

void TstSlaveProtocol::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("3: clock-free registers at address 0")
        << frame("000300160002") << frame("00030401080113");
    QTest::newRow("4: input registers 1..4")
        << frame("010400010004") << frame("0104080019000001540109");
    QTest::newRow("1: coils 56..71") << frame("010100380010") << frame("0101021000");
    QTest::newRow("17: identification") << frame("011100000001") << frame("01110205");
    QTest::newRow("12: empty record")
        << frame("010c00010001") << frame("010cffffffffffffffffffffffffff");
    // Refused requests expect three bytes before the CRC: the address, the function code with its
    // top bit set, and an exception code.
    QTest::newRow("unknown function") << frame("012b00000001") << frame("01ab01");
    QTest::newRow("3: past the last register") << frame("010301c20002") << frame("018302");
    QTest::newRow("5: coil 5 is no command") << frame("01050005ff00") << frame("018502");
    QTest::newRow("6: clock value not BCD") << frame("01060004001a") << frame("018603");
    QTest::newRow("12: record 201") << frame("010c00c90001") << frame("018c02");
}

void TstSlaveProtocol::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    ModuleState s;
    // Compared as spaced hex so that a failing row prints both frames byte by byte.
    QCOMPARE(SlaveProtocol::answer(s, request).toHex(' '), expected.toHex(' '));
}

void TstSlaveProtocol::writesActOnTheState()
{
    ModuleState s;
    // Function 6 to address 0 is a configuration write, echoed.
    const QByteArray config = frame("000600220457");
    QCOMPARE(SlaveProtocol::answer(s, config), config);
    QCOMPARE(s.holdingRegister(84), quint16(0x0457));
    // The same register at the module's own address is the clock: refused, as 0x57 is no month.
    QCOMPARE(SlaveProtocol::answer(s, frame("010600010057")), frame("018603"));

    // The steps share s: the read expects the event just added, and eventCount is 0 only because
    // the clear request was answered.
    s.addEvent(11, QDateTime(QDate(2009, 3, 27), QTime(14, 5, 9), Qt::UTC));
    QCOMPARE(SlaveProtocol::answer(s, frame("010c00010001")),
             frame("010c0b303930333237313430353039"));
    const QByteArray clear = frame("010c00ff0001");
    QCOMPARE(SlaveProtocol::answer(s, clear), clear);
    QCOMPARE(s.eventCount(), 0);

    const QByteArray start = frame("01050000ff00");
    QCOMPARE(SlaveProtocol::answer(s, start), start);
    QCOMPARE(s.remoteCommands(), QVector<int>{0});
}

QTEST_GUILESS_MAIN(TstSlaveProtocol)
#include "tst_slaveprotocol.moc"
