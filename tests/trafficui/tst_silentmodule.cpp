// The main window against a simulated module that does not answer as it should: the status
// line that says since when, the greyed monitoring values, and both gone once answers return.

#include "modalanswerer.h"
#include "simwindow.h"

#include "app/linediagnostics.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "controls/controls.h"
#include "link/linkstate.h"
#include "link/trafficrecorder.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "ui/monitor/staleeffect.h"
#include "ui/traffic/trafficpanel.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

class TstSilentModule : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimWindow> m_w;

    LineDiagnostics *diagnostics() const { return m_w->window->lineDiagnostics(); }
    QLabel *silenceLine() const { return diagnostics()->silenceLabel(); }
    bool greyed(const char *name) const
    {
        auto *w = m_w->window->findChild<QWidget *>(QLatin1String(name));
        return w && qobject_cast<StaleEffect *>(w->graphicsEffect());
    }
    // The values of the pages and the status frame, and a lamp of the mimic's own.
    bool valuesGreyed() const
    {
        return greyed("Gen_ULN_Label(0)") && greyed("SuperState(0)") && greyed("NORMAL_Text(1)") &&
               greyed("Mimic");
    }
    bool valuesClear() const
    {
        return !greyed("Gen_ULN_Label(0)") && !greyed("SuperState(0)") &&
               !greyed("NORMAL_Text(1)") && !greyed("Mimic");
    }
    bool nextTicks(int n)
    {
        QSignalSpy ticks(m_w->window->context().poll, &PollCycle::tickFinished);
        while (ticks.count() < n) {
            if (!ticks.wait(3000))
                return false;
        }
        return true;
    }
    void setAddress(int address)
    {
        // The spinner of the monitoring tab: the tab is entered again and probes the module.
        m_w->window->context().address->Soft_ADDR_UpDown->setValue(address);
    }

private slots:
    void init()
    {
        m_w = std::make_unique<SimWindow>(false);
        m_w->show();
    }
    void cleanup() { m_w.reset(); }

    void wrongAddressTellsAndGreysUntilCorrected()
    {
        m_w->sim.setAddress(1);
        m_w->window->context().address->Soft_Addr_HScroll[0]->setValue(9);
        m_w->window->SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
        QTRY_VERIFY_WITH_TIMEOUT(silenceLine()->isVisible(), 3000);
        const QString text = silenceLine()->text();
        QVERIFY2(
            text.contains(
                QStringLiteral("No answer from module 9 on %1 since ").arg(m_w->sim.portName())),
            qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("(last transaction: no answer)")), qPrintable(text));
        QVERIFY(m_w->window->context().monitor->isStale());
        QVERIFY(valuesGreyed());
        // The activity lamps show the tool's own requests and stay as they are.
        QVERIFY(!greyed("TXD_Lamp"));
        // What was there before stays: the link is lost, the poll goes on looking.
        QVERIFY(m_w->window->context().linkState->Link_Lost);

        setAddress(1);
        QTRY_VERIFY_WITH_TIMEOUT(!silenceLine()->isVisible(), 3000);
        QVERIFY(!m_w->window->context().monitor->isStale());
        QVERIFY(valuesClear());
        QVERIFY(nextTicks(2));
        QVERIFY(!silenceLine()->isVisible());
    }

    // A server that hangs up before an answer is whole: nothing was read, so nothing looks
    // read, however long the poll goes on; the first answer shows the values.
    void nothingLooksReadBeforeAnAnswer_data()
    {
        QTest::addColumn<int>("drop");
        QTest::newRow("reset on accepting") << int(TcpLine::Drop::OnAccept);
        QTest::newRow("closed mid-answer") << int(TcpLine::Drop::MidAnswer);
    }
    void nothingLooksReadBeforeAnAnswer()
    {
        QFETCH(int, drop);
        ModalAnswerer portErrors([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box)
                box->accept();
            return box != nullptr;
        });
        ModuleSimulator &sim = m_w->sim;
        sim.setTcpDrop(TcpLine::Drop(drop));
        QVERIFY(sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw));
        QVERIFY(m_w->window->context().ports->takeTypedEntry(sim.listenUrls().value(0)));
        m_w->window->SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
        const TrafficRecorder &traffic = *diagnostics()->recorder();
        using O = TrafficRecord::Outcome;
        QTRY_VERIFY_WITH_TIMEOUT(traffic.sinceStart().count(O::PortFailed) > 0, 5000);
        QTest::qWait(1500); // the poll keeps trying, the port comes and goes
        QCOMPARE(traffic.sinceStart().count(O::Answered), qint64(0));
        QVERIFY(m_w->window->context().monitor->isStale());
        QVERIFY(valuesGreyed());

        sim.setTcpDrop(TcpLine::Drop::Never);
        QTRY_VERIFY_WITH_TIMEOUT(valuesClear(), 5000);
        QVERIFY(traffic.sinceStart().count(O::Answered) > 0);
    }

    // Behind an adapter that echoes, the monitoring runs as on a quiet line; the status line
    // says once that the adapter echoes, and the panel counts the echoes removed.
    void echoingAdapterIsToldOnce()
    {
        m_w = std::make_unique<SimWindow>(false);
        m_w->sim.setEcho(true);
        m_w->show();
        QSignalSpy messages(m_w->window->statusBar(), &QStatusBar::messageChanged);
        m_w->window->SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
        QVERIFY(nextTicks(3));
        QVERIFY(!silenceLine()->isVisible());
        QVERIFY(!m_w->window->context().monitor->isStale());
        const QString told =
            QStringLiteral("The adapter on %1 echoes every request").arg(m_w->sim.portName());
        int tellings = 0;
        for (const QList<QVariant> &m : messages)
            tellings += m.at(0).toString().startsWith(told) ? 1 : 0;
        QCOMPARE(tellings, 1);
        const TrafficCounters c = diagnostics()->recorder()->sinceStart();
        QVERIFY(c.echoed > 0);
        QCOMPARE(c.echoed, c.requests);
        QCOMPARE(c.count(TrafficRecord::Outcome::Answered), c.requests);
    }

    // A module that answers wrongly: the line names the last outcome; it goes with the fault.
    void faultyAnswersAreNamed_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("silent") << int(FaultSwitches::Silent) << "(last transaction: no answer)";
        QTest::newRow("wrong CRC") << int(FaultSwitches::BadCrc) << "(last transaction: wrong CRC)";
        QTest::newRow("a byte too many")
            << int(FaultSwitches::ExtraByte) << "(last transaction: too many bytes)";
        QTest::newRow("a byte short")
            << int(FaultSwitches::ShortByte) << "(last transaction: too few bytes)";
    }
    void faultyAnswersAreNamed()
    {
        QFETCH(int, fault);
        QFETCH(QString, outcome);
        m_w->window->SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
        QVERIFY(nextTicks(1));
        QVERIFY(!silenceLine()->isVisible());
        QVERIFY(valuesClear());

        m_w->sim.faults().set(FaultSwitches::Fault(fault));
        QTRY_VERIFY_WITH_TIMEOUT(silenceLine()->isVisible(), 3000);
        QVERIFY2(silenceLine()->text().contains(outcome), qPrintable(silenceLine()->text()));
        QVERIFY(valuesGreyed());

        m_w->sim.faults().clearAll();
        QTRY_VERIFY_WITH_TIMEOUT(!silenceLine()->isVisible(), 5000);
        QVERIFY(valuesClear());
    }

    // Grey and faded: black text comes out mid-grey, colours lose their hue.
    void staleEffectGreys()
    {
        QLabel label(QStringLiteral("888 V"));
        label.setStyleSheet(QStringLiteral("background: #00a000; color: black; font-size: 20px;"));
        label.resize(120, 40);
        const auto darkest = [](const QImage &image, bool *coloured) {
            int least = 255;
            *coloured = false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    least = qMin(least, qGray(p));
                    *coloured |= qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
                }
            }
            return least;
        };
        bool coloured = false;
        QVERIFY(darkest(label.grab().toImage(), &coloured) < 40);
        QVERIFY(coloured);
        label.setGraphicsEffect(new StaleEffect);
        QVERIFY(darkest(label.grab().toImage(), &coloured) >= 100);
        QVERIFY(!coloured);
    }

    // The line's link, the status-bar button and the shortcut open the traffic panel.
    void panelIsAlwaysReachable()
    {
        TrafficPanel *panel = diagnostics()->panel();
        QVERIFY(!panel->isVisible());
        emit silenceLine()->linkActivated(QStringLiteral("traffic"));
        QVERIFY(panel->isVisible());

        auto *button = m_w->window->findChild<QToolButton *>(QStringLiteral("LineTraffic_Button"));
        QVERIFY(button);
        button->click();
        QVERIFY(!panel->isVisible());

        QAction *toggle = panel->toggleViewAction();
        QCOMPARE(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        m_w->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        QTest::keyClick(m_w->window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(panel->isVisible());
        // It is a panel beside the tabs, not one of them.
        QCOMPARE(m_w->window->SSTab1()->count(), 6);
    }
};

QTEST_MAIN(TstSilentModule)
#include "tst_silentmodule.moc"
