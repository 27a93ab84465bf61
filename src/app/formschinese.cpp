#include "formschinese.h"

#include <QLabel>
#include <QLineEdit>

void FormsChinese(QWidget &mainWindow)
{
    // The Chinese run keeps the description one character shorter.
    if (auto *description = mainWindow.findChild<QLineEdit *>(QStringLiteral("Text1(5)")))
        description->setMaxLength(19);
    // These explanations run to two Chinese lines.
    for (const char *name : {"Label2(51)", "Label2(58)"}) {
        if (auto *label = mainWindow.findChild<QLabel *>(QLatin1String(name))) {
            QFont font = label->font();
            font.setPointSize(8);
            label->setFont(font);
        }
    }
}
