/*
 * Builds a modal dialog with two masked password fields and OK and cancel buttons; OK_Click
 * compares the entries and sets the public SetPassword flag before closing, so SetPassword and
 * password() describe the outcome once the dialog has closed.
 */
#include "frmsetpassword.h"

#include "ui/widgets/messagebox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QLineEdit *passwordBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // Both entries are capped at 16 characters, the same cap and mask as the login field.
    box->setMaxLength(16);
    return box;
}

} // namespace

frmSetPassword::frmSetPassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetPassword"));
    setWindowTitle(tr("Change Password"));
    setModal(true);

    txtPassword = passwordBox("txtPassword", this);
    txtPassword_Re = passwordBox("txtPassword_Re", this);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK_Command"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancer"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel_Command"));
    // OK is wired to OK_Click rather than to the box's accepted signal, so only matching entries
    // close the dialog.
    connect(ok, &QPushButton::clicked, this, &frmSetPassword::OK_Click);
    // Escape or the window's close button reach reject() without this handler, leaving SetPassword
    // as it was.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        SetPassword = false;
        reject();
    });

    auto *form = new QFormLayout(this);
    form->addRow(tr("Enter new password:"), txtPassword);
    form->addRow(tr("Re-Enter new password:"), txtPassword_Re);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmSetPassword::password() const
{
    return txtPassword->text();
}

void frmSetPassword::OK_Click()
{
    // Two empty entries are equal and are accepted, giving an empty password().
    if (txtPassword->text() != txtPassword_Re->text()) {
        MessageBoxes::show(this, QMessageBox::Information, tr("Warning"),
                           tr("New passwords are not the same, Please try again!"), QMessageBox::Ok,
                           QStringLiteral("PasswordMismatch"));
        // The first entry is selected for retyping; the second keeps its text.
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    SetPassword = true;
    accept();
}
