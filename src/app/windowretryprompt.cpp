#include "windowretryprompt.h"

#include "ui/widgets/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>

bool WindowRetryPrompt::retryWrite()
{
    const QString title = QCoreApplication::translate("FrmMain", "Write error");
    const QString text = QCoreApplication::translate("FrmMain", "The communication failure!");
    return MessageBoxes::show(m_parent, QMessageBox::Warning, title, text,
                              QMessageBox::Retry | QMessageBox::Cancel,
                              QStringLiteral("WriteError"),
                              QMessageBox::Retry) == QMessageBox::Retry;
}
