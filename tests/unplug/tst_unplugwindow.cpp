// The serial adapter pulled out and plugged back in while the main window talks to the module:
// a configuration write, an event-log read, a clock set and monitoring. The simulated module
// sits behind a fixed link path, as a real adapter behind its by-id link; or behind a serial
// device server (tcp://) or a Modbus TCP gateway (mbtcp://) on loopback, whose connection
// drops and comes back on the same port.

#include "access/session.h"
#include "app/frmmain.h"
#include "app/linediagnostics.h"
#include "config/configmessages.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "link/link.h"
#include "link/linkstate.h"
#include "link/trafficrecorder.h"
#include "link/transport.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "sim/eventlogfill.h"
#include "sim/modulesimulator.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/monitor/remoteinstrumentationpage.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <memory>

namespace {

// Answers every modal message box as it comes up: the handler sees the box (and may act on
// the world first, as plugging the adapter back in) and names the button to press.
class BoxScript : public QObject
{
public:
    using Handler = std::function<QMessageBox::StandardButton(QMessageBox *)>;
    explicit BoxScript(Handler handler)
        : m_handler(std::move(handler)), m_answerer([this](QWidget *modal) {
              auto *box = qobject_cast<QMessageBox *>(modal);
              if (!box)
                  return false;
              names << box->objectName();
              texts << box->text();
              box->button(m_handler(box))->click();
              return true;
          })
    {
    }
    QStringList names;
    QStringList texts;

private:
    Handler m_handler;
    ModalAnswerer m_answerer;
};

int registerOf(const QByteArray &request)
{
    return quint8(request.at(2)) << 8 | quint8(request.at(3));
}

} // namespace

class TestUnplugWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void simulatorLinkFollowsThePlug();
    void configWriteResumesAfterRetry();
    void configWriteCancelledStaysUnfinished();
    void configReadRetryReopens();
    void eventReadTellsItIsIncomplete();
    void clockSetRetryReopens();
    void portReopensByItself_data();
    void portReopensByItself();

private:
    // Unplugs when the n-th request with this function code arrives, before it is answered.
    void unplugAt(quint8 function, int nth);
    QLabel *statusLine() const
    {
        return m_window->findChild<QLabel *>(QStringLiteral("PortLost_Label"));
    }
    bool statusShown() const { return statusLine()->isVisible(); }
    // The function-6 writes the module received, in order.
    QList<int> writesReceived() const;

    QTemporaryDir m_dir;
    QString m_link;
    ModuleSimulator *m_sim = nullptr;
    FrmMain *m_window = nullptr;
    QMetaObject::Connection m_unplugger;
};

void TestUnplugWindow::initTestCase_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("serial") << QStringLiteral("serial");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("mbtcp") << QStringLiteral("mbtcp");
}

void TestUnplugWindow::init()
{
    QFETCH_GLOBAL(QString, line);
    QVERIFY(m_dir.isValid());
    m_sim = new ModuleSimulator;
    if (line == QLatin1String("serial")) {
        m_link = m_dir.filePath(QStringLiteral("usb-adapter"));
        m_sim->setLinkPath(m_link);
        QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
    } else {
        QVERIFY2(m_sim->listen(QHostAddress::LocalHost, 0,
                               line == QLatin1String("tcp") ? TcpLine::Kind::Raw
                                                            : TcpLine::Kind::Gateway),
                 qPrintable(m_sim->errorString()));
        m_link = m_sim->listenUrls().value(0);
    }
    Session session;
    session.AccessLevel = Session::Engineer;
    m_window = new FrmMain(session);
    m_window->addExtraPort(m_link);
    m_window->show();
    BoxScript startRead([](QMessageBox *) { return QMessageBox::Ok; }); // "read complete"
    m_window->startUp();
    QCOMPARE(m_window->context().ports->currentPortName(), m_link);
    QVERIFY(!statusShown());
    m_sim->clearFrames();
}

void TestUnplugWindow::cleanup()
{
    disconnect(m_unplugger);
    delete m_window;
    delete m_sim;
}

void TestUnplugWindow::unplugAt(quint8 function, int nth)
{
    disconnect(m_unplugger);
    auto seen = std::make_shared<int>(0);
    m_unplugger = connect(m_sim, &ModuleSimulator::frameLogged, m_sim,
                          [this, function, nth, seen](const SimFrame &f) {
                              if (f.direction == SimFrame::Received &&
                                  quint8(f.bytes.at(1)) == function && ++*seen == nth) {
                                  disconnect(m_unplugger);
                                  m_sim->unplug();
                              }
                          });
}

QList<int> TestUnplugWindow::writesReceived() const
{
    QList<int> out;
    for (const QByteArray &r : m_sim->receivedRequests()) {
        if (quint8(r.at(1)) == 6)
            out << registerOf(r);
    }
    return out;
}

void TestUnplugWindow::simulatorLinkFollowsThePlug()
{
    if (m_link.contains(QStringLiteral("://")))
        QSKIP("a network port has no link path");
    const QFileInfo link(m_link);
    QVERIFY(link.isSymLink());
    QCOMPARE(link.symLinkTarget(), m_sim->portName());
    QCOMPARE(m_sim->masterPath(), m_link);

    QSignalSpy unplugged(m_sim, &ModuleSimulator::unplugged);
    m_sim->unplug();
    QCOMPARE(unplugged.size(), 1);
    QVERIFY(!QFileInfo(m_link).isSymLink());
    QVERIFY(!QFileInfo::exists(m_link));

    QVERIFY(m_sim->plugIn());
    QVERIFY(QFileInfo(m_link).isSymLink());
    QCOMPARE(QFileInfo(m_link).symLinkTarget(), m_sim->portName());

    // The automatic unplug hears the request and never answers it; the line comes back.
    m_sim->setUnplugAfter(1);
    m_sim->setReplugDelay(50);
    QSignalSpy pluggedIn(m_sim, &ModuleSimulator::pluggedIn);
    m_window->SSTab1()->setCurrentIndex(2); // the probe is the request
    QCOMPARE(unplugged.size(), 2);
    QVERIFY(m_window->context().linkState->Link_Lost);
    QVERIFY(pluggedIn.wait(2000));
    QVERIFY(QFileInfo::exists(m_link));
}

void TestUnplugWindow::configWriteResumesAfterRetry()
{
    // An uninterrupted write first, for the words the module ends up with.
    m_sim->state().setConfigWords(QVector<quint16>(373, 0));
    {
        BoxScript boxes([](QMessageBox *) { return QMessageBox::Ok; }); // the confirmation
        m_window->findChild<QPushButton *>(QStringLiteral("Write_Command"))->click();
    }
    const QVector<quint16> expected = m_sim->state().configWords();
    QVERIFY(expected != QVector<quint16>(373, 0));
    const QList<int> cleanWrite = writesReceived();

    m_sim->state().setConfigWords(QVector<quint16>(373, 0));
    m_sim->clearFrames();
    unplugAt(6, 40);
    int errorBoxes = 0;
    bool statusWhileLost = false;
    BoxScript boxes([&](QMessageBox *box) {
        if (box->objectName() != QLatin1String("WriteError"))
            return QMessageBox::Ok;
        statusWhileLost = statusShown() && statusLine()->text().contains(m_link);
        // The first Retry meets a port still gone: the question comes back.
        if (++errorBoxes == 2)
            m_sim->plugIn();
        return errorBoxes > 2 ? QMessageBox::Cancel : QMessageBox::Retry; // no endless retrying
    });
    m_window->findChild<QPushButton *>(QStringLiteral("Write_Command"))->click();

    QCOMPARE(errorBoxes, 2);
    QVERIFY(statusWhileLost);
    QCOMPARE(boxes.names,
             (QStringList{QStringLiteral("ConfigMessage"), QStringLiteral("WriteError"),
                          QStringLiteral("WriteError")}));
    // The unanswered register went again on the new line, then the rest.
    const QList<int> written = writesReceived();
    QCOMPARE(written.size(), cleanWrite.size() + 1);
    QCOMPARE(written.at(40), written.at(39));
    QCOMPARE(written.mid(40), cleanWrite.mid(39));
    QCOMPARE(m_sim->state().configWords(), expected);
    QVERIFY(!statusShown());
    QVERIFY(m_window->isEnabled());
}

void TestUnplugWindow::configWriteCancelledStaysUnfinished()
{
    unplugAt(6, 10);
    BoxScript boxes([](QMessageBox *box) {
        return box->objectName() == QLatin1String("WriteError") ? QMessageBox::Cancel
                                                                : QMessageBox::Ok;
    });
    m_window->findChild<QPushButton *>(QStringLiteral("Write_Command"))->click();
    QCOMPARE(boxes.names,
             (QStringList{QStringLiteral("ConfigMessage"), QStringLiteral("WriteError")}));
    QCOMPARE(writesReceived().size(), 10);
    // Still told: nothing opened the port since.
    QVERIFY(statusShown());
    QVERIFY(m_window->isEnabled());

    // Saving the configuration needs no port.
    auto *page = m_window->findChild<ConfigManagerPage *>();
    const QString file = m_dir.filePath(QStringLiteral("saved.Vrn"));
    page->chooseSaveFile = [file] { return file; };
    page->Save_Command_Click();
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(boxes.names.size(), 2);
}

void TestUnplugWindow::configReadRetryReopens()
{
    unplugAt(3, 2);
    int failures = 0;
    BoxScript boxes([&](QMessageBox *box) {
        if (!box->button(QMessageBox::Retry))
            return QMessageBox::Ok;
        if (++failures == 2)
            m_sim->plugIn();
        return failures > 2 ? QMessageBox::Cancel : QMessageBox::Retry;
    });
    m_window->findChild<QPushButton *>(QStringLiteral("Read_Command"))->click();
    QCOMPARE(failures, 2);
    QCOMPARE(boxes.texts.size(), 3);
    QCOMPARE(boxes.texts.last(), ConfigMessages::readComplete().text);
    QVERIFY(!statusShown());
}

void TestUnplugWindow::eventReadTellsItIsIncomplete()
{
    fillEventLog(m_sim->state(), 30);
    m_window->SSTab1()->setCurrentIndex(2);
    EventLogPage *page = m_window->findChild<RemoteInstrumentationPage *>()->eventLog();
    auto *grid = page->findChild<QTableWidget *>(QStringLiteral("Event_MSFlexGrid"));
    auto *read = page->findChild<QPushButton *>(QStringLiteral("ReadEvent_Command"));
    QTRY_VERIFY(read->isEnabled());

    unplugAt(12, 8); // records 1..7 answered
    BoxScript boxes([](QMessageBox *) { return QMessageBox::Ok; });
    read->click();
    QTRY_COMPARE(boxes.names, QStringList{QStringLiteral("EventReadIncomplete")});
    QVERIFY(boxes.texts.first().contains(m_link));
    QCOMPARE(grid->rowCount(), 7);
    QVERIFY(statusShown());

    // Back in: the poll opens the port again, and a new read gets every record.
    m_sim->plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled() && !statusShown(), 5000);
    read->click();
    QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled() && grid->rowCount() == 30, 5000);
    QCOMPARE(boxes.names.size(), 1);
}

void TestUnplugWindow::clockSetRetryReopens()
{
    m_window->SSTab1()->setCurrentIndex(4);
    auto *date = m_window->findChild<QDateEdit *>(QStringLiteral("Date_DTPicker"));
    auto *time = m_window->findChild<QTimeEdit *>(QStringLiteral("Time_DTPicker"));
    QVERIFY(date && time);
    date->setDate(QDate(2031, 5, 17));
    time->setTime(QTime(8, 9, 10));
    m_window->Time_Timer.stop(); // its reads would count; the set pauses it anyway

    unplugAt(6, 3);
    int failures = 0;
    BoxScript boxes([&](QMessageBox *box) {
        if (box->objectName() == QLatin1String("TimeSetFailure") && ++failures == 2)
            m_sim->plugIn();
        return failures > 2 ? QMessageBox::Cancel : QMessageBox::Retry;
    });
    m_window->findChild<QPushButton *>(QStringLiteral("TimeSet_Command"))->click();
    QTRY_COMPARE(failures, 2);
    // After the second Retry all seven registers go out on the new line.
    QTRY_COMPARE(writesReceived().size(), 3 + 7);
    QCOMPARE(writesReceived().mid(3), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(m_sim->state().moduleTime().date(), QDate(2031, 5, 17));
    QCOMPARE(boxes.names.size(), 2);
    QVERIFY(!statusShown());
}

void TestUnplugWindow::portReopensByItself_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<quint8>("function");            // of a request the tab's timer keeps sending
    QTest::newRow("monitoring") << 2 << quint8(1);   // the coils of the poll
    QTest::newRow("re-calibrate") << 4 << quint8(3); // the module clock
}

void TestUnplugWindow::portReopensByItself()
{
    QFETCH(int, tab);
    QFETCH(quint8, function);
    m_window->SSTab1()->setCurrentIndex(tab);
    auto *command = m_window->findChild<QPushButton *>(QStringLiteral("ReadEvent_Command"));
    const LinkState &state = *m_window->context().linkState;
    if (tab == 2)
        QTRY_VERIFY(command->isEnabled() && !state.Link_Lost);

    const TrafficRecorder &traffic = *m_window->lineDiagnostics()->recorder();
    const auto rows = [&traffic](TrafficRecord::Outcome outcome) {
        QList<TrafficRecord> out;
        for (int i = 0; i < traffic.size(); ++i) {
            if (traffic.at(i).outcome == outcome)
                out << traffic.at(i);
        }
        return out;
    };
    const MonitorModel &monitor = *m_window->context().monitor;
    if (tab == 2)
        QTRY_VERIFY(!monitor.isStale());

    m_sim->unplug();
    QTRY_VERIFY(statusShown());
    QCOMPARE(statusLine()->text(), FrmMain::portLostText(m_link));
    QVERIFY(statusLine()->isVisible());
    if (tab == 2) {
        // As for a silent module: the link lost, the commands off, the poll ticking on, the
        // values grey.
        QTRY_VERIFY(!command->isEnabled());
        QVERIFY(state.Link_Lost);
        QVERIFY(m_window->Sample_Timer.isActive());
        QVERIFY(monitor.isStale());
        QSignalSpy ticks(m_window->context().poll, &PollCycle::tickFinished);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);
    } else {
        QTest::qWait(1500); // a few clock ticks on the lost port
    }
    // One row for the port going, whatever keeps asking; TX only if the request left.
    const QList<TrafficRecord> failed = rows(TrafficRecord::Outcome::PortFailed);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().request.isEmpty(), failed.first().responseUs < 0);

    // The adapter back at the same path: nobody clicks anything.
    m_sim->clearFrames();
    m_sim->plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(!statusShown(), 5000);
    if (tab == 2) {
        QTRY_VERIFY(command->isEnabled() && !state.Link_Lost);
        QTRY_VERIFY(!monitor.isStale());
    }
    QCOMPARE(rows(TrafficRecord::Outcome::PortOpened).size(), 1);
    QCOMPARE(rows(TrafficRecord::Outcome::PortFailed).size(), 1);
    const auto requestsSeen = [this, function] {
        int reads = 0;
        for (const QByteArray &r : m_sim->receivedRequests())
            reads += quint8(r.at(1)) == function;
        return reads;
    };
    QTRY_VERIFY(requestsSeen() >= 2);
}

QTEST_MAIN(TestUnplugWindow)
#include "tst_unplugwindow.moc"
