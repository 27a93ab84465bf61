/*
 * Asks Retry or Cancel after a failed configuration write and, on Retry, reopens the port if a
 * port manager was given.
 */
#include "windowretryprompt.h"

#include "connection/portmanager.h"
#include "ui/widgets/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>

bool WindowRetryPrompt::retryWrite()
{
    // The texts are looked up under the "FrmMain" translation context, so they come from the main
    // window's translations.
    const QString title = QCoreApplication::translate("FrmMain", "Write error");
    const QString text = QCoreApplication::translate("FrmMain", "The communication failure!");
    // Any answer other than Retry, including closing the box, returns false.
    if (MessageBoxes::show(m_parent, QMessageBox::Warning, title, text,
                           QMessageBox::Retry | QMessageBox::Cancel, QStringLiteral("WriteError"),
                           QMessageBox::Retry) != QMessageBox::Retry)
        return false;
    // Without a port manager, Retry returns true without reopening anything.
    if (m_ports)
        m_ports->OpenComPort(); // still closed: the write fails again and the box returns
    return true;
}
