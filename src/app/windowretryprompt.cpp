#include "windowretryprompt.h"

#include <QCoreApplication>
#include <QMessageBox>

bool WindowRetryPrompt::retryWrite()
{
    const QString title = QCoreApplication::translate("FrmMain", "Write error");
    const QString text = QCoreApplication::translate("FrmMain", "The communication failure!");
    return QMessageBox::warning(m_parent, title, text, QMessageBox::Retry | QMessageBox::Cancel,
                                QMessageBox::Retry) == QMessageBox::Retry;
}
