// SPDX-License-Identifier: GPL-3.0-or-later
// The trend ring, the recorder fed by the monitor's labels, and the trend CSV.

#include "moduleanswers.h"

#include "monitor/monitormodel.h"
#include "trends/trendbuffer.h"
#include "trends/trendcsv.h"
#include "trends/trendrecorder.h"
#include "trends/trendseries.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Tests the trend side of monitoring: a fixed-capacity ring of timestamped samples with one float
// per series, the recorder that adds a row when the monitor model shows a measurement read, the
// reading of numbers and units from label texts, and the CSV export. The recorder tests replace
// the clock with a lambda over a local variable, so sample times are exact. They feed register
// blocks through the model's display methods as a poll would, so recording is driven by the model
// rather than called directly.
class TstTrends : public QObject
{
    Q_OBJECT
private slots:
    void ringKeepsTheNewestWithinItsCapacity();
    void dayAtTheMonitoringRate();
    void numbersOfLabelTexts_data();
    void numbersOfLabelTexts();
    void recorderSamplesEveryMeasurementPoll();
    void unitsAreThoseTheLabelsWrite();
    void csvHeaderAndRows();
};

void TstTrends::ringKeepsTheNewestWithinItsCapacity()
{
    // Three series and room for five samples. Twelve appends overwrite the oldest seven, leaving
    // times 7000 to 11000 in order from index 0.
    TrendBuffer ring(3, 5);
    for (int i = 0; i < 12; ++i) {
        // The third series is NaN in every sample, so a missing value is stored as NaN and read
        // back as NaN.
        const float v[3] = {float(i), float(10 * i), NAN};
        ring.append(1000 * i, v);
    }
    QCOMPARE(ring.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(ring.time(i), qint64(1000 * (7 + i)));
        QCOMPARE(ring.value(i, 1), float(10 * (7 + i)));
        QVERIFY(std::isnan(ring.value(i, 2)));
    }
    // lowerBound gives the first index whose time is not below the given one. 9000 matches index 2
    // exactly, 9500 falls before 10000 at index 3, and a time after the newest gives the size, 5.
    QCOMPARE(ring.lowerBound(9000), 2);
    QCOMPARE(ring.lowerBound(9500), 3);
    QCOMPARE(ring.lowerBound(0), 0);
    QCOMPARE(ring.lowerBound(20000), 5);
    // Memory for the capacity, not for the samples that went through it.
    QVERIFY(ring.bytes() <= 5 * (8 + 3 * 4));
    ring.clear();
    QVERIFY(ring.isEmpty());
    // Clearing also gives back the storage, so bytes falls to zero, not only the size.
    QCOMPARE(ring.bytes(), 0);
}

void TstTrends::dayAtTheMonitoringRate()
{
    // One sample per 500 ms poll is two per second, which makes 172800 over 24 hours.
    QCOMPARE(TrendBuffer::dayCapacity(500), 24 * 3600 * 2);
    MonitorModel model;
    TrendRecorder recorder(&model);
    // Without a capacity argument the recorder holds at least a day at that rate.
    QVERIFY(recorder.buffer().capacity() >= 24 * 3600 * 2);
    QCOMPARE(recorder.buffer().bytes(), 0); // nothing is taken before the first sample
}

void TstTrends::numbersOfLabelTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    // Only the leading number counts; the unit, the spaces and the further readings in PSI and kPa
    // are ignored.
    QTest::newRow("volts") << "231 V " << 231.0;
    QTest::newRow("bar") << "1.03 Bar     14.9PSI     103KPa" << 1.03;
    QTest::newRow("negative power factor") << "-0.85" << -0.85;
    // A text with no leading number gives NaN, so the trend shows a gap rather than a zero.
    QTest::newRow("switch sender") << "High" << double(NAN);
    QTest::newRow("open sender") << "+ + +" << double(NAN);
    QTest::newRow("not used") << "XXX" << double(NAN);
}

void TstTrends::numbersOfLabelTexts()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    const double got = TrendSeries::number(text);
    // NaN never compares equal to itself, so an expected NaN is checked with isnan instead of
    // QCOMPARE.
    if (std::isnan(number))
        QVERIFY(std::isnan(got));
    else
        QCOMPARE(got, number);
}

void TstTrends::recorderSamplesEveryMeasurementPoll()
{
    MonitorModel model;
    // A capacity of three keeps only the last three of the four polls.
    TrendRecorder recorder(&model, 3);
    qint64 now = 1000;
    recorder.setClock([&now] { return now; });
    const int l1 = TrendSeries::indexOf(QStringLiteral("Gen_ULN_Label(0)"));
    const int hz = TrendSeries::indexOf(QStringLiteral("Gen_Freq_Label"));
    // A scripted start: the voltage and frequency rise over four polls.
    for (int poll = 0; poll < 4; ++poll) {
        now = 1000 + 500 * poll;
        // Polls at 1000, 1500, 2000 and 2500 ms set register 9 to 60 × poll and register 25 to 125
        // × poll. Poll 0 is dropped, so index 0 is poll 1 at 1500 with 60. Index 2 is poll 3 with
        // 180, and 375 read as 37.5.
        model.Set_Display_Value(Fixture::registers(0, 43, {{9, 60 * poll}, {25, 125 * poll}}));
    }
    // Other reads show nothing new for the trends.
    model.showClock(Fixture::registers(43, 4, {}));
    const TrendBuffer &b = recorder.buffer();
    QCOMPARE(b.size(), 3);
    QCOMPARE(b.time(0), qint64(1500));
    QCOMPARE(b.value(0, l1), 60.0f);
    QCOMPARE(b.value(2, l1), 180.0f);
    QCOMPARE(b.value(2, hz), 37.5f);
}

void TstTrends::unitsAreThoseTheLabelsWrite()
{
    MonitorModel model;
    for (int input = 0; input < Protocol::SenderInputCount; ++input)
        model.setSenderType(Protocol::SenderInput(input), 5); // analogue senders show numbers
    QMap<int, int> regs;
    for (int r = 0; r < 35; ++r)
        regs[r] = 11 + r;
    // Register 15 gets 85, the value the CSV test shows as a power factor of 0.85.
    regs[15] = 85;
    model.Set_Display_Value(Fixture::registers(0, 43, regs));
    model.showSenderRegisters(Fixture::registers(17, 5, {{17, 80}, {19, 300}, {21, 55}}));
    model.showInputRegisters(Fixture::registers(1, 4, {{1, 30}, {3, 250}, {4, 131}}, 4));
    for (int s = 0; s < TrendSeries::count(); ++s) {
        const QString text = model.text(QLatin1String(TrendSeries::all()[s].label)).trimmed();
        QVERIFY2(!std::isnan(TrendSeries::number(text)), qPrintable(text));
        static const QRegularExpression number(QStringLiteral("^-?[\\d.]+"));
        // The leading number is cut off, and the rest must begin with the series unit. A series
        // with an empty unit must have nothing after its number.
        const QString rest = text.mid(number.match(text).capturedLength()).trimmed();
        QVERIFY2(rest.startsWith(TrendSeries::unit(s)) &&
                     (!TrendSeries::unit(s).isEmpty() || rest.isEmpty()),
                 qPrintable(QStringLiteral("%1: \"%2\"").arg(TrendSeries::header(s), text)));
    }
}

void TstTrends::csvHeaderAndRows()
{
    MonitorModel model;
    TrendRecorder recorder(&model, 10);
    const QDateTime start(QDate(2026, 5, 4), QTime(10, 0, 0));
    qint64 now = start.toMSecsSinceEpoch();
    recorder.setClock([&now] { return now; });
    model.Set_Display_Value(Fixture::registers(0, 43, {{9, 231}, {25, 502}, {15, 85}}));
    now += 500;
    // With its top bit set, 0x8055 comes out as -0.85, where 85 gave 0.85.
    model.Set_Display_Value(Fixture::registers(0, 43, {{9, 232}, {25, 501}, {15, 0x8055}}));
    // The fuel sender read as not in use: no number for it.
    model.showSenderRegisters(Fixture::registers(17, 5, {}));
    // An explicit sample adds a third row at the same 500 ms time, with fuel now an empty field
    // after the sender read.
    recorder.sample();
    const QVector<int> series{TrendSeries::indexOf(QStringLiteral("Gen_ULN_Label(0)")),
                              TrendSeries::indexOf(QStringLiteral("Gen_Freq_Label")),
                              TrendSeries::indexOf(QStringLiteral("Gen_Cos_Label(0)")),
                              TrendSeries::indexOf(QStringLiteral("Fuel_label"))};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trend.csv"));
    QString error;
    QVERIFY2(TrendCsv::save(path, recorder.buffer(), series, &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Each line ends in CR LF, so splitting on LF leaves a CR on each line and an empty element
    // after the last one.
    QCOMPARE(lines.size(), 5); // header, three samples, the last line break
    QCOMPARE(lines[0], QByteArray("\xEF\xBB\xBF\"Time\",\"Generator L1-N (V)\",\"Generator "
                                  "frequency (Hz)\",\"Power factor\",\"Fuel level (%)\"\r"));
    QCOMPARE(lines[1], QByteArray("\"2026-05-04 10:00:00.000\",\"231\",\"50.2\",\"0.85\",\"0\"\r"));
    QCOMPARE(lines[2],
             QByteArray("\"2026-05-04 10:00:00.500\",\"232\",\"50.1\",\"-0.85\",\"0\"\r"));
    QCOMPARE(lines[3], QByteArray("\"2026-05-04 10:00:00.500\",\"232\",\"50.1\",\"-0.85\",\"\"\r"));
}

QTEST_GUILESS_MAIN(TstTrends)
#include "tst_trends.moc"
