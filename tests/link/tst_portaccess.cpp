#include "link/portaccess.h"
#include "link/qtserialport.h"

#include "asordinaryuser.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestPortAccess : public QObject
{
    Q_OBJECT
private slots:
    void devicePath_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("path");
        QTest::newRow("system name") << "ttyUSB0"
                                     << "/dev/ttyUSB0";
        QTest::newRow("path") << "/dev/pts/3"
                              << "/dev/pts/3";
        QTest::newRow("by-id link") << "/dev/serial/by-id/usb-x"
                                    << "/dev/serial/by-id/usb-x";
    }
    void devicePath()
    {
        QFETCH(QString, port);
        QFETCH(QString, path);
        QCOMPARE(PortAccess::devicePath(port), path);
    }

    // A missing device or one this user may use is never called forbidden: those failures
    // keep their own messages. Opening tells a forbidden device from one that fails otherwise
    // (a file that is no terminal: its line settings fail).
    void onlyAForbiddenDeviceIsDenied_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("denied");
        QTest::newRow("missing") << false << 0 << false;
        QTest::newRow("read and write")
            << true << int(QFile::ReadOwner | QFile::WriteOwner) << false;
        QTest::newRow("read only") << true << int(QFile::ReadOwner) << true;
        QTest::newRow("write only") << true << int(QFile::WriteOwner) << true;
        QTest::newRow("nothing") << true << 0 << true;
    }
    void onlyAForbiddenDeviceIsDenied()
    {
        QFETCH(bool, exists);
        QFETCH(int, permissions);
        QFETCH(bool, denied);
        // Root may open anything: a forbidden device is tried as an ordinary user.
        if (denied && OrdinaryUser::rerunIfRoot())
            return;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ttyFAKE"));
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QVERIFY(f.setPermissions(QFile::Permissions(permissions)));
        }
        QCOMPARE(PortAccess::isDenied(path), denied);
        QtSerialPort port;
        QCOMPARE(port.open(path),
                 denied ? Transport::OpenResult::Denied : Transport::OpenResult::Failed);
        QVERIFY(!port.isOpen());
    }

    // The message names the port and its group, and gives the step that helps: joining the
    // group when the group may use the device; else the device must change (joining its group,
    // which may be root's, would not help).
    void deniedTextNamesTheGroupAndTheRemedy_data()
    {
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("groupMayUse");
        QTest::newRow("group rw") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::WriteGroup)
                                  << true;
        QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner) << false;
        QTest::newRow("group read only")
            << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup) << false;
    }
    void deniedTextNamesTheGroupAndTheRemedy()
    {
        QFETCH(int, permissions);
        QFETCH(bool, groupMayUse);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ttyFAKE"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFile::Permissions(permissions)));
        const QString group = QFileInfo(path).group();
        QVERIFY(!group.isEmpty());

        const QString text = PortAccess::deniedText(path);
        QVERIFY2(text.startsWith(QStringLiteral("You may not use the serial port ") + path),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(group)), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("sudo usermod -aG %1 $USER").arg(group)),
                 groupMayUse);
        QCOMPARE(text.contains(QStringLiteral("log in again")), groupMayUse);
        QCOMPARE(text.contains(QStringLiteral("sudo chmod g+rw ") + path), !groupMayUse);
        if (!groupMayUse)
            QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(QFileInfo(path).owner())),
                     qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestPortAccess)
#include "tst_portaccess.moc"
