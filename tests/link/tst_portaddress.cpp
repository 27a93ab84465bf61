/*
 * Exercises the module-address widgets and the port list, using BenchPorts, a FakePort whose
 * open() answers by name and logs every attempt. Each PortManager test builds BenchPorts, then a
 * Link over it, then a PortManager over the Link. It adds extra or network ports, calls
 * ListComPorts to try them and open the first entry, and then drives the combo box or
 * takeTypedEntry. Signal spies count the reports that follow, such as openFailed, accessDenied,
 * portBack, portChosen and networkPortAdded. ModuleAddress tests set a text box or scroll bar and
 * check that the other widgets and current() agree, and mergePorts is checked on its own with
 * hand-built lists of found ports.
 */
#include "fakeport.h"

#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "link/link.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// COM1 exists, COM4 is held by another program, ttyUSB0 is not this user's to open, anything
// else does not exist.
class BenchPorts : public FakePort
{
public:
    // Bumps the counters before deciding, then returns Busy or Denied for the two fixed names. Any
    // other name except COM1, COM12 and the two server prefixes returns Failed, and only the names
    // left over reach FakePort::open.
    OpenResult open(const QString &name) override
    {
        // Refused attempts count too; choosingABusyPortReportsIt compares this counter to prove
        // that a later call opened nothing.
        ++opens;
        // Keeps every name in call order, repeats included, which lets
        // networkPortsAreListedUntried count COM1 twice.
        tried << name;
        if (name == QLatin1String("COM4"))
            return OpenResult::Busy;
        if (name == QLatin1String("ttyUSB0"))
            return OpenResult::Denied;
        // Servers on 10.0.0.5 and ::1 answer; others (198.51.100.9, ...) do not.
        const bool server = name.startsWith(QLatin1String("tcp://10.0.0.5:")) ||
                            name.startsWith(QLatin1String("mbtcp://[::1]:"));
        if (name != QLatin1String("COM1") && name != QLatin1String("COM12") && !server)
            return OpenResult::Failed;
        return FakePort::open(name);
    }
    int opens = 0;
    QStringList tried;
};

} // namespace

class TestPortAddress : public QObject
{
    Q_OBJECT
private slots:
    // The expected text stays within 1..254: 300 and the overflowing 20-digit number both become
    // 254; 0, negatives and non-numbers become 1; leading digits are kept, so "17x" gives 17.
    void addressTextIsClamped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above") << "300"
                               << "254";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("not a number") << "abc"
                                      << "1";
        QTest::newRow("leading number") << "17x"
                                        << "17";
        QTest::newRow("negative") << "-5"
                                  << "1";
        QTest::newRow("huge") << "99999999999999999999"
                              << "254";
    }
    // After the clamp, the text box, the up-down and current() must all hold the same number.
    void addressTextIsClamped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ModuleAddress address;
        address.Soft_ADDR_TextBox->setText(typed);
        // The clamp is applied on focus loss, so the text set above is only corrected by this
        // call.
        address.textBoxFocusLost();
        QCOMPARE(address.Soft_ADDR_TextBox->text(), shown);
        QCOMPARE(address.Soft_ADDR_UpDown->value(), shown.toInt());
        QCOMPARE(int(address.current()), shown.toInt());
    }

    // Scroll bar 0 drives both labels and the spinner and raises exactly one probeRequested;
    // scroll bar 1 changes only its own label, leaving current() at 17 and raising no probe.
    void settingFollowsCurrentButNotTheOtherWay()
    {
        ModuleAddress address;
        QSignalSpy probes(&address, &ModuleAddress::probeRequested);
        address.Soft_Addr_HScroll[0]->setValue(17);
        QCOMPARE(address.Soft_ADDR_Label[0]->caption(), QStringLiteral("17"));
        QCOMPARE(address.Soft_ADDR_Label[1]->caption(), QStringLiteral("17"));
        QCOMPARE(address.Soft_ADDR_UpDown->value(), 17);
        QCOMPARE(probes.size(), 1); // the spinner moved with it

        address.Soft_Addr_HScroll[1]->setValue(5);
        QCOMPARE(address.Soft_ADDR_Label[1]->caption(), QStringLiteral("5"));
        QCOMPARE(int(address.current()), 17);
        QCOMPARE(probes.size(), 1);
    }

    // COM2 returns Failed and is left out of the list, while the busy COM4 stays listed second.
    // Listing opens COM1 at index 0 and sets ComPortNumber to 1, and the busy port raises no
    // openFailed while the list is built.
    void listsUsableAndBusyPortsAndOpensTheFirst()
    {
        BenchPorts port;
        Link link(&port);
        PortManager ports(&link);
        for (const char *name : {"COM1", "COM2", "COM4"})
            ports.addExtraPort(QLatin1String(name));
        QSignalSpy failures(&ports, &PortManager::openFailed);
        ports.ListComPorts();
        // Only the first two entries are compared, so the test does not depend on whatever follows
        // them.
        QCOMPARE(ports.COM_Combo()->entries().mid(0, 2),
                 (QStringList{QStringLiteral("COM1"), QStringLiteral("COM4")}));
        QVERIFY(!ports.COM_Combo()->entries().contains(QStringLiteral("COM2")));
        QCOMPARE(ports.COM_Combo()->index(), 0);
        QVERIFY(port.isOpen());
        QCOMPARE(port.portName(), QStringLiteral("COM1"));
        QCOMPARE(ports.ComPortNumber, 1);
        QCOMPARE(failures.size(), 0);
    }

    // mergePorts puts the given names first, in their order, and then appends each found port that
    // none of them already names. On Windows, "COM3" plus COM1..COM16 gives COM3, COM1, COM2, COM4
    // … and 16 names in all. With "com3" and "COM3" given, the first spelling is kept and the
    // second is dropped. Elsewhere, "/dev/ttyUSB0" matches the found ttyUSB0 by its path, leaving
    // 2 names.
    void givenPortsAreListedOnce_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QStringList>("expectedStart");
        QTest::addColumn<int>("count");
        QTest::newRow("COM3 on Windows")
            << QStringList{"COM3"} << true << QStringList{"COM3", "COM1", "COM2", "COM4"} << 16;
        QTest::newRow("com3 on Windows") << QStringList{"com3", "COM3"} << true
                                         << QStringList{"com3", "COM1", "COM2", "COM4"} << 16;
        QTest::newRow("device path elsewhere")
            << QStringList{"/dev/ttyUSB0"} << false << QStringList{"/dev/ttyUSB0", "ttyS0"} << 2;
        QTest::newRow("port name elsewhere")
            << QStringList{"ttyS0"} << false << QStringList{"ttyS0", "ttyUSB0"} << 2;
    }
    void givenPortsAreListedOnce()
    {
        QFETCH(QStringList, extra);
        QFETCH(bool, windows);
        QFETCH(QStringList, expectedStart);
        QFETCH(int, count);
        // Each FoundPort pairs a short name with its system path; the Windows rows use the
        // \\.\COMn form.
        QList<PortManager::FoundPort> found;
        if (windows) {
            for (int n = 1; n <= 16; ++n)
                found.append(
                    {QStringLiteral("COM%1").arg(n), QStringLiteral("\\\\.\\COM%1").arg(n)});
        } else {
            found = {{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")},
                     {QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0")}};
        }
        // The caller chooses the case rule: insensitive for the Windows rows, sensitive otherwise.
        const QStringList names = PortManager::mergePorts(
            extra, found, windows ? Qt::CaseInsensitive : Qt::CaseSensitive);
        QCOMPARE(names.mid(0, expectedStart.size()), expectedStart);
        QCOMPARE(names.size(), count);
    }

    // Choosing busy COM4 raises openFailed with the name, and ComPortNumber still becomes 4. The
    // previously open COM1 ends up closed, and OpenComPort keeps failing. Choosing COM12
    // afterwards opens it and sets ComPortNumber to 12.
    void choosingABusyPortReportsIt()
    {
        BenchPorts port;
        Link link(&port);
        PortManager ports(&link);
        ports.addExtraPort(QStringLiteral("COM1"));
        ports.addExtraPort(QStringLiteral("COM4"));
        ports.addExtraPort(QStringLiteral("COM12"));
        ports.ListComPorts();
        // The spies are made after listing, so they count only the reports caused by combo
        // choices.
        QSignalSpy failures(&ports, &PortManager::openFailed);
        QSignalSpy chosen(&ports, &PortManager::portChosen);

        ports.COM_Combo()->setIndex(1);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("COM4"));
        // messageName reduces "COM4" to the bare number shown in messages.
        QCOMPARE(PortManager::messageName(QStringLiteral("COM4")), QStringLiteral("4"));
        QCOMPARE(ports.ComPortNumber, 4);
        QVERIFY(!port.isOpen());
        QVERIFY(!ports.OpenComPort());

        ports.COM_Combo()->setIndex(2);
        QCOMPARE(ports.ComPortNumber, 12);
        QVERIFY(port.isOpen());
        // Both choices count, including the busy COM4 one that failed to open.
        QCOMPARE(chosen.size(), 2);
        // Snapshot of the open attempts, so the next line can show that an already open port is
        // not reopened.
        const int opens = port.opens;
        QVERIFY(ports.OpenComPort()); // already open: nothing to do
        QCOMPARE(port.opens, opens);
    }

    // A forbidden port is listed (so choosing it can say why), fails like any other, and is
    // told apart once until a port opens again.
    void choosingAForbiddenPortSaysSo()
    {
        BenchPorts port;
        Link link(&port);
        PortManager ports(&link);
        ports.addExtraPort(QStringLiteral("ttyUSB0"));
        ports.addExtraPort(QStringLiteral("COM1"));
        QSignalSpy denied(&ports, &PortManager::accessDenied);
        QSignalSpy failures(&ports, &PortManager::openFailed);
        QSignalSpy back(&ports, &PortManager::portBack);
        ports.ListComPorts(); // selects ttyUSB0, the first entry
        // Two entries: ttyUSB0 is listed even though its open is Denied, whereas a Failed name
        // such as COM2 in listsUsableAndBusyPortsAndOpensTheFirst is dropped.
        QCOMPARE(ports.COM_Combo()->count(), 2);
        QCOMPARE(denied.size(), 1);
        QCOMPARE(denied.at(0).at(0).toString(), QStringLiteral("ttyUSB0"));
        // A denied port raises an ordinary openFailed as well as accessDenied.
        QCOMPARE(failures.size(), 1);

        QVERIFY(!ports.OpenComPort()); // a tab change tries again: no second report
        QCOMPARE(denied.size(), 1);

        ports.COM_Combo()->setIndex(1);
        QVERIFY(port.isOpen());
        // portBack fires once when a port opens after the failure, and that re-arms the one-time
        // denial report checked next.
        QCOMPARE(back.size(), 1);
        QCOMPARE(denied.size(), 1);

        ports.COM_Combo()->setIndex(0); // chosen again: told again
        QCOMPARE(denied.size(), 2);
    }

    // Network ports remembered from earlier runs are listed without being tried: listing must
    // not wait for servers, and one that is off now may be on when chosen.
    void networkPortsAreListedUntried()
    {
        BenchPorts port;
        Link link(&port);
        PortManager ports(&link);
        ports.addExtraPort(QStringLiteral("COM1"));
        ports.addNetworkPort(QStringLiteral("tcp://192.0.2.7:4001"));
        ports.addNetworkPort(QStringLiteral("tcp://no-port")); // malformed: not kept
        ports.ListComPorts();
        // Extra serial ports come first and remembered network ports come last.
        QCOMPARE(ports.COM_Combo()->entries().first(), QStringLiteral("COM1"));
        QCOMPARE(ports.COM_Combo()->entries().last(), QStringLiteral("tcp://192.0.2.7:4001"));
        // Only the well-formed address is kept in networkPorts().
        QCOMPARE(ports.networkPorts(), QStringList{QStringLiteral("tcp://192.0.2.7:4001")});
        QCOMPARE(port.tried.count(QStringLiteral("COM1")), 2); // tried, then opened as the first
        // The network port was never passed to open(), either while listing or as the first entry.
        QVERIFY(!port.tried.contains(QStringLiteral("tcp://192.0.2.7:4001")));
    }

    // taken is what takeTypedEntry returns; remembered means networkPortAdded fired and
    // networkPorts() grew by one.
    void typedEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("remembered"); // kept for the next runs
        QTest::newRow("tcp") << "tcp://10.0.0.5:4001" << true << true;
        QTest::newRow("mbtcp, IPv6, blanks") << " mbtcp://[::1]:502 " << true << true;
        // A network port that fails to open is still taken, listed and chosen, but is not
        // remembered.
        QTest::newRow("network port that does not open")
            << "tcp://198.51.100.9:4001" << true << false;
        // A device path or an already listed name is taken without being remembered; "hello", an
        // unknown scheme, a missing port number, 70000 or a trailing path are all refused.
        QTest::newRow("device path") << "/dev/ttyUSB7" << true << false;
        QTest::newRow("listed already") << "COM1" << true << false;
        QTest::newRow("no port number") << "tcp://10.0.0.5" << false << false;
        QTest::newRow("port out of range") << "mbtcp://10.0.0.5:70000" << false << false;
        QTest::newRow("path after the port") << "tcp://10.0.0.5:4001/x" << false << false;
        QTest::newRow("unknown scheme") << "udp://10.0.0.5:4001" << false << false;
        QTest::newRow("a word") << "hello" << false << false;
    }
    void typedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(bool, remembered);
        BenchPorts port;
        Link link(&port);
        PortManager ports(&link);
        ports.addExtraPort(QStringLiteral("COM4"));
        ports.addExtraPort(QStringLiteral("COM1"));
        ports.ListComPorts();
        // The entries are captured after listing so that a refused entry can be shown to leave the
        // list unchanged.
        const QStringList before = ports.COM_Combo()->entries();
        QSignalSpy added(&ports, &PortManager::networkPortAdded);
        QSignalSpy chosen(&ports, &PortManager::portChosen);

        QCOMPARE(ports.takeTypedEntry(typed), taken);
        QCOMPARE(added.size(), int(remembered));
        QCOMPARE(ports.networkPorts().size(), int(remembered));
        // A refused entry changes nothing and chooses nothing.
        if (!taken) {
            QCOMPARE(ports.COM_Combo()->entries(), before);
            QCOMPARE(chosen.size(), 0);
            return;
        }
        // Listed once and chosen, which opens it.
        QCOMPARE(ports.COM_Combo()->currentText(), typed.trimmed());
        // Exactly one entry: the "COM1" row proves that an already listed name is not added a
        // second time.
        QCOMPARE(ports.COM_Combo()->entries().count(typed.trimmed()), 1);
        QCOMPARE(chosen.size(), 1);
        // This holds even for the network port that failed to open, so the current name follows
        // the choice and not the open result.
        QCOMPARE(ports.currentPortName(), typed.trimmed());
    }
};

QTEST_GUILESS_MAIN(TestPortAddress)
#include "tst_portaddress.moc"
