// What the tool remembers of the modules answering on each port, and the rule it draws from it
// for writes to address 0.

#include "link/link.h"
#include "link/qtserialport.h"
#include "module/busscan.h"
#include "module/linemodules.h"
#include "sim/modulesimulator.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks LineModules, which keeps a list of module addresses for each port in an INI file read
// through QSettings. seen adds an address, silent drops one, known returns the list, and
// broadcastRefusal and broadcastNoAnswerText turn that list into the rule for writes to address 0.
// Each test opens its own QSettings on the file, so a later object reads what an earlier one
// stored. follow ties a BusScan to the lists, so scan results update them.
const QString serialLine = QStringLiteral("/dev/ttyUSB0");
// A second port key. Some tests store addresses under it to show that one port's addresses never
// enter another port's list. gatewaySilence treats it as a Modbus TCP gateway.
const QString otherLine = QStringLiteral("mbtcp://192.168.1.9:502");
} // namespace

class TstLineModules : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void rememberedAcrossRunsPerPort();
    void broadcastRule_data();
    void broadcastRule();
    void gatewaySilence_data();
    void gatewaySilence();
    void scanAddsTheAnsweringAndForgetsTheSilent();

private:
    // The directory lives as long as the test object, so every slot reads and writes this same
    // file.
    QString settingsFile() const { return m_dir.filePath(QStringLiteral("vrn4750.conf")); }
    QTemporaryDir m_dir;
};

void TstLineModules::rememberedAcrossRunsPerPort()
{
    {
        // The inner scope destroys this QSettings and LineModules before the file is opened again,
        // so the second pair sees only what was written out.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        LineModules modules(settings);
        modules.seen(serialLine, 17);
        modules.seen(serialLine, 4);
        modules.seen(serialLine, 17);
        modules.seen(serialLine, 0); // a write's echo names no module
        modules.seen(otherLine, 9);
    }
    QSettings settings(settingsFile(), QSettings::IniFormat);
    LineModules modules(settings);
    // The list comes back sorted and without duplicates. The calls 17, 4, 17 read back as 4, 17,
    // and the 0 is not kept.
    QCOMPARE(modules.known(serialLine), (QList<int>{4, 17}));
    QCOMPARE(modules.known(otherLine), (QList<int>{9}));
    modules.silent(serialLine, 17);
    // Forgetting an address that was never stored, 30 here, changes nothing.
    modules.silent(serialLine, 30);
    QCOMPARE(modules.known(serialLine), (QList<int>{4}));
    // A fresh QSettings on the same file shows that the removal of 17 was stored too, not only
    // held in memory.
    QSettings again(settingsFile(), QSettings::IniFormat);
    QCOMPARE(LineModules(again).known(serialLine), (QList<int>{4}));
}

// A refusal is expected only when two or more addresses are known on the port and the write is not
// meant for all modules.
void TstLineModules::broadcastRule_data()
{
    QTest::addColumn<QList<int>>("seen");
    QTest::addColumn<bool>("allModules");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing known") << QList<int>{} << false << false;
    QTest::newRow("one module") << QList<int>{4} << false << false;
    QTest::newRow("two modules") << QList<int>{4, 17} << false << true;
    QTest::newRow("two modules, all meant") << QList<int>{4, 17} << true << false;
}

void TstLineModules::broadcastRule()
{
    QFETCH(QList<int>, seen);
    QFETCH(bool, allModules);
    QFETCH(bool, refused);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    LineModules modules(settings);
    for (int a : seen)
        modules.seen(serialLine, a);
    // Modules on another port never count.
    modules.seen(otherLine, 1);
    // If ports were mixed up, these two extra modules would turn the empty and one-module rows
    // into refusals.
    modules.seen(otherLine, 2);
    const QString refusal =
        modules.broadcastRefusal(serialLine, allModules, QStringLiteral("--override"));
    // An empty text lets the write go ahead. A refusal lists the known addresses joined by a comma
    // and a space, and names the override option passed in.
    QCOMPARE(!refusal.isEmpty(), refused);
    if (refused) {
        QVERIFY2(refusal.contains(QStringLiteral("4, 17")), qPrintable(refusal));
        QVERIFY2(refusal.contains(QStringLiteral("--override")), qPrintable(refusal));
    }
}

// Only the Modbus TCP form of port gets a text explaining why a write to address 0 brings no
// answer. A raw TCP serial server and a serial port get an empty text.
void TstLineModules::gatewaySilence_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("explained");
    QTest::newRow("Modbus TCP gateway") << otherLine << true;
    QTest::newRow("serial device server") << QStringLiteral("tcp://192.168.1.9:4001") << false;
    QTest::newRow("serial port") << serialLine << false;
}

void TstLineModules::gatewaySilence()
{
    QFETCH(QString, port);
    QFETCH(bool, explained);
    const QString text = LineModules::broadcastNoAnswerText(port);
    // Together these checks show that the text is either empty or mentions broadcast.
    QCOMPARE(text.contains(QStringLiteral("broadcast")), explained);
    QCOMPARE(text.isEmpty(), !explained);
}

void TstLineModules::scanAddsTheAnsweringAndForgetsTheSilent()
{
    ModuleSimulator sim;
    sim.setAddresses({4, 6});
    QVERIFY2(sim.openPseudoTerminal(), qPrintable(sim.errorString()));
    QtSerialPort port;
    QCOMPARE(port.open(sim.portName()), Transport::OpenResult::Opened);
    Link link(&port);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    LineModules modules(settings);
    // Remembered from an earlier run: 5 has gone since, 9 is outside the range asked.
    modules.seen(sim.portName(), 5);
    modules.seen(sim.portName(), 9);
    BusScan scan(link);
    // Connected before start, so every result of the scan reaches the list.
    modules.follow(scan);
    QSignalSpy finished(&scan, &BusScan::finished);
    QVERIFY(scan.start(4, 6));
    QVERIFY(finished.wait(30000));
    // Scanning 4 to 6 against modules at 4 and 6: the silent 5 is forgotten, 9 lies outside the
    // range and is kept, and the answering 4 and 6 are added.
    QCOMPARE(modules.known(sim.portName()), (QList<int>{4, 6, 9}));
}

QTEST_GUILESS_MAIN(TstLineModules)
#include "tst_linemodules.moc"
