#include "timerspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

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

    // Caption labels carry the names the printout reads them by.
    QGridLayout *grid = nullptr;
    QGroupBox *start = PageKit::frame(QString(), &grid);
    const struct
    {
        int bar;
        int name;
        const char *caption;
    } starts[] = {
        {0, 0, QT_TR_NOOP("Mains transient delay")},
        {1, 1, QT_TR_NOOP("Start delay")},
        {2, 2, QT_TR_NOOP("Pre-heat")},
        {3, 3, QT_TR_NOOP("Cranking time")},
        {4, 4, QT_TR_NOOP("Crank rest time")},
        {5, 5, QT_TR_NOOP("Start idle time")},
        {7, 7, QT_TR_NOOP("Safety on delay")},
        {8, 8, QT_TR_NOOP("Overspeed overshoot")},
        {9, 9, QT_TR_NOOP("Warming up time")},
        {11, 20, QT_TR_NOOP("Pile charge Lowest time")},
        {12, 21, QT_TR_NOOP("Cyc Run work time")},
        {13, 22, QT_TR_NOOP("Cyc Run stop time")},
    };
    int row = 0;
    for (const auto &t : starts)
        kit.threshold(grid, row++, tr(t.caption), s.Start_Timers_HScroll[t.bar],
                      s.Start_Timers[t.bar], QStringLiteral("Label20(%1)").arg(t.name));
    auto *startPage = new QWidget;
    auto *startLayout = new QVBoxLayout(startPage);
    startLayout->addWidget(start);
    startLayout->addStretch();
    tabs->addTab(startPage, tr("Start Timers"));

    QGroupBox *load = PageKit::frame(QString(), &grid);
    row = 0;
    const auto loadRow = [&](ScrollBar *bar, Label *value, const QString &caption, int name) {
        kit.threshold(grid, row++, caption, bar, value, QStringLiteral("Label20(%1)").arg(name));
    };
    loadRow(s.Load_Timers_HScroll[0], s.Load_Timers[0], tr("Return delay"), 13);
    loadRow(s.Load_Timers_HScroll[1], s.Load_Timers[1], tr("Cooling time"), 14);
    loadRow(s.Start_Timers_HScroll[6], s.Start_Timers[6], tr("Stop idle time"), 6);
    loadRow(s.Load_Timers_HScroll[2], s.Load_Timers[2], tr("Energise to stop delay"), 15);
    loadRow(s.Load_Timers_HScroll[3], s.Load_Timers[3], tr("Fail to stop delay"), 16);
    loadRow(s.Load_Timers_HScroll[4], s.Load_Timers[4], tr("Gen. transient delay"), 17);
    loadRow(s.Load_Timers_HScroll[5], s.Load_Timers[5], tr("Batt low volts delay"), 18);
    loadRow(s.Load_Timers_HScroll[6], s.Load_Timers[6], tr("Batt high volts delay"), 19);
    auto *loadPage = new QWidget;
    auto *loadLayout = new QVBoxLayout(loadPage);
    loadLayout->addWidget(load);
    loadLayout->addStretch();
    tabs->addTab(loadPage, tr("Load/Stopping Timers"));
}
