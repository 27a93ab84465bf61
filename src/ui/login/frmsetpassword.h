#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a new password twice; accepted only when both entries agree.
class frmSetPassword : public QDialog
{
    Q_OBJECT
public:
    explicit frmSetPassword(QWidget *parent = nullptr);

    QString password() const;

    // True when the dialog closed with OK and both entries matched.
    bool SetPassword = false;

private:
    void OK_Click();

    QLineEdit *txtPassword;
    QLineEdit *txtPassword_Re;
};
