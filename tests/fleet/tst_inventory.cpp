// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet/fleetrun.h"
#include "fleet/inventory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestInventory : public QObject
{
    Q_OBJECT
private slots:
    // Line numbers count every physical line, comments and blanks included, starting at 1. Names
    // and addresses are trimmed, but inner spaces stay, as in "gen 2".
    void goodInventory();
    void badLines_data();
    void badLines();
    void everyBadLineIsTold();
    void unreadableFile();
    void safeFileName_data();
    void safeFileName();
    void lines();
};

void TestInventory::goodInventory()
{
    // Comments, blank lines, CR LF ends and blanks around the fields hold nothing.
    const QString text = QStringLiteral("# site A\r\n"
                                        "gen-1\t/dev/ttyUSB0\t1\r\n"
                                        "\r\n"
                                        "   # indented comment\n"
                                        " gen 2 \ttcp://10.0.0.5:4001\t 17 \n"
                                        "gen-3\tmbtcp://[::1]:502\t254\n"
                                        "\t \n");
    QVector<FleetModule> modules;
    QVector<InventoryError> errors;
    QVERIFY(Inventory::parse(text, &modules, &errors));
    QVERIFY(errors.isEmpty());
    QCOMPARE(modules.size(), 3);
    QCOMPARE(modules[0].name, QStringLiteral("gen-1"));
    QCOMPARE(modules[0].port, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(modules[0].address, 1);
    QCOMPARE(modules[0].lineNumber, 2);
    QCOMPARE(modules[1].name, QStringLiteral("gen 2"));
    QCOMPARE(modules[1].port, QStringLiteral("tcp://10.0.0.5:4001"));
    QCOMPARE(modules[1].address, 17);
    QCOMPARE(modules[1].lineNumber, 5);
    QCOMPARE(modules[2].address, 254);
    QCOMPARE(modules[2].lineNumber, 6);
}

void TestInventory::badLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("says");
    // Without tabs, the whole line counts as one field.
    QTest::newRow("spaces, not tabs") << "gen-1 /dev/ttyS0 1"
                                      << "found 1 field";
    QTest::newRow("two fields") << "gen-1\t/dev/ttyS0"
                                << "found 2 field";
    QTest::newRow("four fields") << "gen-1\t/dev/ttyS0\t1\textra"
                                 << "found 4 field";
    QTest::newRow("empty name") << " \t/dev/ttyS0\t1"
                                << "name is empty";
    QTest::newRow("empty port") << "gen-1\t\t1"
                                << "port of gen-1 is empty";
    QTest::newRow("address 0") << "gen-1\t/dev/ttyS0\t0"
                               << "\"0\" of gen-1 is not a number from 1 to 254";
    QTest::newRow("address 255") << "gen-1\t/dev/ttyS0\t255"
                                 << "\"255\"";
    QTest::newRow("address text") << "gen-1\t/dev/ttyS0\tfour"
                                  << "\"four\"";
    QTest::newRow("no address") << "gen-1\t/dev/ttyS0\t"
                                << "\"\"";
    QTest::newRow("network port without a port number") << "gen-1\ttcp://10.0.0.5\t1"
                                                        << "the port tcp://10.0.0.5";
    QTest::newRow("same name twice") << "gen-0\t/dev/ttyS0\t1"
                                     << "gen-0 is already that of line 2";
    QTest::newRow("same file name") << "gen/0\t/dev/ttyS0\t2"
                                    << "same file name (gen_0) as line 3";
}

// The modules vector starts with one entry. That entry must survive a failed parse unchanged.
void TestInventory::badLines()
{
    QFETCH(QString, line);
    QFETCH(QString, says);
    // The bad line comes fourth, after lines it may clash with.
    const QString text = QStringLiteral("# fleet\ngen-0\t/dev/ttyS0\t1\ngen_0\t/dev/ttyS0\t3\n") +
                         line + QStringLiteral("\nlast\t/dev/ttyS1\t1\n");
    QVector<FleetModule> modules{{QStringLiteral("untouched"), QStringLiteral("p"), 1, 1}};
    QVector<InventoryError> errors;
    QVERIFY(!Inventory::parse(text, &modules, &errors));
    // Only the bad line is reported. The good "last" line after it adds no error.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors[0].lineNumber, 4);
    QVERIFY2(errors[0].text.contains(says), qPrintable(errors[0].text));
    QVERIFY(Inventory::errorLine(errors[0]).startsWith(QStringLiteral("line 4: ")));
    // A refused inventory gives no module at all.
    QCOMPARE(modules.size(), 1);
    QCOMPARE(modules[0].name, QStringLiteral("untouched"));
}

void TestInventory::everyBadLineIsTold()
{
    const QString text = QStringLiteral("a\t/dev/ttyS0\t1\n"
                                        "b\t/dev/ttyS0\n"
                                        "c\t/dev/ttyS0\t2\n"
                                        "a\t/dev/ttyS0\t3\n"
                                        "d\tmbtcp://host\t4\n");
    QVector<InventoryError> errors;
    QVERIFY(!Inventory::parse(text, nullptr, &errors));
    QList<int> lines;
    for (const InventoryError &e : std::as_const(errors))
        lines << e.lineNumber;
    QCOMPARE(lines, (QList<int>{2, 4, 5}));
}

// The errors vector is reused across both paths. Its size staying at 1 shows that load replaces
// earlier errors rather than appending to them. Errors about the file itself carry line number 0.
void TestInventory::unreadableFile()
{
    QTemporaryDir dir;
    QVector<InventoryError> errors;
    // Missing, and a folder rather than a file.
    for (const QString &path : {dir.filePath(QStringLiteral("none.txt")), dir.path()}) {
        QVERIFY(!Inventory::load(path, nullptr, &errors));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0].lineNumber, 0);
        QVERIFY2(errors[0].text.contains(path), qPrintable(errors[0].text));
    }
    const QString good = dir.filePath(QStringLiteral("fleet.txt"));
    QFile f(good);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The name has a non-ASCII letter, which must be read as UTF-8.
    f.write("g\xC3\xA9n\t/dev/ttyS0\t7\n"); // UTF-8
    f.close();
    QVector<FleetModule> modules;
    QVERIFY(Inventory::load(good, &modules, &errors));
    QCOMPARE(modules.value(0).name, QString::fromUtf8("g\xC3\xA9n"));
}

// Separators, spaces and control characters become "_". A leading dot gets "_" in front, so ".."
// and hidden names lose their special meaning. Letters of any script, digits, '-', '_' and '.' are
// kept.
void TestInventory::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "gen-1_a.b"
                           << "gen-1_a.b";
    QTest::newRow("separators") << "site/a\\b:c"
                                << "site_a_b_c";
    QTest::newRow("spaces") << "north gen 2"
                            << "north_gen_2";
    QTest::newRow("dot dot") << ".."
                             << "_..";
    QTest::newRow("hidden") << ".gen"
                            << "_.gen";
    QTest::newRow("letters of any script")
        << QString::fromUtf8("发电机1") << QString::fromUtf8("发电机1");
    QTest::newRow("control character") << QStringLiteral("a\x01z") << "a_z";
}

void TestInventory::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(Inventory::safeFileName(name), file);
}

// An empty file and a symbolic link to it give two paths to one device.
void TestInventory::lines()
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyX"));
    QFile f(device);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString alias = dir.filePath(QStringLiteral("by-id"));
    QVERIFY(QFile::link(device, alias));
    // The expected groups are index lists in order of first appearance. Entries 0 and 2 differ
    // only in host case. Entries 1 and 4 are the device and its link. Entry 3 uses another scheme
    // and entry 5 another port.
    const QVector<FleetModule> modules = {
        {QStringLiteral("a"), QStringLiteral("tcp://Gateway.local:4001"), 1, 1},
        {QStringLiteral("b"), device, 1, 2},
        {QStringLiteral("c"), QStringLiteral("tcp://gateway.local:4001"), 2, 3},
        {QStringLiteral("d"), QStringLiteral("mbtcp://gateway.local:4001"), 3, 4},
        {QStringLiteral("e"), alias, 2, 5},
        {QStringLiteral("f"), QStringLiteral("tcp://gateway.local:4002"), 1, 6},
    };
    // The same endpoint or device, however written, is one line; another scheme or port is not.
    QCOMPARE(FleetRun::lines(modules), (QVector<QVector<int>>{{0, 2}, {1, 4}, {3}, {5}}));
}

QTEST_GUILESS_MAIN(TestInventory)
#include "tst_inventory.moc"
