/*
 * Builds two tabs of timer rows. Each row is a PageKit threshold that pairs a scroll bar with its
 * value label, takes its caption from SettingTable and is named Label20(n). Start timer 6 is
 * placed on the load tab rather than the start tab.
 */
#include "timerspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"
#include "editors/settingtable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

TimersPage::TimersPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab6"));
    page->addWidget(tabs);

    // Caption labels carry the names the printout reads them by; each timer is captioned as its
    // setting.
    QGridLayout *grid = nullptr;
    // row is shared by reference with timerRow, which advances it once per row. It is reset before
    // the second frame; without the reset the load rows would begin at row 12.
    int row = 0;
    // grid is captured by reference as well, so each call writes into whichever frame was built
    // last.
    const auto timerRow = [&](ScrollBar *bar, Label *value, int name) {
        kit.threshold(grid, row++, SettingTable::of(bar).captionText(), bar, value,
                      QStringLiteral("Label20(%1)").arg(name));
    };
    QGroupBox *start = PageKit::frame(QString(), &grid);
    // Timer and the number of its Label20.
    const int starts[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5},
                             {7, 7}, {8, 8}, {9, 9}, {11, 20}, {12, 21}, {13, 22}};
    for (const auto &[timer, name] : starts)
        timerRow(s.Start_Timers_HScroll[timer], s.Start_Timers[timer], name);
    auto *startPage = new QWidget;
    auto *startLayout = new QVBoxLayout(startPage);
    startLayout->addWidget(start);
    startLayout->addStretch();
    tabs->addTab(startPage, tr("Start Timers"));

    QGroupBox *load = PageKit::frame(QString(), &grid);
    row = 0;
    timerRow(s.Load_Timers_HScroll[0], s.Load_Timers[0], 13);
    timerRow(s.Load_Timers_HScroll[1], s.Load_Timers[1], 14);
    // Start timer 6 is the third row of the load tab and keeps its own name, Label20(6).
    timerRow(s.Start_Timers_HScroll[6], s.Start_Timers[6], 6);
    timerRow(s.Load_Timers_HScroll[2], s.Load_Timers[2], 15);
    timerRow(s.Load_Timers_HScroll[3], s.Load_Timers[3], 16);
    timerRow(s.Load_Timers_HScroll[4], s.Load_Timers[4], 17);
    timerRow(s.Load_Timers_HScroll[5], s.Load_Timers[5], 18);
    timerRow(s.Load_Timers_HScroll[6], s.Load_Timers[6], 19);
    auto *loadPage = new QWidget;
    auto *loadLayout = new QVBoxLayout(loadPage);
    loadLayout->addWidget(load);
    loadLayout->addStretch();
    tabs->addTab(loadPage, tr("Load/Stopping Timers"));
}
