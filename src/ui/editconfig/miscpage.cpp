/*
 * Builds the miscellaneous page as four frames stacked top to bottom: sensing, AC system, VT ratio
 * and start attempts. Each frame's grid is passed through compact so its rows keep their natural
 * widths. The number fields come from PageKit::numberBox, which pairs a text box with a spinner
 * bound to an UpDown scroll bar.
 */
#include "miscpage.h"

#include "pagekit.h"

#include "editors/editorstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Rows keep their natural widths; the space left over goes behind them.
void compact(QGridLayout *grid)
{
    // frame gives column 1 a stretch of 1 and column 2 a minimum width of 130 px; both are cleared
    // here, and the spare width goes to column 5, which holds no widgets.
    grid->setColumnStretch(1, 0);
    grid->setColumnMinimumWidth(2, 0);
    grid->setColumnStretch(5, 1);
}

} // namespace

MiscPage::MiscPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;

    QGroupBox *sensing = PageKit::frame(tr("Sensing"), &grid);
    compact(grid);
    // Each sensing row is a protection check box, its number field and a unit caption. The
    // generator row counts poles and the pickup row counts flywheel teeth.
    grid->addWidget(kit.check(s.box(ProtectionBox::GeneratorFitted), tr("Generator")), 0, 0);
    grid->addWidget(kit.numberBox(s.Generator, s.UpDown1), 0, 1);
    grid->addWidget(PageKit::text(tr("poles"), QStringLiteral("Label2(3)")), 0, 2);
    grid->addWidget(kit.check(s.box(ProtectionBox::MagneticPickup), tr("Magnetic pickup")), 1, 0);
    grid->addWidget(kit.numberBox(s.Magnetic_pickup, s.UpDown3), 1, 1);
    grid->addWidget(PageKit::text(tr("flywheel teeth"), QStringLiteral("Label2(2)")), 1, 2);
    page->addWidget(sensing);

    QGroupBox *ac = PageKit::frame(tr("AC System"), &grid);
    compact(grid);
    grid->addWidget(PageKit::text(tr("Mains AC System")), 0, 0);
    // Left-aligned, so each list keeps its natural width instead of filling the cell.
    grid->addWidget(kit.combo(s.Edit_Misc_ACsys_Combo[0]), 0, 1, Qt::AlignLeft);
    grid->addWidget(PageKit::text(tr("Gens AC System")), 1, 0);
    grid->addWidget(kit.combo(s.Edit_Misc_ACsys_Combo[1]), 1, 1, Qt::AlignLeft);
    page->addWidget(ac);

    // No title: the VT ratio check box in row 0 serves as the frame's caption.
    QGroupBox *vt = PageKit::frame(QString(), &grid);
    compact(grid);
    grid->addWidget(kit.check(s.box(ProtectionBox::VtRatio), tr("      VT ratio")), 0, 0);
    // The two number fields and the colon between them form the two sides of the ratio, with
    // VT_Ratio_text[0] on the left and [1] on the right.
    grid->addWidget(kit.numberBox(s.VT_Ratio_text[0], s.UpDown4[0], tr("V AC Ph-N")), 0, 1);
    grid->addWidget(PageKit::text(QStringLiteral(":"), QStringLiteral("VT_Colon_Label")), 0, 2,
                    Qt::AlignCenter);
    grid->addWidget(kit.numberBox(s.VT_Ratio_text[1], s.UpDown4[1], tr("V AC Ph-N")), 0, 3);
    page->addWidget(vt);

    // No title either: the start attempts caption and the fast loading check box are enough to
    // label this frame.
    QGroupBox *start = PageKit::frame(QString(), &grid);
    compact(grid);
    grid->addWidget(PageKit::text(tr("Number of start attempts")), 0, 0);
    grid->addWidget(kit.numberBox(s.StartNum_Text, s.UpDown2), 0, 1);
    // The check box spans columns 0 and 1, so its long caption does not widen column 0 and push
    // the number field to the right.
    grid->addWidget(kit.check(s.box(ProtectionBox::FastLoading), tr("Enable fast loading feature")),
                    1, 0, 1, 2);
    page->addWidget(start);
    page->addStretch();
}
