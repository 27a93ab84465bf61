// The traffic table over the recorder's ring, and what the panel copies and saves of it.

#include "link/trafficformat.h"
#include "link/trafficrecorder.h"
#include "ui/traffic/trafficcountersview.h"
#include "ui/traffic/trafficpanel.h"
#include "ui/traffic/traffictablemodel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using O = TrafficRecord::Outcome;

// Record n reads from register n, so a row tells which record it shows.
TrafficRecord record(int n, O outcome = O::Answered)
{
    TrafficRecord r;
    r.wallMs = 1700000000000 + n * 100;
    r.monotonicUs = TrafficRecord::nowMonotonicUs(); // within the last minute
    r.port = QStringLiteral("/dev/ttyUSB0");
    r.slave = 1;
    r.function = 3;
    r.start = n;
    r.value = 2;
    r.request = QByteArray::fromHex("010300000002c40b");
    if (outcome == O::Answered)
        r.received = QByteArray::fromHex("01030400010002"
                                         "2a32");
    r.outcome = outcome;
    r.responseUs = outcome == O::NoAnswer ? 400000 : 21300;
    return r;
}

// One letter per record, as in the watcher's test: A answered, N time-out, C wrong CRC.
void addScript(TrafficRecorder &recorder, const QString &script, int first = 0)
{
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        recorder.add(record(first + i, c == u'A'   ? O::Answered
                                       : c == u'C' ? O::BadCrc
                                                   : O::NoAnswer));
    }
}

QList<int> startsShown(const TrafficTableModel &model)
{
    QList<int> starts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const TrafficRecord *r = model.record(row);
        starts << (r ? r->start : -1);
    }
    return starts;
}

QString cell(const TrafficTableModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

class TstTrafficTable : public QObject
{
    Q_OBJECT
private slots:
    // Rows follow a ring of five: appended at the end, dropped at the front with the ring,
    // with or without "Only failures".
    void rowsFollowTheRing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("onlyFailures");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("all") << "ANA" << false << QList<int>{0, 1, 2};
        QTest::newRow("all, ring full") << "ANACAAN" << false << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("failures") << "ANACA" << true << QList<int>{1, 3};
        QTest::newRow("failures, ring full") << "NNAAACN" << true << QList<int>{5, 6};
        QTest::newRow("no failures") << "AAA" << true << QList<int>{};
    }
    void rowsFollowTheRing()
    {
        QFETCH(QString, script);
        QFETCH(bool, onlyFailures);
        QFETCH(QList<int>, starts);
        TrafficRecorder recorder(nullptr, 5);
        TrafficTableModel model(&recorder);
        model.setOnlyFailures(onlyFailures);
        // Added in two batches: the second one drops rows of the first.
        addScript(recorder, script.left(3));
        model.update();
        addScript(recorder, script.mid(3), 3);
        model.update();
        QCOMPARE(startsShown(model), starts);

        // Switching the filter over a full ring rebuilds the same rows as updates did.
        TrafficTableModel fresh(&recorder);
        fresh.setOnlyFailures(onlyFailures);
        QCOMPARE(startsShown(fresh), starts);
    }

    // More records between two updates than the ring holds: the rows are the ring's.
    void overflowBetweenUpdates()
    {
        TrafficRecorder recorder(nullptr, 5);
        TrafficTableModel model(&recorder);
        addScript(recorder, QStringLiteral("AA"));
        model.update();
        addScript(recorder, QStringLiteral("AANAAAAAN"), 2);
        model.update();
        QCOMPARE(startsShown(model), (QList<int>{6, 7, 8, 9, 10}));
    }

    void cellsAndColours()
    {
        TrafficRecorder recorder;
        TrafficTableModel model(&recorder);
        addScript(recorder, QStringLiteral("AN"));
        model.update();
        QCOMPARE(cell(model, 0, TrafficFormat::Start), QStringLiteral("0"));
        QCOMPARE(cell(model, 0, TrafficFormat::Tx), QStringLiteral("01 03 00 00 00 02 C4 0B"));
        QCOMPARE(cell(model, 0, TrafficFormat::Rx), QStringLiteral("01 03 04 00 01 00 02 2A 32"));
        QCOMPARE(cell(model, 0, TrafficFormat::Ms), QStringLiteral("21.3"));
        QCOMPARE(cell(model, 1, TrafficFormat::Rx), QString());
        QCOMPARE(cell(model, 1, TrafficFormat::Outcome), TrafficFormat::outcomeText(O::NoAnswer));
        // Failures stand out; answers keep the view's colours.
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
        QVERIFY(model.data(model.index(1, 0), Qt::BackgroundRole).isValid());
        QVERIFY(model.data(model.index(1, 0), Qt::ForegroundRole).isValid());
    }

    // Records come in as one batch per interval, however many arrived.
    void updatesAreBatched()
    {
        TrafficRecorder recorder;
        TrafficTableModel model(&recorder);
        model.setBatchInterval(50);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy appended(&model, &TrafficTableModel::rowsAppended);
        addScript(recorder, QString(100, u'A'));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(appended.wait(2000));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowCount(), 100);
    }

    void clearEmptiesTheTable()
    {
        TrafficRecorder recorder;
        TrafficTableModel model(&recorder);
        model.setOnlyFailures(true);
        addScript(recorder, QStringLiteral("NNA"));
        model.update();
        QCOMPARE(model.rowCount(), 2);
        recorder.clear();
        QCOMPARE(model.rowCount(), 0);
        addScript(recorder, QStringLiteral("CA"));
        model.update();
        QCOMPARE(startsShown(model), QList<int>{0});
    }

    // Paused, the rows stand still and keep their records while the ring turns over; once
    // following again they catch up.
    void pauseFreezesTheRows()
    {
        TrafficRecorder recorder(nullptr, 5);
        TrafficTableModel model(&recorder);
        addScript(recorder, QStringLiteral("ANA"));
        model.setPaused(true);
        addScript(recorder, QStringLiteral("AAAAAAC"), 3);
        model.update();
        QCOMPARE(startsShown(model), (QList<int>{0, 1, 2}));
        QCOMPARE(cell(model, 1, TrafficFormat::Outcome), TrafficFormat::outcomeText(O::NoAnswer));
        model.setOnlyFailures(true); // over what was frozen
        QCOMPARE(startsShown(model), QList<int>{1});
        model.setPaused(false);
        QCOMPARE(startsShown(model), QList<int>{9});
        model.setOnlyFailures(false);
        QCOMPARE(startsShown(model), (QList<int>{5, 6, 7, 8, 9}));
    }

    // The panel's figures are the recorder's, since the start and over the last minute.
    void countersShowTheRecorder()
    {
        TrafficRecorder recorder;
        TrafficPanel panel(&recorder);
        addScript(recorder, QStringLiteral("ANAC"));
        panel.refreshCounters();
        const TrafficCountersView *counters = panel.counters();
        for (int period : {0, 1}) {
            QCOMPARE(counters->cell(period, 0), QStringLiteral("4")); // requests
            QCOMPARE(counters->cell(period, 1), QStringLiteral("50.0 %"));
            QCOMPARE(counters->cell(period, 2), QStringLiteral("21.3")); // min ms
            // After the summary, one figure per outcome in the order of the outcomes.
            QCOMPARE(counters->cell(period, 6 + int(O::Answered)), QStringLiteral("2"));
            QCOMPARE(counters->cell(period, 6 + int(O::NoAnswer)), QStringLiteral("1"));
            QCOMPARE(counters->cell(period, 6 + int(O::BadCrc)), QStringLiteral("1"));
        }
        recorder.clear();
        panel.refreshCounters();
        QCOMPARE(counters->cell(0, 0), QStringLiteral("0"));
        QCOMPARE(counters->cell(0, 1), QStringLiteral("-"));
    }

    // "Save as..." writes what the table shows, as text lines or CSV rows after the titles.
    void savesWhatIsShown_data()
    {
        QTest::addColumn<bool>("onlyFailures");
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("text, all")
            << false << int(TrafficPanel::Format::Text) << QList<int>{0, 1, 2};
        QTest::newRow("text, failures") << true << int(TrafficPanel::Format::Text) << QList<int>{1};
        QTest::newRow("csv, all") << false << int(TrafficPanel::Format::Csv) << QList<int>{0, 1, 2};
        QTest::newRow("csv, failures") << true << int(TrafficPanel::Format::Csv) << QList<int>{1};
    }
    void savesWhatIsShown()
    {
        QFETCH(bool, onlyFailures);
        QFETCH(int, format);
        QFETCH(QList<int>, starts);
        TrafficRecorder recorder;
        TrafficPanel panel(&recorder);
        addScript(recorder, QStringLiteral("ACA"));
        panel.model()->setOnlyFailures(onlyFailures);
        panel.model()->update();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traffic"));
        QCOMPARE(panel.saveTo(path, TrafficPanel::Format(format)), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();

        QString expected;
        if (format == int(TrafficPanel::Format::Csv)) {
            // Byte-order mark, quoted fields, CR LF lines.
            const auto csvLine = [](const QStringList &fields) {
                QStringList quoted;
                for (const QString &f : fields)
                    quoted << u'"' + f + u'"';
                return quoted.join(u',') + QStringLiteral("\r\n");
            };
            expected = csvLine(TrafficFormat::headers());
            for (int start : starts)
                expected += csvLine(TrafficFormat::fields(recorder.at(start)));
        } else {
            for (int start : starts)
                expected += TrafficFormat::line(recorder.at(start)) + u'\n';
        }
        if (format == int(TrafficPanel::Format::Csv))
            QCOMPARE(saved, QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
        else
            QCOMPARE(saved, expected.toUtf8());
    }

    // A file that cannot be written says why and is not left half-written.
    void saveFailureIsTold()
    {
        TrafficRecorder recorder;
        TrafficPanel panel(&recorder);
        addScript(recorder, QStringLiteral("AN"));
        panel.model()->update();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/traffic.txt"));
        for (auto format : {TrafficPanel::Format::Text, TrafficPanel::Format::Csv}) {
            QVERIFY(!panel.saveTo(path, format).isEmpty());
            QVERIFY(!QFile::exists(path));
        }
    }
};

QTEST_MAIN(TstTrafficTable)
#include "tst_traffictable.moc"
