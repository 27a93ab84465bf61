/*
 * Checks the table of configuration words against the configuration image and the editors: every
 * used word falls in exactly one row, rows name existing controls of the kind their codec expects,
 * and each codec has at least one decode-and-encode case. roundTripCases feeds both the
 * data-driven round trip and the coverage check, so a case added there counts for both. Each round
 * trip sets the case words into the factory image of one Editors, decodes that image into a
 * second, fresh Editors, and compares the words the second encodes back. The sender test ties each
 * Sender to the combo list named first in the row of its word.
 */
#include "editorsfixture.h"

#include "config/configimage.h"
#include "config/configwords.h"
#include "config/wordcodecs.h"

#include <QtTest>

#include <set>

using Words = QVector<QPair<int, int>>;

class TstConfigWords : public QObject
{
    Q_OBJECT
private slots:
    void everyWordHasOneRow();
    void rowsNameControlsOfTheirCodec();
    void codecRoundTrip_data();
    void codecRoundTrip();
    void everyCodecHasARoundTrip();
    void senderWordsCarryTheirLists();
};

void TstConfigWords::everyWordHasOneRow()
{
    // Counts, for each image word, how many rows cover it. The final loop requires 1 for a used
    // word and 0 for an unused one.
    QVector<int> rows(ConfigImage::Words, 0);
    // Starting at -1 lets a row begin at word 0. Each row must start past the last word of the row
    // before, so the table stays sorted with no overlap.
    int previous = -1;
    for (const ConfigWord *row = ConfigWords::begin(); row != ConfigWords::end(); ++row) {
        QVERIFY2(row->first > previous, qPrintable(QString::number(row->first)));
        QVERIFY(row->count >= 1);
        // A row may not run past the end of the image.
        QVERIFY(row->last() < ConfigImage::Words);
        previous = row->last();
        for (int k = row->first; k <= row->last(); ++k) {
            ++rows[k];
            // rowOf must map each covered word back to this very row, not merely to some row.
            QCOMPARE(ConfigWords::rowOf(k), row);
        }
        QVERIFY(!row->captionText().isEmpty());
    }
    for (int k = 0; k < ConfigImage::Words; ++k) {
        // An unused word has no row and rowOf gives null for it; a used word has exactly one row.
        QCOMPARE(rows[k], ConfigImage::isUnused(k) ? 0 : 1);
        QCOMPARE(ConfigWords::rowOf(k) == nullptr, ConfigImage::isUnused(k));
    }
}

// A misspelt name or a control of the wrong kind fails here rather than at the first encode.
void TstConfigWords::rowsNameControlsOfTheirCodec()
{
    using namespace Codecs;
    Editors e;
    for (const ConfigWord *row = ConfigWords::begin(); row != ConfigWords::end(); ++row) {
        const QString where = QStringLiteral("word %1").arg(row->first);
        // Rows of values outside the editors name their arrays and need a sender where a curve.
        if (!row->codec->control) {
            // Such rows carry a single array name, and only the curve point and axis point codecs
            // have a sender.
            QCOMPARE(row->controlCount(), 1);
            QCOMPARE(row->sender != Sender::None,
                     row->codec == &CurvePoint || row->codec == &AxisPoint);
            continue;
        }
        QVERIFY2(row->controlCount() >= 1, qPrintable(where));
        for (int i = 0; i < row->controlCount(); ++i) {
            const QString name = row->controlName(i);
            // In a Bits row, a "-" marks a bit without a control, so there is nothing to look up.
            if (name == QLatin1String("-") && row->codec == &Bits)
                continue;
            Control *c = e.s.controls()->find(name);
            // The control must exist in the editors and must be of the codec's control class or
            // inherit from it.
            QVERIFY2(c, qPrintable(where + QStringLiteral(": no control ") + name));
            QVERIFY2(c->inherits(row->codec->control->className()),
                     qPrintable(where + QStringLiteral(": ") + name));
        }
        // A row with a box names an index of hide_Check that must hold a check box.
        if (row->box >= 0)
            QVERIFY2(e.s.hide_Check[row->box], qPrintable(where));
    }
}

// Words set into the factory configuration come back unchanged from the editors: one case per
// codec at least, with the other words a case needs to stay consistent: words 362 and 170 share
// a box, the sensing word 195 decides the boxes of words 189, 239 and 348, and sensing boxes
// force the over-current trip (26) and the oil check (197).
static const QVector<QPair<const char *, Words>> &roundTripCases()
{
    // Built once on first use. The first word of each case must differ from its factory value,
    // which codecRoundTrip verifies.
    static const QVector<QPair<const char *, Words>> cases{
        {"bar", {{13, 9999}}},
        {"flag bar off", {{29, 0x8000 + 184}}},
        {"flag bar of a sender", {{12, 0x8000 + 15}}},
        {"stripped bar", {{243, 1800}}},
        {"offset with flag", {{170, 0x8000 + 80 + 5}, {362, 0x8000 + 80 + 10}}},
        {"low-byte offset", {{363, 80 + 12}}},
        {"non-zero bar", {{372, 30}}},
        {"index", {{186, 1}}},
        {"low index", {{278, 5}}},
        {"index pair", {{160, 0x8000 + 87}}},
        {"nibbles", {{153, 0x3215}}},
        {"nibbles of three", {{205, 0x0DC0}}},
        {"bits with a gap", {{351, 0x2F}}},
        {"bits", {{196, 0x25}}},
        {"switch", {{1, 1}}},
        {"check", {{197, 1}}},
        {"choice", {{366, 3}}},
        {"choice of maintenance", {{174, 1}}},
        {"text", {{183, 1500}}},
        {"flag text", {{348, 0x8000 + 6}, {195, 2}, {26, 0x8000 + 100}}},
        {"clock time", {{11, 2230}}},
        {"time of day", {{202, 0x0930}}},
        {"duration", {{203, 0x6300 + 59}}},
        {"digits", {{37, 0x9876}, {38, 0x5432}, {39, 0x10AA}, {40, 0xAAAA}}},
        {"curve point in tenths", {{60, 500}}},
        {"curve point", {{90, 77}}},
        {"axis point", {{75, 123}}},
        {"alarm mask", {{368, 0xBEEF}}},
        {"detail mask", {{371, 0xFFFF}}},
        {"password", {{49, 4321}}},
        {"module address", {{0, 17}}},
        {"electrify", {{53, 4}}},
        {"crank disconnect on oil", {{189, 250}, {195, 7}, {197, 1}}},
        {"voltage transformer", {{198, 380}, {199, 110}}},
        {"scheduler switches", {{200, 0x0102}}},
        {"schedule day", {{201, 129 + 2}}},
        {"description", {{206, 3}, {207, 0x4241}, {208, 0x43}}},
    };
    return cases;
}

void TstConfigWords::codecRoundTrip_data()
{
    QTest::addColumn<Words>("words");
    for (const auto &[name, words] : roundTripCases())
        QTest::newRow(name) << words;
}

void TstConfigWords::codecRoundTrip()
{
    QFETCH(Words, words);
    Editors e;
    // The factory words of a fresh Editors; the case words overwrite a copy of them.
    const QVector<quint16> factory = e.words();
    QVector<quint16> image = factory;
    for (const auto &[k, v] : words)
        image[k] = quint16(v);
    // If a case's first word equalled the factory value, it would decode to the same controls and
    // prove nothing.
    QVERIFY2(image[words.first().first] != factory[words.first().first],
             "the case must change its first word");
    // Decoding into a second Editors makes every control come from the image rather than from
    // state left in the first one.
    Editors other;
    QString error;
    QVERIFY2(other.map.decode(image, &error), qPrintable(error));
    // Encoding back must give the image word for word, including every word the case did not
    // touch.
    QCOMPARE(other.words(), image);
}

// A codec added to the table brings its round trip along.
void TstConfigWords::everyCodecHasARoundTrip()
{
    // Collects the codec of every word any case sets, including the helper words a case adds to
    // stay consistent.
    std::set<const WordCodec *> tried;
    for (const auto &c : roundTripCases()) {
        for (const auto &w : c.second)
            tried.insert(ConfigWords::rowOf(w.first)->codec);
    }
    // A row whose codec no case reaches fails, and the message names the first word of that row.
    for (const ConfigWord *row = ConfigWords::begin(); row != ConfigWords::end(); ++row)
        QVERIFY2(tried.count(row->codec), qPrintable(QStringLiteral("word %1").arg(row->first)));
}

// The sender-type words that the poll, the calibration tick and the simulator read are the
// words of the sender lists in this table.
void TstConfigWords::senderWordsCarryTheirLists()
{
    // Maps each sender to the expected first control of its word's row. Fuel has a single combo,
    // while the others index a two-entry array.
    const QMap<Sender, QString> lists{{Sender::Oil1, QStringLiteral("Edit_OilIn_Combo(0)")},
                                      {Sender::Coolant, QStringLiteral("Edit_TemIn_Combo(0)")},
                                      {Sender::Fuel, QStringLiteral("Edit_FuelIn_Combo")},
                                      {Sender::Oil2, QStringLiteral("Edit_OilIn_Combo(1)")},
                                      {Sender::Ambient, QStringLiteral("Edit_TemIn_Combo(1)")}};
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        // senderWord gives a word number that must fall in some row, and that row's first control
        // must be the sender's combo.
        const ConfigWord *row = ConfigWords::rowOf(ConfigWords::senderWord(it.key()));
        QVERIFY(row);
        QCOMPARE(row->controlName(0), it.value());
    }
    // Sender::None has no word, and senderWord reports this as -1.
    QCOMPARE(ConfigWords::senderWord(Sender::None), -1);
}

QTEST_GUILESS_MAIN(TstConfigWords)
#include "tst_configwords.moc"
