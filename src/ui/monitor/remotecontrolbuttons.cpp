/*
 * Adds the five module mode buttons to one row of a grid layout from a single table. Each button
 * gets the name ModuleMode_Command(index), which the page uses to find and connect it, plus a
 * translated tooltip and a short symbol as its text.
 */
#include "remotecontrolbuttons.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>

namespace RemoteControlButtons {

void addTo(QGridLayout *grid, int row)
{
    const struct
    {
        // index is the command number in the button name and column is the grid column. The two
        // differ, so Stop is command 1 but stands in column 3, under its lamp.
        int index;
        int column;
        const char *tip;
        const char *symbol;
    } buttons[] = {
        {2, 0, QT_TRANSLATE_NOOP("RemoteControl", "Test"), "T"},
        {3, 1, QT_TRANSLATE_NOOP("RemoteControl", "Auto"), "A"},
        {4, 2, QT_TRANSLATE_NOOP("RemoteControl", "Manual"), "M"},
        {1, 3, QT_TRANSLATE_NOOP("RemoteControl", "Stop"), "\u25A0"},
        {0, 4, QT_TRANSLATE_NOOP("RemoteControl", "Start"), "I"},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.symbol));
        button->setObjectName(QStringLiteral("ModuleMode_Command(%1)").arg(b.index));
        button->setToolTip(QCoreApplication::translate("RemoteControl", b.tip));
        button->setFixedSize(36, 28);
        if (b.index == 0) // Start is the green one, as on the module's front panel
            button->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold;"));
        if (b.index == 1)
            button->setStyleSheet(QStringLiteral("color: #c00000;"));
        grid->addWidget(button, row, b.column, Qt::AlignHCenter);
    }
}

} // namespace RemoteControlButtons
