/*
 * Qt Test checks of EditorRules, the rules that keep an EditorState's level bars in order, show or
 * hide controls with their protection boxes, and refuse a digital-input function that is already
 * taken. The Editors fixture attaches the rules before startUp. It can also load boxes and levels
 * with EditReady false, so the rules do not see those changes. Each test then moves one control as
 * an operator would and compares bar values, the Flick blink, label captions or recorded warnings.
 * Decode tests build configuration words with RegisterMap from one EditorState and decode them
 * into another. They confirm that decoding stores levels exactly and starts no rule or blink.
 */
#include "config/registermap.h"
#include "editors/editorrules.h"
#include "editors/editorstate.h"
#include "editors/optionlists.h"

#include <QtTest>

namespace {

// Editors as the window starts them, with their rules watching from the first default on.
struct Editors
{
    // accessLevel defaults to 4. operatorClicks builds its editors at level 1 instead.
    explicit Editors(int accessLevel = 4) : s(false)
    {
        rules = EditorRules::attach(s);
        // This is set before startUp, so the defaults startUp applies pass through rules that
        // already know the access level.
        rules->setAccessLevel(accessLevel);
        s.startUp();
    }
    ScrollBar *bar(const QString &group, int i) const
    {
        // The bar is found by the name ControlSet::indexedName builds from group and index.
        // Callers dereference the result without checking it, so group and index must name an
        // existing bar.
        return s.controls()->find<ScrollBar>(ControlSet::indexedName(group, i));
    }
    QVector<int> values(const QString &group, int count) const
    {
        // Reads bars 0 to count-1 in order. It has the same shape as the "after" rows, so QCOMPARE
        // can print both vectors side by side.
        QVector<int> v;
        for (int i = 0; i < count; ++i)
            v << bar(group, i)->value();
        return v;
    }
    // Boxes and levels set as a decode would: no ordering rule runs meanwhile.
    void prepare(const QVector<int> &on, const QVector<int> &off, const QString &group,
                 const QVector<int> &levels)
    {
        // EditReady goes back to true at the end. If the QVERIFY2 below fails, QtTest returns from
        // this function early and the flag stays false, but the test has already failed by then.
        s.EditReady = false;
        // Boxes in "on" are checked before boxes in "off" are cleared, so an index that appears in
        // both lists ends up unchecked.
        for (int n : on)
            s.hide_Check[n]->setChecked(true);
        for (int n : off)
            s.hide_Check[n]->setChecked(false);
        for (int i = 0; i < levels.size(); ++i) {
            // A negative entry keeps the bar's factory value. That is how rows such as {-1, -1,
            // -1, 40, 28, 22} touch only part of a group.
            if (levels[i] >= 0)
                QVERIFY2(bar(group, i)->setValue(levels[i]), qPrintable(bar(group, i)->name()));
        }
        s.EditReady = true;
    }
    EditorState s;
    EditorRules *rules;
};

// Takes the place of the input rules' warning dialog. Each warning is stored as "title|text", so a
// test can compare the exact strings that would have been shown.
struct RecordedWarnings : RuleWarnings
{
    void warn(const QString &title, const QString &text) override { shown << title + '|' + text; }
    QStringList shown;
};

using Ints = QVector<int>;

} // namespace

// Every slot ending in _data feeds rows to the slot of the same name without the suffix, following
// the QtTest data-driven convention.
class TstEditorRules : public QObject
{
    Q_OBJECT
private slots:
    void orderingRows_data();
    void orderingRows();
    void blinkRunsEightTogglesAndEndsShown();
    void decodeMovesNoBar();
    void decodeOverDifferentSwitches_data();
    void decodeOverDifferentSwitches();
    void nonSettlingCascadeFromDecode_data();
    void nonSettlingCascadeFromDecode();
    void rulesNeverLeaveTheRange();
    void acRescalingRoundTrip_data();
    void acRescalingRoundTrip();
    void currentTransformerLimitsFullLoad();
    void switches();
    void operatorClicks();
    void switchRestoresOrder_data();
    void switchRestoresOrder();
    void digitalInputRules();
    void refusedFunctionGoesBackToWhatTheInputHeld_data();
    void refusedFunctionGoesBackToWhatTheInputHeld();
    void moduleOptionKeepsFunctionLists();
};

// Each row loads one group under the given boxes and levels, moves bar "moved" to "value", and
// lists every level the rules leave plus the blink code expected (-1 when nothing blinks).
void TstEditorRules::orderingRows_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<Ints>("on");
    QTest::addColumn<Ints>("off");
    QTest::addColumn<Ints>("before"); // -1: factory value kept
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("value");
    QTest::addColumn<Ints>("after");
    QTest::addColumn<int>("flick"); // -1: no blink

    const QString mv = QStringLiteral("Mains_VSet");
    // Bar 0 set to 220 would pass bar 1 at 207, so it stops at 207 and code 1 blinks. Both
    // neighbours' values are taken from "before".
    QTest::newRow("mains under-volts trip pulled back to return")
        << mv << Ints{} << Ints{} << Ints{184, 207, 253, 276} << 0 << 220
        << Ints{207, 207, 253, 276} << 1;
    // The return is dropped to 150, below the trip at 184. It is held at 184 and code 0 blinks.
    QTest::newRow("mains under-volts return held at trip")
        << mv << Ints{} << Ints{} << Ints{184, 207, 253, 276} << 1 << 150
        << Ints{184, 184, 253, 276} << 0;
    // Bar 3 set to 240 would fall below bar 2 at 253, so it stays at 253 with code 2.
    QTest::newRow("mains over-volts trip held at return")
        << mv << Ints{} << Ints{} << Ints{184, 207, 253, 276} << 3 << 240
        << Ints{184, 207, 253, 253} << 2;
    QTest::newRow("mains over-volts return pulled down")
        << mv << Ints{} << Ints{} << Ints{184, 207, 253, 276} << 2 << 300
        << Ints{184, 207, 276, 276} << 3;
    QTest::newRow("mains frequency trip pulled back")
        << QStringLiteral("Mains_FSet") << Ints{} << Ints{} << Ints{450, 480, 520, 550} << 0 << 500
        << Ints{480, 480, 520, 550} << 5;
    // A value of 200 stays below 207, so the row is still in order. The value is kept as set and
    // nothing blinks.
    QTest::newRow("mains in order: nothing moves")
        << mv << Ints{} << Ints{} << Ints{184, 207, 253, 276} << 0 << 200
        << Ints{200, 207, 253, 276} << -1;

    const QString ov = QStringLiteral("Gen_OVSet");
    QTest::newRow("gen over-volts return pulled to trip")
        << ov << Ints{12} << Ints{} << Ints{253, 265, 273} << 0 << 270 << Ints{265, 265, 273} << 12;
    // The trip at 280 passes the shutdown at 273. The shutdown is pushed to exactly 280, equal to
    // the trip, not one above it.
    QTest::newRow("gen over-volts trip pushes shutdown")
        << ov << Ints{12} << Ints{} << Ints{253, 265, 273} << 1 << 280 << Ints{253, 280, 280} << 13;
    QTest::newRow("gen over-volts shutdown held at trip")
        << ov << Ints{12} << Ints{} << Ints{253, 265, 273} << 2 << 260 << Ints{253, 265, 265} << 12;
    // With box 12 off, setting the shutdown to 240 drags both lower bars down to 240, and no blink
    // is started.
    QTest::newRow("gen over-volts without pre-alarm drags trip and return, unseen")
        << ov << Ints{} << Ints{12} << Ints{253, 265, 273} << 2 << 240 << Ints{240, 240, 240} << -1;

    const QString uv = QStringLiteral("Gen_UVSet");
    QTest::newRow("gen under-volts shutdown held at pre-alarm")
        << uv << Ints{10, 11} << Ints{} << Ints{184, 196, 207} << 0 << 200 << Ints{196, 196, 207}
        << 9;
    QTest::newRow("gen under-volts pre-alarm pushes loading")
        << uv << Ints{10, 11} << Ints{} << Ints{184, 196, 207} << 1 << 210 << Ints{184, 210, 210}
        << 10;
    // With box 10 on and box 11 off, bar 0 set to 220 stops at 207, the value of bar 2. Bar 1 at
    // 196 is not consulted.
    QTest::newRow("gen under-volts shutdown only")
        << uv << Ints{10} << Ints{11} << Ints{184, 196, 207} << 0 << 220 << Ints{207, 196, 207}
        << 10;
    QTest::newRow("gen under-volts loading held at shutdown")
        << uv << Ints{10} << Ints{11} << Ints{184, 196, 207} << 2 << 150 << Ints{184, 196, 184}
        << 8;
    QTest::newRow("gen under-volts pre-alarm only")
        << uv << Ints{11} << Ints{10} << Ints{184, 196, 207} << 1 << 220 << Ints{184, 207, 207}
        << 10;
    // With both boxes off, 300 is accepted on bar 0 unchanged and no other bar moves.
    QTest::newRow("gen under-volts with neither level")
        << uv << Ints{} << Ints{10, 11} << Ints{184, 196, 207} << 0 << 300 << Ints{300, 196, 207}
        << -1;

    const QString uf = QStringLiteral("Gen_UFSet");
    // Bar 0 set to 430 passes bar 1 at 420 and lands at 419, one step below it. This group keeps a
    // gap of one unit.
    QTest::newRow("gen under-frequency both: shutdown below pre-alarm")
        << uf << Ints{13, 14} << Ints{} << Ints{400, 420, 450} << 0 << 430 << Ints{419, 420, 450}
        << 15;
    QTest::newRow("gen under-frequency pre-alarm pushes loading")
        << uf << Ints{13, 14} << Ints{} << Ints{400, 420, 450} << 1 << 460 << Ints{400, 460, 461}
        << 16;
    // Here the gap to bar 2 is two units. Setting 449 against 450 gives 448, which matches the 0.2
    // Hz in the row name when one unit is 0.1 Hz.
    QTest::newRow("gen under-frequency shutdown only keeps 0.2 Hz below loading")
        << uf << Ints{13} << Ints{14} << Ints{400, 420, 450} << 0 << 449 << Ints{448, 420, 450}
        << 16;
    // The loading bar set to 401 is pushed to 402, keeping the same two-unit gap above the
    // shutdown at 400.
    QTest::newRow("gen under-frequency shutdown only: loading pushed 0.2 Hz up")
        << uf << Ints{13} << Ints{14} << Ints{400, 420, 450} << 2 << 401 << Ints{400, 420, 402}
        << 14;
    QTest::newRow("gen under-frequency pre-alarm only")
        << uf << Ints{14} << Ints{13} << Ints{400, 420, 450} << 1 << 450 << Ints{400, 449, 450}
        << 16;

    const QString of = QStringLiteral("Gen_OFSet");
    // With boxes 15 and 28 on, a trip of 600 pushes the shutdown to 601.
    QTest::newRow("gen over-frequency trip pushes shutdown")
        << of << Ints{15, 28} << Ints{} << Ints{520, 550, 570} << 1 << 600 << Ints{520, 600, 601}
        << 19;
    QTest::newRow("gen over-frequency return below trip")
        << of << Ints{15, 28} << Ints{} << Ints{520, 550, 570} << 0 << 550 << Ints{549, 550, 570}
        << 18;
    // With box 28 off, the trip set to 749 is capped at 748, and capping it starts no blink.
    QTest::newRow("gen over-frequency trip stops at 74.8 Hz without shutdown")
        << of << Ints{1, 15} << Ints{28} << Ints{520, 550, 570} << 1 << 749 << Ints{520, 748, 570}
        << -1;
    // With box 15 off, the trip moves freely to 600 and bar 2 keeps its 570.
    QTest::newRow("gen over-frequency without pre-alarm: no rule")
        << of << Ints{28} << Ints{15} << Ints{520, 550, 570} << 1 << 600 << Ints{520, 600, 570}
        << -1;

    const QString sp = QStringLiteral("SpeedSet");
    // SpeedSet has six bars. Only the first three are loaded, and the factory 1620, 1650 and 1710
    // appear unchanged in "after". Setting bar 0 to 1350, equal to the trip, drops it to 1349.
    QTest::newRow("under speed shutdown one below trip, trip blinks")
        << sp << Ints{19, 20} << Ints{} << Ints{1270, 1350, 1380, -1, -1, -1} << 0 << 1350
        << Ints{1349, 1350, 1380, 1620, 1650, 1710} << 33;
    QTest::newRow("under speed without shutdown box: no rule between trip and return")
        << sp << Ints{20} << Ints{19} << Ints{1270, 1350, 1380, -1, -1, -1} << 1 << 1400
        << Ints{1270, 1400, 1380, 1620, 1650, 1710} << -1;
    // Bar 4 set to 1710 equals bar 5, so bar 5 is pushed up to 1711 and code 37 blinks.
    QTest::newRow("over speed trip pushes shutdown")
        << sp << Ints{21} << Ints{} << Ints{-1, -1, -1, 1620, 1650, 1710} << 4 << 1710
        << Ints{1270, 1350, 1380, 1620, 1710, 1711} << 37;

    const QString bv = QStringLiteral("Bat_VSet");
    // The under-volts warning set to 95 passes the return at 90 and drops to 89.
    QTest::newRow("battery under-volts warning below return")
        << bv << Ints{22} << Ints{} << Ints{80, 90, 320, 330} << 0 << 95 << Ints{89, 90, 320, 330}
        << 21;
    // Bar 3 set to 300 falls below bar 2 at 320 and is pushed up to 321.
    QTest::newRow("battery over-volts warning above return")
        << bv << Ints{29} << Ints{} << Ints{80, 90, 320, 330} << 3 << 300 << Ints{80, 90, 320, 321}
        << 22;

    const QString op = QStringLiteral("OPInSet_Alarm");
    QTest::newRow("oil 1 shutdown below trip")
        << op << Ints{6} << Ints{} << Ints{103, 124, 138, -1, -1, -1} << 0 << 130
        << Ints{123, 124, 138, 124, 138, 103} << 25;
    QTest::newRow("oil 1 trip pushes return")
        << op << Ints{6} << Ints{} << Ints{103, 124, 138, -1, -1, -1} << 1 << 200
        << Ints{103, 200, 201, 124, 138, 103} << 26;
    // With box 6 off, 398 on bar 0 is cut to 396 without a blink. The two-unit drop is a cap, not
    // a gap to a neighbour.
    QTest::newRow("oil 1 shutdown ceiling 396 kPa without pre-alarm")
        << op << Ints{} << Ints{6} << Ints{103, 124, 138, -1, -1, -1} << 0 << 398
        << Ints{396, 124, 138, 124, 138, 103} << -1;
    QTest::newRow("oil 2 shutdown below trip")
        << op << Ints{26} << Ints{} << Ints{-1, -1, -1, 124, 138, 103} << 5 << 130
        << Ints{103, 124, 138, 124, 138, 123} << 38;
    QTest::newRow("oil 2 shutdown ceiling without pre-alarm")
        << op << Ints{} << Ints{26} << Ints{-1, -1, -1, 124, 138, 103} << 5 << 397
        << Ints{103, 124, 138, 124, 138, 396} << -1;

    const QString t = QStringLiteral("TInSet_Alarm");
    // Only the first three bars are loaded. The other three show their factory 40, 28 and 22, and
    // bar 0 set to 12 ends at 9, one below the trip at 10.
    QTest::newRow("coolant return below trip")
        << t << Ints{7} << Ints{} << Ints{8, 10, 15, -1, -1, -1} << 0 << 12
        << Ints{9, 10, 15, 40, 28, 22} << 28;
    // A trip of 20 would pass the shutdown at 15, so it stops at 14.
    QTest::newRow("coolant trip held below shutdown")
        << t << Ints{7} << Ints{} << Ints{8, 10, 15, -1, -1, -1} << 1 << 20
        << Ints{8, 14, 15, 40, 28, 22} << 29;
    // Bar 2 set to 0 is raised to 2. The labels of this group add 80 to the value (see
    // nonSettlingCascadeFromDecode), which gives the 82 degrees in the row name.
    QTest::newRow("coolant shutdown floor 82 degrees without pre-alarm")
        << t << Ints{} << Ints{7} << Ints{8, 10, 15, -1, -1, -1} << 2 << 0
        << Ints{8, 10, 2, 40, 28, 22} << -1;
    QTest::newRow("ambient return below air conditioning")
        << t << Ints{} << Ints{} << Ints{-1, -1, -1, 40, 28, 22} << 5 << 30
        << Ints{8, 10, 15, 40, 28, 27} << 42;
    // 30 is still above bar 4 at 28, so the warning keeps 30 and nothing blinks.
    QTest::newRow("ambient warning above air conditioning")
        << t << Ints{} << Ints{} << Ints{-1, -1, -1, 40, 28, 22} << 3 << 30
        << Ints{8, 10, 15, 30, 28, 22} << -1;
    // With bar 4 raised to 35, the warning at 30 no longer clears it and is pushed to 36.
    QTest::newRow("ambient warning pushed above air conditioning")
        << t << Ints{} << Ints{} << Ints{-1, -1, -1, 40, 35, 22} << 3 << 30
        << Ints{8, 10, 15, 36, 35, 22} << 42;

    const QString fp = QStringLiteral("FuelInSet_Control");
    // Setting "on" above "off" does not clamp. Bar 0 goes back to its previous 25, and the blink
    // marks the other bar (code 31).
    QTest::newRow("fuel pump on above off springs back, off blinks")
        << fp << Ints{8} << Ints{} << Ints{25, 75} << 0 << 80 << Ints{25, 75} << 31;
    QTest::newRow("fuel pump off below on springs back")
        << fp << Ints{8} << Ints{} << Ints{25, 75} << 1 << 20 << Ints{25, 75} << 30;
    QTest::newRow("fuel pump in order")
        << fp << Ints{8} << Ints{} << Ints{25, 75} << 0 << 60 << Ints{60, 75} << -1;
}

// This runs each row of orderingRows_data on a fresh Editors, so no blink or level is carried over
// from another row.
void TstEditorRules::orderingRows()
{
    QFETCH(QString, group);
    QFETCH(Ints, on);
    QFETCH(Ints, off);
    QFETCH(Ints, before);
    QFETCH(int, moved);
    QFETCH(int, value);
    QFETCH(Ints, after);
    QFETCH(int, flick);

    Editors e;
    e.prepare(on, off, group, before);
    Flick &blink = e.rules->flick();
    // prepare ran with EditReady false, so a running blink here would mean loading had fired a
    // rule.
    QVERIFY(!blink.isRunning());

    // setValue returning false would mean the bar refused the value itself, which is a different
    // outcome from the rules adjusting it afterwards.
    QVERIFY(e.bar(group, moved)->setValue(value));
    QCOMPARE(e.values(group, int(after.size())), after);
    // FlickIndex is only compared when a blink is expected. With no blink it may hold any earlier
    // code.
    QCOMPARE(blink.isRunning(), flick >= 0);
    if (flick >= 0)
        QCOMPARE(blink.FlickIndex, flick);
    // Labels follow whatever the rules left.
    if (group == QLatin1String("Mains_VSet"))
        QCOMPARE(e.s.Mains_VSet_label[0]->caption(), QStringLiteral("%1V Ph-N").arg(after[0]));
}

// A blink is driven by a timer. QSignalSpy::wait runs the event loop, which lets the toggles
// happen inside the test.
void TstEditorRules::blinkRunsEightTogglesAndEndsShown()
{
    Editors e;
    Flick &blink = e.rules->flick();
    QSignalSpy toggles(&blink, &Flick::toggled);
    QSignalSpy done(&blink, &Flick::finished);

    // The trip at 250 passes the return at 207, so code 1 is set at once.
    e.s.Mains_VSet[0]->setValue(250); // above the return level
    QCOMPARE(blink.FlickIndex, 1);
    QVERIFY(toggles.wait(1000));
    QCOMPARE(blink.blinkingCode(), 1);
    // flickBar maps a blink code back to its bar. Code 1 belongs to Mains_VSet[1], the bar the
    // rule held at.
    QCOMPARE(e.rules->flickBar(blink.blinkingCode()), e.s.Mains_VSet[1]);

    // A rule firing mid-blink only leaves its code for the next one.
    e.s.Mains_FSet[0]->setValue(600);
    // FlickIndex already shows the new code 5. The toggles below all still carry 1, which shows
    // the running blink keeps its bar.
    QCOMPARE(blink.FlickIndex, 5);
    QVERIFY(done.wait(5000));
    // The blink ends after exactly Flick::Toggles toggles, counted while waiting for finished.
    QCOMPARE(toggles.size(), Flick::Toggles);
    for (const QList<QVariant> &t : toggles)
        QCOMPARE(t.at(0).toInt(), 1);
    // The second argument of toggled is whether the bar is shown. The last toggle must leave it
    // shown, so a blink never ends with the bar hidden.
    QCOMPARE(toggles.last().at(1).toBool(), true);
    QVERIFY(blink.barShown());
    QVERIFY(!blink.isRunning());
    QVERIFY(e.s.Mains_VSet[1]->isVisible());
}

// A decode must store each level as written even when it breaks the ordering rules, and must leave
// the rules ready afterwards.
void TstEditorRules::decodeMovesNoBar()
{
    // A configuration whose levels break every order, as another tool might have written it.
    Editors source;
    // With EditReady false, values such as a trip of 300 above a return of 200 are stored without
    // being repaired.
    source.s.EditReady = false;
    source.s.Mains_VSet[0]->setValue(300);
    source.s.Mains_VSet[1]->setValue(200);
    source.s.Gen_OVSet[0]->setValue(300);
    source.s.Gen_OVSet[2]->setValue(260);
    source.s.Gen_UFSet[0]->setValue(440);
    source.s.Gen_UFSet[1]->setValue(430);
    source.s.FuelInSet_Control[0]->setValue(90);
    source.s.TInSet_Alarm[5]->setValue(30);
    source.s.EditReady = true;
    // fileWords serialises the whole source state. The target below starts from its own defaults
    // and reads those words back.
    const QVector<quint16> words = RegisterMap(source.s).fileWords();

    Editors target;
    QString error;
    // decode reports failure through its return value and the error string, which is printed if
    // the check fails.
    QVERIFY2(RegisterMap(target.s).decode(words, &error), qPrintable(error));
    QCOMPARE(target.values(QStringLiteral("Mains_VSet"), 2), (Ints{300, 200}));
    // Bar 1 was never set on the source, so 265 is its factory value. It sits between 300 and 260
    // untouched.
    QCOMPARE(target.values(QStringLiteral("Gen_OVSet"), 3), (Ints{300, 265, 260}));
    QCOMPARE(target.values(QStringLiteral("Gen_UFSet"), 2), (Ints{440, 430}));
    QCOMPARE(target.s.FuelInSet_Control[0]->value(), 90);
    QCOMPARE(target.s.TInSet_Alarm[5]->value(), 30);
    QVERIFY(!target.rules->flick().isRunning());
    // decode must leave EditReady true, or later operator moves would skip every rule.
    QVERIFY(target.s.EditReady);
}

void TstEditorRules::decodeOverDifferentSwitches_data()
{
    QTest::addColumn<bool>("sourceOn"); // protection boxes of the decoded configuration
    QTest::newRow("boxes switched on by the decode") << true;
    QTest::newRow("boxes switched off by the decode") << false;
}

// The boxes are switched in both editors while EditReady is still true, so each switch runs its
// own steps before the levels are written.
void TstEditorRules::decodeOverDifferentSwitches()
{
    // Switching a box shows its levels and may put them in order; a decode that switches boxes
    // must still leave every level as the configuration has it.
    QFETCH(bool, sourceOn);
    const QVector<int> boxes = {2,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 19, 20, 21, 22, 23, 24, 28, 29};
    const auto setBoxes = [&boxes](EditorState &s, bool on) {
        for (int n : boxes)
            s.hide_Check[n]->setChecked(on);
    };
    Editors source;
    setBoxes(source.s, sourceOn);
    source.s.EditReady = false;
    source.s.OPInSet_Alarm[0]->setValue(150);
    source.s.OPInSet_Alarm[1]->setValue(170);
    source.s.OPInSet_Alarm[2]->setValue(190);
    source.s.TInSet_Alarm[0]->setValue(5);
    source.s.TInSet_Alarm[1]->setValue(7);
    source.s.TInSet_Alarm[2]->setValue(9);
    source.s.EditReady = true;
    const QVector<quint16> words = RegisterMap(source.s).fileWords();

    // The editors before the decode: boxes the other way, levels that the boxes' steps would
    // move.
    Editors target;
    // The target's boxes are the opposite of the source's, so the decode has to switch every one
    // of them and with it run their show-and-order steps.
    setBoxes(target.s, !sourceOn);
    target.s.EditReady = false;
    // Each of these levels lies where the boxes' steps would move it if they ran during decode,
    // for example an oil level of 390 or a speed of 5000.
    target.s.OPInSet_Alarm[0]->setValue(390);
    target.s.TInSet_Alarm[1]->setValue(60);
    target.s.Gen_UVSet[1]->setValue(300);
    target.s.Gen_OVSet[0]->setValue(350);
    target.s.Gen_UFSet[0]->setValue(700);
    target.s.Gen_OFSet[1]->setValue(740);
    target.s.SpeedSet[0]->setValue(5000);
    target.s.SpeedSet[3]->setValue(5990);
    target.s.EditReady = true;

    QString error;
    QVERIFY2(RegisterMap(target.s).decode(words, &error), qPrintable(error));
    const QVector<quint16> back = RegisterMap(target.s).fileWords();
    QStringList differ;
    // The words are compared one by one. Any mismatch is listed as "index: decoded for expected",
    // so one failure names every word that moved.
    for (int k = 0; k < words.size(); ++k) {
        if (back[k] != words[k])
            differ << QStringLiteral("%1: %2 for %3").arg(k).arg(back[k]).arg(words[k]);
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral("; "))));
}

void TstEditorRules::nonSettlingCascadeFromDecode_data()
{
    QTest::addColumn<Ints>("decoded");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("value");
    QTest::addColumn<Ints>("order"); // bars from the lowest level up

    // Coolant return, trip and shutdown decoded on one degree: the trip rows push each other.
    QTest::newRow("coolant") << Ints{59, 59, 59, 40, 28, 22} << 1 << 30 << Ints{0, 1, 2};
    // Ambient levels decoded at 30: the air-conditioning rows do the same.
    QTest::newRow("ambient") << Ints{8, 10, 15, 30, 30, 30} << 4 << 20 << Ints{5, 4, 3};
}

// Decoded levels may be equal. Pushing one of them then starts a chain that the one-step push
// rules cannot finish, so the rules have to repair it and count the event.
void TstEditorRules::nonSettlingCascadeFromDecode()
{
    QFETCH(Ints, decoded);
    QFETCH(int, moved);
    QFETCH(int, value);
    QFETCH(Ints, order);

    Editors source;
    // Box 7 is on in the source, so the decoded words carry it too.
    source.prepare({7}, {}, QStringLiteral("TInSet_Alarm"), decoded);
    Editors e;
    QVERIFY(RegisterMap(e.s).decode(RegisterMap(source.s).fileWords()));
    // Decoding keeps even three equal levels of 59.
    QCOMPARE(e.values(QStringLiteral("TInSet_Alarm"), 6), decoded);

    e.s.TInSet_Alarm[moved]->setValue(value);
    // unsettledCascades counts chains the push rules could not finish. Exactly one such chain is
    // expected from this single move.
    QCOMPARE(e.rules->ordering().unsettledCascades(), 1);
    for (int i = 0; i < 6; ++i)
        QVERIFY(e.s.TInSet_Alarm[i]->inRange(e.s.TInSet_Alarm[i]->value()));
    // "order" lists bars from the lowest level up. Each must be strictly below the next, so equal
    // levels did not survive the repair.
    for (int i = 1; i < order.size(); ++i) {
        QVERIFY2(e.s.TInSet_Alarm[order[i - 1]]->value() < e.s.TInSet_Alarm[order[i]]->value(),
                 qPrintable(QStringLiteral("%1 %2").arg(order[i - 1]).arg(order[i])));
    }
    // Labels show the repaired levels.
    QCOMPARE(e.s.TInSet_Alarm_label[order.last()]->caption().left(2),
             QString::number(e.s.TInSet_Alarm[order.last()]->value() + (order[0] == 0 ? 80 : 0))
                 .left(2));
    // The editor is usable again: the next move settles by the rules alone.
    e.s.TInSet_Alarm[order[0]]->setValue(e.s.TInSet_Alarm[order[0]]->minimum());
    // The count stays at 1, so moving the lowest bar to its minimum settles by the ordinary rules
    // without another repair.
    QCOMPARE(e.rules->ordering().unsettledCascades(), 1);
}

void TstEditorRules::rulesNeverLeaveTheRange()
{
    // The coolant trip pushed to return + 1 with the return at the top of the scale.
    Editors e;
    // The return is at 60, the top of the scale here, and the trip at 10. Moving the trip to 20
    // cannot push the return above 60, so the checks that follow need every bar in range and
    // strictly ordered.
    e.prepare({7}, {}, QStringLiteral("TInSet_Alarm"), {60, 10, 60, -1, -1, -1});
    e.s.TInSet_Alarm[1]->setValue(20);
    for (int i = 0; i < 3; ++i)
        QVERIFY(e.s.TInSet_Alarm[i]->inRange(e.s.TInSet_Alarm[i]->value()));
    QVERIFY(e.s.TInSet_Alarm[0]->value() < e.s.TInSet_Alarm[1]->value());
    QVERIFY(e.s.TInSet_Alarm[1]->value() < e.s.TInSet_Alarm[2]->value());

    // The generator over-frequency shutdown pushed past 75.0 Hz stays at the top.
    Editors f;
    f.prepare({15, 28}, {}, QStringLiteral("Gen_OFSet"), {520, 748, 749});
    f.s.Gen_OFSet[1]->setValue(749);
    // The trip at 749 would push the shutdown to 750. It must stop there, at the top of the range,
    // and not go beyond.
    QCOMPARE(f.s.Gen_OFSet[2]->value(), 750);
}

void TstEditorRules::acRescalingRoundTrip_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("mains") << 0;
    QTest::newRow("generator") << 1;
}

// Switching the AC system combo rescales every voltage level of that side by √3 and back, with no
// rule firing in between.
void TstEditorRules::acRescalingRoundTrip()
{
    QFETCH(int, side);
    Editors e;
    QVector<ScrollBar *> bars;
    if (side == 0)
        bars = {e.s.Mains_VSet[0], e.s.Mains_VSet[1], e.s.Mains_VSet[2], e.s.Mains_VSet[3]};
    else
        bars = {e.s.Gen_UVSet[0], e.s.Gen_UVSet[1], e.s.Gen_UVSet[2],
                e.s.Gen_OVSet[0], e.s.Gen_OVSet[1], e.s.Gen_OVSet[2]};
    QVector<int> before;
    for (ScrollBar *b : bars)
        before << b->value();

    // Index 1 widens the range to 87..624 and multiplies each level by √3, so 184 becomes 319 (184
    // × 1.732 = 318.7, within the 0.5 allowed).
    e.s.Edit_Misc_ACsys_Combo[side]->setIndex(1);
    for (int i = 0; i < bars.size(); ++i) {
        QCOMPARE(bars[i]->minimum(), 87);
        QCOMPARE(bars[i]->maximum(), 624);
        QVERIFY(qAbs(bars[i]->value() - before[i] * std::sqrt(3.0)) <= 0.5);
    }
    // Dividing by √3 after rounding can miss the original by one unit, so the check on the way
    // back allows a difference of 1.
    e.s.Edit_Misc_ACsys_Combo[side]->setIndex(0);
    for (int i = 0; i < bars.size(); ++i) {
        QCOMPARE(bars[i]->maximum(), 360);
        QVERIFY2(qAbs(bars[i]->value() - before[i]) <= 1, qPrintable(bars[i]->name()));
    }
    // Rescaling sets many levels at once: no rule fires, nothing blinks.
    QVERIFY(!e.rules->flick().isRunning());
    QVERIFY(e.s.EditReady);
    // The label checked is Mains_VSet_label[0] for bar 0 on the mains, or Gen_OVSet_Label[2] for
    // bar 5 (Gen_OVSet[2]) on the generator.
    QCOMPARE(side == 0 ? e.s.Mains_VSet_label[0]->caption() : e.s.Gen_OVSet_Label[2]->caption(),
             QStringLiteral("%1V Ph-N").arg(bars[side == 0 ? 0 : 5]->value()));
}

void TstEditorRules::currentTransformerLimitsFullLoad()
{
    Editors e;
    // Edits in number boxes take effect only through numberBoxFocusLost, so each setText below is
    // followed by that call.
    e.s.CT_Prinary_Text->setText(QStringLiteral("300"));
    e.s.numberBoxFocusLost(e.s.CT_Prinary_Text);
    // The primary of 300 becomes the full-load maximum, and the full-load value is clamped down to
    // it.
    QCOMPARE(e.s.Gen_FullLoad_UpDown->maximum(), 300);
    QCOMPARE(e.s.Gen_FullLoad_UpDown->value(), 300);
    QVERIFY(e.s.overCurrentLabelRed());
    // The full-load box keeps its number until it is left or its spinner is clicked.
    e.s.Gen_FullLoad_Text->setText(QStringLiteral("450"));
    // The box is left with 450 typed in. Since 450 is above the maximum of 300, the box shows 300
    // again.
    e.s.numberBoxFocusLost(e.s.Gen_FullLoad_Text);
    QCOMPARE(e.s.Gen_FullLoad_Text->text(), QStringLiteral("300"));
    e.s.OICurrent_Trip->setValue(110);
    QVERIFY(!e.s.overCurrentLabelRed());
    // A trip of 110% on a full load of 300 gives 110 × 300 / 100 = 330.0 A in the caption.
    QCOMPARE(e.s.OICurrent_Trip_Label->caption(), QStringLiteral("110%    330.0A"));

    // The "A" suffix does not stop the number being read. 9000 is then clamped to 6000, while the
    // full-load maximum stops at 5000, not at the primary.
    e.s.CT_Prinary_Text->setText(QStringLiteral("9000A"));
    e.s.numberBoxFocusLost(e.s.CT_Prinary_Text);
    QCOMPARE(e.s.CT_Prinary_Text->text(), QStringLiteral("6000"));
    QCOMPARE(e.s.Gen_FullLoad_UpDown->maximum(), 5000);

    // Text with no number at all falls back to 1.
    e.s.StartNum_Text->setText(QStringLiteral("abc"));
    e.s.numberBoxFocusLost(e.s.StartNum_Text);
    QCOMPARE(e.s.StartNum_Text->text(), QStringLiteral("1"));
}

// Checks how switching one box forces, enables, shows or hides other boxes, frames and levels
// through ProtectionSwitches.
void TstEditorRules::switches()
{
    Editors e;
    EditorState &s = e.s;
    ProtectionSwitches &sw = e.rules->switches();

    // Without a magnetic pickup every speed protection goes and the frequency shutdown stays.
    s.box(ProtectionBox::GenOverFrequencyShutdown)->setChecked(false);
    s.box(ProtectionBox::MagneticPickup)->setChecked(false);
    QVERIFY(s.box(ProtectionBox::GenOverFrequencyShutdown)->isChecked());
    QVERIFY(!s.box(ProtectionBox::GenOverFrequencyShutdown)->isEnabled());
    QVERIFY(s.Gen_OFSet[2]->isVisible());
    // These frames are looked up by name through sw.part, and each must be hidden.
    for (const char *frame : {"Frame2(1)", "Frame2(104)", "Frame2(52)", "Frame2(107)"})
        QVERIFY2(!sw.part(QLatin1String(frame))->isVisible(), frame);
    QVERIFY(!s.Magnetic_pickup->isVisible());
    s.box(ProtectionBox::MagneticPickup)->setChecked(true);
    // Turning the pickup back on re-enables the shutdown box but keeps it checked.
    QVERIFY(s.box(ProtectionBox::GenOverFrequencyShutdown)->isEnabled());
    QVERIFY(s.box(ProtectionBox::GenOverFrequencyShutdown)->isChecked());
    QVERIFY(sw.part(QStringLiteral("Frame2(1)"))->isVisible());

    // No generator sensing: no generator page and no delayed over-current.
    QVERIFY(s.box(ProtectionBox::DelayedOverCurrent)->isChecked());
    // This also clears DelayedOverCurrent, which was checked just above.
    s.box(ProtectionBox::GeneratorFitted)->setChecked(false);
    QVERIFY(!s.box(ProtectionBox::DelayedOverCurrent)->isChecked());
    QVERIFY(!sw.part(QStringLiteral("GeneratorTab"))->isVisible());
    QVERIFY(!s.OICurrent_Trip->isVisible());
    QVERIFY(!s.Edit_Generator_Action_Combo->isVisible());

    // Crank disconnect on oil pressure forces the check before starting.
    s.box(ProtectionBox::CrankDisconnectOnOil)->setChecked(true);
    QVERIFY(s.box(ProtectionBox::OilCheckBeforeStart)->isChecked());
    QVERIFY(!s.box(ProtectionBox::OilCheckBeforeStart)->isEnabled());
    QVERIFY(s.Gen_OPDis->isVisible());
    s.box(ProtectionBox::CrankDisconnectOnOil)->setChecked(false);
    QVERIFY(s.box(ProtectionBox::OilCheckBeforeStart)->isEnabled());
    QVERIFY(s.box(ProtectionBox::OilCheckBeforeStart)->isChecked());

    // The VT ratio falls back to 111:110 when switched off.
    s.box(ProtectionBox::VtRatio)->setChecked(true);
    s.VT_Ratio_text[0]->setText(QStringLiteral("400"));
    s.VT_Ratio_text[1]->setText(QStringLiteral("200"));
    s.box(ProtectionBox::VtRatio)->setChecked(false);
    QCOMPARE(s.VT_Ratio_text[0]->text(), QStringLiteral("111"));
    QCOMPARE(s.VT_Ratio_text[1]->text(), QStringLiteral("110"));
    QVERIFY(!s.UpDown4[0]->isVisible());

    // The scheduler takes its ON-LINE box with it.
    s.box(ProtectionBox::ExerciseScheduler)->setChecked(true);
    s.box(ProtectionBox::ScheduledRunsOnLine)->setChecked(true);
    QVERIFY(s.RichTextBox1->isVisible());
    s.box(ProtectionBox::ExerciseScheduler)->setChecked(false);
    QVERIFY(!s.box(ProtectionBox::ScheduledRunsOnLine)->isChecked());
    QVERIFY(!s.box(ProtectionBox::ScheduledRunsOnLine)->isVisible());
    QVERIFY(!s.RichTextBox2->isVisible());
    QVERIFY(!sw.part(QStringLiteral("Select_Frame"))->isVisible());

    // Levels and their captions go with their box; boxes left off by the defaults hide theirs.
    QVERIFY(!s.SpeedSet[3]->isVisible());
    QVERIFY(!s.SpeedSet_label[1]->isVisible());
    s.box(ProtectionBox::BatteryUnderVolts)->setChecked(false);
    QVERIFY(!s.Bat_VSet[0]->isVisible());
    QVERIFY(!s.Bat_VSet_label[1]->isVisible());
    // Bat_VSet[3] stays visible because only the under-volts box was cleared.
    QVERIFY(s.Bat_VSet[3]->isVisible());
}

void TstEditorRules::operatorClicks()
{
    // At access level 1 these box clicks must change only the box itself, so no level, frame or
    // other box follows.
    Editors e(1);
    EditorState &s = e.s;
    ProtectionSwitches &sw = e.rules->switches();
    // Each control becomes one sorted line with its visibility, enabled state and value, so
    // comparing two snapshots finds every control that changed.
    const auto snapshot = [&s] {
        QStringList all;
        for (const Control *c : s.controls()->all()) {
            QString v = c->name() + (c->isVisible() ? " shown" : " hidden") +
                        (c->isEnabled() ? " enabled" : " disabled");
            if (auto *bar = qobject_cast<const ScrollBar *>(c))
                v += QString::number(bar->value());
            else if (auto *box = qobject_cast<const CheckBox *>(c))
                v += box->isChecked() ? " on" : " off";
            else if (auto *text = qobject_cast<const TextBox *>(c))
                v += text->text();
            all << v;
        }
        all.sort();
        return all;
    };
    // This setup makes the boxes below toggle from a non-default state, with an oil level of 300
    // that a rule could move.
    s.box(ProtectionBox::MagneticPickup)->setChecked(true);
    s.box(ProtectionBox::VtRatio)->setChecked(true);
    s.box(ProtectionBox::OilPreAlarm)->setChecked(false);
    s.OPInSet_Alarm[0]->setValue(300);
    for (int n : {1, 2, 6, 12, 17}) {
        const QStringList before = snapshot();
        s.hide_Check[n]->setChecked(!s.hide_Check[n]->isChecked());
        QStringList after = snapshot();
        QStringList changed;
        for (const QString &line : after) {
            if (!before.contains(line))
                changed << line;
        }
        // Exactly one snapshot line is new, and it belongs to the clicked box.
        QCOMPARE(changed.size(), 1);
        QVERIFY2(changed.first().startsWith(s.hide_Check[n]->name() + ' '),
                 qPrintable(changed.first()));
    }

    // The SMS box works for everyone.
    s.box(ProtectionBox::SmsEnabled)->setChecked(true);
    QVERIFY(sw.part(QStringLiteral("TelephoneFrame"))->isVisible());
    s.box(ProtectionBox::SmsEnabled)->setChecked(false);
    QVERIFY(!sw.part(QStringLiteral("TelephoneFrame"))->isVisible());
}

// Each row changes levels while the box is off, then switches the box on. "after" is the order its
// step leaves.
void TstEditorRules::switchRestoresOrder_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("group");
    QTest::addColumn<Ints>("hidden"); // levels set while the box is off
    QTest::addColumn<Ints>("after");

    // The oil levels {200, 124, 138} become {200, 201, 202}. Each is pushed one above the level
    // below it.
    QTest::newRow("oil pre-alarm back above the shutdown")
        << 6 << "OPInSet_Alarm" << Ints{200, 124, 138} << Ints{200, 201, 202};
    // For coolant, {30, 40, 20} are pulled down to {18, 19, 20}, below the shutdown at 20.
    QTest::newRow("coolant pre-alarm back below the shutdown")
        << 7 << "TInSet_Alarm" << Ints{30, 40, 20} << Ints{18, 19, 20};
    QTest::newRow("under-volts pre-alarm between shutdown and loading")
        << 11 << "Gen_UVSet" << Ints{184, 250, 207} << Ints{184, 207, 207};
    // Pulling the trip down to the shutdown cascades: the rules hold it at the return.
    QTest::newRow("over-volts pre-alarm below the shutdown")
        << 12 << "Gen_OVSet" << Ints{280, 290, 273} << Ints{280, 280, 280};
    // With shutdown and pre-alarm on, 430 drops to 419, one below the pre-alarm at 420.
    QTest::newRow("under-frequency shutdown below the pre-alarm")
        << 13 << "Gen_UFSet" << Ints{430, 420, 450} << Ints{419, 420, 450};
    QTest::newRow("under-frequency pre-alarm between shutdown and loading")
        << 14 << "Gen_UFSet" << Ints{400, 460, 450} << Ints{400, 449, 450};
    // The shutdown box's own step runs first and lifts the shutdown above the trip.
    QTest::newRow("over-frequency pre-alarm below the shutdown")
        << 15 << "Gen_OFSet" << Ints{600, 590, 570} << Ints{589, 590, 591};
    QTest::newRow("under-speed pre-alarm above the shutdown")
        << 20 << "SpeedSet" << Ints{1400, 1350, 1380} << Ints{1400, 1401, 1402};
}

// Box 19 is on in every row. The box under test starts off.
void TstEditorRules::switchRestoresOrder()
{
    QFETCH(int, box);
    QFETCH(QString, group);
    QFETCH(Ints, hidden);
    QFETCH(Ints, after);

    Editors e;
    e.prepare({19}, {box}, group, hidden);
    if (group == QLatin1String("Gen_UVSet") || group == QLatin1String("Gen_UFSet"))
        e.prepare({box == 11 ? 10 : 13, box == 13 ? 14 : 13}, {box}, group, hidden);
    // This is the only change made with EditReady true, so only the box's own step can produce
    // "after".
    e.s.hide_Check[box]->setChecked(true);
    QCOMPARE(e.values(group, 3), after);
}

// A function already held by another digital input is refused, with a warning. The combo then goes
// back to what that input last held.
void TstEditorRules::digitalInputRules()
{
    Editors e;
    EditorState &s = e.s;
    RecordedWarnings warnings;
    // Warnings go to the recorder instead of a dialog, so the exact text can be checked.
    e.rules->inputs().setWarnings(&warnings);
    const int remoteStartOnLoad =
        int(OptionLists::inputFunctions().indexOf("Remote start on load"));
    QCOMPARE(s.Edit_DIn_Combo[0]->index(), remoteStartOnLoad);
    const int before = s.Edit_DIn_Combo[1]->index();

    s.Edit_DIn_Combo[1]->setIndex(remoteStartOnLoad);
    // The refused combo goes back to its old index, and LastInputFunction[1] keeps it too.
    QCOMPARE(s.Edit_DIn_Combo[1]->index(), before);
    QCOMPARE(s.LastInputFunction[1], before);
    // The warning numbers inputs from 1, so input 1 here is combo 0, which holds the function.
    QCOMPARE(warnings.shown,
             QStringList{QStringLiteral("Warning|Digital input 1 is alrealy configured！")});

    // "Reserve" places are functions like any other.
    s.Edit_DIn_Combo[2]->setIndex(6);
    // Index 6 is already held by combo 2, so combo 3 is refused. The warning names input 3, which
    // is combo 2.
    s.Edit_DIn_Combo[3]->setIndex(6);
    QCOMPARE(s.Edit_DIn_Combo[3]->index(), 0);
    QCOMPARE(warnings.shown.size(), 2);
    QVERIFY(
        warnings.shown.last().endsWith(QStringLiteral("Digital input 3 is alrealy configured！")));
    // For combo 2, index 6 hides the action combos at 14, 20 and 26, its k+12, k+18 and k+24
    // places.
    QVERIFY(!s.Edit_DIn_Combo[14]->isVisible());
    QVERIFY(!s.Edit_DIn_Combo[20]->isVisible());
    QVERIFY(!s.Edit_DIn_Combo[26]->isVisible());
    QCOMPARE(s.LastInputFunction[2], 6);

    // User configured for any number of inputs; their action lists come back.
    warnings.shown.clear();
    // Index 0 may be held by all six inputs at once, so no warning is raised.
    for (int k = 0; k < 6; ++k)
        s.Edit_DIn_Combo[k]->setIndex(0);
    QVERIFY(warnings.shown.isEmpty());
    for (int k = 0; k < 6; ++k) {
        QVERIFY(s.Edit_DIn_Combo[k + 12]->isVisible());
        QVERIFY(s.Edit_DIn_Combo[k + 18]->isVisible());
        QVERIFY(s.Edit_DIn_Combo[k + 24]->isVisible());
        QVERIFY(s.Edit_DIn_Combo[k + 6]->isVisible());
    }
}

void TstEditorRules::refusedFunctionGoesBackToWhatTheInputHeld_data()
{
    QTest::addColumn<bool>("decoded");
    QTest::newRow("user configured chosen") << false;
    QTest::newRow("user configured decoded") << true;
}

// Input 1 leaves "Remote start on load" for "User configured", input 2 takes it, input 1 asks
// for it back: the refusal must restore "User configured", not the function input 1 held before.
void TstEditorRules::refusedFunctionGoesBackToWhatTheInputHeld()
{
    QFETCH(bool, decoded);
    Editors e;
    EditorState &s = e.s;
    RecordedWarnings warnings;
    e.rules->inputs().setWarnings(&warnings);
    const int remoteStartOnLoad =
        int(OptionLists::inputFunctions().indexOf("Remote start on load"));
    // In the decoded path, the same arrangement is written straight into the words and read back,
    // so no combo change runs the refusal check.
    if (decoded) {
        RegisterMap map(s);
        QVector<quint16> words = map.fileWords();
        // The low four bits of word 153 are cleared, and the index is ORed into the low four bits
        // of word 154. This holds only while the index fits in four bits.
        words[153] &= 0xFFF0;
        words[154] = quint16((words[154] & 0xFFF0) | remoteStartOnLoad);
        QString error;
        QVERIFY2(map.decode(words, &error), qPrintable(error));
    } else {
        s.Edit_DIn_Combo[0]->setIndex(0);
        s.Edit_DIn_Combo[1]->setIndex(remoteStartOnLoad);
    }
    QCOMPARE(s.Edit_DIn_Combo[1]->index(), remoteStartOnLoad);

    // Combo 0 asks for a function that combo 1 holds. It must fall back to 0, what it last held,
    // in both paths.
    s.Edit_DIn_Combo[0]->setIndex(remoteStartOnLoad);
    QCOMPARE(warnings.shown.size(), 1);
    QCOMPARE(s.Edit_DIn_Combo[0]->index(), 0);
    QCOMPARE(s.Edit_DIn_Combo[1]->index(), remoteStartOnLoad);
    // After the refusal, every input's LastInputFunction must match its combo, including the one
    // set by decode.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(s.LastInputFunction[k], s.Edit_DIn_Combo[k]->index());
}

// Rebuilding the lists for the module option must keep every chosen index on inputs, outputs and
// LCD combos.
void TstEditorRules::moduleOptionKeepsFunctionLists()
{
    Editors e;
    EditorState &s = e.s;
    s.Edit_DIn_Combo[4]->setIndex(8);
    s.Edit_Out_Combo[2]->setIndex(40);
    s.Edit_LCD_Combo[1]->setIndex(50);
    const auto selections = [&s] {
        QVector<int> v;
        for (int k = 0; k < 6; ++k)
            v << s.Edit_DIn_Combo[k]->index() << s.Edit_Out_Combo[k]->index()
              << s.Edit_Out_ComboA[k]->index();
        for (int k = 0; k < 4; ++k)
            v << s.Edit_LCD_Combo[k]->index() << s.Edit_LCD_ComboA[k]->index();
        return v;
    };
    const QVector<int> kept = selections();
    // Selections are taken from six input and output rows and four LCD rows, before and after the
    // click.
    s.Module_Option_Click();
    QCOMPARE(selections(), kept);
    QCOMPARE(s.Module_Label->caption(), QStringLiteral("VRN4750A Module"));
}

// The tests run without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstEditorRules)
#include "tst_editorrules.moc"
