// When the window says that the module does not answer, and what it says.

#include "connection/silencewatcher.h"
#include "link/trafficrecorder.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

namespace {

using O = TrafficRecord::Outcome;

// One letter per transaction: A answered, N time-out, F too few, M too many, C wrong CRC,
// E exception, O another slave, P port failed, B busy, U not sendable.
O outcomeOf(QChar c)
{
    // Any letter not listed, 'U' included, falls to the default and becomes Unsendable; a
    // character outside Latin-1 turns into 0 and lands there too.
    switch (c.toLatin1()) {
    case 'A':
        return O::Answered;
    case 'N':
        return O::NoAnswer;
    case 'F':
        return O::TooFew;
    case 'M':
        return O::TooMany;
    case 'C':
        return O::BadCrc;
    case 'E':
        return O::Exception;
    case 'O':
        return O::OtherSlave;
    case 'P':
        return O::PortFailed;
    case 'B':
        return O::Busy;
    default:
        return O::Unsendable;
    }
}

// The defaults, slave 5 on /dev/ttyUSB0, are the module the tests watch. monotonicUs is wallMs ×
// 1000, so both clocks of a record name the same instant. The function code is fixed at 3 because
// the watcher is only checked on outcome, address and port.
TrafficRecord record(O outcome, qint64 wallMs, quint8 slave = 5,
                     const QString &port = QStringLiteral("/dev/ttyUSB0"))
{
    TrafficRecord r;
    r.wallMs = wallMs;
    r.monotonicUs = wallMs * 1000;
    r.port = port;
    r.slave = slave;
    r.function = 3;
    r.outcome = outcome;
    return r;
}

} // namespace

class TstSilenceWatcher : public QObject
{
    Q_OBJECT
private slots:
    // Each row plays its script one letter per transaction. "since" is the script index of the
    // failure the silence is dated from, or -1 when not silent. "changes" counts silenceChanged
    // emissions.
    void followsTheOutcomes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("since"); // the transaction the silence is dated from
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("changes");

        QTest::newRow("answers") << "AA" << false << -1 << "" << 0;
        QTest::newRow("time-out after an answer") << "AN" << true << 1 << "N" << 1;
        QTest::newRow("too few bytes") << "AF" << true << 1 << "F" << 1;
        QTest::newRow("too many bytes") << "AM" << true << 1 << "M" << 1;
        QTest::newRow("wrong CRC") << "AC" << true << 1 << "C" << 1;
        QTest::newRow("another slave") << "AO" << true << 1 << "O" << 1;
        QTest::newRow("silent from the start") << "N" << true << 0 << "N" << 1;
        // Later failures in the same silence leave its start at the first failure (index 1). They
        // only replace the last failure shown.
        QTest::newRow("dated from the first failure") << "ANCN" << true << 1 << "N" << 1;
        QTest::newRow("last failure kept") << "ANNC" << true << 1 << "C" << 1;
        QTest::newRow("an answer ends it") << "ANNA" << false << -1 << "" << 2;
        // An exception reply ends the silence like an answer: silent at N, then quiet again at E,
        // so two changes.
        QTest::newRow("an exception is an answer") << "NE" << false << -1 << "" << 2;
        // Three changes: silent at N (index 1), ended by A, silent again at C. The new silence is
        // dated from C, 4000 ms.
        QTest::newRow("silent again later") << "ANAC" << true << 3 << "C" << 3;
        QTest::newRow("port and refusals say nothing") << "APBU" << false << -1 << "" << 0;
        // P, B and U neither start a silence nor end one: the N at index 0 stays the start.
        QTest::newRow("nor do they end it") << "NPBU" << true << 0 << "N" << 1;
    }
    void followsTheOutcomes()
    {
        QFETCH(QString, script);
        QFETCH(bool, silent);
        QFETCH(int, since);
        QFETCH(QString, last);
        QFETCH(int, changes);

        SilenceWatcher watcher;
        QSignalSpy changed(&watcher, &SilenceWatcher::silenceChanged);
        // Transaction i is stamped 1000 × (i + 1) ms, so the first is at 1000 and none at 0.
        for (int i = 0; i < script.size(); ++i)
            watcher.observe(record(outcomeOf(script.at(i)), 1000 * (i + 1)));
        QCOMPARE(watcher.isSilent(), silent);
        QCOMPARE(changed.count(), changes);
        if (silent) {
            // Follows the stamping above: since 3 gives 4000 ms.
            QCOMPARE(watcher.sinceWallMs(), 1000 * (since + 1));
            QCOMPARE(watcher.lastFailure().outcome, outcomeOf(last.at(0)));
            QVERIFY(!watcher.text().isEmpty());
        } else {
            QVERIFY(watcher.text().isEmpty());
        }
    }

    void tellsModulePortTimeAndOutcome()
    {
        // Built in local time, so the message shows 12:34:56 whatever the time zone.
        const qint64 at = QDateTime(QDate(2026, 3, 9), QTime(12, 34, 56)).toMSecsSinceEpoch();
        SilenceWatcher watcher;
        watcher.observe(record(O::Answered, at - 500));
        watcher.observe(record(O::NoAnswer, at));
        QCOMPARE(watcher.text(), QStringLiteral("No answer from module 5 on /dev/ttyUSB0 since "
                                                "12:34:56 (last transaction: no answer)"));
        // The spy is attached only after the first failure, so it counts just the wrong-CRC
        // record. The text keeps the start time 61 s earlier and changes only the last outcome.
        QSignalSpy again(&watcher, &SilenceWatcher::failureSeen);
        watcher.observe(record(O::BadCrc, at + 61000));
        QCOMPARE(again.count(), 1);
        QCOMPARE(watcher.text(), QStringLiteral("No answer from module 5 on /dev/ttyUSB0 since "
                                                "12:34:56 (last transaction: wrong CRC)"));
    }

    // Another address or port tried while silent: its silence starts with its own first failure.
    void anotherModuleStartsItsOwnTime_data()
    {
        QTest::addColumn<int>("slave");
        QTest::addColumn<QString>("port");
        QTest::addColumn<qint64>("since");
        // Same module: the second time-out continues the silence from 1000 ms. A different address
        // or port restarts it at 2000 ms, and slave() and port() follow the newest record.
        QTest::newRow("same module") << 5 << "/dev/ttyUSB0" << qint64(1000);
        QTest::newRow("another address") << 6 << "/dev/ttyUSB0" << qint64(2000);
        QTest::newRow("another port") << 5 << "/dev/ttyUSB1" << qint64(2000);
    }
    void anotherModuleStartsItsOwnTime()
    {
        QFETCH(int, slave);
        QFETCH(QString, port);
        QFETCH(qint64, since);
        SilenceWatcher watcher;
        watcher.observe(record(O::NoAnswer, 1000));
        watcher.observe(record(O::NoAnswer, 2000, quint8(slave), port));
        QVERIFY(watcher.isSilent());
        QCOMPARE(watcher.sinceWallMs(), since);
        QCOMPARE(int(watcher.slave()), slave);
        QCOMPARE(watcher.port(), port);
    }

    // The window watches the module at its address: a scan's silent addresses and the
    // modules it finds say nothing about it; a write to address 0 reaches it.
    void watchesOnlyItsModule_data()
    {
        // 'e' is address 5, the watched module; '0' is address 0.
        QTest::addColumn<QString>("slaves"); // one address a letter: 0, a = 1, b = 2, ...
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("answered");

        // Module 5 fails first, then addresses 1, 4, 2 and 6 answer or time out. None of them
        // touches the silence, and hasAnswered stays false.
        QTest::newRow("scan after a failure") << "eadbf"
                                              << "NANNN" << true << false;
        QTest::newRow("scan after an answer") << "eadbf"
                                              << "AANNN" << false << true;
        QTest::newRow("others answering") << "adb"
                                          << "AAA" << false << false;
        // An answer at address 0 counts as the module answering, so hasAnswered is true; module
        // 5's time-out then makes it silent.
        QTest::newRow("address 0 answering") << "0e"
                                             << "AN" << true << true;
        QTest::newRow("its own answer") << "ee"
                                        << "NA" << false << true;
    }
    void watchesOnlyItsModule()
    {
        QFETCH(QString, slaves);
        QFETCH(QString, script);
        QFETCH(bool, silent);
        QFETCH(bool, answered);
        SilenceWatcher watcher;
        watcher.setModule(5);
        for (int i = 0; i < script.size(); ++i) {
            // Letters map as slave - 'a' + 1: 'a' → 1, 'e' → 5.
            const char slave = slaves.at(i).toLatin1();
            watcher.observe(record(outcomeOf(script.at(i)), 1000 * (i + 1),
                                   quint8(slave == '0' ? 0 : slave - 'a' + 1)));
        }
        QCOMPARE(watcher.isSilent(), silent);
        QCOMPARE(watcher.hasAnswered(), answered);
        if (silent)
            QCOMPARE(int(watcher.slave()), 5);
    }

    // Another module watched: nothing is known of it yet.
    void anotherModuleStartsUnknown()
    {
        SilenceWatcher watcher;
        watcher.setModule(5);
        watcher.observe(record(O::Answered, 1000));
        watcher.observe(record(O::NoAnswer, 2000));
        QVERIFY(watcher.isSilent() && watcher.hasAnswered());
        QSignalSpy changed(&watcher, &SilenceWatcher::silenceChanged);
        QSignalSpy answered(&watcher, &SilenceWatcher::answeredChanged);
        // Setting the address already watched must emit neither signal.
        watcher.setModule(5); // the same: nothing changes
        QCOMPARE(changed.count() + answered.count(), 0);
        // Changing the module drops both the silence and the answered state, each signalled once.
        watcher.setModule(6);
        QVERIFY(!watcher.isSilent());
        QVERIFY(!watcher.hasAnswered());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(answered.count(), 1);
        // Address 6 is now the watched one, so its answer counts.
        watcher.observe(record(O::Answered, 3000, 6));
        QVERIFY(watcher.hasAnswered());
        QCOMPARE(answered.count(), 2);
    }

    void resetEndsTheSilence()
    {
        SilenceWatcher watcher;
        watcher.observe(record(O::NoAnswer, 1000));
        QSignalSpy changed(&watcher, &SilenceWatcher::silenceChanged);
        // reset() emits silenceChanged carrying false, as the first argument of the single
        // emission shows.
        watcher.reset();
        QVERIFY(!watcher.isSilent());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
    }

    void watchesTheRecorder()
    {
        TrafficRecorder recorder;
        SilenceWatcher watcher;
        // After watch(), each record added to the recorder reaches the watcher without calling
        // observe() directly.
        watcher.watch(&recorder);
        recorder.add(record(O::Answered, 1000));
        QVERIFY(!watcher.isSilent());
        recorder.add(record(O::BadCrc, 2000));
        QVERIFY(watcher.isSilent());
        // The start of the silence is the failing record's wallMs, not the time it was added.
        QCOMPARE(watcher.sinceWallMs(), qint64(2000));
        recorder.add(record(O::Answered, 3000));
        QVERIFY(!watcher.isSilent());
    }
};

QTEST_GUILESS_MAIN(TstSilenceWatcher)
#include "tst_silencewatcher.moc"
