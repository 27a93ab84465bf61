// A port that does not open: the window's box keeps its text, the status line gives the port's
// own reason beside it, and choosing a port that opens takes the reason away.

#include "asordinaryuser.h"
#include "modalanswerer.h"
#include "simwindow.h"

#include "connection/portmanager.h"
#include "link/portaccess.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TstPortError : public QObject
{
    Q_OBJECT
private slots:
    void reasonBesideTheBox_data();
    void reasonBesideTheBox();
    void forbiddenPortSaysWhatToDo();
};

void TstPortError::reasonBesideTheBox_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("reason");
    QTest::newRow("refused connection") << "tcp://127.0.0.1:1"
                                        << "Connection refused";
    QTest::newRow("no such device") << "/dev/vrn4750-no-such-port"
                                    << "No such file or directory";
}

void TstPortError::reasonBesideTheBox()
{
    QFETCH(QString, port);
    QFETCH(QString, reason);
    SimWindow w(false);
    FrmMain &window = w.show();
    auto *line = window.findChild<QLabel *>(QStringLiteral("PortLost_Label"));
    QVERIFY(line);

    QString box;
    QString lineWhileBoxUp;
    {
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *message = qobject_cast<QMessageBox *>(modal);
            if (!message || message->objectName() != QLatin1String("PortError"))
                return false;
            box = message->text();
            lineWhileBoxUp = line->isVisible() ? line->text() : QString();
            message->accept();
            return true;
        });
        QVERIFY(window.context().ports->takeTypedEntry(port));
        QTRY_VERIFY(!box.isEmpty());
    }
    QCOMPARE(box,
             QStringLiteral("The Com%1 opens the error! Please the setting afresh!").arg(port));
    QCOMPARE(lineWhileBoxUp, QStringLiteral("Cannot open %1: %2").arg(port, reason));
    QVERIFY(line->isVisible());

    // A port that opens says nothing more about the one before.
    QVERIFY(window.context().ports->takeTypedEntry(w.sim.portName()));
    QVERIFY(!line->isVisible());
}

// A port this user may not open: the same box, and beside it why and what to do instead of the
// system's bare reason.
void TstPortError::forbiddenPortSaysWhatToDo()
{
    if (OrdinaryUser::rerunIfRoot())
        return;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString port = dir.filePath(QStringLiteral("ttyFORBIDDEN"));
    QFile device(port);
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.close();
    QVERIFY(device.setPermissions(QFile::ReadOwner));
    SimWindow w(false);
    FrmMain &window = w.show();
    auto *line = window.findChild<QLabel *>(QStringLiteral("PortLost_Label"));
    QVERIFY(line);
    QString box;
    {
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *message = qobject_cast<QMessageBox *>(modal);
            if (!message || message->objectName() != QLatin1String("PortError"))
                return false;
            box = message->text();
            message->accept();
            return true;
        });
        QVERIFY(window.context().ports->takeTypedEntry(port));
        QTRY_VERIFY(!box.isEmpty());
    }
    QCOMPARE(box,
             QStringLiteral("The Com%1 opens the error! Please the setting afresh!").arg(port));
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), PortAccess::deniedText(port));

    QVERIFY(window.context().ports->takeTypedEntry(w.sim.portName()));
    QVERIFY(!line->isVisible());
}

QTEST_MAIN(TstPortError)
#include "tst_porterror.moc"
