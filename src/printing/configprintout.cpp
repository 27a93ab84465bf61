/*
 * Lays out a three-page printout of the configuration held in an EditorState as positioned text
 * and rules, measured in twips. Builder first draws the same header on every page, which also
 * fixes where the body begins. It then fills each page from the top down through a Form, which
 * keeps the current height and moves down one row pitch per line. Rows read captions, combo texts
 * and checkbox states from the editor state. A setting whose enabling box or input type is off
 * prints "<Disabled>" in place of its value.
 */
#include "configprintout.h"

#include "printfonts.h"

#include "editors/editorstate.h"
#include "editors/labelformats.h"
#include "editors/settingtable.h"

#include <QLocale>
#include <cmath>

namespace {

// Horizontal places on the page forms, in twips.
constexpr double Left = 450;       // captions, headings, rules
constexpr double Numbered = 675;   // the text of a numbered row
constexpr double Right = 7950;     // end of the rules
constexpr double Col1 = 3075;      // values
constexpr double Col2 = 4500;      // "Return", "Multiplier"
constexpr double Col3 = 5925;      // "Action", unit notes
constexpr double ShortCol1 = 2175; // values of sections with short captions
// Vertical distance from one row to the next; every row, heading and column heading moves down by
// this amount.
constexpr double RowPitch = 225;

// The font of every row; headings use its bold form so that the two line up.
PrintFont rowFont()
{
    PrintFont f;
    f.family = QStringLiteral("Times New Roman");
    f.points = 7.5;
    return f;
}

PrintFont headingFont()
{
    PrintFont f = rowFont();
    f.bold = true;
    return f;
}

PrintFont titleFont()
{
    PrintFont f;
    f.family = QStringLiteral("Arial Black");
    f.points = 12;
    f.bold = true;
    return f;
}

// Lays out one page form from the top down.
class Form
{
public:
    // Keeps a reference to the page, which must outlive the form; m_y starts at 0 until setY is
    // called.
    explicit Form(Page &page) : m_page(page) {}

    double y() const { return m_y; }
    void setY(double y) { m_y = y; }
    void skip(double twips) { m_y += twips; }

    // An empty string adds nothing to the page, so blank cells leave gaps without extra checks at
    // the callers.
    void text(double x, const QString &s, const PrintFont &f = rowFont())
    {
        if (!s.isEmpty())
            m_page.addText(x, m_y, s, f);
    }
    void heading(const QString &s)
    {
        text(Left, s, headingFont());
        m_y += RowPitch;
    }
    // A section starts under a rule three units wide.
    void section(const QString &s)
    {
        // A section takes 60 twips above its rule and 90 below it before the heading row, 375
        // twips in all once the row pitch is added.
        m_y += 60;
        m_page.addLine(Left, m_y, Right, m_y, 3);
        m_y += 90;
        heading(s);
    }
    // Caption and values in the given columns.
    void row(const QString &caption, const QStringList &values,
             const QVector<double> &columns = {Col1, Col2, Col3})
    {
        text(Left, caption);
        // Values beyond the last column are dropped: a three-value row given only {ShortCol1}
        // prints just its first value.
        for (int i = 0; i < values.size() && i < columns.size(); ++i)
            text(columns.at(i), values.at(i));
        m_y += RowPitch;
    }
    void columnHeadings(const QString &caption, const QStringList &headings,
                        const QVector<double> &columns = {Col1, Col2, Col3})
    {
        text(Left, caption, headingFont());
        for (int i = 0; i < headings.size() && i < columns.size(); ++i)
            text(columns.at(i), headings.at(i), headingFont());
        m_y += RowPitch;
    }
    // The row number goes at Left and the values start at the first column, so numbered lists pass
    // Numbered or a place further right as their first column.
    void numbered(int n, const QStringList &values, const QVector<double> &columns)
    {
        text(Left, QString::number(n));
        for (int i = 0; i < values.size() && i < columns.size(); ++i)
            text(columns.at(i), values.at(i));
        m_y += RowPitch;
    }

private:
    Page &m_page;
    double m_y = 0;
};

QString yes()
{
    return ConfigPrintout::tr("Yes");
}
QString no()
{
    return ConfigPrintout::tr("No");
}
QString disabled()
{
    return ConfigPrintout::tr("<Disabled>");
}
QString yesNo(const CheckBox *c)
{
    // A missing checkbox reads as unticked.
    return c && c->isChecked() ? yes() : no();
}
bool ticked(const CheckBox *c)
{
    return c && c->isChecked();
}

// An input whose type is "not used" or a switch (list index 0 to 2) has no thresholds.
bool analogue(const ComboList *type)
{
    return type->index() > 2;
}

class Builder
{
    Q_DECLARE_TR_FUNCTIONS(ConfigPrintout)
public:
    // Keeps a reference to the editor state, which must outlive build().
    Builder(const EditorState &s, const QDateTime &now) : s(s), m_now(now) {}

    Pages build()
    {
        // All three headers are drawn first, and each one sets m_bodyTop, the height at which the
        // bodies start.
        Pages pages(3);
        for (int n = 0; n < 3; ++n) {
            pages[n].width = ConfigPrintout::PageWidth;
            pages[n].height = ConfigPrintout::PageHeight;
            Form form(pages[n]);
            header(form, n + 1);
        }
        // A fresh Form per body starts at m_bodyTop rather than at the height the header's Form
        // reached.
        Form one(pages[0]);
        one.setY(m_bodyTop);
        page1(one);
        Form two(pages[1]);
        two.setY(m_bodyTop);
        page2(two);
        Form three(pages[2]);
        three.setY(m_bodyTop);
        page3(three);
        return pages;
    }

private:
    QString moduleType() const { return s.Module_Option[1]->caption(); }

    void header(Form &f, int n)
    {
        // The header rows sit at fixed heights: the title at 300, the module line at 660, the
        // description headings at 1080 and their texts at 1305. The body starts one row pitch
        // below, at 1530.
        f.setY(300);
        f.text(Left, tr("VRN4750A for windows."), titleFont());
        // Indexed by page number minus one, so n must be 1 to 3.
        const QString pageLine[3] = {tr("Page 1 of 3."), tr("Page 2 of 3 "), tr("Page 3 of 3 .")};
        f.text(6600, pageLine[n - 1], headingFont());
        f.setY(660);
        const QString title = tr("Configuration for ");
        // The Chinese form puts the module type before the translated title. Each second part
        // starts where the first one ends, measured in the title font.
        if (s.chinese()) {
            f.text(Left, moduleType(), titleFont());
            f.text(Left + PrintFonts::width(moduleType(), titleFont()), title, titleFont());
        } else {
            f.text(Left, title, titleFont());
            f.text(Left + PrintFonts::width(title, titleFont()), moduleType(), titleFont());
        }
        f.setY(1080);
        f.text(Left, tr("Configuration description"), headingFont());
        // The same source text with two disambiguations, so that translations can differ between
        // the first page and the others.
        const QString file =
            n == 1 ? tr("Filename -", "first page") : tr("Filename -", "second and third page");
        f.text(Col2, file, headingFont());
        // The file name starts one space past the heading, measured in the heading font.
        f.text(Col2 + PrintFonts::width(file + QLatin1Char(' '), headingFont()),
               s.FileLoad_Label->caption());
        f.setY(1305);
        f.text(Left, s.Text1[5]->text());
        const QString printed = tr("Printed on");
        f.text(Col2, printed, headingFont());
        // The date and time are in the system locale's short formats, two spaces apart.
        const QLocale locale = QLocale::system();
        f.text(Col2 + PrintFonts::width(printed + QLatin1Char(' '), headingFont()),
               locale.toString(m_now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
                   locale.toString(m_now.time(), QLocale::ShortFormat));
        m_bodyTop = 1530;
    }

    // Formats the oil pressure stored in OPInSet_Alarm slot i as bar, psi and kPa through
    // oilPressure.
    QString oil(int i) const { return ConfigPrintout::oilPressure(s.OPInSet_Alarm[i]->value()); }
    QString caption(const Label *l) const { return l->caption(); }

    void page1(Form &f)
    {
        f.section(tr("Module settings"));
        f.row(tr("Module Type"), {moduleType()}, {ShortCol1});
        f.row(tr("Module Addr"), {QString::number(s.Soft_Addr_HScroll[0]->value())}, {ShortCol1});

        f.section(tr("Miscellaneous settings"));
        f.row(tr("Generator fitted "), {ticked(s.box(ProtectionBox::GeneratorFitted))
                                            ? yes() + tr("      poles ") + s.Generator->text()
                                            : no()});
        f.row(tr("Magnetic pickup fitted"),
              {ticked(s.box(ProtectionBox::MagneticPickup))
                   ? yes() + tr("      flywheel teeth ") + s.Magnetic_pickup->text()
                   : no()});
        f.row(tr("MAINS AC System"), {s.Edit_Misc_ACsys_Combo[0]->currentText()});
        f.row(tr("GENS AC System"), {s.Edit_Misc_ACsys_Combo[1]->currentText()});
        f.row(tr("VT Ratio"),
              {ticked(s.box(ProtectionBox::VtRatio))
                   ? s.VT_Ratio_text[0]->text() + QLatin1Char(':') + s.VT_Ratio_text[1]->text()
                   : disabled()});
        f.row(tr("Number of start attempts"), {s.StartNum_Text->text()});
        f.row(tr("Enable fast loading feature"), {yesNo(s.box(ProtectionBox::FastLoading))});
        // The time text is split at colons and each part read as an integer: "07:5" prints 7:5,
        // and a missing or non-numeric part prints 0.
        const QStringList hm = s.DTPicker1->text().split(QLatin1Char(':'));
        const auto field = [&hm](int i) { return QString::number(hm.value(i).trimmed().toInt()); };
        f.row(tr("Nighttime Not Start"),
              {tr("Keep on time") + QLatin1Char(' ') + caption(s.HScroll1_Label[3]) +
               QStringLiteral("  ") + tr("Beginning time(h:m)") + QLatin1Char(' ') + field(0) +
               QLatin1Char(':') + field(1)});

        f.section(tr("Input settings"));
        f.row(tr("Low oil pressure input1 type"), {s.Edit_OilIn_Combo[0]->currentText()});
        f.row(tr("High coolant temp input1 type"), {s.Edit_TemIn_Combo[0]->currentText()});
        f.row(tr("Fuel level input type"), {s.Edit_FuelIn_Combo->currentText()});
        f.row(tr("Low oil pressure input2 type"), {s.Edit_OilIn_Combo[1]->currentText()});
        f.row(tr("High environment temp input type"), {s.Edit_TemIn_Combo[1]->currentText()});
        f.skip(60);
        f.columnHeadings(QString(), {tr("Trip"), tr("Return")});

        // The unit note sits in Col3 whether or not the row is disabled.
        const QString unit = tr("(Bar/PSI/KPa)");
        const bool oil1 = analogue(s.Edit_OilIn_Combo[0]);
        const bool temp1 = analogue(s.Edit_TemIn_Combo[0]);
        const bool fuel = analogue(s.Edit_FuelIn_Combo);
        const bool oil2 = analogue(s.Edit_OilIn_Combo[1]);
        const bool temp2 = analogue(s.Edit_TemIn_Combo[1]);
        // A pre-alarm needs both an analogue input type and its box ticked; a shutdown needs only
        // the analogue type.
        f.row(tr("Low oil pressure input1 pre-alarm"),
              oil1 && ticked(s.box(ProtectionBox::OilPreAlarm))
                  ? QStringList{oil(1), oil(2), unit}
                  : QStringList{disabled(), QString(), unit});
        f.row(tr("Low oil pressure input1 shutdown"),
              {oil1 ? oil(0) : disabled(), QString(), unit});
        f.row(tr("High coolant temp input1 pre-alarm"),
              temp1 && ticked(s.box(ProtectionBox::CoolantPreAlarm))
                  ? QStringList{caption(s.TInSet_Alarm_label[1]), caption(s.TInSet_Alarm_label[0])}
                  : QStringList{disabled()});
        f.row(tr("High coolant temp input1 shutdown"),
              {temp1 ? caption(s.TInSet_Alarm_label[2]) : disabled()});
        f.row(tr("Fuel pump control"), fuel && ticked(s.box(ProtectionBox::FuelPumpControl))
                                           ? QStringList{caption(s.FuelInSet_Control_label[0]),
                                                         caption(s.FuelInSet_Control_label[1])}
                                           : QStringList{disabled()});
        f.row(tr("Fuel level alarm"), {fuel && ticked(s.box(ProtectionBox::FuelLevelAlarm))
                                           ? caption(s.FuelInSet_Alarm_label)
                                           : disabled()});
        f.row(tr("Low oil pressure input2 pre-alarm"),
              oil2 && ticked(s.box(ProtectionBox::Oil2PreAlarm))
                  ? QStringList{oil(3), oil(4), unit}
                  : QStringList{disabled(), QString(), unit});
        f.row(tr("Low oil pressure input2 shutdown"),
              {oil2 ? oil(5) : disabled(), QString(), unit});
        // The Chinese form names the upper and lower limits and the warning level.
        const QString upper = s.chinese() ? QStringLiteral("上限 ") : QString();
        const QString lower = s.chinese() ? QStringLiteral("下限 ") : QString();
        const QString warning = s.chinese() ? QStringLiteral("警告 ") : QString();
        f.row(tr("High environment temp input "),
              temp2 && ticked(s.box(ProtectionBox::CoolantPreAlarm))
                  ? QStringList{upper + caption(s.TInSet_Alarm_label[4]),
                                lower + caption(s.TInSet_Alarm_label[5])}
                  : QStringList{disabled()});
        f.row(tr("High environment temp pre-alarm"),
              {temp2 ? warning + caption(s.TInSet_Alarm_label[3]) : disabled()});

        f.section(tr("Digital Inputs"));
        const QVector<double> din{Numbered, 2400, 3750, 4950};
        for (int r = 1; r <= 6; ++r) {
            QStringList values;
            // Only when the input's first combo is at index 0 are its third and fourth columns
            // printed; otherwise they stay blank.
            const bool userConfigured = s.Edit_DIn_Combo[r - 1]->index() == 0;
            for (int c = 1; c <= 4; ++c) {
                // The combos are stored column by column, six to a column: row 2, column 3 reads
                // combo 6 * 2 + 1 = 13.
                values << (c >= 3 && !userConfigured
                               ? QString()
                               : s.Edit_DIn_Combo[6 * (c - 1) + r - 1]->currentText());
            }
            f.numbered(r, values, din);
        }
        f.section(tr("Pile Volt Inputs"));
        // Steps back one row so that the voltage values share the line of the section heading.
        f.skip(-RowPitch);
        f.row(QString(), {tr("Over Volt") + QStringLiteral("  ") + caption(s.HScroll1_Label[1]),
                          tr("under Volt") + QStringLiteral("  ") + caption(s.HScroll1_Label[2])});

        f.section(tr("Output settings"));
        f.heading(tr("Module relays"));
        for (int r = 1; r <= 6; ++r) {
            // Each relay prints two combo texts, the A combo at Numbered and the other at
            // ShortCol1.
            f.numbered(
                r,
                {s.Edit_Out_ComboA[r - 1]->currentText(), s.Edit_Out_Combo[r - 1]->currentText()},
                {Numbered, ShortCol1});
        }
    }

    void page2(Form &f)
    {
        f.section(tr("LED settings"));
        for (int r = 1; r <= 4; ++r) {
            f.numbered(
                r,
                {s.Edit_LCD_ComboA[r - 1]->currentText(), s.Edit_LCD_Combo[r - 1]->currentText()},
                {Numbered, ShortCol1});
        }

        f.section(tr("Timer settings"));
        f.heading(tr("Starting timers"));
        // Each line is a timer's caption and its label.
        const auto timer = [&f](const ScrollBar *bar, const Label *label) {
            f.row(SettingTable::of(bar).captionText(), {label->caption()});
        };
        // Start timers 6 and 10 are left out here. Timer 6 is printed among the load and stopping
        // timers, between load timers 2 and 1, and timer 10 is not printed at all.
        for (int t : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13})
            timer(s.Start_Timers_HScroll[t], s.Start_Timers[t]);
        f.heading(tr("Load / stopping timers"));
        for (int t : {0, 2})
            timer(s.Load_Timers_HScroll[t], s.Load_Timers[t]);
        timer(s.Start_Timers_HScroll[6], s.Start_Timers[6]);
        for (int t : {1, 3, 4, 5, 6})
            timer(s.Load_Timers_HScroll[t], s.Load_Timers[t]);

        f.section(tr("Mains settings"));
        // text() does not move down, so the skip below is what brings the next row onto its own
        // line.
        f.text(Left, tr("Disabled mains failure detection!"));
        f.skip(RowPitch);
        f.columnHeadings(QString(), {tr("Trip"), tr("Return")});
        f.row(tr("Under volts trip"),
              {caption(s.Mains_VSet_label[0]), caption(s.Mains_VSet_label[1])});
        f.row(tr("Over volts trip"),
              {caption(s.Mains_VSet_label[3]), caption(s.Mains_VSet_label[2])});
        f.row(tr("Under frequency trip"),
              {caption(s.Mains_FSet_label[0]), caption(s.Mains_FSet_label[1])});
        // The same source text as the under-frequency row, told apart by its disambiguation so
        // that the over-frequency row can be translated on its own.
        f.row(tr("Under frequency trip", "second row: over frequency"),
              {caption(s.Mains_FSet_label[3]), caption(s.Mains_FSet_label[2])});
        const char *const rules[5] = {
            QT_TR_NOOP("Can't lack the B# and C#"), QT_TR_NOOP("Can lack a(B# or C#)"),
            QT_TR_NOOP("Can lack two (B# and C#)"), QT_TR_NOOP("Can lack a(A# or B# or C#)"),
            QT_TR_NOOP("Can lack two(A# or B# or C#)")};
        // A selection outside 0 to 4 prints an empty value.
        const int rule = s.mainsRuleGroup()->selected();
        f.row(tr("Mains Have the electricity rule"),
              {rule >= 0 && rule < 5 ? tr(rules[rule]) : QString()});

        f.section(tr("Generator settings"));
        const bool fitted = ticked(s.box(ProtectionBox::GeneratorFitted));
        // Without a generator every generator value reads as disabled.
        const auto gen = [fitted](bool on, const QString &value) {
            return fitted && on ? value : disabled();
        };
        const auto ret = [fitted](bool on, const QString &value) {
            return fitted && on ? value : QString();
        };
        f.columnHeadings(tr("Voltage and frequency settings"),
                         {tr("Pre-alarm/Trip"), tr("Return")});
        f.row(tr("Under volts shutdown"), {gen(ticked(s.box(ProtectionBox::GenUnderVoltsShutdown)),
                                               caption(s.Gen_UVSet_Label[0]))});
        f.row(tr("Under volts pre_alarm"), {gen(ticked(s.box(ProtectionBox::GenUnderVoltsPreAlarm)),
                                                caption(s.Gen_UVSet_Label[1])),
                                            ret(true, caption(s.Gen_UVSet_Label[2]))});
        f.row(tr("Over volts pre_alarm"), {gen(ticked(s.box(ProtectionBox::GenOverVoltsPreAlarm)),
                                               caption(s.Gen_OVSet_Label[1])),
                                           ret(ticked(s.box(ProtectionBox::GenOverVoltsPreAlarm)),
                                               caption(s.Gen_OVSet_Label[0]))});
        f.row(tr("Over volts shtudown"), {gen(true, caption(s.Gen_OVSet_Label[2]))});
        f.row(tr("Under frequency shtudown"),
              {gen(ticked(s.box(ProtectionBox::GenUnderFrequencyShutdown)),
                   caption(s.Gen_UFSet_label[0]))});
        f.row(tr("Under frequency pre_alarm"),
              {gen(ticked(s.box(ProtectionBox::GenUnderFrequencyPreAlarm)),
                   caption(s.Gen_UFSet_label[1])),
               ret(true, caption(s.Gen_UFSet_label[2]))});
        f.row(tr("Over frequency pre_alarm"),
              {gen(ticked(s.box(ProtectionBox::GenOverFrequencyPreAlarm)),
                   caption(s.Gen_OFSet_label[1])),
               ret(ticked(s.box(ProtectionBox::GenOverFrequencyPreAlarm)),
                   caption(s.Gen_OFSet_label[0]))});
        f.row(tr("Over frequency shutdown"),
              {gen(ticked(s.box(ProtectionBox::GenOverFrequencyShutdown)),
                   caption(s.Gen_OFSet_label[2]))});
        // Loading voltage and loading frequency reuse the third labels (index 2) of the
        // under-volts and under-frequency settings, which the pre-alarm rows above print as their
        // return values.
        f.row(tr("Loading voltage"), {gen(true, caption(s.Gen_UVSet_Label[2]))});
        f.row(tr("Loading frequency"), {gen(true, caption(s.Gen_UFSet_label[2]))});

        f.section(tr("Current settings"));
        f.row(tr("Generator CT primary"),
              {gen(true, s.CT_Prinary_Text->text() + QLatin1Char('A'))});
        f.row(tr("Generator full load rating"),
              {gen(true, s.Gen_FullLoad_Text->text() + QLatin1Char('A'))});
        f.columnHeadings(QString(), {tr("Trip"), tr("Multiplier"), tr("Action")});
        // The multiplier and action cells are blank unless a generator is fitted and the delayed
        // overcurrent box is ticked.
        const bool overCurrent = ticked(s.box(ProtectionBox::DelayedOverCurrent));
        f.row(tr("Delayed overcurrent"),
              {gen(overCurrent, caption(s.OICurrent_Trip_Label)),
               ret(overCurrent, s.Time_Multiplier->text()),
               ret(overCurrent, s.Edit_Generator_Action_Combo->currentText())});
        // Printed whether or not a generator is fitted.
        f.row(tr("under Current"), {caption(s.HScroll1_Label[0])});
    }

    void page3(Form &f)
    {
        const bool fitted = ticked(s.box(ProtectionBox::GeneratorFitted));
        const bool pickup = ticked(s.box(ProtectionBox::MagneticPickup));
        f.section(tr("Engine settings"));
        f.heading(tr("Crank disconnect"));
        f.row(tr("Crank disconnect on generator frequency"),
              {fitted ? caption(s.Gen_FDis_Label) : disabled()});
        f.row(tr("Crank disconnect on magnetic pickup"),
              {pickup ? caption(s.Gen_MagDis_label) : disabled()});
        f.row(tr("Crank disconnect on oil pressure"),
              {fitted ? caption(s.Gen_OPDis_label) : disabled()});
        f.row(tr("Check oil pressure prior to starting"),
              {yesNo(s.box(ProtectionBox::OilCheckBeforeStart))});

        f.skip(60);
        f.columnHeadings(tr("Speed settings"), {tr("Ple-alarm/Trip"), tr("Return")});
        // check < 0 means no checkbox gates the row, and back < 0 means a single value. For
        // example, speed(20, 1, 2) reads hide_Check[20] and prints labels 1 and 2, or "<Disabled>"
        // and a blank.
        const auto speed = [this, pickup](int check, int trip, int back) {
            const bool on = pickup && (check < 0 || ticked(s.hide_Check[check]));
            QStringList v{on ? caption(s.SpeedSet_label[trip]) : disabled()};
            if (back >= 0)
                v << (on ? caption(s.SpeedSet_label[back]) : QString());
            return v;
        };
        f.row(tr("Under speed shutdown"), speed(19, 0, -1));
        f.row(tr("Under speed Pre-alarm"), speed(20, 1, 2));
        f.row(tr("Over speed pre-alarm"), speed(21, 4, 3));
        f.row(tr("Over speed shutdown"), speed(-1, 5, -1));
        // The number that EditorState::numericValue takes from the overshoot text is printed with
        // a percent sign, whether or not a pickup is fitted.
        f.row(tr("Over speed overshoot"),
              {QString::number(EditorState::numericValue(s.Overshoot_text->text())) +
               QLatin1Char('%')});
        f.row(tr("Loss of magnetic pickup speed signal"),
              {pickup ? s.LossSpeed_Combo->currentText() : disabled()});

        f.skip(60);
        f.columnHeadings(tr("Plant battery settings"), {tr("Warning"), tr("Return")});
        // Battery rows depend only on their own checkbox, not on the generator or the pickup.
        const auto battery = [this](int check, int trip, int back) {
            const bool on = ticked(s.hide_Check[check]);
            return QStringList{on ? caption(s.Bat_VSet_label[trip]) : disabled(),
                               on ? caption(s.Bat_VSet_label[back]) : QString()};
        };
        f.row(tr("Under volts warning"), battery(22, 0, 1));
        f.row(tr("Over volts warning"), battery(29, 3, 2));
        f.row(tr("Charge alternator warning"),
              {ticked(s.box(ProtectionBox::ChargeAlternator)) ? caption(s.Altern_VWarn_label)
                                                              : disabled()});

        f.section(tr("Exercise scheduler settings"));
        const bool scheduler = ticked(s.box(ProtectionBox::ExerciseScheduler));
        f.row(tr("Enable exercise scheduler"), {yesNo(s.box(ProtectionBox::ExerciseScheduler))});
        f.row(tr("Scheduled runs are ON-LINE"), {yesNo(s.box(ProtectionBox::ScheduledRunsOnLine))});
        // The first option's tick picks both the column heading and which day combo, 0 or 1, is
        // printed.
        const bool weekly = ticked(s.Option1[0]);
        f.columnHeadings(QString(), {weekly ? tr("Week") : tr("Day"), tr("Start"), tr("Run rime")});
        f.row(QString(), scheduler ? QStringList{s.Edit_Day_Combo[weekly ? 0 : 1]->currentText(),
                                                 s.RichTextBox1->text(), s.RichTextBox2->text()}
                                   : QStringList{disabled(), disabled(), disabled()});

        f.section(tr("SMS Settings"));
        // YES and NO are written here as fixed texts, unlike yesNo, which goes through
        // translation.
        f.row(tr("SMS Enabled"), {ticked(s.box(ProtectionBox::SmsEnabled)) ? QStringLiteral("YES")
                                                                           : QStringLiteral("NO")});
        f.text(Left, tr("Telephone number"));
        // Five number fields, one row each, starting on the caption's row; Text1[5] is the
        // description printed in the header.
        for (int i = 0; i < 5; ++i) {
            f.text(Col1, s.Text1[i]->text());
            f.skip(RowPitch);
        }

        f.section(tr("Start Settings"));
        f.text(Left, tr("Start condition"));
        // One line as long as the rules; what does not fit continues below.
        QString line;
        for (int i = 0; i < 6; ++i) {
            if (!ticked(s.Check1[i]))
                continue;
            const QString next =
                SettingTable::of(s.Check1[i]).captionText() + QStringLiteral("   ");
            if (!line.isEmpty() && Col1 + PrintFonts::width(line + next, rowFont()) > Right) {
                f.text(Col1, line);
                f.skip(RowPitch);
                line.clear();
            }
            line += next;
        }
        // The last line is printed here. With nothing ticked, text() adds nothing, but one row is
        // still skipped.
        f.text(Col1, line);
        f.skip(RowPitch);
        const int action = s.maintenanceGroup()->selected();
        const QString actions[3] = {tr("Disabled"), tr("Warn"), tr("Shutdown")};
        // A maintenance selection of 0 to 2 names the action; any other value prints an empty
        // value.
        f.row(tr("Maintain"), {action >= 0 && action < 3 ? actions[action] : QString()});
    }

    const EditorState &s;
    QDateTime m_now;
    double m_bodyTop = 0;
};

} // namespace

// Turns a value in kPa into bar (divided by 100), psi (bar times 14.5) and kPa: 200 gives 2 bar,
// 29 psi and 200.
QString ConfigPrintout::oilPressure(int kpa)
{
    return LabelFormats::fixed(kpa / 100.0, 2) + QStringLiteral(" / ") +
           LabelFormats::fixed(kpa / 100.0 * 14.5, 1) + QStringLiteral(" / ") +
           QString::number(kpa);
}

// Each call uses a new Builder, and the date printed is printedOn rather than the current time.
Pages ConfigPrintout::pages(const EditorState &state, const QDateTime &printedOn)
{
    return Builder(state, printedOn).build();
}

// The single set of pages is passed to collated together with the copy count.
Pages ConfigPrintout::pages(const EditorState &state, const QDateTime &printedOn, int copies)
{
    return collated(pages(state, printedOn), copies);
}
