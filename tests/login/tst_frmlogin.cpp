/*
 * Tests frmLogin, each test with a fresh QTemporaryDir in which pw.dat does not exist yet, and a
 * fresh UiTranslation. makeDialog builds the dialog with a superuser hash read from a settings
 * file in that directory that is never written, and shows it; typeAndOk types a password and
 * presses Return. Rows that expect a refusal queue answerNextMessageBox before typing, because the
 * error box is modal. The tests cover the window's shape, leaving, language switching, the level
 * given by stored passwords, unlimited retries, the first run and an unreadable file.
 */
#include "messageboxwatch.h"

#include "access/passwordfile.h"
#include "access/superuserpassword.h"
#include "ui/login/frmlogin.h"
#include "ui/login/uitranslation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TstFrmLogin : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogShape();
    void exitRejects();
    void languageTexts_data();
    void languageTexts();
    void loginOutcomes_data();
    void loginOutcomes();
    void retriesAreUnlimited();
    void firstRunCreatesTheFile();
    void unreadablePasswordFile();

private:
    frmLogin *makeDialog();
    void typeAndOk(const QString &password);
    // Stops the whole run with qFatal when the named child is missing, so callers never
    // dereference null.
    template <typename T> T *child(const char *name)
    {
        T *w = m_dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

    // Reset in init, so every test gets a new directory and the previous one is removed with its
    // files.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<PasswordFile> m_file;
    QScopedPointer<UiTranslation> m_translation;
    frmLogin *m_dialog = nullptr;
};

void TstFrmLogin::init()
{
    m_dir.reset(new QTemporaryDir);
    m_file.reset(new PasswordFile(m_dir->filePath(QStringLiteral("pw.dat"))));
    m_translation.reset(new UiTranslation);
    m_dialog = makeDialog();
}

void TstFrmLogin::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    // The dialog is deleted before the translation it was built with.
    m_translation.reset();
}

frmLogin *TstFrmLogin::makeDialog()
{
    // settings.ini is never created, so hashFrom reads from a file that does not exist.
    const QSettings none(m_dir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    auto *dialog = new frmLogin(*m_file, SuperuserPassword::hashFrom(none), *m_translation);
    dialog->show();
    return dialog;
}

void TstFrmLogin::typeAndOk(const QString &password)
{
    auto *box = child<QLineEdit>("txtPassword");
    box->clear();
    QTest::keyClicks(box, password);
    // Return acts as OK because OK is the default button.
    QTest::keyClick(box, Qt::Key_Return); // OK is the default button
}

void TstFrmLogin::dialogShape()
{
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    // No close, minimise, maximise or help button: EXIT and Escape are the only ways out.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowContextHelpButtonHint)));
    auto *box = child<QLineEdit>("txtPassword");
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    QTest::keyClicks(box, QStringLiteral("abcdefghijklmnopq"));
    // Seventeen typed, sixteen kept.
    QCOMPARE(box->text(), QStringLiteral("abcdefghijklmnop"));
    QVERIFY(child<QRadioButton>("Language_Option(0)")->isChecked());
    QVERIFY(child<QPushButton>("OK_Command")->isDefault());
}

void TstFrmLogin::exitRejects()
{
    QTest::mouseClick(child<QPushButton>("EXIT_Command"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!m_dialog->isVisible());

    delete m_dialog;
    m_dialog = makeDialog();
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // Neither EXIT nor Escape creates pw.dat.
    QVERIFY(!QFile::exists(m_file->path())); // leaving never touches the password file
}

void TstFrmLogin::languageTexts_data()
{
    QTest::addColumn<QList<int>>("clicks"); // flag pictures clicked in turn
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // caption, frame, label, OK, EXIT

    const QStringList english{"Security Access", "Language", "Enter password:", "&OK", "&EXIT"};
    const QStringList chinese{"语言及口令", "语言", "输入口令：", "确定(&O)", "退出(&E)"};
    QTest::newRow("never clicked") << QList<int>{} << "Engliah" << english;
    QTest::newRow("Chinese") << QList<int>{1} << "Chinese" << chinese;
    QTest::newRow("Chinese, then English") << QList<int>{1, 0} << "Engliah" << english;
}

void TstFrmLogin::languageTexts()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, language);
    QFETCH(QStringList, texts);

    for (int i : clicks) {
        // Clicking flag 0 or 1 must check the radio button with the same index.
        auto *flag = child<QWidget>(i == 0 ? "Image1(0)" : "Image1(1)");
        QTest::mouseClick(flag, Qt::LeftButton, {}, flag->rect().center());
        QVERIFY(
            child<QRadioButton>(i == 0 ? "Language_Option(0)" : "Language_Option(1)")->isChecked());
    }
    QCOMPARE(m_dialog->windowTitle(), texts[0]);
    QCOMPARE(child<QGroupBox>("Language_Frame")->title(), texts[1]);
    QCOMPARE(child<QLabel>("Label1")->text(), texts[2]);
    QCOMPARE(child<QPushButton>("OK_Command")->text(), texts[3]);
    QCOMPARE(child<QPushButton>("EXIT_Command")->text(), texts[4]);

    // On a first run an empty password is accepted as Engineer, so the session's language can be
    // read.
    typeAndOk(QString()); // first run: Engineer
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->session().UiLanguage, language);
    // The translation is installed only when the final choice is Chinese; switching back to
    // English removes it.
    QCOMPARE(m_translation->isInstalled(), language == QLatin1String("Chinese"));
}

void TstFrmLogin::loginOutcomes_data()
{
    QTest::addColumn<QStringList>("stored"); // Operator, Technician, Engineer
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level"); // 0: refused
    QTest::addColumn<QString>("message");

    const QString none;
    const QString english = QStringLiteral("Password error! Please try again!");
    const QString chinese = QStringLiteral("口令错误！ 请重试！");
    QTest::newRow("first run") << QStringList{none, none, none} << false << none << 3 << none;
    QTest::newRow("same for technician and engineer")
        << QStringList{"o", "same", "same"} << false << "same" << 3 << none;
    QTest::newRow("empty with engineer set")
        << QStringList{none, none, "e"} << false << none << 2 << none;
    QTest::newRow("empty with only operator empty")
        << QStringList{none, "t", "e"} << false << none << 1 << none;
    QTest::newRow("16 characters")
        << QStringList{"o", "t", "0123456789abcdef"} << false << "0123456789abcdef" << 3 << none;
    QTest::newRow("superuser") << QStringList{"o", "t", "e"} << false << "QOPLA" << 4 << none;
    QTest::newRow("wrong") << QStringList{"o", "t", "e"} << false << "x" << 0 << english;
    QTest::newRow("wrong, Chinese") << QStringList{"o", "t", "e"} << true << "x" << 0 << chinese;
    QTest::newRow("empty when all set")
        << QStringList{"o", "t", "e"} << false << none << 0 << english;
}

void TstFrmLogin::loginOutcomes()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, chinese);
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(QString, message);

    for (int i = 0; i < 3; ++i) {
        // Empty entries are not written, so that line stays unset.
        if (!stored[i].isEmpty())
            QVERIFY(m_file->setPassword(i + 1, stored[i]));
    }
    if (chinese)
        child<QRadioButton>("Language_Option(1)")->click();

    MessageBoxSeen box;
    if (!message.isEmpty())
        answerNextMessageBox(&box);
    typeAndOk(typed);

    if (message.isEmpty()) {
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_dialog->session().AccessLevel, level);
        return;
    }
    QVERIFY(box.seen);
    QCOMPARE(box.objectName, QStringLiteral("PasswordError"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("Error"));
    // A refusal keeps the dialog open with result Rejected and level 0, and empties the box for
    // the next try.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_dialog->session().AccessLevel, 0);
    QVERIFY(child<QLineEdit>("txtPassword")->text().isEmpty());
}

void TstFrmLogin::retriesAreUnlimited()
{
    QVERIFY(m_file->setPassword(1, QStringLiteral("op")));
    QVERIFY(m_file->setPassword(3, QStringLiteral("eng")));
    // Four wrong tries, each answered, must neither close the dialog nor stop the correct Operator
    // password from being accepted afterwards.
    for (int attempt = 0; attempt < 4; ++attempt) {
        MessageBoxSeen box;
        answerNextMessageBox(&box);
        typeAndOk(QStringLiteral("nope%1").arg(attempt));
        QVERIFY(box.seen);
        QVERIFY(m_dialog->isVisible());
    }
    typeAndOk(QStringLiteral("op"));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->session().AccessLevel, 1);
}

void TstFrmLogin::firstRunCreatesTheFile()
{
    QVERIFY(!QFile::exists(m_file->path()));
    typeAndOk(QString());
    QCOMPARE(m_dialog->session().AccessLevel, 3);
    QVERIFY(QFile::exists(m_file->path()));
    // The first run creates pw.dat, but empty.
    QCOMPARE(QFileInfo(m_file->path()).size(), 0);
}

void TstFrmLogin::unreadablePasswordFile()
{
    // A directory at the file's path cannot be read as the file; the error box must name pw.dat
    // and the dialog must stay open at level 0.
    QVERIFY(QDir().mkpath(m_file->path()));
    MessageBoxSeen box;
    answerNextMessageBox(&box);
    typeAndOk(QString());
    QVERIFY(box.seen);
    QCOMPARE(box.objectName, QStringLiteral("PasswordFileError"));
    QVERIFY(box.text.contains(QStringLiteral("pw.dat")));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->session().AccessLevel, 0);
}

QTEST_MAIN(TstFrmLogin)
#include "tst_frmlogin.moc"
