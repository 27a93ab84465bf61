// Modbus TCP framing: requests behind an MBAP header with a new transaction id each, answers
// matched by that id (earlier ids skipped), handed on in the RTU layout, and what a received
// run of bytes amounts to for the traffic record.
#include "link/mbapframing.h"
#include "link/modbuscrc.h"
#include "link/transaction.h"

#include <QTest>

using Outcome = TrafficRecord::Outcome;
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Transaction::Wait)

class TestMbapFraming : public QObject
{
    Q_OBJECT
private slots:
    void requests();
    void answers_data();
    void answers();
};

void TestMbapFraming::requests()
{
    MbapFraming f;
    const Transaction read = Transaction::read(1, 3, 246, 1, 7);
    const QByteArray first = f.request(read);
    QCOMPARE(first.toHex(), QByteArray("000100000006010300f60001"));
    f.sent(first);
    QCOMPARE(f.transactionId(), quint16(1));

    Transaction write;
    write.slave = 0;
    write.function = 6;
    write.startAddress = 300;
    write.countOrValue = 65535;
    write.answerLength = 8;
    // Built but refused unsent (the line busy): the id is not used up, and the answer awaited
    // is still the first request's.
    QCOMPARE(f.request(write).toHex(), QByteArray("0002000000060006012cffff"));
    QCOMPARE(f.transactionId(), quint16(1));
    const QByteArray second = f.request(write);
    QCOMPARE(second.toHex(), QByteArray("0002000000060006012cffff"));
    f.sent(second);
    QCOMPARE(f.transactionId(), quint16(2));

    // What does not fit an RTU frame does not fit here either.
    Transaction tooFar = read;
    tooFar.startAddress = 40000;
    QVERIFY(f.request(tooFar).isEmpty());

    // The id wraps round after 65535.
    for (int i = 2; i < 65535; ++i)
        f.sent(f.request(read));
    QCOMPARE(f.transactionId(), quint16(65535));
    QCOMPARE(f.request(read).left(2).toHex(), QByteArray("0000"));
}

void TestMbapFraming::answers_data()
{
    QTest::addColumn<Transaction::Wait>("wait");
    QTest::addColumn<QByteArray>("received"); // hex; the request has transaction id 1
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("exceptionCode");

    const auto until = Transaction::Wait::UntilLength;
    const auto full = Transaction::Wait::FullTimeout;
    const QByteArray answer = "000100000005"
                              "0103021234";
    const QByteArray stale = "000000000005"
                             "0103029999";

    QTest::newRow("answer") << until << answer << true << true << Outcome::Answered << 0;
    QTest::newRow("answer, full wait") << full << answer << false << true << Outcome::Answered << 0;
    QTest::newRow("earlier answer skipped")
        << until << stale + answer << true << true << Outcome::Answered << 0;
    QTest::newRow("only an earlier answer")
        << until << stale << false << false << Outcome::NoAnswer << 0;
    QTest::newRow("nothing") << until << QByteArray() << false << false << Outcome::NoAnswer << 0;
    QTest::newRow("header cut") << until << QByteArray("0001000000") << false << false
                                << Outcome::TooFew << 0;
    QTest::newRow("PDU cut") << until << QByteArray("00010000000501030212") << false << false
                             << Outcome::TooFew << 0;
    QTest::newRow("earlier answer cut")
        << until << stale.left(14) << false << false << Outcome::TooFew << 0;
    QTest::newRow("byte after the answer")
        << until << answer + "00" << false << false << Outcome::TooMany << 0;
    QTest::newRow("wrong protocol id") << until
                                       << QByteArray("000100010005"
                                                     "0103021234")
                                       << false << false << Outcome::BadCrc << 0;
    QTest::newRow("length 0") << until << QByteArray("00010000000001") << false << false
                              << Outcome::BadCrc << 0;
    QTest::newRow("length past the largest PDU")
        << until << QByteArray("000100000100") + QByteArray(256 * 2, '0') << false << false
        << Outcome::BadCrc << 0;
    QTest::newRow("garbage before the answer")
        << until << "ff" + answer << false << false << Outcome::BadCrc << 0;
    // A whole answer of the wrong size ends the wait: nothing more comes for this id.
    QTest::newRow("exception") << until
                               << QByteArray("000100000003"
                                             "018302")
                               << true << false << Outcome::Exception << 2;
    QTest::newRow("shorter answer") << until
                                    << QByteArray("000100000004"
                                                  "01030112")
                                    << true << false << Outcome::TooFew << 0;
    QTest::newRow("longer answer") << until
                                   << QByteArray("000100000007"
                                                 "01030412345678")
                                   << true << false << Outcome::TooMany << 0;
    // Taken as a serial line takes a good frame from another address; the record tells.
    QTest::newRow("another unit id") << until
                                     << QByteArray("000100000005"
                                                   "0203021234")
                                     << true << true << Outcome::OtherSlave << 0;
}

void TestMbapFraming::answers()
{
    QFETCH(Transaction::Wait, wait);
    QFETCH(QByteArray, received);
    QFETCH(bool, complete);
    QFETCH(bool, taken);
    QFETCH(Outcome, outcome);
    QFETCH(int, exceptionCode);

    MbapFraming f;
    Transaction t = Transaction::read(1, 3, 246, 1, 7);
    t.wait = wait;
    const QByteArray request = f.request(t);
    QVERIFY(!request.isEmpty());
    f.sent(request);
    const QByteArray bytes = QByteArray::fromHex(received);

    QCOMPARE(f.complete(bytes, t), complete);
    const Framing::Judgement judged = f.judge(bytes, t);
    const QByteArray &rtu = judged.answer;
    QCOMPARE(!rtu.isEmpty(), taken);
    if (taken) {
        // The RTU layout, with its CRC, as the readers of a serial answer expect it.
        QCOMPARE(rtu.size(), t.answerLength);
        QVERIFY(ModbusCrc::checks(rtu));
        QCOMPARE(rtu.left(5).toHex(), bytes.right(5).toHex());
    }
    QCOMPARE(judged.outcome, outcome);
    QCOMPARE(int(judged.exceptionCode), exceptionCode);
}

QTEST_APPLESS_MAIN(TestMbapFraming)
#include "tst_mbapframing.moc"
