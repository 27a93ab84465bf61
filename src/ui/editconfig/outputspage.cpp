/*
 * Builds the relay outputs page: six rows, each with a caption and two bound lists. The second
 * list column takes the spare width.
 */
#include "outputspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

OutputsPage::OutputsPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;
    QGroupBox *outputs = PageKit::frame(tr("Relay outputs"), &grid);
    for (int j = 0; j < 6; ++j) {
        grid->addWidget(PageKit::text(tr("Output %1").arg(j + 1)), j, 0);
        grid->addWidget(kit.combo(s.Edit_Out_ComboA[j]), j, 1);
        // Edit_Out_ComboA fills column 1 and Edit_Out_Combo fills column 2, using the same index
        // for each output.
        grid->addWidget(kit.combo(s.Edit_Out_Combo[j]), j, 2, Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 1);
    page->addWidget(outputs);
    page->addStretch();
}
