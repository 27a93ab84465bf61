/*
 * Checks the .Vrn text format and ConfigFile's save and load built on it. VrnFile::SaveConfigVal1
 * turns a word vector into an 8-byte tag followed by one five-digit decimal field per word, so
 * field n starts at byte 8 + 5n. LoadConfigVal1 parses text back into a status, the index of the
 * first bad field and an image that ConfigImage::toWords turns back into words. ConfigFile::save
 * and load work on an Editors fixture's state and fill a ConfigMessages::Message on failure.
 * FileLoad_Label's caption follows a successful save and stays put when a save or load fails.
 */
#include "editorsfixture.h"

#include "config/configfile.h"
#include "config/configimage.h"
#include "config/vrnfile.h"

#include <QTemporaryDir>
#include <QtTest>

class TstVrnFile : public QObject
{
    Q_OBJECT
private slots:
    void defaultsRoundTripByteForByte();
    void parse_data();
    void parse();
    void shortFileReadsZeros();
    void refusedLoadsChangeNothing_data();
    void refusedLoadsChangeNothing();
    void failedSaveSaysSoAndKeepsOldFile();
    void everyRefusedWordIsNamed();

private:
    // One folder lives as long as the test object, so files written by one test function stay
    // there for the others; each test uses its own file names.
    QTemporaryDir m_dir;
};

void TstVrnFile::defaultsRoundTripByteForByte()
{
    Editors e;
    const QString first = m_dir.filePath(QStringLiteral("first.Vrn"));
    const QString second = m_dir.filePath(QStringLiteral("second.Vrn"));
    ConfigMessages::Message failure;
    // A second Editors loads the saved file and saves it again, so two identical files show that
    // load and save lose nothing.
    QVERIFY(ConfigFile::save(e.s, first, &failure));
    QCOMPARE(e.s.FileLoad_Label->caption(), QStringLiteral("first.Vrn"));
    Editors other;
    QVERIFY2(ConfigFile::load(other.s, first, &failure), qPrintable(failure.text));
    QVERIFY(ConfigFile::save(other.s, second, &failure));
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray text = a.readAll();
    // Save writes exactly Length bytes, and the reloaded copy must match it byte for byte.
    QCOMPARE(text.size(), VrnFile::Length);
    QCOMPARE(b.readAll(), text);
    // The first eight bytes are the tag VRN4750A; field 0 follows at byte 8 and holds 00001 in the
    // defaults.
    QVERIFY(text.startsWith("VRN4750A00001"));
    // Field 49 carries the module password, 246-277 and 353-357 nothing, 174 "none chosen".
    QCOMPARE(text.mid(8 + 5 * 49, 5), QByteArray("01234"));
    // Field n sits at 8 + 5n: field 49 starts at byte 253, and field 246 at byte 1238, from where
    // 32 fields (160 bytes) of zeros run through field 277.
    QCOMPARE(text.mid(8 + 5 * 246, 5 * 32), QByteArray(5 * 32, '0'));
    QCOMPARE(text.mid(8 + 5 * 174, 5), QByteArray("00003"));
}

void TstVrnFile::parse_data()
{
    // Each row gives a text, the expected status and the field LoadConfigVal1 should blame, or -1
    // when no field is at fault; the rows start from a valid file of 373 words, all 7.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("field");
    const QByteArray good = VrnFile::SaveConfigVal1(QVector<quint16>(373, 7));
    QTest::newRow("good") << good << int(VrnFile::Parsed::Ok) << -1;
    // A line end after the last whole field is accepted, but the tag is compared case for case,
    // and an empty text already fails at the tag.
    QTest::newRow("with line end") << good + "\r\n" << int(VrnFile::Parsed::Ok) << -1;
    QTest::newRow("tag case") << "vrn4750a" + good.mid(8) << int(VrnFile::Parsed::WrongTag) << -1;
    QTest::newRow("empty") << QByteArray() << int(VrnFile::Parsed::WrongTag) << -1;
    QByteArray big = good;
    // 65536 is five digits but one past the quint16 range, so field 3 (bytes 23 to 27) is refused
    // and reported as 3.
    big.replace(8 + 5 * 3, 5, "65536");
    QTest::newRow("above 65535") << big << int(VrnFile::Parsed::BadField) << 3;
    QByteArray negative = good;
    // -0001 fills five bytes but is not five digits, so field 9 is refused.
    negative.replace(8 + 5 * 9, 5, "-0001");
    QTest::newRow("negative") << negative << int(VrnFile::Parsed::BadField) << 9;
    // Not five decimal digits: a damaged file, refused rather than read as some number.
    for (const auto &[name, field] :
         {std::pair("letter", "12a45"), std::pair("blank", " 1234"),
          std::pair("plus sign", "+1234"), std::pair("line end inside", "12\r\n4")}) {
        QByteArray damaged = good;
        // Each damaged value replaces field 200, at bytes 1008 to 1012.
        damaged.replace(8 + 5 * 200, 5, field);
        QTest::newRow(name) << damaged << int(VrnFile::Parsed::BadField) << 200;
    }
    // The two inserted bytes land where field 100 should start, so the parser blames field 100
    // rather than skipping the line break.
    QTest::newRow("line break between fields")
        << good.left(8 + 5 * 100) + "\r\n" + good.mid(8 + 5 * 100) << int(VrnFile::Parsed::BadField)
        << 100;
    // The text ends three digits into field 100; a partial field is refused, unlike a text that
    // stops on a field boundary (see shortFileReadsZeros).
    QTest::newRow("last field cut short")
        << good.left(8 + 5 * 100 + 3) << int(VrnFile::Parsed::BadField) << 100;
}

void TstVrnFile::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    QFETCH(int, field);
    const VrnFile::Parsed p = VrnFile::LoadConfigVal1(text);
    QCOMPARE(int(p.status), status);
    QCOMPARE(p.field, field);
    // Only an Ok parse has an image worth comparing; for any other status, only status and field
    // are checked.
    if (status == VrnFile::Parsed::Ok)
        QCOMPARE(ConfigImage::toWords(p.image), QVector<quint16>(373, 7));
}

void TstVrnFile::shortFileReadsZeros()
{
    // The source words are all 65535, so any 0 can only come from the missing fields 100 to 372;
    // field 1 is set to 1 to show that fields inside the text are still read one by one.
    QByteArray text = VrnFile::SaveConfigVal1(QVector<quint16>(373, 65535)).left(8 + 5 * 100);
    text.replace(8 + 5, 5, "00001");
    // No line end, CRLF and LF after the last whole field must all give the same result.
    for (const QByteArray &lineEnd : {QByteArray(), QByteArray("\r\n"), QByteArray("\n")}) {
        const VrnFile::Parsed p = VrnFile::LoadConfigVal1(text + lineEnd);
        QCOMPARE(p.status, VrnFile::Parsed::Ok);
        const QVector<quint16> w = ConfigImage::toWords(p.image);
        QCOMPARE(w[99], quint16(65535));
        QCOMPARE(w[1], quint16(1));
        // 373 - 100 = 273 words padded with 0.
        QCOMPARE(w.mid(100), QVector<quint16>(273, 0));
    }
}

void TstVrnFile::refusedLoadsChangeNothing_data()
{
    // The rows cover a wrong tag, a field out of range, a word that parses but is refused as word
    // 186, and a file cut after 100 fields. ConfigFile::load refuses the last one with "does not
    // fit", although LoadConfigVal1 on its own reads such a text as Ok.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    Editors e;
    const QByteArray good = VrnFile::SaveConfigVal1(e.words());
    QTest::newRow("tag") << "VRN4750B" + good.mid(8) << "Load in the mistake document!      ";
    QByteArray big = good;
    big.replace(8 + 5 * 13, 5, "99999");
    QTest::newRow("field") << big << "field 13";
    QByteArray range = good;
    range.replace(8 + 5 * 186, 5, "00009");
    QTest::newRow("undecodable") << range << "word 186";
    QTest::newRow("short") << good.left(8 + 5 * 100) << "does not fit";
}

void TstVrnFile::refusedLoadsChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("bad.Vrn"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    Editors e;
    // A changed text and caption rather than the defaults, so a refused load that wrote anything
    // would show in words() or in the caption.
    e.s.Text1[5]->setText(QStringLiteral("keep me"));
    e.s.FileLoad_Label->setCaption(QStringLiteral("earlier.Vrn"));
    const QVector<quint16> before = e.words();
    ConfigMessages::Message failure;
    QVERIFY(!ConfigFile::load(e.s, path, &failure));
    QVERIFY2(failure.text.contains(message), qPrintable(failure.text));
    QCOMPARE(e.words(), before);
    QCOMPARE(e.s.FileLoad_Label->caption(), QStringLiteral("earlier.Vrn"));
    // A path that does not exist also fails, and its message names the file.
    QVERIFY(!ConfigFile::load(e.s, m_dir.filePath(QStringLiteral("missing.Vrn")), &failure));
    QVERIFY(failure.text.contains(QStringLiteral("missing.Vrn")));
}

void TstVrnFile::failedSaveSaysSoAndKeepsOldFile()
{
    Editors e;
    ConfigMessages::Message failure;
    // The folders on this path do not exist, so the save fails with a message and the caption
    // keeps its initial Default.
    QVERIFY(!ConfigFile::save(e.s, m_dir.filePath(QStringLiteral("no/such/dir/x.Vrn")), &failure));
    QVERIFY(failure.text.contains(QStringLiteral("could not be written")));
    QCOMPARE(e.s.FileLoad_Label->caption(), QStringLiteral("Default"));
}

// Whatever word does not fit, the refusal names a word: 65535 is a whole field that most
// controls of the editors do not take.
void TstVrnFile::everyRefusedWordIsNamed()
{
    Editors e;
    // Taken once, so every file differs from these defaults in exactly one word, k.
    const QVector<quint16> good = e.words();
    const QString path = m_dir.filePath(QStringLiteral("unfit.Vrn"));
    int refused = 0;
    for (int k = 0; k < good.size(); ++k) {
        QVector<quint16> words = good;
        words[k] = 65535;
        {
            // The inner scope closes f before the load, so the whole file is written out when
            // ConfigFile::load opens it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(VrnFile::SaveConfigVal1(words));
        }
        ConfigMessages::Message failure;
        if (ConfigFile::load(e.s, path, &failure))
            continue; // each file is a whole configuration: what loaded before does not matter
        ++refused;
        // A refusal must name a word and must not contain empty parentheses.
        QVERIFY2(failure.text.contains(QStringLiteral("word ")) &&
                     !failure.text.contains(QStringLiteral("()")),
                 qPrintable(QStringLiteral("word %1: %2").arg(k).arg(failure.text)));
    }
    // At least one word must be refused, or the loop checked no message at all.
    QVERIFY(refused > 0);
}

QTEST_GUILESS_MAIN(TstVrnFile)
#include "tst_vrnfile.moc"
