/*
 * Checks the monitor's decoders without a link. Fixture::coils and Fixture::registers build
 * answers from sets of coil numbers or maps of register values. StatusDecoder::Display_Status
 * turns coils into the shutdown, trip and warning lists and the indicator flags of a StatusView.
 * MonitorModel turns register answers into the texts and visibility of named labels. Texts are
 * compared in English, except where chinese() installs the translation for the rest of one test.
 * Several tests decode twice into the same view or model to show what carries over from one answer
 * to the next.
 */
#include "moduleanswers.h"

#include "monitor/alarmtexts.h"
#include "monitor/indicators.h"
#include "monitor/measurements.h"
#include "monitor/monitormodel.h"
#include "monitor/statetexts.h"
#include "monitor/statusdecoder.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <cstring>
#include <memory>

using Fixture::coils;
using Fixture::registers;
using RegMap = QMap<int, int>;

class TstMonitorDecoders : public QObject
{
    Q_OBJECT

private:
    // Runs the rest of a test with the Chinese texts.
    static std::unique_ptr<QTranslator> chinese()
    {
        // The returned pointer keeps the translator alive for the caller's scope. qFatal below
        // stops the run rather than letting the test go on with English texts.
        auto t = std::make_unique<QTranslator>();
        if (!t->load(QStringLiteral(":/i18n/monitor_zh_CN.qm")))
            qFatal("Chinese translation missing");
        QCoreApplication::installTranslator(t.get());
        return t;
    }

private slots:
    void plainCoilsInModuleOrder()
    {
        // Every plain alarm coil set at once: the lists fill in the module's order.
        QSet<int> all;
        // Coils 4 to 52 plus the six later ones raise every plain alarm together. Coil 0 stays
        // clear.
        for (int n = 4; n <= 52; ++n)
            all.insert(n);
        all += {63, 94, 95, 96, 97, 98};
        StatusView v;
        // The input types are all zero, so every digital input produces its generic text.
        StatusDecoder::Display_Status(coils(all), {}, v);
        QStringList shutdown{"Emergency stop",
                             "High engine temperature",
                             "Low oil pressure for 1#",
                             "Over speed",
                             "Under speed",
                             "Loss of speed",
                             "Genertor high frequency",
                             "Generator low frequency",
                             "Generator high voltage",
                             "Generator low voltage",
                             "Generator over current",
                             "Fail to start",
                             "Oil pressure sender open circuit"};
        // One generic entry for each of the six inputs, numbered from 1, between the fixed
        // shutdown texts.
        for (int i = 1; i <= 6; ++i)
            shutdown << QStringLiteral("Digital input %1").arg(i);
        shutdown << "Low oil pressure for 2#"
                 << "Service ShutDown";
        QCOMPARE(v.SHUTDOWN_List, shutdown);
        QStringList trip{"Over current"};
        for (int i = 1; i <= 6; ++i)
            trip << QStringLiteral("Digital input %1").arg(i);
        QCOMPARE(v.TRIP_List, trip);
        QStringList warn{"ALARM INHIBIT",
                         "High engine temperature",
                         "Low oil pressure for 1#",
                         "Over speed",
                         "Under speed",
                         "Loss of speed",
                         "Generator high frequency",
                         "Generator low frequency",
                         "Generator high voltage",
                         "Generator low voltage",
                         "Over current warn",
                         "Failed to stop",
                         "Low fuel level",
                         "Charge fail",
                         "Low battery voltage",
                         "High battery voltage"};
        for (int i = 1; i <= 6; ++i)
            warn << QStringLiteral("Digital input %1").arg(i);
        warn << "GSM Err"
             << "Pile Under Volt"
             << "Control gate input"
             << "Service Warn"
             << "Ambient Temp High";
        QCOMPARE(v.WARN_List, warn);
        // normal stays true here even though every list is full.
        QVERIFY(v.normal); // coil 0 clear
    }

    void entriesPersistAndLeaveWithTheirCoil()
    {
        StatusView v;
        // The same answer is decoded twice to show that a second pass adds no duplicates.
        StatusDecoder::Display_Status(coils({0, 4, 5, 32}), {}, v);
        StatusDecoder::Display_Status(coils({0, 4, 5, 32}), {}, v);
        QCOMPARE(v.SHUTDOWN_List, QStringList({"Emergency stop", "High engine temperature"}));
        QCOMPARE(v.WARN_List, QStringList({"High engine temperature"}));
        QVERIFY(!v.normal);
        // An alarm that appears later lands at the end, behind older ones.
        StatusDecoder::Display_Status(coils({0, 5, 4, 7, 32}), {}, v);
        QCOMPARE(v.SHUTDOWN_List,
                 QStringList({"Emergency stop", "High engine temperature", "Over speed"}));
        // An answer with no coils set empties all three lists and sets normal again.
        StatusDecoder::Display_Status(coils({}), {}, v);
        QVERIFY(v.SHUTDOWN_List.isEmpty());
        QVERIFY(v.WARN_List.isEmpty());
        QVERIFY(v.TRIP_List.isEmpty());
        QVERIFY(v.normal);
    }

    void indicatorCoils()
    {
        StatusView v;
        // Each set coil switches on one slot of one array or flag. Every other slot stays false.
        StatusDecoder::Display_Status(coils({60, 65, 70, 72, 79, 81, 84}), {}, v);
        QCOMPARE(v.modeLeds, (std::array<bool, 4>{false, true, false, false}));
        QCOMPARE(v.inputClosed, (std::array<bool, 6>{false, true, false, false, false, false}));
        QVERIFY(v.emergencyStopClosed);
        QCOMPARE(v.outputs,
                 (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
        QCOMPARE(v.leds, (std::array<bool, 4>{false, true, false, false}));
        QVERIFY(v.mainsNormal);
        QVERIFY(!v.genNormal);
        // Coils outside the map (85, 87) drive nothing.
        StatusDecoder::Display_Status(coils({85, 87}), {}, v);
        // The flags are worked out again from each answer, so the earlier mainsNormal is cleared.
        QVERIFY(!v.mainsNormal && !v.genNormal);
    }

    void digitalInputAlarms_data()
    {
        // code is the type given to input 2, and coil the coil raised, or -1 for none. before is
        // the warning list going in, and after the list expected out.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("coil");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Input 2 named "High water temp." raising a warning: the named text comes in and
        // every generic text leaves the warning list.
        QTest::newRow("named warning") << 1 << 48 << QStringList{"Digital input 1", "Charge fail"}
                                       << QStringList{"High water temp. for input 2"};
        // With code 14 the generic text of input 5 leaves the list, and nothing named comes in.
        QTest::newRow("code 14 adds nothing")
            << 14 << 48 << QStringList{"Digital input 5"} << QStringList{};
        QTest::newRow("code 0 generic")
            << 0 << 48 << QStringList{} << QStringList{"Digital input 2"};
        QTest::newRow("code 0 cleared")
            << 0 << -1 << QStringList{"Digital input 2"} << QStringList{};
        QTest::newRow("named cleared")
            << 1 << -1 << QStringList{"High water temp. for input 2"} << QStringList{};
    }
    void digitalInputAlarms()
    {
        QFETCH(int, code);
        QFETCH(int, coil);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        StatusView v;
        v.WARN_List = before;
        std::array<int, 6> types{};
        types[1] = code; // input 2
        QSet<int> set;
        if (coil >= 0)
            set.insert(coil);
        // Coil 44 keeps Charge fail raised, so that row also shows that a non-generic entry
        // survives and stays at the front.
        if (before.contains("Charge fail"))
            set.insert(44);
        StatusDecoder::Display_Status(coils(set), types, v);
        if (before.contains("Charge fail"))
            after.prepend("Charge fail");
        QCOMPARE(v.WARN_List, after);
    }

    void addAndRemove()
    {
        QStringList l;
        // addItem returns whether the list changed, so a text already present is refused.
        QVERIFY(AlarmTexts::addItem(l, "A"));
        QVERIFY(!AlarmTexts::addItem(l, "A"));
        QVERIFY(AlarmTexts::addItem(l, "B"));
        // removeItems returns false when none of the given texts is in the list.
        QVERIFY(!AlarmTexts::removeItems(l, {"C"}));
        QCOMPARE(l, QStringList({"A", "B"}));
        l << "A";
        // Every copy of a matching text goes, not just the first, which leaves only B.
        QVERIFY(AlarmTexts::removeItems(l, {"A"}));
        QCOMPARE(l, QStringList({"B"}));
        // Comparison is exact: case and blanks count.
        QVERIFY(!AlarmTexts::removeItems(l, {"b", "B "}));
    }

    void chineseTexts()
    {
        // Held until the end of the test, so the translation stays installed for every check
        // below.
        const auto t = chinese();
        StatusView v;
        std::array<int, 6> types{};
        // Type 13 on input 3 gives that input's raised coil a named shutdown text in place of the
        // generic one.
        types[2] = 13;
        StatusDecoder::Display_Status(coils({19, 23, 47}), types, v);
        QCOMPARE(v.SHUTDOWN_List, QStringList({QStringLiteral("燃气泄漏输入口 3报警"),
                                               QStringLiteral("低油压2报警停机")}));
        QCOMPARE(v.WARN_List, QStringList({QStringLiteral("输入口1警告")}));
        QCOMPARE(AlarmTexts::genericInputText(AlarmClass::Trip, 4),
                 QStringLiteral("输入口4跳闸报警"));
        // State 3 with timer 7 is the cranking text with its seconds, here in its translated form.
        QCOMPARE(*StateTexts::engineState(3, 7), QStringLiteral("正在起动 7 秒"));
        QCOMPARE(StateTexts::loadState(3), QStringLiteral("主ATS在发电侧 空调ATS在发电侧"));
        // A named warning raised while the generic Chinese warning is listed replaces it.
        types[0] = 2;
        StatusDecoder::Display_Status(coils({47}), types, v);
        QCOMPARE(v.WARN_List, QStringList({QStringLiteral("油压低输入口 1报警")}));
    }

    void stateTexts_data()
    {
        // reg is the state register (35 for GenState, 36 SuperState, 37 LoadState, 38 MainState),
        // value is its state number and timer the seconds in the paired timer register.
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("text");
        // Some states end in a blank where the seconds would go, when the timer is zero or
        // ignored. Failed to stop has neither blank nor seconds.
        QTest::newRow("cranking, no timer") << 35 << 3 << 0 << "Cranking ";
        QTest::newRow("cranking 7 s") << 35 << 3 << 7 << "Cranking 7 s";
        QTest::newRow("at rest ignores timer") << 35 << 0 << 12 << "Generator at rest ";
        QTest::newRow("failed to stop") << 35 << 15 << 5 << "Failed to stop";
        QTest::newRow("start delay") << 36 << 1 << 12 << "Start delay 12 s";
        // The mains timer counts tenths and rounds half up: 24 shows as 2 s and 25 as 3 s.
        QTest::newRow("mains 2.4 s") << 38 << 2 << 24 << "Mains normal 2 s";
        QTest::newRow("mains 2.5 s") << 38 << 2 << 25 << "Mains normal 3 s";
        QTest::newRow("mains normal") << 38 << 0 << 25 << "Mains normal";
        QTest::newRow("load both gens") << 37 << 3 << 0 << "ATS1 TO GENS   ATS2 TO GENS";
        // A load value without a text shows a single blank.
        QTest::newRow("load unknown") << 37 << 9 << 0 << " ";
    }
    void stateTexts()
    {
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(int, timer);
        QFETCH(QString, text);
        QMap<int, int> regs{{reg, value}};
        // Each state register is paired with a timer register: 35 with 39, 36 with 40, 38 with 42,
        // and 37 with 41.
        const int timerReg = reg == 35 ? 39 : reg == 36 ? 40 : reg == 38 ? 42 : 41;
        regs[timerReg] = timer;
        MonitorModel m;
        m.Set_TimesDisplay_Value(registers(35, 8, regs));
        const QString label = reg == 35   ? "GenState"
                              : reg == 36 ? "SuperState"
                              : reg == 37 ? "LoadState"
                                          : "MainState";
        // The same text must appear on all three labels, indexed 0 to 2.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m.text(QStringLiteral("%1(%2)").arg(label).arg(i)), text);
    }

    void unknownStatesKeepTheirText()
    {
        MonitorModel m;
        m.Set_TimesDisplay_Value(registers(35, 8, {{35, 9}, {36, 3}, {38, 1}}));
        // The second answer holds state numbers with no text, so each label keeps what the first
        // answer set.
        m.Set_TimesDisplay_Value(registers(35, 8, {{35, 16}, {36, 9}, {38, 4}}));
        QCOMPARE(m.text("GenState(2)"), QStringLiteral("Genset normal runing "));
        QCOMPARE(m.text("SuperState(1)"), QStringLiteral("Auto start available"));
        QCOMPARE(m.text("MainState(0)"), QStringLiteral("Mains abnormal"));
    }

    void displayValues_data()
    {
        QTest::addColumn<RegMap>("regs");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // The power factor is in hundredths in the low byte, and the register's top bit makes it
        // negative, so 0x8055 shows -0.85.
        QTest::newRow("pf") << RegMap{{15, 0x0055}} << "Gen_Cos_Label(3)"
                            << "0.85";
        QTest::newRow("pf negative") << RegMap{{15, 0x8055}} << "Gen_Cos_Label(0)"
                                     << "-0.85";
        // kVar is derived from 30 in register 29 (kW) and 50 in register 33: the square root of 50
        // squared minus 30 squared gives 40.
        QTest::newRow("kVar") << RegMap{{29, 30}, {33, 50}} << "Gen_Cos_Label(4)"
                              << "40 kVar ";
        QTest::newRow("volts") << RegMap{{10, 231}} << "Gen_ULN_Label(1)"
                               << "231 V ";
        QTest::newRow("mains L-L") << RegMap{{2, 400}} << "Mains_ULL_label(2)"
                                   << "400 V ";
        QTest::newRow("amps") << RegMap{{14, 87}} << "Gen_I_Label(2)"
                              << "87 A ";
        // Battery, charge and both frequencies are kept in tenths: 245 gives 24.5 V and 499 gives
        // 49.9 Hz.
        QTest::newRow("battery") << RegMap{{22, 245}} << "battery_label"
                                 << "24.5 V";
        QTest::newRow("charge") << RegMap{{23, 0}} << "Charge_Label"
                                << "0.0 V";
        QTest::newRow("mains Hz") << RegMap{{24, 500}} << "Mains_freq_label"
                                  << "50.0 Hz";
        QTest::newRow("gen Hz") << RegMap{{25, 499}} << "Gen_Freq_Label"
                                << "49.9 Hz";
        QTest::newRow("kW total") << RegMap{{29, 123}} << "Gen_PW_Label(3)"
                                  << "123 kW ";
        QTest::newRow("KVA L2") << RegMap{{31, 45}} << "Gen_PVA_Label(1)"
                                << "45 KVA ";
        QTest::newRow("speed") << RegMap{{34, 1500}} << "Spe_lable"
                               << "1500 RPM ";
    }
    void displayValues()
    {
        QFETCH(RegMap, regs);
        QFETCH(QString, label);
        QFETCH(QString, text);
        MonitorModel m;
        m.Set_Display_Value(registers(0, 43, regs));
        QCOMPARE(m.text(label), text);
    }

    void reactivePowerKeepsTextWhenUndefined()
    {
        MonitorModel m;
        m.Set_Display_Value(registers(0, 43, {{29, 30}, {33, 50}}));
        // With 60 kW above 50, 50 squared minus 60 squared is negative, so no kVar is computed.
        // The label keeps 40 from the previous answer, while kW moves on to 60.
        m.Set_Display_Value(registers(0, 43, {{29, 60}, {33, 50}}));
        QCOMPARE(m.text("Gen_Cos_Label(4)"), QStringLiteral("40 kVar "));
        QCOMPARE(m.text("Gen_PW_Label(3)"), QStringLiteral("60 kW "));
    }

    void senderReadings_data()
    {
        QTest::addColumn<int>("sender");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        const int T = int(Measurements::Sender::Temperature);
        const int O = int(Measurements::Sender::OilPressure);
        const int F = int(Measurements::Sender::FuelLevel);
        // The analogue oil value is in kPa: 150 gives 1.50 bar, and 150 times 0.145 rounds to 21.8
        // PSI.
        QTest::newRow("oil analogue") << O << 4 << 150 << "1.50 Bar     21.8PSI     150KPa";
        // 0x7FFF shows as an open sender when the type is in use, but type 0 shows XXX whatever
        // the value.
        QTest::newRow("open sender") << T << 3 << 0x7FFF << "+ + +";
        QTest::newRow("unused") << T << 0 << 0x7FFF << "XXX";
        // 85 °C is shown with 185 °F, which is 85 times 9/5 plus 32.
        QTest::newRow("85 C") << T << 5 << 85 << "85 °C         185°F";
        QTest::newRow("fuel switch 1") << F << 1 << 1 << "Low";
        QTest::newRow("fuel switch 0") << F << 2 << 0 << "High";
        QTest::newRow("oil switch t1") << O << 1 << 1 << "High";
        // For type 1 the value 2 reads the same as 1, but for type 2 it reads Low.
        QTest::newRow("oil switch t1 lo 2") << O << 1 << 2 << "High";
        QTest::newRow("oil switch t2 lo 2") << O << 2 << 2 << "Low";
        // Only the low byte counts for a switch, so 0x0100 reads as 0.
        QTest::newRow("temp switch high byte only") << T << 2 << 0x0100 << "Low";
        QTest::newRow("fuel level") << F << 3 << 56 << "56 %";
    }
    void senderReadings()
    {
        QFETCH(int, sender);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(Measurements::senderReading(Measurements::Sender(sender), type, quint16(value)),
                 text);
    }

    void pickupLabelsFollowTheirSenderTypes()
    {
        MonitorModel m;
        // The sender types set first decide how each register below is shown: type 3 as degrees,
        // type 0 as unused and type 1 as a switch.
        m.setSenderType(Protocol::TempSender, 3);
        m.setSenderType(Protocol::OilSender, 0);
        m.setSenderType(Protocol::FuelSender, 1);
        m.showSenderRegisters(registers(17, 5, {{17, 85}, {19, 300}, {21, 1}}));
        QCOMPARE(m.text("Water_Temp_label(0)"), QStringLiteral("85 °C         185°F"));
        QCOMPARE(m.text("Oil_Label(0)"), QStringLiteral("XXX"));
        QCOMPARE(m.text("Fuel_label"), QStringLiteral("Low"));
        m.setSenderType(Protocol::Oil2Sender, 4);
        m.showInputRegisters(registers(1, 4, {{1, 30}, {3, 0x7FFF}, {4, 265}}, 4));
        QCOMPARE(m.text("Water_Temp_label(1)"), QStringLiteral("XXX"));
        QCOMPARE(m.text("Oil_Label(1)"), QStringLiteral("+ + +"));
        // Register 4 is in tenths: 265 shows as 26.5 V.
        QCOMPARE(m.text("Label2(161)"), QStringLiteral("26.5 V"));
        QCOMPARE(Protocol::senderType(0x0102), 3);
    }

    void clockAndCounters()
    {
        MonitorModel m;
        // Clock registers are BCD byte pairs of month and year, hour and day, and second and
        // minute. So 0x0309, 0x1427 and 0x0905 give March 2009, day 27, at 14:05:09.
        m.showClock(registers(43, 4, {{43, 0x0309}, {44, 0x1427}, {45, 0x0905}}));
        QCOMPARE(m.text("Label61(1)"), QStringLiteral("2009 - 03 - 27"));
        QCOMPARE(m.text("Label61(2)"), QStringLiteral("14 : 05 : 09"));
        float f = 12345.0f;
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        // Registers 321 to 323 are seconds, minutes and hours, 324 is the start count, and 325 and
        // 326 hold the low and high halves of a float. The float counts tenths of a kWh, so 12345
        // shows as 1234.5 kWh.
        m.showCounters(registers(321, 6,
                                 {{321, 7},
                                  {322, 5},
                                  {323, 1234},
                                  {324, 65535},
                                  {325, int(bits & 0xFFFF)},
                                  {326, int(bits >> 16)}}));
        QCOMPARE(m.text("Run_Hours_label"), QStringLiteral("1234:5:7"));
        QCOMPARE(m.text("Starts_Num_label"), QStringLiteral("65535"));
        QCOMPARE(m.text("Run_Label(3)"), QStringLiteral("1234.5 kWh"));
    }

    void indicatorCaptions_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("ats");
        // Only functions 58 and 59 bring the ATS switch into view. 3 and 60 leave it hidden.
        QTest::newRow("none") << 3 << false;
        QTest::newRow("ATS to Mains") << 58 << true;
        QTest::newRow("ATS to Gens") << 59 << true;
        QTest::newRow("60") << 60 << false;
    }
    void indicatorCaptions()
    {
        QFETCH(int, function);
        QFETCH(bool, ats);
        QStringList inputs, outputs;
        for (int i = 0; i < 16; ++i)
            inputs << QStringLiteral("in%1").arg(i);
        // There are 88 output captions, so 87 is the last function number that has one.
        for (int i = 0; i < 88; ++i)
            outputs << QStringLiteral("out%1").arg(i);
        // Function on LED 4 only (register 218): the rule covers LEDs as well as relays.
        const QByteArray a = registers(
            203, 16,
            {{203, 0x00F5}, {208, 0x0002}, {209, 7}, {214, 87}, {215, 90}, {218, function}});
        MonitorModel m;
        m.setFunctionLists(inputs, outputs);
        m.Set_Display_InOutLed_Value(a);
        QCOMPARE(m.AtsSwitchShown(), ats);
        QCOMPARE(m.label("ModuleMode_Command(6)")->isVisible(), ats);
        QCOMPARE(m.label("ModuleMode_Command(7)")->isVisible(), ats);
        QCOMPARE(m.text("Input_Label(1)"), QStringLiteral("in5")); // low 4 bits only
        QCOMPARE(m.text("Input_Label(6)"), QStringLiteral("in2"));
        QCOMPARE(m.text("Out_Label(1)"), QStringLiteral("out7"));
        QCOMPARE(m.text("Out_Label(6)"), QStringLiteral("out87"));
        QCOMPARE(m.text("Led_Label(0)"), QString()); // beyond the list
        // LED 4's caption is the output caption at the function's number.
        QCOMPARE(m.text("Led_Label(3)"), QStringLiteral("out%1").arg(function));
    }

    void bannersFlashAndFollowTheirLists()
    {
        MonitorModel m;
        QCOMPARE(m.label("SHUTDOWN_Text(2)")->isVisible(), false);
        m.Display_Status(coils({0, 4}), {});
        // Banner visibility is checked after alarmsTick, and each further tick flips BannerPhase.
        m.alarmsTick();
        QVERIFY(m.label("SHUTDOWN_Text(1)")->isVisible());
        QVERIFY(m.label("SHUTDOWN_Text(2)")->isVisible());
        QVERIFY(m.list("SHUTDOWN_List")->isVisible());
        QVERIFY(!m.label("WARN_Text(1)")->isVisible());
        QVERIFY(!m.label("NORMAL_Text(0)")->isVisible());
        const bool first = m.BannerPhase();
        m.alarmsTick();
        QCOMPARE(m.BannerPhase(), !first);
        m.Display_Status(coils({}), {});
        m.alarmsTick();
        QVERIFY(!m.label("SHUTDOWN_Text(2)")->isVisible());
        QVERIFY(!m.list("SHUTDOWN_List")->isVisible());
        // Once every list is empty the shutdown banners hide and Label55(7) shows.
        QVERIFY(m.label("Label55(7)")->isVisible());
    }

    void modelIndicators()
    {
        MonitorModel m;
        // Three coils set on the model switch on the matching lines and indicators, and the rest
        // stay off.
        m.Display_Status(coils({64, 73, 59}), {});
        QVERIFY(!m.label("Line3(0)")->isVisible());
        QVERIFY(m.label("Line4(0)")->isVisible());
        QVERIFY(m.label("Line3(1)")->isVisible());
        QVERIFY(m.label("Line5(0)")->isVisible());
        QVERIFY(!m.label("Line7(1)")->isVisible());
        QVERIFY(m.indicator("fuel_out_LED")->isChecked());
        QVERIFY(!m.indicator("start_out_LED")->isChecked());
        QVERIFY(m.label("Test_LED")->isVisible());
        QVERIFY(!m.label("Auto_LED")->isVisible());
    }
};

QTEST_GUILESS_MAIN(TstMonitorDecoders)
#include "tst_monitordecoders.moc"
