// SPDX-License-Identifier: GPL-3.0-or-later
// The Trends window: series ticked, pause and resume, zoom and pan, the readout, and its files.

#include "../monitor/fixtures.h"

#include "monitor/monitormodel.h"
#include "trends/trendrecorder.h"
#include "trends/trendseries.h"
#include "ui/trends/trendchart.h"
#include "ui/trends/trendswindow.h"

#include <QListWidget>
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
    void savesCsvAndPictures();

private:
    void poll(int volts)
    {
        m_now += 500;
        m_model->Set_Display_Value(Fixture::registers(0, 43, {{9, volts}, {34, 10 * volts}}));
    }
    MonitorModel *m_model = nullptr;
    TrendRecorder *m_recorder = nullptr;
    TrendsWindow *m_window = nullptr;
    qint64 m_now = 0;
    int m_volts = TrendSeries::indexOf(QStringLiteral("Gen_ULN_Label(0)"));
    int m_speed = TrendSeries::indexOf(QStringLiteral("Spe_lable"));
};

void TstTrendsWindow::init()
{
    m_model = new MonitorModel;
    m_recorder = new TrendRecorder(m_model, 1000);
    m_now = QDateTime(QDate(2026, 5, 4), QTime(10, 0)).toMSecsSinceEpoch();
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
    const QString text = m_window->chart()->readout(m_now - 2 * 500);
    QVERIFY2(text.startsWith(QStringLiteral("10:00:09")) &&
                 text.contains(QStringLiteral("Generator L1-N 217 V")) &&
                 text.contains(QStringLiteral("Engine speed 2170 RPM")),
             qPrintable(text));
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
