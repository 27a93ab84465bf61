#include "formschinese.h"

#include <QLabel>

void FormsChinese(QWidget &root)
{
    // These explanations run to two Chinese lines. (The shorter description box of the
    // Chinese run is the editor model's own rule.)
    for (const char *name : {"Label2(51)", "Label2(58)"}) {
        if (auto *label = root.findChild<QLabel *>(QLatin1String(name))) {
            QFont font = label->font();
            font.setPointSize(8);
            label->setFont(font);
        }
    }
}
