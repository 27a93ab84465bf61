// What the window keeps for the next run (the port, the module address, the typed network ports
// and the network allowance), in a settings file of the test's own.

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/connectionmemory.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "link/lineport.h"
#include "link/link.h"
#include "link/networkport.h"
#include "sim/modulesimulator.h"

#include "modalanswerer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Accepts every message box (the exit question, the start-up read's completion).
class AcceptBoxes
{
public:
    AcceptBoxes()
        : m_answerer([](QWidget *modal) {
              auto *box = qobject_cast<QMessageBox *>(modal);
              if (!box || !box->button(QMessageBox::Ok))
                  return false;
              box->button(QMessageBox::Ok)->click();
              return true;
          })
    {
    }

private:
    ModalAnswerer m_answerer;
};

} // namespace

class TstConnectionMemory : public QObject
{
    Q_OBJECT
private slots:
    void storedValuesAreChecked_data();
    void storedValuesAreChecked();
    void nextStartOffersWhatThisOneLeft_data();
    void nextStartOffersWhatThisOneLeft();
};

void TstConnectionMemory::storedValuesAreChecked_data()
{
    // What the file holds (no key when empty) and what is taken from it.
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("addressTaken");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<int>("allowanceTaken");
    const int fallback = NetworkPort::DefaultAllowanceMs;
    QTest::newRow("nothing kept") << "" << 0 << "" << fallback;
    QTest::newRow("valid") << "17" << 17 << "1500" << 1500;
    QTest::newRow("lowest and none") << "1" << 1 << "0" << 0;
    QTest::newRow("highest, negative") << "254" << 254 << "-1" << fallback;
    QTest::newRow("broadcast address, word") << "0" << 0 << "fast" << fallback;
    QTest::newRow("above the range, fraction") << "255" << 0 << "2.5" << fallback;
    QTest::newRow("word, unit") << "seventeen" << 0 << "300ms" << fallback;
}

void TstConnectionMemory::storedValuesAreChecked()
{
    QFETCH(QString, address);
    QFETCH(int, addressTaken);
    QFETCH(QString, allowance);
    QFETCH(int, allowanceTaken);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("vrn4750.conf"));
    {
        QSettings written(file, QSettings::IniFormat);
        if (!address.isEmpty())
            written.setValue(QStringLiteral("link/address"), address);
        if (!allowance.isEmpty())
            written.setValue(QStringLiteral("link/networkAllowanceMs"), allowance);
    }
    QSettings settings(file, QSettings::IniFormat);
    const ConnectionMemory memory(settings);
    QCOMPARE(memory.address(), addressTaken);
    QCOMPARE(memory.networkAllowanceMs(NetworkPort::DefaultAllowanceMs), allowanceTaken);
}

void TstConnectionMemory::nextStartOffersWhatThisOneLeft_data()
{
    QTest::addColumn<bool>("portGiven"); // the next run names a port, as --port does
    QTest::newRow("nothing given") << false;
    QTest::newRow("port given") << true;
}

// One run types a network port, sets the allowance and the address and exits; the next run
// lists that port, takes the allowance, and offers the port and address unless it was given a
// port of its own.
void TstConnectionMemory::nextStartOffersWhatThisOneLeft()
{
    QFETCH(bool, portGiven);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("vrn4750.conf"));
    ModuleSimulator network;
    network.setAddress(17);
    network.state().setConfigWord(0, 17); // its configuration names its address, as a module's does
    QVERIFY(network.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw));
    const QString url = network.listenUrls().value(0);
    ModuleSimulator given;
    QVERIFY(given.openPseudoTerminal());
    Session session;
    session.AccessLevel = Session::Engineer;
    AcceptBoxes boxes;
    {
        QSettings settings(file, QSettings::IniFormat);
        ConnectionMemory memory(settings);
        FrmMain first(session);
        first.useConnectionMemory(&memory);
        first.show();
        QVERIFY(first.context().ports->takeTypedEntry(url));
        auto *allowance = first.findChild<QSpinBox *>(QStringLiteral("NetAllowance_Spin"));
        QVERIFY(allowance);
        allowance->setValue(750);
        first.context().address->Soft_Addr_HScroll[0]->setValue(17);
        // Kept as soon as typed or set: a run that ends otherwise loses neither.
        QSettings kept(file, QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("link/networkPorts")).toStringList(), QStringList{url});
        QCOMPARE(kept.value(QStringLiteral("link/networkAllowanceMs")).toInt(), 750);
        QVERIFY(first.close());
    }

    QSettings settings(file, QSettings::IniFormat);
    ConnectionMemory memory(settings);
    QCOMPARE(memory.port(), url);
    QCOMPARE(memory.address(), 17);
    FrmMain next(session);
    next.useConnectionMemory(&memory);
    if (portGiven)
        next.addExtraPort(given.portName());
    next.show();
    next.startUp();
    PortManager &ports = *next.context().ports;
    QVERIFY(ports.COM_Combo()->entries().contains(url));
    QCOMPARE(ports.COM_Combo()->currentText(), portGiven ? given.portName() : url);
    QCOMPARE(int(next.context().address->current()), portGiven ? 1 : 17);
    // The start-up read went to the module offered, at the address offered.
    const ModuleSimulator &reached = portGiven ? given : network;
    QVERIFY(!reached.receivedRequests().isEmpty());
    QCOMPARE(quint8(reached.receivedRequests().first().at(0)), quint8(portGiven ? 1 : 17));
    QCOMPARE(next.findChild<QSpinBox *>(QStringLiteral("NetAllowance_Spin"))->value(), 750);
    QCOMPARE(ports.networkAllowanceMs(), 750);
    auto *line = qobject_cast<LinePort *>(next.context().link->port());
    QVERIFY(line);
    QCOMPARE(line->networkAllowanceMs(), 750);
}

QTEST_MAIN(TstConnectionMemory)
#include "tst_connectionmemory.moc"
