/*
 * Lays out the start page: six start-condition checkboxes captioned from SettingTable and eleven
 * ATS checkboxes, all bound to EditorState through PageKit.
 */
#include "startpage.h"

#include "pagekit.h"

#include "editors/editorstate.h"
#include "editors/settingtable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

StartPage::StartPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;
    QGroupBox *conditions = PageKit::frame(tr("Start condition"), &grid);
    for (int i = 0; i < 6; ++i)
        grid->addWidget(kit.check(s.Check1[i], SettingTable::of(s.Check1[i]).captionText()), i, 0);
    grid->setColumnMinimumWidth(2, 0);
    page->addWidget(conditions);

    QGroupBox *ats = PageKit::frame(tr("ATS settings"), &grid);
    for (int i = 0; i < 10; ++i)
        grid->addWidget(kit.check(s.Chk_ATS[i], tr("ATS option %1").arg(i + 1)), i % 5, i / 5);
    // The last option takes row 5 across both columns, under the two columns of five.
    grid->addWidget(kit.check(s.Chk_ATS[10], tr("Allow to load simultaneity")), 5, 0, 1, 2);
    grid->setColumnMinimumWidth(2, 0);
    page->addWidget(ats);
    page->addStretch();
}
