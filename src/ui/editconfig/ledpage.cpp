/*
 * Builds the LED page: one row per LED with two bound lists, and a button that opens the text
 * insert card dialog. The dialog is seeded from the second list of each row.
 */
#include "ledpage.h"

#include "pagekit.h"

#include "editors/editorstate.h"
#include "ui/printing/textinsertdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LedPage::LedPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;
    QGroupBox *leds = PageKit::frame(tr("LED indicators"), &grid);
    for (int j = 0; j < 4; ++j) {
        // Each row holds a caption, then the Edit_LCD_ComboA list, then the Edit_LCD_Combo list.
        grid->addWidget(PageKit::text(tr("LED %1").arg(j + 1)), j, 0);
        grid->addWidget(kit.combo(s.Edit_LCD_ComboA[j]), j, 1);
        grid->addWidget(kit.combo(s.Edit_LCD_Combo[j]), j, 2, Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 0);
    // The second list column takes all the spare width, so the first column stays at its natural
    // size.
    grid->setColumnStretch(2, 1);
    page->addWidget(leds);

    // The insert card creator starts from the legends the configuration gives the LEDs.
    auto *insert = new QPushButton(tr("Text insert card creator"));
    insert->setObjectName(QStringLiteral("Insert_Command"));
    insert->setMinimumHeight(32);
    // The state is captured by reference, so it must outlive this page.
    QObject::connect(insert, &QPushButton::clicked, this, [this, &s] {
        QStringList legends;
        // The legends are read when the button is clicked, so the dialog gets the current
        // selections.
        for (ComboList *led : s.Edit_LCD_Combo)
            legends << led->currentText();
        TextInsertDialog dialog(legends, s.chinese(), this);
        // The dialog is modal and lives on the stack until exec returns.
        dialog.exec();
    });
    auto *row = new QHBoxLayout;
    row->addWidget(insert);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();
}
