// What the window's traffic record keeps of a port that fails: one row when it goes, none for
// the requests that find it gone, one when it opens again.

#include "fakeport.h"

#include "connection/linetrafficfeed.h"
#include "link/link.h"
#include "link/modbuscrc.h"
#include "link/trafficformat.h"
#include "link/trafficrecorder.h"

#include <QTest>

namespace {

using O = TrafficRecord::Outcome;

QByteArray withCrc(const char *hex)
{
    return ModbusCrc::appended(QByteArray::fromHex(hex));
}

} // namespace

class TstLineTrafficFeed : public QObject
{
    Q_OBJECT
private slots:
    void portFailureIsOneRowUntilItOpens_data()
    {
        QTest::addColumn<bool>("midAnswer"); // the port goes while the module answers
        QTest::newRow("lost mid-answer") << true;
        QTest::newRow("gone before the request") << false;
    }
    void portFailureIsOneRowUntilItOpens()
    {
        QFETCH(bool, midAnswer);
        FakePort port;
        port.open(QStringLiteral("usb0"));
        Link link(&port);
        TrafficRecorder recorder;
        LineTrafficFeed feed(&link, &recorder);

        port.answers = {FakePort::Answer{{withCrc("010302002a")}}};
        QVERIFY(link.Read(1, 3, 100, 1, 7));
        if (midAnswer) {
            port.answers = {FakePort::Answer{{QByteArray::fromHex("0103")}, true}};
            QVERIFY(!link.Read(1, 3, 100, 1, 7));
        } else {
            port.close();
        }
        for (int tick = 0; tick < 5; ++tick)
            QVERIFY(!link.Read(1, 3, 100, 1, 7));
        QVERIFY(feed.portFailed());
        QCOMPARE(recorder.size(), 2);
        const TrafficRecord &failed = recorder.at(1);
        QCOMPARE(failed.outcome, O::PortFailed);
        // TX only what left: the request that met a closed port never did.
        QCOMPARE(failed.request.isEmpty(), !midAnswer);
        QCOMPARE(failed.responseUs >= 0, midAnswer);

        port.open(QStringLiteral("usb0"));
        QCOMPARE(recorder.size(), 3);
        const TrafficRecord &back = recorder.at(2);
        QCOMPARE(back.outcome, O::PortOpened);
        QCOMPARE(back.port, QStringLiteral("usb0"));
        QVERIFY(back.request.isEmpty() && back.received.isEmpty());
        QVERIFY(!back.failed());
        // Its row names no request: time, outcome and nothing made up between.
        const QStringList row = TrafficFormat::fields(back);
        QCOMPARE(row.at(TrafficFormat::Outcome), QStringLiteral("port opened again"));
        QVERIFY(row.at(TrafficFormat::Slave).isEmpty() && row.at(TrafficFormat::Tx).isEmpty());
        QVERIFY(!feed.portFailed());

        port.answers = {FakePort::Answer{{withCrc("010302002a")}}};
        QVERIFY(link.Read(1, 3, 100, 1, 7));
        QCOMPARE(recorder.size(), 4);
        // The opening is no request: the success rate counts the transactions.
        const TrafficCounters c = recorder.sinceStart();
        QCOMPARE(c.requests, qint64(3));
        QCOMPARE(c.successPercent, 100.0 * 2 / 3);
        QCOMPARE(c.count(O::PortOpened), qint64(1));
    }

    // A port closed and opened by the window as the tabs ask, without a failure, adds no row.
    void plainReopeningAddsNothing()
    {
        FakePort port;
        port.open(QStringLiteral("usb0"));
        Link link(&port);
        TrafficRecorder recorder;
        LineTrafficFeed feed(&link, &recorder);
        port.close();
        port.open(QStringLiteral("usb0"));
        QCOMPARE(recorder.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TstLineTrafficFeed)
#include "tst_linetrafficfeed.moc"
