// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two configurations setting by setting, and the verify after a write built on it.

#include "editorsfixture.h"

#include "compare/comparisonprintout.h"
#include "compare/configcomparison.h"
#include "compare/configverify.h"
#include "editors/labelformats.h"
#include "editors/smsmasks.h"

#include <QtTest>

#include <functional>

using Words = QVector<quint16>;
using Change = std::function<void(Words &)>;
// Registering Change as a metatype lets QTest::addColumn and QFETCH carry a lambda in the data
// table, because the table holds only registered types.
Q_DECLARE_METATYPE(Change)

class TstConfigComparison : public QObject
{
    Q_OBJECT
private slots:
    void identicalImagesDifferNowhere();
    void oneChangedSetting_data();
    void oneChangedSetting();
    void unusedWordIsSkipped();
    void refusedImageNamesItsSide();
    void csvNamesBothSources();
    void printoutShadesTheDifferences();
    void verifyListsWordsNotKept();

private:
    // Runs a full comparison and keeps only the rows whose differs flag is set. A refused
    // comparison is only logged through qWarning and does not fail here, so the callers' size and
    // emptiness checks are what catch it.
    static QVector<ConfigComparison::Row> differing(const Words &a, const Words &b)
    {
        QVector<ConfigComparison::Row> rows;
        QString error;
        if (!ConfigComparison::compare(a, b, false, &rows, &error))
            qWarning() << error;
        QVector<ConfigComparison::Row> out;
        for (const auto &r : rows) {
            if (r.differs)
                out << r;
        }
        return out;
    }
};

void TstConfigComparison::identicalImagesDifferNowhere()
{
    const Editors e;
    QVector<ConfigComparison::Row> rows;
    // An image compared with itself must be accepted, and it must still yield one row per setting,
    // each with differs false.
    QVERIFY(ConfigComparison::compare(e.words(), e.words(), false, &rows));
    QVERIFY(rows.size() > 200); // every setting is listed, not only the words
    QCOMPARE(ConfigComparison::differences(rows), 0);
    // The summary counts every row as a setting, so with no difference it reads "0 of N" where N
    // is rows.size().
    QCOMPARE(ConfigComparison::summary(rows),
             QStringLiteral("0 of %1 settings differ").arg(rows.size()));
    // No row may be without a caption or a page.
    for (const auto &r : rows) {
        // On failure the word number of the offending row is printed, because its caption or page
        // is the thing that is missing.
        QVERIFY2(!r.caption.isEmpty() && !r.page.isEmpty(), qPrintable(QString::number(r.word)));
    }
}

// Each row carries one change to apply to a copy of the fixture's words, plus the single row
// expected to differ: its word, caption, page and the text shown for each side. Most expected
// texts are built from the fixture's current value, so the rows hold whatever the defaults happen
// to be.
void TstConfigComparison::oneChangedSetting_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    const Editors e;
    const QStringList actions = e.s.Edit_Generator_Action_Combo->entries();
    const int action = e.words()[186];
    // Word 186 flips between 0 and 1, and both sides show the combo entry at that index.
    // QList::value gives an empty string for an index it lacks.
    QTest::newRow("list") << Change([](Words &w) { w[186] = w[186] == 0 ? 1 : 0; }) << 186
                          << "Over-current action"
                          << "Generator" << actions.value(action)
                          << actions.value(action == 0 ? 1 : 0);

    const int ov = e.words()[32];
    // Raw value plus unit: if word 32 held 230, side a would read "230V Ph-N" and side b "235V
    // Ph-N".
    QTest::newRow("number with unit")
        << Change([](Words &w) { w[32] += 5; }) << 32 << "Generator over voltage shutdown"
        << "Generator" << QStringLiteral("%1V Ph-N").arg(ov)
        << QStringLiteral("%1V Ph-N").arg(ov + 5);

    const bool sms = e.words()[1] != 0;
    QTest::newRow("switch") << Change([](Words &w) { w[1] = w[1] ? 0 : 1; }) << 1 << "SMS enabled"
                            << "SMS" << (sms ? "Yes" : "No") << (sms ? "No" : "Yes");

    // The length goes in word 206 and the encoded text from word 207 onward, yet exactly one row,
    // word 206, may differ. The description's words therefore form a single setting, not one row
    // each.
    QTest::newRow("description") << Change([](Words &w) {
        const Words d = RegisterMap::descriptionWords(QStringLiteral("PUMP HOUSE 3"), false);
        w[206] = 12; // its length
        for (int i = 0; i < d.size(); ++i)
            w[207 + i] = d[i];
    }) << 206 << "Configuration description"
                                 << "Module" << e.s.Text1[5]->text() << "PUMP HOUSE 3";

    // Pressure points travel in tenths of a PSI.
    const int point = e.words()[55 + 3];
    // Both texts use integer division by 10. Adding 70 tenths always adds exactly 7: 1234 shows
    // "123 PSI" and 1304 shows "130 PSI".
    QTest::newRow("curve point") << Change([](Words &w) { w[55 + 3] += 70; }) << 58
                                 << "Oil pressure curve 1, point 4"
                                 << "Inputs" << QStringLiteral("%1 PSI").arg(point / 10)
                                 << QStringLiteral("%1 PSI").arg(point / 10 + 7);

    // Bit 1 of the first alarm word: the second event.
    const bool selected = e.words()[367] & 2;
    // Toggling bit 1 of word 367 is expected to flip the row captioned with Sms::eventText(1)
    // between Yes and No.
    QTest::newRow("sms mask") << Change([](Words &w) { w[367] ^= 2; }) << 367
                              << "SMS alarms: " + Sms::eventText(1) << "SMS"
                              << (selected ? "Yes" : "No") << (selected ? "No" : "Yes");

    // Two settings of one frame: each its own caption, as its page names it.
    QTest::newRow("ambient range start")
        << Change([](Words &w) { w[4] = 30; }) << 4
        << "Ambient temperature range: high temp (start the air condition)"
        << "Inputs" << LabelFormats::ambient(e.words()[4]) << LabelFormats::ambient(30);
    // Words 4 and 5 are set to absolute values, and both sides are formatted through
    // LabelFormats::ambient, so this row pins down only the caption and page of each word.
    QTest::newRow("ambient range return")
        << Change([](Words &w) { w[5] = 19; }) << 5 << "Ambient temperature range: high temp return"
        << "Inputs" << LabelFormats::ambient(e.words()[5]) << LabelFormats::ambient(19);

    // Bit 15 of a threshold: its switch. The value stays, marked as not in use.
    const QString uv = QStringLiteral("%1V Ph-N").arg(e.words()[29] & 0x7FFF);
    // The low 15 bits are the voltage and a set bit 15 means off. For example, 0x80C8 shows "200V
    // Ph-N (off)" and 0x00C8 shows "200V Ph-N".
    const bool on = !(e.words()[29] & 0x8000);
    QTest::newRow("switched threshold")
        << Change([](Words &w) { w[29] ^= 0x8000; }) << 29 << "Generator under voltage shutdown"
        << "Generator" << (on ? uv : uv + " (off)") << (on ? uv + " (off)" : uv);
}

// Side a is always the unchanged fixture image, the first argument to compare, and side b is the
// changed copy. Exactly one row may differ.
void TstConfigComparison::oneChangedSetting()
{
    QFETCH(Change, change);
    const Editors e;
    Words b = e.words();
    change(b);
    const auto rows = differing(e.words(), b);
    QCOMPARE(rows.size(), 1);
    QTEST(rows[0].word, "word");
    QTEST(rows[0].caption, "caption");
    QTEST(rows[0].page, "page");
    QTEST(rows[0].a, "a");
    QTEST(rows[0].b, "b");
}

void TstConfigComparison::unusedWordIsSkipped()
{
    const Editors e;
    Words b = e.words();
    // Words 250 and 355 belong to no setting, so changing them must yield no row. differing would
    // also warn if compare refused the image.
    b[250] = 1234; // module data, no setting
    b[355] = 99;
    QVERIFY(differing(e.words(), b).isEmpty());
}

void TstConfigComparison::refusedImageNamesItsSide()
{
    const Editors e;
    Words b = e.words();
    // compare must refuse the image, and the error must say "second" because the bad value is in
    // the second argument.
    b[197] = 7; // a check box word takes 0 or 1 only
    QVector<ConfigComparison::Row> rows;
    QString error;
    QVERIFY(!ConfigComparison::compare(e.words(), b, false, &rows, &error));
    QVERIFY2(error.contains(QLatin1String("second")), qPrintable(error));
}

void TstConfigComparison::csvNamesBothSources()
{
    const Editors e;
    Words b = e.words();
    b[32] += 5;
    const auto rows = differing(e.words(), b);
    // The two names given here become the headers of the value columns.
    const QByteArray csv =
        ConfigComparison::csv(rows, QStringLiteral("site.Vrn"), QStringLiteral("module"));
    const QList<QByteArray> lines = csv.split('\n');
    // The first line starts with the UTF-8 byte order mark EF BB BF. Every header field is quoted.
    QVERIFY(lines[0].startsWith("\xEF\xBB\xBF")); // spreadsheets take it as UTF-8
    QVERIFY(lines[0].contains("\"Word\",\"Page\",\"Setting\",\"site.Vrn\",\"module\""));
    QVERIFY(lines[1].startsWith("\"32\",\"Generator\",\"Generator over voltage shutdown\","));
    // The row for word 32 lists word, page and caption in that order, and its last quoted field is
    // Yes.
    QVERIFY(lines[1].trimmed().endsWith("\"Yes\""));
}

void TstConfigComparison::printoutShadesTheDifferences()
{
    const Editors e;
    Words b = e.words();
    b[32] += 5;
    b[13] += 1;
    QVector<ConfigComparison::Row> rows;
    QVERIFY(ConfigComparison::compare(e.words(), b, false, &rows));
    // Only the height of this size is checked below: no text may be placed at or past it.
    const QSizeF a4(11906, 16838);
    const Pages pages =
        ComparisonPrintout::pages(rows, QStringLiteral("a.Vrn"), QStringLiteral("module"),
                                  ConfigComparison::summary(rows), a4, {});
    // The printout lists every setting, not only the two that differ, so it runs over more than
    // one page.
    QVERIFY(pages.size() > 1); // every setting, page after page
    int shaded = 0, texts = 0;
    for (const Page &p : pages) {
        // Each page repeats the title and the summary line.
        QVERIFY(p.find(QStringLiteral("Configuration comparison")));
        QVERIFY(p.find(ConfigComparison::summary(rows)));
        shaded += int(p.rects.size());
        for (const PageText &t : p.texts) {
            QVERIFY(t.y < a4.height());
            texts += t.text == QStringLiteral("Start delay");
        }
    }
    // Each differing row (words 32 and 13) gets exactly one shaded rectangle across all pages, and
    // the caption of word 13 is printed once.
    QCOMPARE(shaded, 2);
    QCOMPARE(texts, 1);
}

void TstConfigComparison::verifyListsWordsNotKept()
{
    Editors e;
    // 25 is the version number in the form identify reports it, 20 plus the minor version.
    const QVector<RegisterMap::Write> writes = e.map.moduleWrites(false, 25);
    // The module image is filled with exactly the planned values, so a verify against it must
    // report no mismatch.
    Words module(373);
    for (const auto &w : writes)
        module[w.reg] = w.value;
    QVERIFY(ConfigVerify::mismatches(writes, module, false).isEmpty());

    // Two words read back otherwise: a timer and a bit of the SMS alarm mask.
    module[13] += 1;
    // XOR with 4 flips bit 2, which the caption check below ties to Sms::eventText(2).
    module[367] ^= 4;
    // Mismatches are expected in word order, word 13 before word 367. Each one carries the caption
    // and both values of its setting.
    const auto lost = ConfigVerify::mismatches(writes, module, false);
    QCOMPARE(lost.size(), 2);
    QCOMPARE(lost[0].word, 13);
    QCOMPARE(lost[0].caption, QStringLiteral("Start delay"));
    QVERIFY(lost[0].a != lost[0].b);
    QCOMPARE(lost[1].caption, "SMS alarms: " + Sms::eventText(2));
    // notKept only formats the count into the message.
    QCOMPARE(ConfigVerify::notKept(2), QStringLiteral("Settings the module did not keep: 2"));
}

QTEST_MAIN(TstConfigComparison)
#include "tst_configcomparison.moc"
