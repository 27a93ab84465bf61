// The window's status bar says what is true now: each line is replaced or cleared once it
// stops being true, and a first read that fails names what was tried and offers the ways on.

#include "modalanswerer.h"
#include "simwindow.h"

#include "connection/connectionmemory.h"
#include "app/linediagnostics.h"
#include "connection/moduleaddress.h"
#include "module/busscan.h"
#include "ui/setup/findmodulesdialog.h"
#include "ui/setup/setuppage.h"
#include "ui/traffic/trafficpanel.h"
#include "ui/widgets/statusline.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class TstStatusLines : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SimWindow> m_w;

    FrmMain &window() const { return *m_w->window; }
    QLabel *silenceLine() const { return window().lineDiagnostics()->silenceLabel(); }
    QLabel *portLine() const
    {
        return window().findChild<QLabel *>(QStringLiteral("PortLost_Label"));
    }
    QString status() const { return StatusLine::current(&window()); }

private slots:
    void init()
    {
        m_w = std::make_unique<SimWindow>(false);
        // Two modules, neither at the address the window starts with.
        m_w->sim.setAddresses({4, 17});
    }
    void cleanup() { m_w.reset(); }

    // The line names the module at the window's address: a scan's silent addresses are not it.
    void scanLeavesTheModuleLineTrue()
    {
        m_w->show();
        window().SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
        QTRY_VERIFY_WITH_TIMEOUT(silenceLine()->isVisible(), 3000);
        const QString silent =
            QStringLiteral("No answer from module 1 on %1 since ").arg(m_w->sim.portName());
        QVERIFY2(silenceLine()->text().contains(silent), qPrintable(silenceLine()->text()));

        FindModulesDialog *dialog = window().findChild<SetupPage *>()->openFindModules();
        dialog->setRange(2, 20);
        QSignalSpy finished(&dialog->scan(), &BusScan::finished);
        dialog->startScan();
        QVERIFY(finished.wait(30000));
        QCOMPARE(dialog->list()->topLevelItemCount(), 2);
        QVERIFY2(silenceLine()->isVisible() && silenceLine()->text().contains(silent),
                 qPrintable(silenceLine()->text()));
        dialog->close();

        // One of the modules found taken: nothing is known yet of it to be silent about.
        window().context().address->Soft_Addr_HScroll[0]->setValue(4);
        QVERIFY(!silenceLine()->isVisible());
    }

    // Choosing a port replaces what was said of the one before; a network port that did not
    // open is not kept for the next runs.
    void choosingAPortReplacesWhatWasSaidOfTheLast()
    {
        m_w->show();
        window().SSTab1()->setCurrentIndex(FrmMain::SetupTab);
        auto *combo = window().findChild<QComboBox *>(QStringLiteral("COM_Combo"));
        const QString refused = QStringLiteral("tcp://127.0.0.1:1");
        {
            ModalAnswerer boxes([](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                if (!box || box->objectName() != QLatin1String("PortError"))
                    return false;
                box->accept();
                return true;
            });
            combo->setEditText(refused);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            QCOMPARE(status(), QStringLiteral("Port %1 could not be opened.").arg(refused));
        }
        QVERIFY(portLine()->isVisible());
        QVERIFY(!window().context().ports->networkPorts().contains(refused));

        const int sim = combo->findText(m_w->sim.portName());
        QVERIFY(sim >= 0);
        combo->setCurrentIndex(sim);
        emit combo->activated(sim);
        QCOMPARE(status(), QStringLiteral("Port %1 opened.").arg(m_w->sim.portName()));
        QVERIFY(!portLine()->isVisible());
    }

    // The first read at start-up gets no answer: the status line names the port and address
    // tried, the line below offers "Find modules..." and the traffic; a port remembered from
    // the last run that is gone is named too, until another port is chosen.
    void firstReadFailurePointsTheWay_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::newRow("first run") << QString();
        QTest::newRow("remembered port gone") << QStringLiteral("/dev/vrn4750-gone");
    }
    void firstReadFailurePointsTheWay()
    {
        QFETCH(QString, remembered);
        QSettings settings(QStringLiteral("tst_statuslines"), QString());
        settings.clear();
        ConnectionMemory memory(settings);
        if (!remembered.isEmpty())
            memory.remember(remembered, 1);
        // Started without --port: the simulator's line stands among the ports found.
        m_w->window = std::make_unique<FrmMain>(m_w->session);
        window().context().ports->addExtraPort(m_w->sim.portName());
        window().resize(1000, 700);
        window().show();
        window().useConnectionMemory(&memory);
        {
            ModalAnswerer boxes([](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                if (!box)
                    return false;
                box->button(box->button(QMessageBox::Cancel) ? QMessageBox::Cancel
                                                             : QMessageBox::Ok)
                    ->click();
                return true;
            });
            window().startUp();
        }
        const QString port = m_w->sim.portName();
        QCOMPARE(status(),
                 QStringLiteral("No answer from module 1 on %1: the configuration was not read.")
                     .arg(port));
        QVERIFY(silenceLine()->isVisible());
        const QString line = silenceLine()->text();
        QVERIFY2(line.contains(QStringLiteral("No answer from module 1 on %1").arg(port)),
                 qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("<a href=\"find\">Find modules...</a>")),
                 qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("<a href=\"traffic\">Line traffic...</a>")),
                 qPrintable(line));
        if (remembered.isEmpty()) {
            QVERIFY(!portLine()->isVisible());
        } else {
            QVERIFY(portLine()->isVisible());
            QCOMPARE(portLine()->text(),
                     QStringLiteral("The port used last, %1, is not there: %2 is used instead.")
                         .arg(remembered, port));
        }

        emit silenceLine()->linkActivated(QStringLiteral("find"));
        QCOMPARE(window().SSTab1()->currentIndex(), int(FrmMain::SetupTab));
        auto *dialog = window().findChild<FindModulesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        dialog->close();
        emit silenceLine()->linkActivated(QStringLiteral("traffic"));
        QVERIFY(window().lineDiagnostics()->panel()->isVisible());
    }
};

QTEST_MAIN(TstStatusLines)
#include "tst_statuslines.moc"
