/*
 * Builds the login dialog: flag and radio pairs choose the language, a masked field takes the
 * password, OK checks it and EXIT rejects. A language choice installs or removes the Chinese
 * translators and renames every text; OK reads the password file, turns the entry into an access
 * level and accepts only when that level is not Session::None.
 */
#include "frmlogin.h"

#include "flagimage.h"
#include "uitranslation.h"

#include "access/accesslevel.h"
#include "access/passwordfile.h"
#include "ui/widgets/messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmLogin::frmLogin(PasswordFile &passwords, const QByteArray &superuserHash,
                   UiTranslation &translation, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_passwords(passwords), m_superuserHash(superuserHash), m_translation(translation)
{
    setObjectName(QStringLiteral("frmLogin"));

    m_languageFrame = new QGroupBox(this);
    m_languageFrame->setObjectName(QStringLiteral("Language_Frame"));
    auto *languages = new QGridLayout(m_languageFrame);
    const FlagImage::Flag flags[2] = {FlagImage::UnitedKingdom, FlagImage::China};
    for (int i = 0; i < 2; ++i) {
        auto *image = new FlagImage(flags[i], m_languageFrame);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        Language_Option[i] = new QRadioButton(m_languageFrame);
        Language_Option[i]->setObjectName(QStringLiteral("Language_Option(%1)").arg(i));
        // Checking English before the handler is connected keeps Language_Option_Click from
        // running here, where retranslateUi would reach widgets not yet created.
        Language_Option[i]->setChecked(i == 0); // before the handler is connected
        languages->addWidget(image, 0, i, Qt::AlignHCenter);
        languages->addWidget(Language_Option[i], 1, i, Qt::AlignHCenter);
        // A flag click goes through its radio button; clicking the option already checked toggles
        // nothing and reloads no translation.
        connect(image, &FlagImage::clicked, Language_Option[i], &QRadioButton::click);
        connect(Language_Option[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Switching options toggles both buttons, so only the one turning on runs the handler.
            if (on)
                Language_Option_Click(i);
        });
    }

    m_passwordLabel = new QLabel(this);
    m_passwordLabel->setObjectName(QStringLiteral("Label1"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    txtPassword->setMaxLength(16);
    m_passwordLabel->setBuddy(txtPassword);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OK_Command"));
    m_ok->setDefault(true);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("EXIT_Command"));
    connect(m_ok, &QPushButton::clicked, this, &frmLogin::OK_Click);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_languageFrame);
    layout->addWidget(m_passwordLabel);
    layout->addWidget(txtPassword);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    retranslateUi();
    txtPassword->setFocus();
}

void frmLogin::Language_Option_Click(int index)
{
    // The translators stay installed for the run once the login is accepted in Chinese.
    if (index == 0) {
        m_session.UiLanguage = QStringLiteral("Engliah");
        m_translation.remove();
    } else {
        m_session.UiLanguage = QStringLiteral("Chinese");
        m_translation.installChinese();
    }
    // Translator changes also make Qt send LanguageChange to changeEvent; this direct call covers
    // the cases where nothing was installed or removed and no event comes.
    retranslateUi();
}

void frmLogin::OK_Click()
{
    QList<QByteArray> lines;
    // A password file that can't be created or read ends the attempt with its own error, before
    // any check.
    if (!m_passwords.ensureExists() || !m_passwords.readLines(&lines)) {
        showError(m_passwords.errorString(), QStringLiteral("PasswordFileError"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor lasts only for the check and is restored before any message box appears.
    const int level = AccessLevels::forPassword(txtPassword->text(), lines, m_superuserHash);
    QApplication::restoreOverrideCursor();

    // Stored even when the check fails, so session() of a rejected dialog holds the last failed
    // attempt's level.
    m_session.AccessLevel = level;
    if (level == Session::None) {
        // A wrong password clears and refocuses the field, keeping the dialog open.
        txtPassword->clear();
        showError(tr("Password error! Please try again!"), QStringLiteral("PasswordError"));
        txtPassword->setFocus();
        return;
    }
    accept();
}

void frmLogin::showError(const QString &text, const QString &objectName)
{
    // The title reads "Error" in both languages.
    MessageBoxes::show(this, QMessageBox::Information, tr("Error", "kept in English"), text,
                       QMessageBox::Ok, objectName);
}

void frmLogin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void frmLogin::retranslateUi()
{
    setWindowTitle(tr("Security Access"));
    m_languageFrame->setTitle(tr("Language"));
    Language_Option[0]->setText(tr("English"));
    Language_Option[1]->setText(tr("Chinese"));
    m_passwordLabel->setText(tr("Enter password:"));
    m_ok->setText(tr("&OK"));
    m_exit->setText(tr("&EXIT"));
}
