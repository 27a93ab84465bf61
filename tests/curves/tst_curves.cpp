// The curve core: chart scale, the editing session, the curve set and the editors' commands.

#include "startededitors.h"

#include "curves/chartscale.h"
#include "curves/curveedit.h"
#include "curves/standardcurves.h"
#include "editors/curvecommands.h"
#include "editors/editorstate.h"

#include <QSignalSpy>
#include <QtTest>

// Checks the chart scale that turns a twip position into a reading and back, the layouts of the
// three charts, and the CurveEdit session that selects, steps, drags and edits resistance boxes.
// It also checks the commands that open, accept and cancel an edit against a started EditorState.
// CurveCommands::open fills a session from the state for one CurveInput, and accept or cancel
// writes back into the CurveSet, whose changed signal names the input. The last tests send a
// session through CSV text and check that a refused sheet leaves values, axis and signals
// untouched. The metatype declarations let QFETCH and QSignalSpy carry the two enums.
Q_DECLARE_METATYPE(CurveKind)
Q_DECLARE_METATYPE(CurveInput)

namespace {

// Builds an axis whose resistances rise by step from 0. evenAxis(16) gives 0, 16, 32 and so on up
// to 240 at point 15, the axis most tests start from.
CurveAxis evenAxis(int step)
{
    CurveAxis a{};
    for (int p = 0; p < CurvePoints; ++p)
        a[p] = step * p;
    return a;
}

// Values the tests expect from the oil sender at combo index 4. Points 0 and 1 read 0 and the last
// five points hold 150 PSI.
const CurveValues vdo10 = {0, 0, 26, 35, 49, 61, 73, 87, 102, 118, 136, 150, 150, 150, 150, 150};

} // namespace

class TstCurves : public QObject
{
    Q_OBJECT
private slots:
    void chartScale_data();
    void chartScale();
    void everyValueReadsBackAsItself();
    void chartLayouts();
    void selectingAndStepping();
    void draggingIsHeldToTheFrame_data();
    void draggingIsHeldToTheFrame();
    void resistanceBoxes_data();
    void resistanceBoxes();
    void boxKeys();
    void readouts_data();
    void readouts();
    void okStoresTheUserCurve();
    void cancelCopiesTheChosenSender();
    void openingRunsTheSenderClick();
    void curveSetSignalsChanges();
    void csvRoundTrip();
    void csvRefused_data();
    void csvRefused();
};

// Each row gives a twip y and the reading it must give, and the rows expect rounding down. On oil,
// 15 twips below the top is 15 / 15.975 = 0.94 PSI under 200, so 199. 16 twips is 1.0016 PSI
// under, so 198 and not 199. Positions outside the frame clamp to the full scale or to 0.
void TstCurves::chartScale_data()
{
    QTest::addColumn<CurveKind>("kind");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("value");
    // Oil: top 540, height 3195 for 200 PSI (15.975 twips a PSI).
    QTest::newRow("oil top") << CurveKind::OilPressure << 540.0 << 200;
    QTest::newRow("oil 15 below top") << CurveKind::OilPressure << 555.0 << 199;
    QTest::newRow("oil 16 below top") << CurveKind::OilPressure << 556.0 << 198;
    QTest::newRow("oil middle") << CurveKind::OilPressure << 2137.5 << 100;
    QTest::newRow("oil just above bottom") << CurveKind::OilPressure << 3734.9 << 0;
    QTest::newRow("oil bottom") << CurveKind::OilPressure << 3735.0 << 0;
    QTest::newRow("oil above frame") << CurveKind::OilPressure << -400.0 << 200;
    QTest::newRow("oil below frame") << CurveKind::OilPressure << 9000.0 << 0;
    // Temperature: top 720, height 2625 for 250 C (10.5 twips a degree).
    QTest::newRow("temp top") << CurveKind::Temperature << 720.0 << 250;
    QTest::newRow("temp 10.5 below top") << CurveKind::Temperature << 730.5 << 249;
    QTest::newRow("temp 11 below top") << CurveKind::Temperature << 731.0 << 248;
    QTest::newRow("temp 100") << CurveKind::Temperature << 2295.0 << 100;
    QTest::newRow("temp bottom") << CurveKind::Temperature << 3345.0 << 0;
    // Fuel: 50 higher and 50 taller, 255 % full scale.
    QTest::newRow("fuel top") << CurveKind::FuelLevel << 670.0 << 255;
    QTest::newRow("fuel old top") << CurveKind::FuelLevel << 720.0 << 250;
    QTest::newRow("fuel 100") << CurveKind::FuelLevel << 2295.0 << 100;
    QTest::newRow("fuel a twip under 100") << CurveKind::FuelLevel << 2296.0 << 99;
    QTest::newRow("fuel bottom") << CurveKind::FuelLevel << 3345.0 << 0;
}

void TstCurves::chartScale()
{
    QFETCH(CurveKind, kind);
    QFETCH(double, y);
    QFETCH(int, value);
    QCOMPARE(ChartScale::forKind(kind).valueAt(y), value);
}

// Every whole reading from 0 to the full scale must survive yFor and then valueAt, so the rounding
// down in valueAt must not lose any value that yFor places.
void TstCurves::everyValueReadsBackAsItself()
{
    for (CurveKind kind : {CurveKind::OilPressure, CurveKind::Temperature, CurveKind::FuelLevel}) {
        const ChartScale scale = ChartScale::forKind(kind);
        QCOMPARE(scale.yFor(scale.fullScale()), scale.top());
        QCOMPARE(scale.yFor(0), scale.bottom());
        for (int v = 0; v <= scale.fullScale(); ++v)
            QCOMPARE(scale.valueAt(scale.yFor(v)), v);
    }
    QCOMPARE(ChartScale::forKind(CurveKind::OilPressure).fullScale(), 200);
    QCOMPARE(ChartScale::forKind(CurveKind::Temperature).fullScale(), 250);
    QCOMPARE(ChartScale::forKind(CurveKind::FuelLevel).fullScale(), 255);
}

// In both layouts the first and last columns sit 15 twips inside the frame's edges: oil 645 + 15 =
// 660 and 645 + 7680 − 15 = 8310, fuel 750 and 8400. The axis labels step by 25 on oil and by 50
// on fuel.
void TstCurves::chartLayouts()
{
    const CurveChartLayout oil = CurveChartLayout::forKind(CurveKind::OilPressure);
    QCOMPARE(oil.frame, QRectF(645, 540, 7680, 3195));
    QCOMPARE(oil.columns[0], 660);
    QCOMPARE(oil.columns[5], 3225);
    QCOMPARE(oil.columns[15], 8310);
    QCOMPARE(oil.axisValues, (QList<int>{200, 175, 150, 125, 100, 75, 50, 25, 0}));
    const CurveChartLayout fuel = CurveChartLayout::forKind(CurveKind::FuelLevel);
    QCOMPARE(fuel.frame, QRectF(735, 670, 7680, 2675));
    QCOMPARE(fuel.columns[0], 750);
    QCOMPARE(fuel.columns[12], 6900);
    QCOMPARE(fuel.columns[15], 8400);
    QCOMPARE(fuel.axisValues, (QList<int>{250, 200, 150, 100, 50, 0}));
}

// Selection wraps: left from point 0 goes to point 15, and right from 15 goes back to 0. Stepping
// and setting a value clamp to 0 and the full scale, so 500 on oil becomes 200. ohmsShown follows
// the selected point's axis entry: 240 for point 15 and 32 for point 2.
void TstCurves::selectingAndStepping()
{
    CurveValues values = vdo10;
    values[15] = 200;
    CurveEdit edit(CurveKind::OilPressure, values, evenAxis(16));
    QCOMPARE(edit.currentPoint(), 0);
    QCOMPARE(edit.ohmsShown(), QStringLiteral("0"));
    edit.selectLeft();
    QCOMPARE(edit.currentPoint(), 15);
    QCOMPARE(edit.ohmsShown(), QStringLiteral("240"));
    edit.stepUp(); // at the full scale already
    QCOMPARE(edit.currentValue(), 200);
    edit.stepDown();
    QCOMPARE(edit.value(15), 199);
    edit.selectRight(); // from 15 to 0
    QCOMPARE(edit.currentPoint(), 0);
    edit.stepDown(); // at 0 already
    QCOMPARE(edit.currentValue(), 0);
    edit.setCurrentValue(500);
    QCOMPARE(edit.currentValue(), 200);
    edit.select(2);
    QCOMPARE(edit.currentValue(), 26);
    QCOMPARE(edit.ohmsShown(), QStringLiteral("32"));
}

void TstCurves::draggingIsHeldToTheFrame_data()
{
    QTest::addColumn<CurveKind>("kind");
    QTest::addColumn<int>("full");
    QTest::newRow("oil") << CurveKind::OilPressure << 200;
    QTest::newRow("temperature") << CurveKind::Temperature << 250;
    QTest::newRow("fuel") << CurveKind::FuelLevel << 255;
}

// A drag above the frame gives the kind's full scale and a drag below it gives 0. Only the
// selected point moves; its neighbours stay at 0.
void TstCurves::draggingIsHeldToTheFrame()
{
    QFETCH(CurveKind, kind);
    QFETCH(int, full);
    CurveEdit edit(kind, CurveValues{}, evenAxis(32));
    edit.select(7);
    edit.dragTo(-1000);
    QCOMPARE(edit.value(7), full);
    edit.dragTo(edit.scale().yFor(40));
    QCOMPARE(edit.value(7), 40);
    edit.dragTo(100000);
    QCOMPARE(edit.value(7), 0);
    QCOMPARE(edit.value(6), 0);
    QCOMPARE(edit.value(8), 0);
}

// On this axis point 3 lies between point 2 at 64 and point 4 at 96. When the box loses focus, a
// typed resistance is held between the neighbours, an empty box takes the lower neighbour, and
// leading zeros drop.
void TstCurves::resistanceBoxes_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // Axis 0 16 32 48 64 80 ... with point 2 at 64 and point 4 at 96.
    QTest::newRow("50 below point 2's 64") << 3 << "50"
                                           << "64";
    QTest::newRow("500 above point 4's 96") << 3 << "500"
                                            << "96";
    QTest::newRow("in order") << 3 << "70"
                              << "70";
    QTest::newRow("leading zeros") << 3 << "080"
                                   << "80";
    QTest::newRow("empty box") << 3 << ""
                               << "64";
    // The first point has only an upper bound, point 1's 16. The last point has only a lower
    // bound, point 14's 224, so 999 stays there.
    QTest::newRow("first point, only the next") << 0 << "999"
                                                << "16";
    QTest::newRow("last point, only the previous") << 15 << "999"
                                                   << "999";
    QTest::newRow("last point below") << 15 << "5"
                                      << "224";
}

// The box text and the axis entry must agree after focus loss, so the expected text read as a
// number is also the expected axis value.
void TstCurves::resistanceBoxes()
{
    QFETCH(int, point);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    CurveAxis axis = evenAxis(16);
    axis[2] = 64;
    axis[3] = 80;
    axis[4] = 96;
    CurveEdit edit(CurveKind::OilPressure, CurveValues{}, axis);
    edit.setResistanceText(point, typed);
    edit.resistanceFocusLost(point);
    QCOMPARE(edit.resistanceText(point), left);
    QCOMPARE(edit.axis()[point], left.toInt());
}

// Only digits, Backspace and Delete reach a box. A control character such as the one Ctrl+V sends
// is refused even though its key is a letter key.
void TstCurves::boxKeys()
{
    QVERIFY(CurveEdit::acceptsKey(Qt::Key_7, QStringLiteral("7")));
    QVERIFY(CurveEdit::acceptsKey(Qt::Key_Backspace, QStringLiteral("\b")));
    QVERIFY(CurveEdit::acceptsKey(Qt::Key_Delete, QStringLiteral("\x7f")));
    QVERIFY(!CurveEdit::acceptsKey(Qt::Key_A, QStringLiteral("a")));
    QVERIFY(!CurveEdit::acceptsKey(Qt::Key_Minus, QStringLiteral("-")));
    QVERIFY(!CurveEdit::acceptsKey(Qt::Key_V, QStringLiteral("\x16"))); // Ctrl+V
    CurveEdit edit(CurveKind::OilPressure, CurveValues{}, evenAxis(16));
    edit.setResistanceText(4, QStringLiteral("5"));
    // oilBackspace handles a Backspace in a box holding one digit by leaving 0 and returning true.
    // With more digits it returns false and leaves the text for the ordinary Backspace.
    QVERIFY(edit.oilBackspace(4));
    QCOMPARE(edit.resistanceText(4), QStringLiteral("0"));
    edit.setResistanceText(4, QStringLiteral("55"));
    QVERIFY(!edit.oilBackspace(4)); // an ordinary Backspace
    QCOMPARE(edit.resistanceText(4), QStringLiteral("55"));
}

// Oil shows kPa and bar: 29 PSI × 6.894757 = 199.95 kPa, shown rounded as 200 and as 2.00 bar.
// Temperature shows only Fahrenheit, so 37 C = 98.6 F rounds to 99, and its second column is empty
// and never compared.
void TstCurves::readouts_data()
{
    QTest::addColumn<CurveKind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("29 PSI") << CurveKind::OilPressure << 29 << "200"
                            << "2.00";
    QTest::newRow("0 PSI") << CurveKind::OilPressure << 0 << "0"
                           << "0.00";
    QTest::newRow("150 PSI") << CurveKind::OilPressure << 150 << "1034"
                             << "10.34";
    QTest::newRow("100 C") << CurveKind::Temperature << 100 << "212"
                           << "";
    QTest::newRow("37 C") << CurveKind::Temperature << 37 << "99"
                          << "";
}

void TstCurves::readouts()
{
    QFETCH(CurveKind, kind);
    QFETCH(int, value);
    QFETCH(QString, first);
    QFETCH(QString, second);
    CurveEdit edit(kind, CurveValues{}, evenAxis(16));
    edit.setCurrentValue(value);
    if (kind == CurveKind::OilPressure) {
        QCOMPARE(edit.kPaText(), first);
        QCOMPARE(edit.barText(), second);
    } else {
        QCOMPARE(edit.fahrenheitText(), first);
    }
}

// Open loads the chosen sender's curve into the session. Accept then copies it into user column
// 13, moves the combo there, stores the session's axis and emits changed for Oil1.
void TstCurves::okStoresTheUserCurve()
{
    StartedEditors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(4); // "VDO 10 bar"
    QSignalSpy changed(&e.s.curves, &CurveSet::changed);
    std::unique_ptr<CurveEdit> edit(CurveCommands::open(e.s, CurveInput::Oil1));
    QCOMPARE(edit->values(), vdo10);
    CurveCommands::accept(e.s, CurveInput::Oil1, *edit);
    QCOMPARE(e.s.curves.column(CurveInput::Oil1, 13), vdo10);
    QCOMPARE(e.s.Edit_OilIn_Combo[0]->index(), 13);
    QCOMPARE(e.s.Edit_OilIn_Combo[0]->currentText(), QStringLiteral("User defined"));
    QCOMPARE(e.s.OPCurveAxis, evenAxis(16));
    QVERIFY(changed.contains(QVariantList{QVariant::fromValue(CurveInput::Oil1)}));
    // The other oil input is untouched.
    QCOMPARE(e.s.curves.column(CurveInput::Oil2, 13), CurveValues{});

    // An edited point and box land in the user column and the axis.
    std::unique_ptr<CurveEdit> again(CurveCommands::open(e.s, CurveInput::Oil1));
    // A second session opens on the user column that is now chosen. Editing point 5 to 77 and its
    // box to 85 lands in row 5, column 13 of the table, which is indexed by point and then column,
    // while standard column 4 keeps vdo10's 61.
    again->select(5);
    again->setCurrentValue(77);
    again->setResistanceText(5, QStringLiteral("85"));
    again->resistanceFocusLost(5);
    CurveCommands::accept(e.s, CurveInput::Oil1, *again);
    QCOMPARE(e.s.OPCurveTable[5][13], 77);
    QCOMPARE(e.s.OPCurveAxis[5], 85);
    QCOMPARE(e.s.OPCurveTable[5][4], 61); // the standard column stays
}

// What cancel does depends on the combo. With a standard sender chosen (fuel index 9), it copies
// that sender's column over fuel's user column 10, overwriting the planted 99 and dropping the
// session's edit. With the user column chosen (ambient index 12), it leaves the column, the axis
// and the combo as they are.
void TstCurves::cancelCopiesTheChosenSender()
{
    StartedEditors e;
    // A chosen standard sender: its curve becomes the user column, the axis stays.
    e.s.Edit_FuelIn_Combo->setIndex(9);
    e.s.FuelCurveTable[3][10] = 99;
    {
        std::unique_ptr<CurveEdit> edit(CurveCommands::open(e.s, CurveInput::Fuel));
        edit->setCurrentValue(200);
        CurveCommands::cancel(e.s, CurveInput::Fuel);
    }
    QCOMPARE(e.s.curves.column(CurveInput::Fuel, 10), e.s.curves.column(CurveInput::Fuel, 9));
    // "User defined" chosen: Cancel changes nothing, the axis included.
    e.s.Edit_TemIn_Combo[1]->setIndex(12);
    e.s.TemCurveAxis2[4] = 131;
    e.s.TemCurveTable2[4][12] = 55;
    const CurveValues user = e.s.curves.column(CurveInput::Ambient, 12);
    std::unique_ptr<CurveEdit> edit(CurveCommands::open(e.s, CurveInput::Ambient));
    QCOMPARE(edit->value(4), 55);
    QCOMPARE(edit->resistanceText(4), QStringLiteral("131"));
    edit->setResistanceText(4, QStringLiteral("7"));
    CurveCommands::cancel(e.s, CurveInput::Ambient);
    QCOMPARE(e.s.curves.column(CurveInput::Ambient, 12), user);
    QCOMPARE(e.s.TemCurveAxis2[4], 131);
    QCOMPARE(e.s.Edit_TemIn_Combo[1]->index(), 12);
}

// Opening repeats what choosing the sender does. An axis left at 5 everywhere is rebuilt for Pt100
// before the session copies it: point 1 becomes 100, and point 15 holds 162 ohms reading 160 C.
void TstCurves::openingRunsTheSenderClick()
{
    StartedEditors e;
    e.s.Edit_TemIn_Combo[0]->setIndex(11); // "Pt100"
    e.s.TemCurveAxis.fill(5);              // as if something had left it wrong
    std::unique_ptr<CurveEdit> edit(CurveCommands::open(e.s, CurveInput::Coolant));
    QCOMPARE(e.s.TemCurveAxis[1], 100);
    QCOMPARE(edit->resistanceText(15), QStringLiteral("162"));
    QCOMPARE(edit->value(15), 160);
    QCOMPARE(edit->kind(), CurveKind::Temperature);
}

// CurveSet emits changed once for each input whose curve or axis a sender choice rewrites.
// Choosing a user column rewrites nothing and emits nothing. StandCurve_Value emits five times
// here.
void TstCurves::curveSetSignalsChanges()
{
    StartedEditors e;
    QSignalSpy changed(&e.s.curves, &CurveSet::changed);
    // The ambient sender's click recomputes the coolant axis from the coolant's own sender.
    e.s.Edit_TemIn_Combo[0]->setIndex(11);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<CurveInput>(), CurveInput::Coolant);
    changed.clear();
    e.s.Edit_TemIn_Combo[1]->setIndex(12); // "User defined" keeps its axis: nothing to tell
    QCOMPARE(changed.size(), 0);
    e.s.Edit_FuelIn_Combo->setIndex(9);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<CurveInput>(), CurveInput::Fuel);
    changed.clear();
    e.s.StandCurve_Value();
    QCOMPARE(changed.size(), 5);
    // The arrays behind the names the configuration words use are the set's own.
    e.s.OPCurveAxis2[3] = 71;
    QCOMPARE(e.s.curves.axis(CurveInput::Oil2)[3], 71);
    // Word 2 holds events 32 to 47. 0x017F sets bits 0 to 6 and bit 8, which are events 32 to 38
    // and event 40, and leaves bit 7, event 39, clear.
    e.s.SmsAlarmMask[2] = 0x017F;
    QVERIFY(!e.s.SmsAlarmMask.selects(int(SmsEvent::SmsEnable)));
    QVERIFY(e.s.SmsAlarmMask.selects(int(SmsEvent::SmsDisable)));
}

// The CSV has a header naming the kind's unit, CRLF line ends and one line per point as
// resistance,value; point 2 is 32,26. Reading it into an empty session restores both arrays and
// emits changed once.
void TstCurves::csvRoundTrip()
{
    CurveAxis axis = evenAxis(16);
    CurveEdit source(CurveKind::OilPressure, vdo10, axis);
    const QByteArray csv = source.toCsv();
    QVERIFY(csv.startsWith("Resistance (Ohms),Pressure (PSI)\r\n"));
    QVERIFY(csv.contains("\r\n32,26\r\n"));
    CurveEdit target(CurveKind::OilPressure, CurveValues{}, CurveAxis{});
    QSignalSpy changed(&target, &CurveEdit::changed);
    QString why;
    QVERIFY2(target.fromCsv(csv, &why), qPrintable(why));
    QCOMPARE(target.values(), vdo10);
    QCOMPARE(target.axis(), axis);
    QCOMPARE(changed.size(), 1);
    // A sheet typed by hand: semicolons, blanks, no header, a trailing empty line.
    QByteArray typed;
    // fromCsv also takes semicolons, spaces around fields, bare LF endings, no header and a blank
    // last line. Point p reads resistance 10p and value 250 − p.
    for (int p = 0; p < CurvePoints; ++p)
        typed += QByteArray::number(10 * p) + " ; " + QByteArray::number(250 - p) + "\n";
    CurveEdit temp(CurveKind::Temperature, CurveValues{}, CurveAxis{});
    QVERIFY2(temp.fromCsv(typed + "\n", &why), qPrintable(why));
    QCOMPARE(temp.value(0), 250);
    QCOMPARE(temp.resistanceText(15), QStringLiteral("150"));
}

void TstCurves::csvRefused_data()
{
    QTest::addColumn<CurveKind>("kind");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("reason");
    const auto rows = [](int count, const QByteArray &last = {}) {
        QByteArray out = "Resistance (Ohms),Value\n";
        for (int p = 0; p < count; ++p)
            out += QByteArray::number(16 * p) + ",10\n";
        return out + last;
    };
    QTest::newRow("15 points") << CurveKind::OilPressure << rows(15) << "15 points";
    QTest::newRow("17 points") << CurveKind::OilPressure << rows(16, "300,10\n") << "more than 16";
    QTest::newRow("value over the full scale")
        << CurveKind::OilPressure << rows(15, "300,201\n") << "full scale of 200";
    QTest::newRow("fuel 255 is fine, 256 not")
        << CurveKind::FuelLevel << rows(15, "300,256\n") << "full scale of 255";
    QTest::newRow("resistance beyond 999")
        << CurveKind::Temperature << rows(15, "1000,10\n") << "beyond 999";
    // rows(15) ends at 16 × 14 = 224, so a resistance of 200 would make the axis fall.
    QTest::newRow("decreasing") << CurveKind::Temperature << rows(15, "200,10\n")
                                << "below the 224";
    QTest::newRow("negative value") << CurveKind::Temperature << rows(15, "300,-1\n") << "Line 17";
    QTest::newRow("decimal") << CurveKind::Temperature << rows(15, "300,1.5\n") << "whole numbers";
    QTest::newRow("three fields") << CurveKind::Temperature << rows(15, "300,1,2\n") << "Line 17";
    // mid(24) cuts rows' own 24-byte header line. That leaves sixteen valid rows under a header
    // whose PSI unit belongs to oil.
    QTest::newRow("another kind's curve")
        << CurveKind::Temperature
        << QByteArray("Resistance (Ohms),Pressure (PSI)\n") + rows(16).mid(24) << "PSI";
    QTest::newRow("empty") << CurveKind::FuelLevel << QByteArray() << "0 points";
    QTest::newRow("binary") << CurveKind::FuelLevel << QByteArray("\x01\x02\xff,\x00", 5)
                            << "0 points";
    QTest::newRow("oversized") << CurveKind::FuelLevel << QByteArray(70000, '1') << "too large";
}

// Refusal must be all or nothing: the session's values of 3, its evenAxis(32) axis and its changed
// signal stay untouched whichever line fails.
void TstCurves::csvRefused()
{
    QFETCH(CurveKind, kind);
    QFETCH(QByteArray, csv);
    QFETCH(QString, reason);
    CurveValues values{};
    values.fill(3);
    CurveEdit edit(kind, values, evenAxis(32));
    QSignalSpy changed(&edit, &CurveEdit::changed);
    QString why;
    QVERIFY(!edit.fromCsv(csv, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    QCOMPARE(edit.values(), values);
    QCOMPARE(edit.axis(), evenAxis(32));
    QCOMPARE(changed.size(), 0);
}

// QTEST_GUILESS_MAIN provides a QCoreApplication, which is enough for these tests because they
// show no widgets.
QTEST_GUILESS_MAIN(TstCurves)
#include "tst_curves.moc"
