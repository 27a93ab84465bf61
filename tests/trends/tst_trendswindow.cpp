// SPDX-License-Identifier: GPL-3.0-or-later
// The Trends window: series ticked, pause and resume, zoom and pan, the readout, gaps and flat
// lines in the plot, what it says it records, and its files.

#include "moduleanswers.h"

#include "monitor/monitormodel.h"
#include "monitor/monitorpage.h"
#include "trends/trendrecorder.h"
#include "trends/trendseries.h"
#include "ui/trends/trendchart.h"
#include "ui/trends/trendswindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TstTrendsWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pauseZoomAndPan();
    void readoutAtTheCursor();
    void readoutNamesTheNearestSample_data();
    void readoutNamesTheNearestSample();
    void readoutFollowsAWheelZoom();
    void linesBreakWhereSamplesAreMissing();
    void flatSeriesStayApart();
    void saysWhatIsRecorded_data();
    void saysWhatIsRecorded();
    void savesCsvAndPictures();

private:
    // One poll `afterMs` after the last: generator L1-N in volts, the speed ten times it.
    void poll(int volts, qint64 afterMs = 500, int hertz = 50)
    {
        m_now += afterMs;
        m_model->Set_Display_Value(
            Fixture::registers(0, 43, {{9, volts}, {25, 10 * hertz}, {34, 10 * volts}}));
    }
    // The chart drawn as a picture would be.
    QImage picture() const
    {
        QImage image(m_window->chart()->size(), QImage::Format_RGB32);
        QPainter p(&image);
        m_window->chart()->render(p, image.rect());
        return image;
    }
    // The heights at which a series' colour lies in a pixel column.
    static QList<int> heightsOf(const QImage &image, int x, const QColor &colour)
    {
        QList<int> ys;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) == colour)
                ys << y;
        }
        return ys;
    }
    // The pointer moved over the chart to x.
    void pointAt(int x) const
    {
        TrendChart *chart = m_window->chart();
        const QPointF at(x, chart->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    }
    QString readoutText() const
    {
        return m_window->findChild<QLabel *>(QStringLiteral("TrendReadout_Label"))->text();
    }
    MonitorModel *m_model = nullptr;
    TrendRecorder *m_recorder = nullptr;
    TrendsWindow *m_window = nullptr;
    qint64 m_start = 0;
    qint64 m_now = 0;
    int m_volts = TrendSeries::indexOf(QStringLiteral("Gen_ULN_Label(0)"));
    int m_hertz = TrendSeries::indexOf(QStringLiteral("Gen_Freq_Label"));
    int m_speed = TrendSeries::indexOf(QStringLiteral("Spe_lable"));
};

void TstTrendsWindow::init()
{
    m_model = new MonitorModel;
    m_recorder = new TrendRecorder(m_model, 1000);
    m_start = QDateTime(QDate(2026, 5, 4), QTime(10, 0)).toMSecsSinceEpoch();
    m_now = m_start;
    m_recorder->setClock([this] { return m_now; });
    m_window = new TrendsWindow(m_recorder);
    m_window->setSeriesShown({m_volts, m_speed});
    m_window->show();
    for (int i = 0; i < 20; ++i)
        poll(200 + i);
}

void TstTrendsWindow::cleanup()
{
    delete m_window;
    delete m_recorder;
    delete m_model;
}

void TstTrendsWindow::pauseZoomAndPan()
{
    TrendChart *chart = m_window->chart();
    QCOMPARE(chart->series(), (QVector<int>{m_volts, m_speed}));
    QVERIFY(chart->isFollowing());
    QCOMPARE(chart->viewEnd(), m_now);

    auto *pause = m_window->findChild<QPushButton *>(QStringLiteral("TrendPause_Command"));
    pause->click();
    QVERIFY(!chart->isFollowing());
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    const qint64 held = chart->viewEnd();
    poll(230);
    QCOMPARE(chart->viewEnd(), held); // paused: the view stays, the recording goes on
    QCOMPARE(m_recorder->buffer().size(), 21);
    pause->click();
    QCOMPARE(chart->viewEnd(), m_now);

    // The wheel zooms the time axis; dragging pans and stops following.
    const qint64 span = chart->span();
    const QPoint middle = chart->rect().center();
    QWheelEvent in(middle, chart->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &in);
    QVERIFY(chart->span() < span);
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(chart, middle + QPoint(100, 0));
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, middle + QPoint(100, 0));
    QVERIFY(!chart->isFollowing());
    QVERIFY(chart->viewEnd() < m_now);
}

void TstTrendsWindow::readoutAtTheCursor()
{
    TrendChart *chart = m_window->chart();
    const QString text = chart->readoutAt(chart->xOf(m_now - 2 * 500));
    QVERIFY2(text.startsWith(QStringLiteral("10:00:09")) &&
                 text.contains(QStringLiteral("Generator L1-N 217 V")) &&
                 text.contains(QStringLiteral("Engine speed 2170 RPM")),
             qPrintable(text));
}

void TstTrendsWindow::readoutNamesTheNearestSample_data()
{
    // The 20 samples of 200 V to 219 V, then a minute without any, then 20 more of 240 V on.
    // Times in milliseconds after the first sample; pixels added to where that time is drawn.
    QTest::addColumn<qint64>("at");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("reads"); // "" for nothing
    QTest::newRow("on a sample") << qint64(5000) << 0 << "Generator L1-N 210 V";
    QTest::newRow("a pixel right of one") << qint64(5000) << 1 << "Generator L1-N 210 V";
    QTest::newRow("last before the gap") << qint64(9500) << 2 << "Generator L1-N 219 V";
    QTest::newRow("first after the gap") << qint64(70000) << -2 << "Generator L1-N 240 V";
    QTest::newRow("in the gap") << qint64(40000) << 0 << "";
}

void TstTrendsWindow::readoutNamesTheNearestSample()
{
    QFETCH(qint64, at);
    QFETCH(int, pixels);
    QFETCH(QString, reads);
    poll(240, 60500);
    for (int i = 1; i < 20; ++i)
        poll(240 + i);
    TrendChart *chart = m_window->chart();
    chart->showAll();
    const int x = chart->xOf(m_start + 500 + at) + pixels;
    pointAt(x);
    const QString text = chart->readoutAt(x);
    if (reads.isEmpty()) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
        QVERIFY2(!readoutText().contains(QStringLiteral("Generator")), qPrintable(readoutText()));
    } else {
        QVERIFY2(text.contains(reads), qPrintable(text));
        QCOMPARE(readoutText(), text);
    }
}

void TstTrendsWindow::readoutFollowsAWheelZoom()
{
    TrendChart *chart = m_window->chart();
    chart->setSpan(15 * 1000); // following: the newest sample at the right edge
    const QPoint at(chart->xOf(m_now - 2500), chart->height() / 2);
    pointAt(at.x());
    const QString before = readoutText();
    QVERIFY2(before.contains(QStringLiteral("Generator L1-N 214 V")), qPrintable(before));
    // Zooming in keeps the right edge; the sample under the pointer is another one now.
    QWheelEvent in(at, chart->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &in);
    QCOMPARE(chart->span(), qint64(12 * 1000));
    QVERIFY2(readoutText().contains(QStringLiteral("Generator L1-N 215 V")),
             qPrintable(readoutText()));
    QCOMPARE(readoutText(), chart->readoutAt(at.x()));
}

void TstTrendsWindow::linesBreakWhereSamplesAreMissing()
{
    // 20 samples, a minute without any, one lone sample, another minute, 20 samples.
    poll(220, 60000);
    poll(220, 60000);
    for (int i = 1; i < 20; ++i)
        poll(220);
    m_window->setSeriesShown({m_volts});
    TrendChart *chart = m_window->chart();
    chart->setSpan(m_now - m_start + 5000);
    const QImage image = picture();
    const QColor volts = TrendChart::colour(m_volts);
    // Drawn where there are samples, nothing in the gaps, a dot for the lone one.
    QVERIFY(!heightsOf(image, chart->xOf(m_start + 8000), volts).isEmpty());
    QVERIFY(!heightsOf(image, chart->xOf(m_now - 5000), volts).isEmpty());
    QVERIFY(heightsOf(image, chart->xOf(m_start + 40000), volts).isEmpty());
    QVERIFY(heightsOf(image, chart->xOf(m_start + 100000), volts).isEmpty());
    QVERIFY(!heightsOf(image, chart->xOf(m_start + 10000 + 60000), volts).isEmpty());
}

void TstTrendsWindow::flatSeriesStayApart()
{
    // A running genset: 230 V, 50 Hz and 2300 RPM, not moving at all.
    m_recorder->clear();
    for (int i = 0; i < 40; ++i)
        poll(230);
    m_window->setSeriesShown({m_volts, m_hertz, m_speed});
    TrendChart *chart = m_window->chart();
    chart->setSpan(30 * 1000);
    const QImage image = picture();
    const int x = chart->xOf(m_now - 5000);
    QList<int> heights;
    for (int s : {m_volts, m_hertz, m_speed}) {
        const QList<int> ys = heightsOf(image, x, TrendChart::colour(s));
        QVERIFY2(!ys.isEmpty(), qPrintable(TrendSeries::caption(s)));
        // Off the frame (28 pixels down, 40 up from the bottom), where it can be read.
        QVERIFY2(ys.first() > 28 + 8 && ys.last() < image.height() - 40 - 8,
                 qPrintable(TrendSeries::caption(s)));
        heights << ys.first();
    }
    std::sort(heights.begin(), heights.end());
    QVERIFY2(
        heights[1] - heights[0] >= 30 && heights[2] - heights[1] >= 30,
        qPrintable(QStringLiteral("%1 %2 %3").arg(heights[0]).arg(heights[1]).arg(heights[2])));
}

void TstTrendsWindow::saysWhatIsRecorded_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("says");
    QTest::newRow("mimic") << int(MonitorPage::Mimic)
                           << "Not recording: the poll of the \"Mimic display\" page reads no "
                              "measurements. Show \"Engine / Other\" or \"Generator / Mains\" "
                              "to record.";
    QTest::newRow("alarms") << int(MonitorPage::Alarms)
                            << "Not recording: the poll of the \"Alarms\" page reads no "
                               "measurements. Show \"Engine / Other\" or \"Generator / Mains\" "
                               "to record.";
    QTest::newRow("engine") << int(MonitorPage::Engine)
                            << "Recording every series listed, at each poll of the "
                               "\"Engine / Other\" page. The series in grey have no value in "
                               "the poll.";
    QTest::newRow("generator") << int(MonitorPage::Generator)
                               << "Recording every series listed, at each poll of the "
                                  "\"Generator / Mains\" page. The series in grey have no "
                                  "value in the poll.";
    // The poll stops bringing samples (the module silent, another tab shown).
    QTest::newRow("no samples") << int(MonitorPage::Engine)
                                << "Not recording: no measurements since 10:00:10 (the module "
                                   "does not answer or the poll has stopped).";
}

void TstTrendsWindow::saysWhatIsRecorded()
{
    QFETCH(int, page);
    QFETCH(QString, says);
    m_window->setPageNames({"Mimic display", "Alarms", "status display", "Engine / Other",
                            "Generator / Mains", "Event log"});
    m_recorder->setPage(page);
    // No sender fitted: coolant, oil and fuel read "XXX".
    m_model->showSenderRegisters(Fixture::registers(17, 5, {}));
    poll(230);
    auto *label = m_window->findChild<QLabel *>(QStringLiteral("TrendRecording_Label"));
    QVERIFY(label);
    // Without samples for a gap's time, the recording is told to have stopped.
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), says, int(2 * TrendBuffer::GapMs));
    // No number for the oil pressure: that series is greyed, the volts are not.
    const QListWidget *list = m_window->seriesList();
    const int oil = TrendSeries::indexOf(QStringLiteral("Oil_Label(0)"));
    QCOMPARE(list->item(oil)->foreground().color(), QColor(Qt::gray));
    QCOMPARE(list->item(m_volts)->foreground(), QBrush());
}

void TstTrendsWindow::savesCsvAndPictures()
{
    QTemporaryDir dir;
    QString error;
    const QString csv = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY2(m_window->saveCsv(csv, &error), qPrintable(error));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readLine(), QByteArray("\xEF\xBB\xBF\"Time\",\"Generator L1-N (V)\",\"Engine speed "
                                      "(RPM)\"\r\n"));

    const QString png = dir.filePath(QStringLiteral("t.png"));
    QVERIFY2(m_window->savePicture(png, &error), qPrintable(error));
    const QImage image(png);
    QVERIFY(image.width() >= 960 && image.height() >= 540);
    // The lines are drawn in their series' colours.
    bool volts = false;
    for (int y = 0; y < image.height() && !volts; ++y) {
        for (int x = 0; x < image.width() && !volts; ++x)
            volts = image.pixelColor(x, y) == TrendChart::colour(m_volts);
    }
    QVERIFY(volts);

    const QString svg = dir.filePath(QStringLiteral("t.svg"));
    QVERIFY2(m_window->savePicture(svg, &error), qPrintable(error));
    QFile s(svg);
    QVERIFY(s.open(QIODevice::ReadOnly));
    const QByteArray text = s.readAll();
    QVERIFY(text.contains("<svg") && text.contains("Engine speed (RPM)"));

    const QString nowhere = dir.filePath(QStringLiteral("missing/t.png"));
    QVERIFY(!m_window->savePicture(nowhere, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

QTEST_MAIN(TstTrendsWindow)
#include "tst_trendswindow.moc"
