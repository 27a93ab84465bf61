#pragma once

#include "access/session.h"

#include <QByteArray>
#include <QDialog>

class PasswordFile;
class UiTranslation;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The login: fixes the language and the access level for the whole run. Unlimited retries;
// "&EXIT" (or Escape) rejects, and the program ends.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    frmLogin(PasswordFile &passwords, const QByteArray &superuserHash, UiTranslation &translation,
             QWidget *parent = nullptr);

    // Valid once the dialog was accepted.
    Session session() const { return m_session; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void Language_Option_Click(int index);
    void OK_Click();
    void retranslateUi();
    void showError(const QString &text, const QString &objectName);

    PasswordFile &m_passwords;
    QByteArray m_superuserHash;
    UiTranslation &m_translation;
    Session m_session;

    QGroupBox *m_languageFrame;
    QRadioButton *Language_Option[2];
    QLabel *m_passwordLabel;
    QLineEdit *txtPassword;
    QPushButton *m_ok;
    QPushButton *m_exit;
};
