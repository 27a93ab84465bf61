#include "messageboxwatch.h"

#include "access/accesslevel.h"
#include "access/passwordfile.h"
#include "ui/login/frmsetpassword.h"
#include "ui/login/uitranslation.h"
#include "ui/setup/changepasswordframe.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Passed to AccessLevels::forPassword as the superuser entry when checking which level a password
// gives.
const QByteArray superuser = QByteArrayLiteral(
    "pbkdf2-sha256:100000:fj4G6p0+W96rP9aS5qb52Q==:1xzgfMQKGDzFAUBIt05dKVQK8UJ9XHc2QgSJKLH+QI4=");
const char *const buttons[] = {"OperatorPass_Command", "TechnicianPass_Command",
                               "EngineerPass_Command"};

QByteArray contents(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, which never equals m_before.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the change dialog once it is up and presses OK or Cancer. With a mismatch watch, OK
// must raise the message and leave the dialog open; Cancer then closes it.
struct MismatchWatch
{
    MessageBoxSeen box;
    bool stayedOpen = false;
};

void fillNextDialog(const QString &first, const QString &second, bool ok,
                    MismatchWatch *mismatch = nullptr)
{
    // Returning false leaves any modal other than frmSetPassword for a later answerer.
    ModalAnswerer::answerNext([=](QWidget *modal) {
        auto *dialog = qobject_cast<frmSetPassword *>(modal);
        if (!dialog)
            return false;
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword")), first);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword_Re")), second);
        auto *okButton = dialog->findChild<QPushButton *>(QStringLiteral("OK_Command"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("Cancel_Command"));
        if (mismatch) {
            // The message box answer is queued before OK is pressed, since the mismatch box is
            // modal; stayedOpen records whether the dialog was still up after the box was
            // answered.
            answerNextMessageBox(&mismatch->box);
            okButton->click();
            mismatch->stayedOpen = dialog->isVisible();
            if (mismatch->stayedOpen)
                cancel->click();
            return true;
        }
        (ok ? okButton : cancel)->click();
        return true;
    });
}

} // namespace

class TstChangePassword : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changeKeepsOtherLines_data();
    void changeKeepsOtherLines();
    void mismatchWritesNothing_data();
    void mismatchWritesNothing();
    void cancelWritesNothing();
    void chineseCaptions();

private:
    QString m_path;
    QWidget *m_window = nullptr;
    QByteArray m_before;
};

void TstChangePassword::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_path = PasswordFile::defaultPath();
    // Makes sure the tests never touch the real password file: test mode puts it under a path
    // containing "qttest".
    QVERIFY(m_path.contains(QStringLiteral("qttest")));
}

void TstChangePassword::init()
{
    // Removed first, so every test starts from exactly the three lines written below.
    QFile::remove(m_path);
    PasswordFile file(m_path);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(file.setPassword(i, QStringLiteral("old%1").arg(i)));
    m_before = contents(m_path);
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    layout->addWidget(new ChangePasswordFrame);
    m_window->show();
}

void TstChangePassword::cleanup()
{
    delete m_window;
    QFile::remove(m_path);
}

void TstChangePassword::changeKeepsOtherLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("password");
    QTest::newRow("operator") << 1 << "newop";
    QTest::newRow("technician") << 2 << "newtech";
    // Sixteen characters, the most the login box keeps.
    QTest::newRow("engineer, 16 characters") << 3 << "ABCDEFGHIJKLMNOP";
}

void TstChangePassword::changeKeepsOtherLines()
{
    QFETCH(int, line);
    QFETCH(QString, password);

    fillNextDialog(password, password, true);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QLatin1String(buttons[line - 1])),
                      Qt::LeftButton);

    const QList<QByteArray> before = m_before.split('\n');
    const QList<QByteArray> after = contents(m_path).split('\n');
    // Split on '\n' the file must give five pieces; the lines other than the changed one must
    // match byte for byte.
    QCOMPARE(after.size(), 5);
    for (int i = 1; i <= 3; ++i) {
        if (i != line)
            QCOMPARE(after.at(i - 1), before.at(i - 1));
    }
    QList<QByteArray> lines;
    QVERIFY(PasswordFile(m_path).readLines(&lines));
    // Example: "newop" now gives level 1, while "newo", one character short, gives 0.
    QCOMPARE(AccessLevels::forPassword(password, lines, superuser), line);
    QCOMPARE(AccessLevels::forPassword(password.chopped(1), lines, superuser), 0);
}

void TstChangePassword::mismatchWritesNothing_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << false << "Warning"
                             << "New passwords are not the same, Please try again!";
    QTest::newRow("Chinese") << true << "警告"
                             << "新口令输入不一致, 请重新输入";
}

void TstChangePassword::mismatchWritesNothing()
{
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, message);

    UiTranslation translation;
    if (chinese)
        QVERIFY(translation.installChinese() > 0);
    MismatchWatch watch;
    // The two entries differ only in their last character.
    fillNextDialog(QStringLiteral("abc"), QStringLiteral("abd"), true, &watch);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QLatin1String(buttons[1])),
                      Qt::LeftButton);
    QVERIFY(watch.box.seen);
    QVERIFY(watch.stayedOpen);
    QCOMPARE(watch.box.objectName, QStringLiteral("PasswordMismatch"));
    QCOMPARE(watch.box.title, title);
    QCOMPARE(watch.box.text, message);
    // Byte-for-byte equal: a mismatch writes nothing.
    QCOMPARE(contents(m_path), m_before);
}

void TstChangePassword::cancelWritesNothing()
{
    // Both entries match, but Cancel must still leave the file unchanged.
    fillNextDialog(QStringLiteral("same"), QStringLiteral("same"), false);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QLatin1String(buttons[2])),
                      Qt::LeftButton);
    QCOMPARE(contents(m_path), m_before);
}

void TstChangePassword::chineseCaptions()
{
    UiTranslation translation;
    QVERIFY(translation.installChinese() > 0);
    frmSetPassword dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("修改口令"));
    QStringList labels;
    for (const QLabel *l : dialog.findChildren<QLabel *>())
        labels << l->text();
    // The labels are compared in the order findChildren returns them.
    QCOMPARE(labels, (QStringList{"输入新口令", "再次输入新口令"}));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("OK_Command"))->text(),
             QStringLiteral("确定"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("Cancel_Command"))->text(),
             QStringLiteral("取消"));
    ChangePasswordFrame frame;
    QCOMPARE(frame.title(), QStringLiteral("修改口令"));
    QCOMPARE(frame.findChild<QPushButton *>(QLatin1String(buttons[0]))->text(),
             QStringLiteral("操作员"));
}

QTEST_MAIN(TstChangePassword)
#include "tst_changepassword.moc"
