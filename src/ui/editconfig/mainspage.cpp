/*
 * Builds the mains page on a two-column grid. The left column stacks four frames for under and
 * over voltage and frequency, each with a trip and a return threshold. The right column holds one
 * frame with five radio options for the mains-present rule, spanning the same four rows.
 */
#include "mainspage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

MainsPage::MainsPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QGridLayout(this);
    QGridLayout *grid = nullptr;

    QGroupBox *underV = PageKit::frame(tr("Mains under voltage"), &grid);
    // Mains_VSet entries 0 to 3 follow the page from top to bottom: under trip, under return, over
    // return, over trip. Mains_FSet uses the same order.
    kit.threshold(grid, 0, tr("Under volts trip"), s.Mains_VSet[0], s.Mains_VSet_label[0]);
    kit.threshold(grid, 1, tr("Under volts return"), s.Mains_VSet[1], s.Mains_VSet_label[1]);
    page->addWidget(underV, 0, 0);
    QGroupBox *overV = PageKit::frame(tr("Mains over voltage"), &grid);
    kit.threshold(grid, 0, tr("Over volts return"), s.Mains_VSet[2], s.Mains_VSet_label[2]);
    kit.threshold(grid, 1, tr("Over volts trip"), s.Mains_VSet[3], s.Mains_VSet_label[3]);
    page->addWidget(overV, 1, 0);
    QGroupBox *underF = PageKit::frame(tr("Mains under frequency"), &grid);
    kit.threshold(grid, 0, tr("Under frequency trip"), s.Mains_FSet[0], s.Mains_FSet_label[0]);
    kit.threshold(grid, 1, tr("Under frequency return"), s.Mains_FSet[1], s.Mains_FSet_label[1]);
    page->addWidget(underF, 2, 0);
    QGroupBox *overF = PageKit::frame(tr("Mains over frequency"), &grid);
    kit.threshold(grid, 0, tr("Over frequency return"), s.Mains_FSet[2], s.Mains_FSet_label[2]);
    kit.threshold(grid, 1, tr("Over frequency trip"), s.Mains_FSet[3], s.Mains_FSet_label[3]);
    page->addWidget(overF, 3, 0);

    QGroupBox *rule = PageKit::frame(tr("Mains Have the electricity rule"), &grid);
    grid->addWidget(
        PageKit::text(tr("The A# must have the electricity"), QStringLiteral("Label2(87)")), 0, 0);
    // All five options end up children of the rule frame, so Qt's auto-exclusive radio buttons
    // make them one group: choosing any option clears the other four, across both headings.
    grid->addWidget(kit.option(s.Option2[0], tr("Can't lack the B# and C#")), 1, 0);
    grid->addWidget(kit.option(s.Option2[1], tr("Can lack a(B# or C#)")), 2, 0);
    grid->addWidget(kit.option(s.Option2[2], tr("Can lack two (B# and C#)")), 3, 0);
    grid->addWidget(
        PageKit::text(tr("The A# can have a power fail"), QStringLiteral("Label2(155)")), 4, 0);
    grid->addWidget(kit.option(s.Option2[3], tr("Can lack a(A# or B# or C#)")), 5, 0);
    grid->addWidget(kit.option(s.Option2[4], tr("Can lack two(A# or B# or C#)")), 6, 0);
    // The rule frame has no value column, so this clears the 130 px minimum that frame sets.
    grid->setColumnMinimumWidth(2, 0);
    // The frame spans rows 0 to 3 and is top-aligned, so it does not stretch to the height of the
    // left column.
    page->addWidget(rule, 0, 1, 4, 1, Qt::AlignTop);
    // Row 4 is empty and takes the spare height, which keeps every frame packed at the top.
    page->setRowStretch(4, 1);
}
