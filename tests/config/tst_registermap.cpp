/*
 * Exercises RegisterMap, which decodes a word image into the editors' controls and encodes them
 * back as module words or file words. Most tests take the factory words of an Editors fixture,
 * change a few of them, decode, and then read controls or re-encoded words. A refused decode must
 * leave the editors as they were and name the refused word. Several tests pin the decode order:
 * sensing word 195 decides boxes after their flags, and boxes clicked during the decode must not
 * disturb stored levels. The write tests fix which registers moduleWrites sends, in what order and
 * with what progress, depending on the description, the maintenance action, the version and
 * operator mode.
 */
#include "editorsfixture.h"

#include "config/configimage.h"
#include "editors/labelformats.h"

#include <QtTest>

using Target = RegisterMap::Target;

class TstRegisterMap : public QObject
{
    Q_OBJECT
private slots:
    void decodeSetsControls_data();
    void decodeSetsControls();
    void addressSettingTakesTheDecodedWord();
    void refusedImageChangesNothing_data();
    void refusedImageChangesNothing();
    void flagsRoundTrip();
    void senderDependentModuleWords();
    void oilSwitchCrankDisconnectReadsBack();
    void switchSendersKeepTheirPreAlarmBoxes();
    void telephoneDigits();
    void description_data();
    void description();
    void optionGroupsLeftAloneOutOfRange();
    void lineToLineVoltagesDecode();
    void curvesGoToTheDecodedSenderColumn();
    void coolantAxisSurvivesAmbientSender();
    void sensingBitsDecideAfterFlags();
    void shutdownSwitchesKeepTheirWordsOverSensing_data();
    void shutdownSwitchesKeepTheirWordsOverSensing();
    void levelsSurviveSwitchClicksOfLaterWords();
    void voltageTransformer();
    void spinnersStepFromTheDecodedNumbers();
    void decodeLeavesTheOverCurrentLabelBlack_data();
    void decodeLeavesTheOverCurrentLabelBlack();
    void moduleWriteOrder_data();
    void moduleWriteOrder();
    void operatorWriteOrder();
    void decodeEncodeRoundTrip();
    void timeBoxesEncodeWhatTheDecoderTakes_data();
    void timeBoxesEncodeWhatTheDecoderTakes();
};

// One word set into the factory configuration, decoded, and read back through the controls.
void TstRegisterMap::decodeSetsControls_data()
{
    // Each row gives the word to change, its raw value, the control to read back by name and
    // index, and the text controlValue should return.
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain timer") << 13 << 9999 << "Start_Timers_HScroll(1)"
                                 << "9999";
    QTest::newRow("address") << 0 << 17 << "Soft_Addr_HScroll(0)"
                             << "17";
    QTest::newRow("address setting follows") << 0 << 17 << "Soft_Addr_HScroll(1)"
                                             << "17";
    // Word 1 reads only its low byte: 0x0100 leaves SMS off, while 0x0001 turns it on.
    QTest::newRow("sms low byte") << 1 << 0x0100 << "hide_Check(30)"
                                  << "0";
    QTest::newRow("sms on") << 1 << 0x0001 << "hide_Check(30)"
                            << "1";
    // Bit 15 clears the protection box and the low 15 bits hold the level, so 0x8000 + 20 gives an
    // unchecked box with level 20.
    QTest::newRow("flag set") << 12 << 0x8000 + 20 << "hide_Check(9)"
                              << "0";
    QTest::newRow("flag value") << 12 << 0x8000 + 20 << "FuelInSet_Alarm"
                                << "20";
    // Word 170 stores its level plus 80, so 85 decodes to 5.
    QTest::newRow("+80 flag") << 170 << 80 + 5 << "TInSet_Alarm(0)"
                              << "5";
    // Word 363 keeps only the low byte: 0x8000 + 92 gives 92, and subtracting 80 leaves 12.
    QTest::newRow("363 ignores high byte") << 363 << 0x8000 + 80 + 12 << "TInSet_Alarm(2)"
                                           << "12";
    // The strip codec drops bit 15 and keeps the rest, here 150.
    QTest::newRow("strip") << 361 << 0x8000 + 150 << "OPInSet_Alarm(0)"
                           << "150";
    QTest::newRow("text") << 183 << 1500 << "CT_Prinary_Text"
                          << "1500";
    QTest::newRow("index") << 186 << 0 << "Edit_Generator_Action_Combo"
                           << "0";
    // 0x0505 selects index 5, taken from the low byte only.
    QTest::newRow("lo-index") << 278 << 0x0505 << "Edit_OilIn_Combo(1)"
                              << "5";
    // Decimal hhmm: 2230 shows as 22:30.
    QTest::newRow("hhmm") << 11 << 2230 << "DTPicker1"
                          << "22:30";
    // The hour is in the high byte and the minute in the low byte: 0x0E is 14 and 0x1C is 28.
    QTest::newRow("hh:mm") << 202 << 0x0E1C << "RichTextBox1"
                           << "14:28";
    // The duration uses the same byte split: 0x63 is 99 hours and the low byte is 59 minutes.
    QTest::newRow("duration") << 203 << 0x6300 + 59 << "RichTextBox2"
                              << "99:59";
    // Word 153 packs four nibbles, from the low end, into combos 0, 6, 12 and 18, so 0x3215 gives
    // 5, 1, 2 and 3.
    QTest::newRow("input function") << 153 << 0x3210 + 5 << "Edit_DIn_Combo(0)"
                                    << "5";
    QTest::newRow("input contact") << 153 << 0x3215 << "Edit_DIn_Combo(6)"
                                   << "1";
    QTest::newRow("input action") << 153 << 0x3215 << "Edit_DIn_Combo(12)"
                                  << "2";
    QTest::newRow("input period") << 153 << 0x3215 << "Edit_DIn_Combo(18)"
                                  << "3";
    // Word 205 takes its alarm name from the nibble 0xD, giving 13.
    QTest::newRow("alarm name") << 205 << 0x0DC0 << "Edit_DIn_Combo(29)"
                                << "13";
    // Bit 15 sets the sense combo to 1, and the remaining 87 picks the function.
    QTest::newRow("output sense") << 160 << 0x8000 + 87 << "Edit_Out_ComboA(1)"
                                  << "1";
    QTest::newRow("output function") << 160 << 0x8000 + 87 << "Edit_Out_Combo(1)"
                                     << "87";
    QTest::newRow("led") << 168 << 0x8000 + 13 << "Edit_LCD_ComboA(3)"
                         << "1";
    QTest::newRow("start conditions") << 196 << 0x25 << "Check1(5)"
                                      << "1";
    // Word 351 has a gap: bit 5 sets Chk_ATS(9), while bit 4 leaves it clear.
    QTest::newRow("ats bit 5") << 351 << 0x20 << "Chk_ATS(9)"
                               << "1";
    QTest::newRow("ats bit 4 unused") << 351 << 0x10 << "Chk_ATS(9)"
                                      << "0";
    // 0x0102 turns on both the scheduler and online, but 0x0001 leaves the scheduler off.
    QTest::newRow("scheduler on") << 200 << 0x0102 << "hide_Check(24)"
                                  << "1";
    QTest::newRow("online") << 200 << 0x0102 << "hide_Check(25)"
                            << "1";
    QTest::newRow("scheduler off") << 200 << 0x0001 << "hide_Check(24)"
                                   << "0";
    // Word 201 holds 129 plus the day for monthly and 48 plus the day for weekly, so 131 is
    // monthly on day 2 and 50 is weekly on day 2.
    QTest::newRow("monthly") << 201 << 129 + 2 << "Option1(1)"
                             << "1";
    QTest::newRow("monthly day") << 201 << 129 + 2 << "Edit_Day_Combo(1)"
                                 << "2";
    QTest::newRow("weekly") << 201 << 48 + 2 << "Option1(0)"
                            << "1";
    QTest::newRow("weekly day") << 201 << 48 + 2 << "Edit_Day_Combo(0)"
                                << "2";
    QTest::newRow("mains rule") << 366 << 3 << "Option2(3)"
                                << "1";
    QTest::newRow("maintenance") << 174 << 2 << "Option2(7)"
                                 << "1";
    QTest::newRow("electrify") << 53 << 4 << "Option3(1)"
                               << "1";
    QTest::newRow("charge time") << 372 << 30 << "HScroll1(4)"
                                 << "30";
    // A zero in word 372 does not reach the bar as zero; the bar shows 720.
    QTest::newRow("charge time zero") << 372 << 0 << "HScroll1(4)"
                                      << "720";
    QTest::newRow("over speed strip") << 243 << 0x8000 + 1800 << "SpeedSet(5)"
                                      << "1800";
}

// Reads a control's state as text according to its concrete type: the scroll value, 1 or 0 for a
// check box, the list index, or the box text. An unknown name gives a marker that no expected
// value matches.
static QString controlValue(EditorState &s, const QString &name)
{
    Control *c = s.controls()->find(name);
    if (auto *b = qobject_cast<ScrollBar *>(c))
        return QString::number(b->value());
    if (auto *x = qobject_cast<CheckBox *>(c))
        return x->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *l = qobject_cast<ComboList *>(c))
        return QString::number(l->index());
    if (auto *t = qobject_cast<TextBox *>(c))
        return t->text();
    return QStringLiteral("<no control %1>").arg(name);
}

void TstRegisterMap::decodeSetsControls()
{
    QFETCH(int, word);
    QFETCH(int, value);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    Editors e;
    QVector<quint16> w = e.words();
    w[word] = quint16(value);
    QString error;
    // The decode must succeed and leave EditReady set, so the editors respond to user edits again.
    QVERIFY2(e.map.decode(w, &error), qPrintable(error));
    QCOMPARE(controlValue(e.s, control), expected);
    QVERIFY(e.s.EditReady);
}

void TstRegisterMap::addressSettingTakesTheDecodedWord()
{
    // The setting was moved away from the current address; a configuration for the current
    // address must still bring the setting back to its word 0.
    Editors e;
    const QVector<quint16> w = e.words();
    // The factory address is 1, so word 0 of the image carries 1.
    QCOMPARE(w[0], quint16(1));
    // Moving the address-setting bar to 7 makes it differ from word 0 before the decode.
    e.s.Soft_Addr_HScroll[1]->setValue(7);
    QVERIFY(e.map.decode(w));
    QCOMPARE(e.s.Soft_Addr_HScroll[0]->value(), 1);
    QCOMPARE(e.s.Soft_Addr_HScroll[1]->value(), 1);
    // Encoding back must reproduce the image, so the moved setting leaves no trace.
    QCOMPARE(e.words(), w);
}

void TstRegisterMap::refusedImageChangesNothing_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("value");
    // Each row is one word value the decoder refuses; every other word in the image is one it
    // accepts.
    QTest::newRow("plain above 32767") << 13 << 40000;
    QTest::newRow("plain out of range") << 15 << 2; // cranking time starts at 3
    QTest::newRow("address 0") << 0 << 0;
    QTest::newRow("index beyond list") << 186 << 3;
    QTest::newRow("index above 32767") << 365 << 65535;
    QTest::newRow("output beyond list") << 159 << 88;
    QTest::newRow("input period nibble") << 153 << 0x4000;
    QTest::newRow("check 2") << 197 << 2;
    QTest::newRow("coolant below 80") << 363 << 79;
    QTest::newRow("weekday 7") << 201 << 48 + 7;
    QTest::newRow("hour 24") << 202 << 0x1800;
    QTest::newRow("run of no time") << 203 << 0;
    QTest::newRow("function held by input 1") << 154 << 13; // factory input 1: 13
    QTest::newRow("3-wire level under 4-wire") << 27 << 600;
    QTest::newRow("curve point") << 60 << 40000;
    QTest::newRow("text above 32767") << 183 << 40000;
}

void TstRegisterMap::refusedImageChangesNothing()
{
    QFETCH(int, word);
    QFETCH(int, value);
    Editors e;
    // These edits before the decode make the current state differ from the factory, so any word
    // that landed would show up in the checks below.
    e.s.Text1[0]->setText(QStringLiteral("555"));
    e.s.Soft_Addr_HScroll[0]->setValue(9);
    e.s.OPCurveTable[3][4] = 77;
    const QVector<quint16> before = e.words();
    QVector<quint16> w = before;
    // Words decoded before the bad one differ too: none of them may land.
    w[1] = 1;
    w[37] = 0x1AAA;
    w[word] = quint16(value);
    // The spy counts appearance changes of a mains level label, and a refused decode must repaint
    // none.
    QSignalSpy labels(e.s.Mains_VSet_label[0], &Control::appearanceChanged);
    QString error;
    QVERIFY(!e.map.decode(w, &error));
    // The error message must contain the refused word's number.
    QVERIFY(error.contains(QString::number(word)));
    QCOMPARE(e.words(), before);
    QCOMPARE(e.s.Text1[0]->text(), QStringLiteral("555"));
    QCOMPARE(labels.count(), 0);
    QVERIFY(e.s.EditReady);
}

void TstRegisterMap::flagsRoundTrip()
{
    Editors e;
    QVector<quint16> w = e.words();
    w[12] = 0x8000 + 15; // fuel alarm off
    QVERIFY(e.map.decode(w));
    QVERIFY(!e.s.box(ProtectionBox::FuelLevelAlarm)->isChecked());
    QCOMPARE(e.s.FuelInSet_Alarm->value(), 15);
    // The fuel sender stays above index 2, so the off flag here comes from the box alone. Index 2
    // would force the flag, as senderDependentModuleWords shows.
    QVERIFY(e.s.Edit_FuelIn_Combo->index() > 2);
    QCOMPARE(e.map.word(12, Target::Module), quint16(0x8000 + 15));
    e.s.box(ProtectionBox::FuelLevelAlarm)->setChecked(true);
    // Checking the box again clears bit 15 in the module word, leaving 15.
    QCOMPARE(e.map.word(12, Target::Module), quint16(15));
    // Unchecked protection boxes set bit 15 in their words.
    e.s.box(ProtectionBox::GenOverVoltsPreAlarm)->setChecked(false);
    // The file target sets the flag as well: words 31 and 180 both carry bit 15 over 265 and 253.
    QCOMPARE(e.map.word(31, Target::File), quint16(0x8000 + 265));
    QCOMPARE(e.map.word(180, Target::File), quint16(0x8000 + 253));
    e.s.box(ProtectionBox::MagneticPickup)->setChecked(false);
    // Unchecking the pickup flags word 243 over its level 1710.
    QCOMPARE(e.map.word(243, Target::Module), quint16(0x8000 + 1710));
}

void TstRegisterMap::senderDependentModuleWords()
{
    Editors e;
    // A digital or unused sender disables its alarms in the module, whatever the boxes say.
    e.s.Edit_TemIn_Combo[0]->setIndex(1);
    e.s.box(ProtectionBox::CoolantPreAlarm)->setChecked(true);
    // 32848 is 0x8000 + 80, so with index 1 the words 362 and 363 are flagged over 10 + 80 and 15
    // + 80, even though the pre-alarm box is checked.
    QCOMPARE(e.map.word(362, Target::Module), quint16(10 + 32848));
    QCOMPARE(e.map.word(363, Target::Module), quint16(15 + 32848));
    e.s.Edit_TemIn_Combo[0]->setIndex(3);
    // Index 3 drops the flag: 90 and 95 are the same levels plus 80.
    QCOMPARE(e.map.word(362, Target::Module), quint16(90));
    QCOMPARE(e.map.word(363, Target::Module), quint16(95));
    e.s.Edit_OilIn_Combo[0]->setIndex(0);
    // Oil sender index 0 flags both words 360 and 361.
    QCOMPARE(e.map.word(360, Target::Module), quint16(0x8000 + 124));
    QCOMPARE(e.map.word(361, Target::Module), quint16(0x8000 + 103));
    e.s.Edit_FuelIn_Combo->setIndex(2);
    // Fuel sender index 2 flags word 12 in the file words too.
    QCOMPARE(e.map.word(12, Target::File), quint16(0x8000 + 10));
}

void TstRegisterMap::oilSwitchCrankDisconnectReadsBack()
{
    Editors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(1);
    e.s.box(ProtectionBox::CrankDisconnectOnOil)->setChecked(true);
    e.s.Gen_OPDis->setValue(250);
    // With the oil switch sender the module word is 1, while the file word keeps the level 250.
    QCOMPARE(e.map.word(189, Target::Module), quint16(1));
    QCOMPARE(e.map.word(189, Target::File), quint16(250));

    // What the module holds after that write decodes: the switch stays on, the level stays.
    QVector<quint16> module = e.words();
    module[189] = e.map.word(189, Target::Module);
    Editors other;
    QVERIFY(other.map.decode(module));
    QVERIFY(other.s.box(ProtectionBox::CrankDisconnectOnOil)->isChecked());
    // The 1 is not taken as the level, so Gen_OPDis keeps 200 in the second editors.
    QCOMPARE(other.s.Gen_OPDis->value(), 200);
    // With an analogue sender the same word is out of range.
    module[54] = 4;
    QVERIFY(!other.map.decode(module));
}

void TstRegisterMap::switchSendersKeepTheirPreAlarmBoxes()
{
    // Words 360 and 362 go out with bit 15 for a switch sender; 169 and 170 keep the boxes.
    Editors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(1);
    e.s.Edit_TemIn_Combo[0]->setIndex(2);
    QVector<quint16> module = e.words();
    // Overlaying the module writes on the file words gives the image the module holds.
    for (const auto &w : e.map.moduleWrites(false, 25))
        module[w.reg] = w.value;
    QVERIFY(module[360] & 0x8000);
    QVERIFY(module[362] & 0x8000);
    Editors other;
    other.s.box(ProtectionBox::OilPreAlarm)->setChecked(false);
    other.s.box(ProtectionBox::CoolantPreAlarm)->setChecked(false);
    QVERIFY(other.map.decode(module));
    QVERIFY(other.s.box(ProtectionBox::OilPreAlarm)->isChecked());
    QVERIFY(other.s.box(ProtectionBox::CoolantPreAlarm)->isChecked());
    // Words 169 and 170 encode back exactly as they were sent, which shows the boxes came through
    // the decode.
    QCOMPARE(other.map.word(169, Target::Module), module[169]);
    QCOMPARE(other.map.word(170, Target::Module), module[170]);
    // An analogue sender takes the box from word 360.
    module[54] = 4;
    QVERIFY(other.map.decode(module));
    // The box now comes from bit 15 of word 360, which the switch sender set, so it ends
    // unchecked.
    QVERIFY(!other.s.box(ProtectionBox::OilPreAlarm)->isChecked());
}

void TstRegisterMap::telephoneDigits()
{
    // Digits fill nibbles from the top, four to a word across four words, and 0xA pads the rest,
    // so "12345" ends in 0x5AAA followed by three 0xAAAA words.
    QCOMPARE(RegisterMap::digitWords(QStringLiteral("12345")),
             (QVector<quint16>{0x1234, 0x5AAA, 0xAAAA, 0xAAAA}));
    // A non-digit encodes as nibble 0, so "1x" gives 0x10AA.
    QCOMPARE(RegisterMap::digitWords(QStringLiteral("1x")),
             (QVector<quint16>{0x10AA, 0xAAAA, 0xAAAA, 0xAAAA}));
    Editors e;
    e.s.Text1[3]->setText(QStringLiteral("12345"));
    const QVector<quint16> w = e.words();
    // Text1[3] encodes into words 226 to 229.
    QCOMPARE(w.mid(226, 4), (QVector<quint16>{0x1234, 0x5AAA, 0xAAAA, 0xAAAA}));
    Editors other;
    QVERIFY(other.map.decode(w));
    QCOMPARE(other.s.Text1[3]->text(), QStringLiteral("12345"));
    // Decoding skips the nibbles B and F, so 0x1B2F followed by 0x3AAA reads "123".
    QCOMPARE(RegisterMap::digitText({0x1B2F, 0x3AAA, 0xAAAA, 0xAAAA}), QStringLiteral("123"));
}

void TstRegisterMap::description_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<quint16>>("words");
    // Word 206 holds the character count, and the characters follow two to a word with the first
    // in the low byte, so "ABC" gives 0x4241 and then 0x0043.
    QTest::newRow("odd") << false << "ABC" << QVector<quint16>{3, 0x4241, 0x0043};
    QTest::newRow("even") << false << "ABCD" << QVector<quint16>{4, 0x4241, 0x4443};
    // In Chinese mode each character takes a whole word, so four characters give four words after
    // the count.
    QTest::newRow("chinese") << true << QString::fromUtf8("发电机A")
                             << QVector<quint16>{4, 0x53D1, 0x7535, 0x673A, 0x41};
}

void TstRegisterMap::description()
{
    QFETCH(bool, chinese);
    QFETCH(QString, text);
    QFETCH(QVector<quint16>, words);
    Editors e(chinese);
    e.s.Text1[5]->setText(text);
    const QVector<quint16> file = e.words();
    QCOMPARE(file.mid(206, words.size()), words);
    // Every word after the text, up to word 225, must be zero.
    QVERIFY(std::all_of(file.begin() + 206 + words.size(), file.begin() + 226,
                        [](quint16 v) { return v == 0; }));
    // The module gets word 206 and only the words that carry characters.
    QVector<int> regs;
    for (const auto &w : e.map.moduleWrites(false, 25)) {
        if (w.reg >= 206 && w.reg <= 225)
            regs << w.reg;
    }
    // Only the count word and the words that carry characters go to the module.
    QCOMPARE(regs.size(), words.size());
    Editors other(chinese);
    QVERIFY(other.map.decode(file));
    QCOMPARE(other.s.Text1[5]->text(), text);
}

void TstRegisterMap::optionGroupsLeftAloneOutOfRange()
{
    Editors e;
    e.s.mainsRuleGroup()->select(2);
    e.s.maintenanceGroup()->select(1);
    QVector<quint16> w = e.words();
    // 7 and 3 lie outside the choices of both groups; the decode still succeeds and leaves the
    // earlier selections in place.
    w[366] = 7;
    w[174] = 3;
    QVERIFY(e.map.decode(w));
    QCOMPARE(e.s.mainsRuleGroup()->selected(), 2);
    QCOMPARE(e.s.maintenanceGroup()->selected(), 1);
}

void TstRegisterMap::lineToLineVoltagesDecode()
{
    Editors e;
    QVector<quint16> w = e.words();
    w[349] = 1; // mains "3 phase,3 wire": levels line to line
    w[27] = 319;
    w[175] = 359;
    w[176] = 438;
    w[28] = 624;
    QString error;
    QVERIFY2(e.map.decode(w, &error), qPrintable(error));
    // The line-to-line levels arrive unscaled, and the lower bound of level 0 drops to 87.
    QCOMPARE(e.s.Mains_VSet[3]->value(), 624);
    QCOMPARE(e.s.Mains_VSet[0]->value(), 319);
    QCOMPARE(e.s.Mains_VSet[0]->minimum(), 87);
    QCOMPARE(e.s.Mains_VSet_label[3]->caption(), QStringLiteral("624V Ph-N"));
    // Back to a 4-wire image: the values come in as they stand, after the rescale down.
    QVector<quint16> four = e.words();
    four[349] = 0;
    four[27] = 184;
    four[175] = 207;
    four[176] = 253;
    four[28] = 276;
    QVERIFY(e.map.decode(four, &error));
    QCOMPARE(e.s.Mains_VSet[3]->value(), 276);
    // Back on 4 wires, the upper bound of level 3 is 360.
    QCOMPARE(e.s.Mains_VSet[3]->maximum(), 360);
}

void TstRegisterMap::curvesGoToTheDecodedSenderColumn()
{
    Editors e;
    QVector<quint16> w = e.words();
    // Word 54 = 4 selects oil sender 4, so its points land in column 4 of the curve tables.
    w[54] = 4;
    for (int p = 0; p < 16; ++p) {
        w[55 + p] = quint16(p * 100 + 4); // tenths: rounds to p * 10
        w[71 + p] = quint16(p * 10);
    }
    w[311] = 0x0A0C; // lo-index 12: the user curve of the ambient input
    w[312] = 99;
    QVERIFY(e.map.decode(w));
    // Point 5 has 504 tenths, which rounds to 50, and axis word 76 holds 50.
    QCOMPARE(e.s.OPCurveTable[5][4], 50);
    QCOMPARE(e.s.OPCurveAxis[5], 50);
    QCOMPARE(e.s.OPCurveTable[5][3], 33); // other senders keep their curves
    // Word 312 lands in column 12 of the second coolant-type table, the curve chosen by the low
    // byte of word 311.
    QCOMPARE(e.s.TemCurveTable2[0][12], 99);
    // Re-encoding the point gives 500 tenths, not the 504 that was read.
    QCOMPARE(e.map.word(60, Target::File), quint16(500));
}

void TstRegisterMap::coolantAxisSurvivesAmbientSender()
{
    // Choosing an ambient sender recomputes the coolant axis too; a stored coolant axis that
    // is not the standard one of its sender must still come through the decode.
    Editors e;
    QVector<quint16> w = e.words();
    w[87] = 3;  // "VDO 120 degrees C": standard axis 0, 32, ... 480
    w[311] = 5; // another ambient sender than the default Pt100
    for (int p = 0; p < 16; ++p)
        w[104 + p] = quint16(p * 20);
    QString error;
    QVERIFY2(e.map.decode(w, &error), qPrintable(error));
    // The ambient combo follows the low byte of word 311.
    QCOMPARE(e.s.Edit_TemIn_Combo[1]->index(), 5);
    // The last axis point keeps the stored 300, which is 15 × 20, and the whole image then
    // re-encodes unchanged.
    QCOMPARE(e.s.TemCurveAxis[15], 300);
    QCOMPARE(e.words(), w);
}

void TstRegisterMap::sensingBitsDecideAfterFlags()
{
    Editors e;
    QVector<quint16> w = e.words();
    w[348] = 4;            // generator poles, flag says "on"
    w[239] = 0x8000 + 100; // pickup teeth, flag says "off"
    w[189] = 250;          // crank disconnect flag "on"
    w[195] = 0x0002;       // but the sensing word: generator off, pickup on, crank disconnect off
    // Word 195 must override the flags of words 348, 239 and 189.
    QVERIFY(e.map.decode(w));
    QVERIFY(!e.s.box(ProtectionBox::GeneratorFitted)->isChecked());
    QVERIFY(e.s.box(ProtectionBox::MagneticPickup)->isChecked());
    QVERIFY(!e.s.box(ProtectionBox::CrankDisconnectOnOil)->isChecked());
    // The pickup count of 100 is kept even though its flag said off.
    QCOMPARE(e.s.Magnetic_pickup->text(), QStringLiteral("100"));
}

void TstRegisterMap::shutdownSwitchesKeepTheirWordsOverSensing_data()
{
    QTest::addColumn<int>("sensing");    // box of word 195, the other way in the editors
    QTest::addColumn<bool>("sensingOn"); // as the configuration has it
    QTest::addColumn<int>("forced");     // box that a click forces while sensing is the other way
    QTest::addColumn<bool>("forcedOn");  // as the configuration has it
    QTest::newRow("no pickup forces the over-frequency shutdown") << 1 << true << 28 << false;
    QTest::newRow("no poles drop the over-current trip") << 0 << true << 16 << true;
    QTest::newRow("crank disconnect on oil forces its companion") << 17 << false << 18 << false;
}

void TstRegisterMap::shutdownSwitchesKeepTheirWordsOverSensing()
{
    QFETCH(int, sensing);
    QFETCH(bool, sensingOn);
    QFETCH(int, forced);
    QFETCH(bool, forcedOn);
    Editors source;
    // The source configuration sets both boxes as the row gives them.
    source.s.hide_Check[sensing]->setChecked(sensingOn);
    source.s.hide_Check[forced]->setChecked(forcedOn);
    const QVector<quint16> w = source.words();
    Editors e;
    // Here the sensing box starts the other way, so the decode must switch it, and that click
    // forces the other box.
    e.s.hide_Check[sensing]->setChecked(!sensingOn);
    QVERIFY(e.map.decode(w));
    QCOMPARE(e.s.hide_Check[sensing]->isChecked(), sensingOn);
    // The forced box must still end as stored, and the re-encoded words must match the source.
    QCOMPARE(e.s.hide_Check[forced]->isChecked(), forcedOn);
    QCOMPARE(e.words(), w);
}

void TstRegisterMap::levelsSurviveSwitchClicksOfLaterWords()
{
    // A box decoded between two levels of one group puts the group in order with the old
    // value of the later level; the decode must still end with every level as stored.
    Editors source;
    // With EditReady false, these levels take the given values without the group reordering them.
    source.s.EditReady = false;
    source.s.Gen_OVSet[2]->setValue(340);
    source.s.Gen_OVSet[1]->setValue(330);
    source.s.Gen_OVSet[0]->setValue(320);
    source.s.Gen_UVSet[2]->setValue(300);
    source.s.Gen_UVSet[1]->setValue(250);
    source.s.Gen_UVSet[0]->setValue(240);
    source.s.EditReady = true;
    source.s.box(ProtectionBox::GenOverVoltsPreAlarm)
        ->setChecked(false); // word 31, between words 30 and 179
    const QVector<quint16> w = source.words();
    Editors e;
    // The fresh editors start with the box checked and level 207, so the decode changes both.
    QVERIFY(e.s.box(ProtectionBox::GenOverVoltsPreAlarm)->isChecked());
    QCOMPARE(e.s.Gen_UVSet[2]->value(), 207);
    QString error;
    QVERIFY2(e.map.decode(w, &error), qPrintable(error));
    // 250 survives the reordering triggered by the box decoded from word 31.
    QCOMPARE(e.s.Gen_UVSet[1]->value(), 250);
    QCOMPARE(e.words(), w);
}

void TstRegisterMap::spinnersStepFromTheDecodedNumbers()
{
    // CT primary 1000 A with a full load of 800 A.
    Editors e;
    QVector<quint16> w = e.words();
    w[183] = 1000;
    w[184] = 800;
    QVERIFY(e.map.decode(w));
    QCOMPARE(e.s.CT_Prinary_UpDown->value(), 1000);
    // The CT primary of 1000 becomes the full-load maximum, and the full load takes 800.
    QCOMPARE(e.s.Gen_FullLoad_UpDown->maximum(), 1000);
    QCOMPARE(e.s.Gen_FullLoad_UpDown->value(), 800);
    QCOMPARE(e.words(), w); // the spinners changed no number
    // One click up steps from the number shown.
    QVERIFY(e.s.CT_Prinary_UpDown->setValue(e.s.CT_Prinary_UpDown->value() + 1));
    e.s.spinnerMoved(e.s.CT_Prinary_UpDown);
    QCOMPARE(e.s.CT_Prinary_Text->text(), QStringLiteral("1001"));
}

void TstRegisterMap::decodeLeavesTheOverCurrentLabelBlack_data()
{
    QTest::addColumn<int>("ctPrimary");
    QTest::addColumn<int>("fullLoad");
    QTest::addColumn<bool>("clickedBefore");
    QTest::newRow("new full load") << 1000 << 800 << false;
    QTest::newRow("red from a click before") << 1000 << 800 << true;
    QTest::newRow("CT primary below the old full load") << 300 << 250 << false;
}

// Only the user's change of the full-load current paints the over-current label red; the
// spinners the decoder lines up with their boxes are not that.
void TstRegisterMap::decodeLeavesTheOverCurrentLabelBlack()
{
    QFETCH(int, ctPrimary);
    QFETCH(int, fullLoad);
    QFETCH(bool, clickedBefore);
    Editors e;
    QVector<quint16> w = e.words();
    // An earlier user click turns the label red, so this case checks that the decode clears it.
    if (clickedBefore) {
        QVERIFY(e.s.Gen_FullLoad_UpDown->setValue(e.s.Gen_FullLoad_UpDown->value() - 1));
        e.s.spinnerMoved(e.s.Gen_FullLoad_UpDown);
        QVERIFY(e.s.overCurrentLabelRed());
    }
    w[183] = quint16(ctPrimary);
    w[184] = quint16(fullLoad);
    QVERIFY(e.map.decode(w));
    QCOMPARE(e.s.Gen_FullLoad_UpDown->value(), fullLoad);
    QVERIFY(!e.s.overCurrentLabelRed());
    // The caption must match the trip value formatted against the decoded full load.
    QCOMPARE(e.s.OICurrent_Trip_Label->caption(),
             LabelFormats::overCurrent(e.s.OICurrent_Trip->value(), fullLoad));
    // A click on the spinner afterwards still does.
    QVERIFY(e.s.Gen_FullLoad_UpDown->setValue(fullLoad - 1));
    e.s.spinnerMoved(e.s.Gen_FullLoad_UpDown);
    QVERIFY(e.s.overCurrentLabelRed());
}

void TstRegisterMap::voltageTransformer()
{
    Editors e;
    QVector<quint16> w = e.words();
    w[198] = 400;
    w[199] = 100;
    QVERIFY(e.map.decode(w));
    // 400 over 100 checks the VT box and shows 100 in the secondary field.
    QVERIFY(e.s.box(ProtectionBox::VtRatio)->isChecked());
    QCOMPARE(e.s.VT_Ratio_text[1]->text(), QStringLiteral("100"));
    QCOMPARE(e.map.word(198, Target::Module), quint16(400));
    w[198] = 100;
    w[199] = 230;
    QVERIFY(e.map.decode(w));
    // 100 over 230 unchecks the box, after which the fields show 111 and 110 and module word 199
    // goes out as 100.
    QVERIFY(!e.s.box(ProtectionBox::VtRatio)->isChecked());
    QCOMPARE(e.s.VT_Ratio_text[0]->text(), QStringLiteral("111"));
    QCOMPARE(e.s.VT_Ratio_text[1]->text(), QStringLiteral("110"));
    QCOMPARE(e.map.word(199, Target::Module), quint16(100));
}

void TstRegisterMap::moduleWriteOrder_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("action"); // the maintenance action chosen, -1 for none
    QTest::newRow("a description, no maintenance action") << QStringLiteral("ABC") << -1;
    QTest::newRow("no description, an action chosen") << QString() << 1;
}

void TstRegisterMap::moduleWriteOrder()
{
    QFETCH(QString, description);
    QFETCH(int, action);
    Editors e;
    e.s.Text1[5]->setText(description);
    if (action >= 0)
        e.s.maintenanceGroup()->select(action);
    for (int version : {24, 25}) {
        QVector<int> expected;
        // Words 0 to 48 always go out, and 49 is never in the list.
        for (int k = 0; k <= 48; ++k)
            expected << k;
        for (int k = 50; k <= 206; ++k) {
            if (k != 174 || action >= 0) // 174 only when a maintenance action is chosen
                expected << k;
        }
        // The description's characters, two to a word.
        for (int k = 207; k < 207 + (description.size() + 1) / 2; ++k)
            expected << k;
        // Then come words 226 to 245, 278 to 352 and 358 to 371, with 372 only for versions above
        // 24.
        for (int k = 226; k <= 245; ++k)
            expected << k;
        for (int k = 278; k <= 352; ++k)
            expected << k;
        for (int k = 358; k <= 371; ++k)
            expected << k;
        if (version > 24)
            expected << 372;
        QVector<int> regs;
        int lastProgress = -1;
        for (const auto &w : e.map.moduleWrites(false, version)) {
            regs << w.reg;
            if (w.progress >= 0) {
                // Progress is the register's share of 372 as a percentage, so register 186 gives
                // 50, and it never decreases.
                QCOMPARE(w.progress, w.reg * 100 / 372);
                QVERIFY(w.progress >= lastProgress);
                lastProgress = w.progress;
            } else {
                // Only words 207 and 208 may go out without a progress value.
                QVERIFY(w.reg == 207 || w.reg == 208);
            }
        }
        QCOMPARE(regs, expected);
    }
    // Choosing action 0 writes word 174 with the value 0 instead of leaving it out.
    e.s.maintenanceGroup()->select(0);
    const auto writes = e.map.moduleWrites(false, 25);
    QVERIFY(std::any_of(writes.begin(), writes.end(),
                        [](const auto &w) { return w.reg == 174 && w.value == 0; }));
}

void TstRegisterMap::operatorWriteOrder()
{
    Editors e;
    const auto writes = e.map.moduleWrites(true, 25);
    // Operator mode sends 20 words in a fixed order, each with its module value, and progress
    // rises by 5 up to 100.
    QCOMPARE(writes.size(), 20);
    const int order[20] = {234, 13, 14, 15, 16, 17,  364, 18, 22, 19,
                           20,  21, 23, 24, 25, 171, 172, 7,  8,  9};
    for (int n = 0; n < 20; ++n) {
        QCOMPARE(writes[n].reg, order[n]);
        QCOMPARE(writes[n].progress, (n + 1) * 5);
        QCOMPARE(writes[n].value, e.map.word(order[n], Target::Module));
    }
}

void TstRegisterMap::decodeEncodeRoundTrip()
{
    // A configuration unlike the defaults survives a decode into fresh editors.
    Editors e;
    // Each edit moves a value off its default across several codecs: combos, a curve point, a box,
    // text, option groups, a bit and a mask word.
    e.s.Edit_Misc_ACsys_Combo[1]->setIndex(1);
    e.s.Edit_OilIn_Combo[1]->setIndex(13);
    e.s.OPCurveTable2[4][13] = 42;
    e.s.box(ProtectionBox::SmsEnabled)->setChecked(true);
    e.s.Text1[0]->setText(QStringLiteral("0123456789012345"));
    e.s.Text1[5]->setText(QStringLiteral("Site 7"));
    e.s.electrifyGroup()->select(2);
    e.s.mainsRuleGroup()->select(4);
    e.s.schedulerGroup()->select(1);
    e.s.Edit_Day_Combo[1]->setIndex(30);
    e.s.Chk_ATS[9]->setChecked(true);
    e.s.SmsDetailMask[1] = 0xFFFF;
    const QVector<quint16> words = e.words();
    Editors other;
    QString error;
    QVERIFY2(other.map.decode(words, &error), qPrintable(error));
    // The re-encode must match word for word, and the electrify mode and the curve point are also
    // checked in the state.
    QCOMPARE(other.words(), words);
    QCOMPARE(other.s.ElectrifyMode, 2);
    QCOMPARE(other.s.OPCurveTable2[4][13], 42);
}

// A box the user never left may still hold what its mask lets through: the words written from
// it are still ones a read of the module or the saved file takes back.
void TstRegisterMap::timeBoxesEncodeWhatTheDecoderTakes_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("start at 24:00") << 202 << "24:00"
                                    << "23:00";
    QTest::newRow("start at 25:70") << 202 << "25:70"
                                    << "23:59";
    QTest::newRow("start 99:99") << 202 << "99:99"
                                 << "23:59";
    QTest::newRow("start with a blank field") << 202 << "7:"
                                              << "07:00";
    QTest::newRow("start in range") << 202 << "23:59"
                                    << "23:59";
    QTest::newRow("run of no time") << 203 << "00:00"
                                    << "00:01";
    QTest::newRow("empty run") << 203 << ""
                               << "00:01";
    QTest::newRow("run 99:60") << 203 << "99:60"
                               << "99:59";
    QTest::newRow("run in range") << 203 << "99:59"
                                  << "99:59";
}

void TstRegisterMap::timeBoxesEncodeWhatTheDecoderTakes()
{
    QFETCH(int, word);
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    Editors e;
    // Word 202 is the start time in RichTextBox1, and word 203 is the run time in RichTextBox2.
    TextBox *box = word == 202 ? e.s.RichTextBox1 : e.s.RichTextBox2;
    box->setText(text);
    // Both targets must encode a value the decoder accepts: "24:00" comes back as 23:00, "7:" as
    // 07:00, and a run of 00:00 or an empty run as 00:01.
    for (const Target target : {Target::Module, Target::File}) {
        QVector<quint16> w = e.words();
        w[word] = e.map.word(word, target);
        Editors other;
        QString error;
        QVERIFY2(other.map.decode(w, &error), qPrintable(error));
        QCOMPARE(word == 202 ? other.s.RichTextBox1->text() : other.s.RichTextBox2->text(),
                 decoded);
    }
}

QTEST_GUILESS_MAIN(TstRegisterMap)
#include "tst_registermap.moc"
