/*
 * Shows one button per stored password level. Each button runs the set-password dialog modally
 * and, if the dialog reports a password was set, writes it to that level's line of the password
 * file. A failed write shows the file's error text.
 */
#include "changepasswordframe.h"

#include "access/passwordfile.h"
#include "ui/login/frmsetpassword.h"
#include "ui/widgets/messagebox.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

ChangePasswordFrame::ChangePasswordFrame(QWidget *parent) : QGroupBox(tr("Change password"), parent)
{
    setObjectName(QStringLiteral("ChangePassword_Frame"));
    const struct
    {
        const char *name;
        const char *caption;
    } buttons[] = {
        {"OperatorPass_Command", QT_TR_NOOP("Operator")},
        {"TechnicianPass_Command", QT_TR_NOOP("Technician")},
        {"EngineerPass_Command", QT_TR_NOOP("Engineer")},
    };
    auto *layout = new QHBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(tr(buttons[i].caption), this);
        button->setObjectName(QLatin1String(buttons[i].name));
        // Button i changes line i+1, so the order of buttons above fixes which level each one
        // writes.
        connect(button, &QPushButton::clicked, this, [this, i] { changePassword(i + 1); });
        layout->addWidget(button);
    }
}

void ChangePasswordFrame::changePassword(int line)
{
    QWidget *mainWindow = window();
    frmSetPassword dialog(mainWindow);
    dialog.exec();
    // Focus goes back to the main window whether the dialog was confirmed or cancelled.
    mainWindow->activateWindow();
    if (!dialog.SetPassword)
        return;

    // The file is opened anew for each change, on the default password and setup log paths.
    PasswordFile file(PasswordFile::defaultPath(), PasswordFile::defaultSetupLogPath());
    if (!file.setPassword(line, dialog.password())) {
        MessageBoxes::show(mainWindow, QMessageBox::Warning, tr("Warning"), file.errorString(),
                           QMessageBox::Ok, QStringLiteral("PasswordFileError"));
    }
}
