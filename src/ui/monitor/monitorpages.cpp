/*
 * Builds the five monitoring pages of the tab control out of plain Qt widgets and the lamp,
 * contact, banner and mimic widgets. Nothing here reads the module. Each widget that shows data
 * gets an objectName of the form name or name(index), and the page holding the widgets finds and
 * binds them by those names afterwards, so a name changed here must still match the monitor
 * model's control. Helpers in the anonymous namespace build the repeated pieces: the state frame,
 * per-phase rows, lamps and phase headings. valueLabel gives every value a minimum width taken
 * from a sample of its widest text.
 */
#include "monitorpages.h"

#include "monitorwidgets.h"
#include "remotecontrolbuttons.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Looks texts up under the MonitorPages context, the same context the QT_TRANSLATE_NOOP tables
// below mark their strings in, so the marked strings are translated when they are shown.
QString tr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("MonitorPages", text, disambiguation);
}

// Forms the indexed control names: indexed("Gen_I_Label", 2) gives "Gen_I_Label(2)".
QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// A caption gets an objectName only when one is given, so only named captions can be found by
// name.
QLabel *caption(const QString &text, const QString &name = QString())
{
    auto *l = new QLabel(text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// The four state texts, copy i of each (the same texts stand on three pages).
QGroupBox *stateFrame(int copy)
{
    // Called with copy 0 on the mimic page, 1 on the alarms page and 2 on the status page, so each
    // state has three value widgets, e.g. SuperState(0), SuperState(1) and SuperState(2), each
    // with a caption SuperState_Label(n).
    auto *box = new QGroupBox(QCoreApplication::translate("MonitorPages", "Module state"));
    auto *form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight);
    const struct
    {
        const char *label;
        const char *text;
        const char *value;
    } rows[] = {
        {"SuperState_Label", QT_TRANSLATE_NOOP("MonitorPages", "Supervisor state"), "SuperState"},
        {"GenState_Label", QT_TRANSLATE_NOOP("MonitorPages", "Engine/generator state"), "GenState"},
        {"MainState_Label", QT_TRANSLATE_NOOP("MonitorPages", "Mains detection state"),
         "MainState"},
        {"LoadState_Label", QT_TRANSLATE_NOOP("MonitorPages", "Load switching state"), "LoadState"},
    };
    for (const auto &r : rows) {
        // The sample text sizes the value box for long state wordings, so the frame does not widen
        // when the state text changes.
        auto *value = MonitorPages::valueLabel(indexed(r.value, copy),
                                               QStringLiteral("ATS1 TO MAINS   ATS2 TO MAINS  "));
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setStyleSheet(QStringLiteral("background: white; color: #003080;"));
        // The caption is named too, e.g. GenState_Label(1), so it can be found by name like the
        // values.
        form->addRow(caption(tr(r.text), indexed(r.label, copy)), value);
    }
    return box;
}

LampWidget *lamp(const char *name, const QColor &colour, const QString &tip = QString())
{
    // The lamp is created without a parent; callers parent it to the mimic or to a holder widget.
    auto *l = new LampWidget(QLatin1String(name), colour);
    l->setToolTip(tip);
    return l;
}

// Three rows of per-phase values under "L1 L2 L3" (and a total column when total is set).
void phaseGrid(QGridLayout *grid, int row, const QString &rowCaption, const char *name,
               const QString &widest, int columns = 3, int first = 0)
{
    // With the defaults the values fill grid columns 1 to 3 under L1 to L3; with columns set to 4
    // the fourth value lands in column 4, under the Total heading. Names count up from first:
    // first 0 and columns 4 give name(0) to name(3).
    grid->addWidget(caption(rowCaption), row, 0);
    for (int k = 0; k < columns; ++k)
        grid->addWidget(MonitorPages::valueLabel(indexed(name, first + k), widest), row, k + 1);
}

void phaseHeader(QGridLayout *grid, bool total = false)
{
    // Headings always take row 0, so phaseGrid rows start at 1; column 0 is left for the row
    // captions.
    const QString heads[] = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};
    for (int k = 0; k < 3; ++k) {
        auto *h = caption(heads[k]);
        h->setAlignment(Qt::AlignRight);
        grid->addWidget(h, 0, k + 1);
    }
    // Only the power and var grids ask for the Total heading, matching the four value columns they
    // fill.
    if (total) {
        auto *h = caption(QCoreApplication::translate("MonitorPages", "Total"));
        h->setAlignment(Qt::AlignRight);
        grid->addWidget(h, 0, 4);
    }
}

} // namespace

namespace MonitorPages {

QLabel *valueLabel(const QString &name, const QString &widest, QWidget *parent)
{
    // Created without a parent unless one is passed; adding it to a layout reparents it.
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Minimum width is the sample text's advance plus 8 pixels, e.g. an advance of 50 pixels gives
    // 58. The label can still grow with the layout but never shrinks below this, whatever text it
    // shows.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 8);
    // Sets the dynamic property modelText to true, which other code can query by that name.
    l->setProperty("modelText", true);
    return l;
}

QWidget *mimicPage()
{
    auto *page = new QWidget;
    auto *top = new QHBoxLayout(page);

    auto *left = new QVBoxLayout;
    // The four lamps become children of the mimic, not of a layout. MimicWidget::resizeEvent finds
    // them by these names and moves them onto the drawing, so the names here must match the ones
    // it looks up.
    auto *mimic = new MimicWidget;
    mimic->setObjectName(QStringLiteral("Mimic"));
    lamp("MAINS_NORMAL_LED", QColor(0, 170, 0), tr("Mains normal"))->setParent(mimic);
    lamp("MAINS_SHUT_LED", QColor(230, 0, 0), tr("Mains shut"))->setParent(mimic);
    lamp("GEN_SHUT_LED", QColor(230, 0, 0), tr("Gen shut"))->setParent(mimic);
    lamp("GEN_NORMAL_LED", QColor(0, 170, 0), tr("Gen normal"))->setParent(mimic);
    left->addWidget(mimic, 1);

    auto *ats = new QHBoxLayout;
    // Buttons ModuleMode_Command(6) and (7) sit under the mimic. Indices 0 to 4 come from
    // RemoteControlButtons, and the page connects all seven by these names.
    for (int i : {6, 7}) {
        auto *b = new QPushButton(i == 6 ? tr("MAINS SWITCH") : tr("GENS SWITCH"));
        b->setObjectName(indexed("ModuleMode_Command", i));
        ats->addWidget(b);
    }
    ats->addStretch();
    left->addLayout(ats);
    left->addWidget(stateFrame(0));
    top->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *leds = new QGroupBox(tr("Module LEDs"));
    auto *ledGrid = new QGridLayout(leds);
    // Four LEDs, LED1_Picture to LED4_Picture, each beside a name label Led_Label(0) to
    // Led_Label(3): the lamp index starts at 1 and the label index at 0.
    for (int k = 0; k < 4; ++k) {
        // The 18 by 18 holder matches the lamp's fixed size, so the lamp at the holder's origin
        // covers it exactly while shown.
        auto *holder = new QWidget;
        holder->setFixedSize(18, 18);
        auto *l = lamp(qPrintable(QStringLiteral("LED%1_Picture").arg(k + 1)), QColor(230, 0, 0));
        l->setParent(holder);
        // A dark socket stays when the LED is off.
        holder->setStyleSheet(QStringLiteral("background: #d8d8d8; border-radius: 9px;"));
        ledGrid->addWidget(holder, k, 0);
        // Sized for a long function name, so all four LED rows share one width.
        auto *name = valueLabel(indexed("Led_Label", k),
                                QStringLiteral("Preheat (until end of WARM timer)"));
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ledGrid->addWidget(name, k, 1);
    }
    right->addWidget(leds);

    auto *remote = new QGroupBox(tr("Module mode"));
    remote->setObjectName(QStringLiteral("Remotecontrol_Box"));
    auto *modes = new QGridLayout(remote);
    // The lamp and caption tables share indices, so entry m of each forms column m. The remote
    // buttons below reuse columns 0 to 3 in the same order: Test, Auto, Manual, Stop.
    const char *const modeLamps[] = {"Test_LED", "Auto_LED", "Manual_LED", "stop_LED"};
    const char *const modeNames[] = {
        QT_TRANSLATE_NOOP("MonitorPages", "Test"), QT_TRANSLATE_NOOP("MonitorPages", "Auto"),
        QT_TRANSLATE_NOOP("MonitorPages", "Manual"), QT_TRANSLATE_NOOP("MonitorPages", "Stop")};
    for (int m = 0; m < 4; ++m) {
        auto *holder = new QWidget;
        holder->setFixedSize(18, 18);
        holder->setStyleSheet(QStringLiteral("background: #d8d8d8; border-radius: 9px;"));
        lamp(modeLamps[m], QColor(0, 170, 0))->setParent(holder);
        modes->addWidget(holder, 0, m, Qt::AlignHCenter);
        auto *n = caption(tr(modeNames[m]));
        n->setAlignment(Qt::AlignHCenter);
        modes->addWidget(n, 1, m);
    }
    // Row 2, under the lamps in row 0 and their captions in row 1.
    RemoteControlButtons::addTo(modes, 2);
    right->addWidget(remote);
    right->addStretch();
    top->addLayout(right);
    return page;
}

QWidget *alarmsPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    // Three columns (warning, shutdown and trip), each a banner above a list of entries.
    auto *frame = new QGroupBox(tr("Module Alarms (if present)"));
    auto *grid = new QGridLayout(frame);
    const struct
    {
        const char *banner;
        const char *list;
        const char *text;
        const char *style;
    } cols[] = {
        {"WARN_Text", "WARN_List", QT_TRANSLATE_NOOP("MonitorPages", "WARNING"),
         "background: #ffd800; color: black;"},
        {"SHUTDOWN_Text", "SHUTDOWN_List", QT_TRANSLATE_NOOP("MonitorPages", "SHUTDOWN"), ""},
        {"TRIP_Text", "TRIP_List", QT_TRANSLATE_NOOP("MonitorPages", "ELRCTRICAL TRIP"), ""},
    };
    for (int c = 0; c < 3; ++c) {
        auto *banner = new ClickableLabel;
        // Banners here carry index 1, as in WARN_Text(1); the status frame carries the same
        // banners with index 2. The lists are not indexed.
        banner->setObjectName(indexed(cols[c].banner, 1));
        banner->setAlignment(Qt::AlignCenter);
        banner->setMinimumHeight(28);
        // Only the warning entry brings its own colours. The shutdown and trip banners get theirs
        // from the page's colourBanners, which replaces this whole style sheet.
        banner->setStyleSheet(QLatin1String(cols[c].style) +
                              QStringLiteral("font-weight: bold; border: 1px solid gray;"));
        // Keeps the columns in place while a banner is hidden.
        QSizePolicy keep = banner->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        banner->setSizePolicy(keep);
        grid->addWidget(banner, 0, c);
        auto *list = new QListWidget;
        list->setObjectName(QLatin1String(cols[c].list));
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // Likewise keeps a hidden list's space in the grid.
        QSizePolicy keepList = list->sizePolicy();
        keepList.setRetainSizeWhenHidden(true);
        list->setSizePolicy(keepList);
        grid->addWidget(list, 1, c);
    }
    auto *normal = new QLabel;
    // NORMAL_Text(0) sits under the warning column, and Label55(7) spans the shutdown and trip
    // columns in the same row.
    normal->setObjectName(QStringLiteral("NORMAL_Text(0)"));
    normal->setAlignment(Qt::AlignCenter);
    normal->setStyleSheet(
        QStringLiteral("background: #00a000; color: white; font-weight: bold; padding: 4px;"));
    auto *none = new QLabel;
    none->setObjectName(QStringLiteral("Label55(7)"));
    none->setAlignment(Qt::AlignCenter);
    grid->addWidget(normal, 2, 0);
    grid->addWidget(none, 2, 1, 1, 2);
    v->addWidget(frame, 1);
    // Copy 1 of the state frame.
    v->addWidget(stateFrame(1));
    return page;
}

QWidget *statusPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *frames = new QHBoxLayout;

    auto *inputs = new QGroupBox(tr("Digital Inputs"));
    auto *ig = new QGridLayout(inputs);
    // Input labels run from Input_Label(1) to (6), while their contact strokes run from
    // Line3(0)/Line4(0) to Line3(5)/Line4(5).
    for (int k = 0; k < 6; ++k) {
        ig->addWidget(
            valueLabel(indexed("Input_Label", k + 1), QStringLiteral("Remote start off load   ")),
            k, 0);
        // The strokes are children of the contact, at its origin and of the same 90 by 30 size, so
        // they use ContactBase's coordinates. Both blades start at the left terminal (30, 20), and
        // the closed one ends just above the right terminal at (60, 20).
        auto *contact = new ContactBase;
        new ContactStroke(indexed("Line3", k), QLine(30, 20, 58, 6), contact);  // open
        new ContactStroke(indexed("Line4", k), QLine(30, 20, 60, 18), contact); // closed
        ig->addWidget(contact, k, 1);
        // Fetches back the label just put in column 0 of row k to align it left; valueLabel had
        // aligned it right.
        qobject_cast<QLabel *>(ig->itemAtPosition(k, 0)->widget())
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The emergency stop takes row 6, under the six inputs.
    ig->addWidget(caption(tr("Emergency stop")), 6, 0);
    auto *estop = new ContactBase;
    // A push button: plunger (Line8), its stem (Line7) and the bridge (Line5), up or down.
    new ContactStroke(QStringLiteral("Line5(0)"), QLine(28, 10, 62, 10), estop);
    new ContactStroke(QStringLiteral("Line7(0)"), QLine(45, 10, 45, 2), estop);
    new ContactStroke(QStringLiteral("Line8(0)"), QLine(38, 2, 52, 2), estop);
    // The (1) strokes repeat the (0) shape lower down, at heights 18 and 8 instead of 10 and 2.
    new ContactStroke(QStringLiteral("Line5(1)"), QLine(28, 18, 62, 18), estop);
    new ContactStroke(QStringLiteral("Line7(1)"), QLine(45, 18, 45, 8), estop);
    new ContactStroke(QStringLiteral("Line8(1)"), QLine(38, 8, 52, 8), estop);
    ig->addWidget(estop, 6, 1);
    frames->addWidget(inputs);

    auto *outputs = new QGroupBox(tr("Digital Outputs"));
    auto *og = new QGridLayout(outputs);
    // Fixed-size buttons that never take focus. They only show the output state, which the binder
    // sets as their colour.
    const auto indicatorButton = [](const QString &name) {
        auto *b = new QPushButton;
        b->setObjectName(name);
        b->setFixedSize(40, 22);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    og->addWidget(indicatorButton(QStringLiteral("start_out_LED")), 0, 0);
    og->addWidget(caption(tr("Start relay active")), 0, 1);
    og->addWidget(indicatorButton(QStringLiteral("fuel_out_LED")), 1, 0);
    og->addWidget(caption(tr("Fuel relay active")), 1, 1);
    // Outputs OUT1_LED to OUT6_LED go in rows 2 to 7, after the start and fuel relays in rows 0
    // and 1, each beside Out_Label(j).
    for (int j = 1; j <= 6; ++j) {
        og->addWidget(indicatorButton(QStringLiteral("OUT%1_LED").arg(j)), j + 1, 0);
        auto *name = valueLabel(indexed("Out_Label", j),
                                QStringLiteral("Preheat (until end of WARM timer)"));
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        og->addWidget(name, j + 1, 1);
    }
    frames->addWidget(outputs);
    v->addLayout(frames);
    // Copy 2 of the state frame.
    v->addWidget(stateFrame(2));
    v->addStretch();
    return page;
}

QWidget *enginePage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    // Groups sit in a grid. Version and clock are stacked in column 0, the engine instruments span
    // both of their rows in column 1, and Other runs across both columns in row 2.
    auto *version = new QGroupBox(tr("Module version"));
    auto *vl = new QHBoxLayout(version);
    vl->addWidget(valueLabel(QStringLiteral("ModVer_Label"), QStringLiteral("25.5V")));
    vl->addStretch();
    grid->addWidget(version, 0, 0);

    auto *clock = new QGroupBox(tr("Date and Time"));
    auto *cf = new QFormLayout(clock);
    cf->addRow(tr("Module current date"),
               valueLabel(QStringLiteral("Label61(1)"), QStringLiteral("2099 - 12 - 31")));
    cf->addRow(tr("Module current time"),
               valueLabel(QStringLiteral("Label61(2)"), QStringLiteral("23 : 59 : 59")));
    grid->addWidget(clock, 1, 0);

    // One sample serves both oil pressure labels and one serves both temperature labels, so the
    // paired rows get the same width.
    const QString pressure = QStringLiteral("10.00 Bar     145.0PSI     1000KPa");
    const QString temperature = QStringLiteral("100 °C         212°F");
    auto *engine = new QGroupBox(tr("Engine Instruments"));
    auto *ef = new QFormLayout(engine);
    ef->addRow(tr("Oil pressure"), valueLabel(QStringLiteral("Oil_Label(0)"), pressure));
    ef->addRow(tr("Oil pressure 2"), valueLabel(QStringLiteral("Oil_Label(1)"), pressure));
    ef->addRow(tr("Coolant temperature"),
               valueLabel(QStringLiteral("Water_Temp_label(0)"), temperature));
    ef->addRow(tr("Ambient temperature"),
               valueLabel(QStringLiteral("Water_Temp_label(1)"), temperature));
    ef->addRow(tr("Fuel level"), valueLabel(QStringLiteral("Fuel_label"), QStringLiteral("100 %")));
    ef->addRow(tr("Engine speed"),
               valueLabel(QStringLiteral("Spe_lable"), QStringLiteral("9999 RPM ")));
    grid->addWidget(engine, 0, 1, 2, 1);

    auto *other = new QGroupBox(tr("Other"));
    auto *of = new QFormLayout(other);
    of->addRow(tr("Battery volts"),
               valueLabel(QStringLiteral("battery_label"), QStringLiteral("99.9 V")));
    of->addRow(tr("Charge alternator"),
               valueLabel(QStringLiteral("Charge_Label"), QStringLiteral("99.9 V")));
    of->addRow(tr("Pile Volt"),
               valueLabel(QStringLiteral("Label2(161)"), QStringLiteral("999.9 V")));
    of->addRow(tr("Hours run"),
               valueLabel(QStringLiteral("Run_Hours_label"), QStringLiteral("65535:59:59")));
    of->addRow(tr("Number of starts"),
               valueLabel(QStringLiteral("Starts_Num_label"), QStringLiteral("65535")));
    of->addRow(tr("Generator energy"),
               valueLabel(QStringLiteral("Run_Label(3)"), QStringLiteral("9999999.9 kWh")));
    grid->addWidget(other, 2, 0, 1, 2);
    // Stretch in the empty row 3 and column 2 takes the spare space, keeping the groups at the top
    // left at their natural size.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget *generatorPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // One sample for all volt values keeps the generator and mains columns the same width.
    const QString volts = QStringLiteral("999 V ");

    auto *gen = new QGroupBox(tr("Generator Freq/Volts /Amps"));
    auto *gg = new QGridLayout(gen);
    phaseHeader(gg);
    // Rows 1 to 3 hold L-N volts, L-L volts and amps; the frequency stands alone in column 1 of
    // row 4.
    phaseGrid(gg, 1, tr("Volts L-N"), "Gen_ULN_Label", volts);
    phaseGrid(gg, 2, tr("Volts L-L"), "Gen_ULL_Label", volts);
    phaseGrid(gg, 3, tr("Amps"), "Gen_I_Label", QStringLiteral("9999 A "));
    gg->addWidget(caption(tr("Frequency")), 4, 0);
    gg->addWidget(valueLabel(QStringLiteral("Gen_Freq_Label"), QStringLiteral("99.9 Hz")), 4, 1);
    grid->addWidget(gen, 0, 0);

    auto *mains = new QGroupBox(tr("Mains Freq/Volts"));
    auto *mg = new QGridLayout(mains);
    phaseHeader(mg);
    phaseGrid(mg, 1, tr("Volts L-N"), "Mains_ULN_label", volts);
    phaseGrid(mg, 2, tr("Volts L-L"), "Mains_ULL_label", volts);
    mg->addWidget(caption(tr("Frequency")), 3, 0);
    mg->addWidget(valueLabel(QStringLiteral("Mains_freq_label"), QStringLiteral("99.9 Hz")), 3, 1);
    mg->setRowStretch(4, 1);
    grid->addWidget(mains, 0, 1);

    auto *power = new QGroupBox(tr("Generator Power"));
    auto *pg = new QGridLayout(power);
    phaseHeader(pg, true);
    // Four columns each, named (0) to (3), with the last under the Total heading, e.g.
    // Gen_PW_Label(3).
    phaseGrid(pg, 1, tr("kW"), "Gen_PW_Label", QStringLiteral("99999 kW "), 4);
    phaseGrid(pg, 2, tr("kVA"), "Gen_PVA_Label", QStringLiteral("99999 KVA "), 4);
    phaseGrid(pg, 3, tr("Power factor"), "Gen_Cos_Label", QStringLiteral("-0.00"), 4);
    grid->addWidget(power, 1, 0);

    auto *var = new QGroupBox(tr("Generator Var"));
    auto *vg = new QGridLayout(var);
    phaseHeader(vg, true);
    // The phase columns are part of the drawing but the module gives only the total.
    for (int k = 0; k < 3; ++k)
        vg->addWidget(valueLabel(indexed("Gen_Cos_Label", 5 + k), QStringLiteral("99999 kVar ")), 1,
                      k + 1);
    // The total takes column 4 with index 4, and the phase labels take indices 5 to 7 in columns 1
    // to 3. This continues the Gen_Cos_Label numbering after the power-factor labels (0) to (3) in
    // the power grid.
    vg->addWidget(caption(tr("kVar")), 1, 0);
    vg->addWidget(valueLabel(QStringLiteral("Gen_Cos_Label(4)"), QStringLiteral("99999 kVar ")), 1,
                  4);
    vg->setRowStretch(2, 1);
    grid->addWidget(var, 1, 1);
    // Row 2 of the page grid is empty; its stretch keeps both rows of groups at the top.
    grid->setRowStretch(2, 1);
    return page;
}

} // namespace MonitorPages
