// SPDX-License-Identifier: GPL-3.0-or-later
// The trends of the main window against the simulator: recorded on every monitoring page whose
// poll reads the measurements, and the Trends window says whether they are.

#include "simwindow.h"

#include "monitor/monitorpage.h"
#include "monitor/pollcycle.h"
#include "trends/trendrecorder.h"
#include "ui/monitor/remoteinstrumentationpage.h"
#include "ui/trends/trendswindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

// Checks that the main window's trend recorder, run against the simulator, collects samples only
// while the shown monitoring page's poll reads measurements, and that the Trends window's label
// says whether it is recording and quotes the page's tab text. initTestCase opens the window, the
// monitoring page and the Trends window once, and every data row reuses them. nextWholeTick keeps
// each row in step with the poll.
class TstTrendsRecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordsWherePollsReadMeasurements_data();
    void recordsWherePollsReadMeasurements();

private:
    // Waits until the poll has finished a whole tick that began after this call.
    bool nextWholeTick()
    {
        QSignalSpy ticks(m_sim->window->context().poll, &PollCycle::tickFinished);
        // A tick already under way when the spy is made finishes first, so a second finished tick
        // is needed to be sure one ran entirely after the call; if the first wait already saw two,
        // no further wait is made.
        return ticks.wait(5000) && (ticks.count() >= 2 || ticks.wait(5000));
    }
    std::unique_ptr<SimWindow> m_sim;
    RemoteInstrumentationPage *m_remote = nullptr;
};

void TstTrendsRecording::initTestCase()
{
    m_sim = std::make_unique<SimWindow>(false);
    FrmMain &window = m_sim->show();
    window.SSTab1()->setCurrentIndex(2);
    m_remote = window.findChild<RemoteInstrumentationPage *>();
    QVERIFY(m_remote);
    // Opened where the tab opens: the mimic display.
    QCOMPARE(m_remote->currentPage(), int(MonitorPage::Mimic));
    m_remote->openTrends();
    QVERIFY(m_remote->trendsWindow());
}

void TstTrendsRecording::cleanupTestCase()
{
    m_sim.reset();
}

void TstTrendsRecording::recordsWherePollsReadMeasurements_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("mimic display") << int(MonitorPage::Mimic);
    QTest::newRow("engine") << int(MonitorPage::Engine);
    QTest::newRow("alarms") << int(MonitorPage::Alarms);
    QTest::newRow("generator") << int(MonitorPage::Generator);
    QTest::newRow("status") << int(MonitorPage::Status);
}

void TstTrendsRecording::recordsWherePollsReadMeasurements()
{
    QFETCH(int, page);
    m_remote->SSTab9()->setCurrentIndex(page);
    // The page switch is let settle for one whole tick, so the clear below drops any sample taken
    // while the previous page was shown.
    QVERIFY(nextWholeTick());
    TrendRecorder *recorder = m_remote->trendRecorder();
    recorder->clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(nextWholeTick());
    const bool measured = MonitorPage::showsMeasurements(page);
    // Three whole ticks on a measuring page give at least three samples; any other page must leave
    // the buffer empty.
    QCOMPARE(recorder->buffer().size() >= 3, measured);
    QCOMPARE(recorder->buffer().isEmpty(), !measured);

    const QString shown = m_remote->SSTab9()->tabText(page);
    auto *label =
        m_remote->trendsWindow()->findChild<QLabel *>(QStringLiteral("TrendRecording_Label"));
    QVERIFY(label);
    const QString says = label->text();
    QVERIFY2(
        says.startsWith(measured ? QStringLiteral("Recording") : QStringLiteral("Not recording")),
        qPrintable(says));
    // The label quotes the page's tab text.
    QVERIFY2(says.contains(QStringLiteral("\"%1\"").arg(shown)), qPrintable(says));
}

QTEST_MAIN(TstTrendsRecording)
#include "tst_trendsrecording.moc"
