#include "ledpage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

LedPage::LedPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;
    QGroupBox *leds = PageKit::frame(tr("LED indicators"), &grid);
    for (int j = 0; j < 4; ++j) {
        grid->addWidget(PageKit::text(tr("LED %1").arg(j + 1)), j, 0);
        grid->addWidget(kit.combo(s.Edit_LCD_ComboA[j]), j, 1);
        grid->addWidget(kit.combo(s.Edit_LCD_Combo[j]), j, 2, Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 1);
    page->addWidget(leds);
    page->addStretch();
}
