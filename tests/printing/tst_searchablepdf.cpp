// The text of our PDFs as a reader copies and searches it, checked with pdftotext: the
// Chinese printouts give the characters printed, not radicals that share their glyphs.

#include "printoutfixture.h"

#include "printing/configprintout.h"
#include "printing/eventlogprintout.h"
#include "printing/insertcard.h"
#include "printing/pagerenderer.h"
#include "printing/pdftextmap.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers Pages with the meta-type system so the data functions can put whole printouts into a
// QTest column.
Q_DECLARE_METATYPE(Pages)

namespace {

// Splits the text into code points, so a character outside the BMP counts once and not as two
// surrogates. Whitespace is dropped because extracted text brings its own line breaks and spacing.
// A set ignores order and repeats, so only which characters appear is compared.
QSet<char32_t> visibleCharacters(const QString &text)
{
    QSet<char32_t> out;
    for (char32_t c : text.toUcs4()) {
        if (!QChar::isSpace(c))
            out.insert(c);
    }
    return out;
}

// Used only for failure messages. The set is sorted by code point because QSet order is
// unspecified. Each character is followed by its hex code, padded with spaces to four places.
QString shown(const QSet<char32_t> &set)
{
    QList<char32_t> list = set.values();
    std::sort(list.begin(), list.end());
    QString out;
    for (char32_t c : list)
        out += QString::fromUcs4(&c, 1) + QStringLiteral("(U+%1) ").arg(uint(c), 4, 16);
    return out;
}

// The CMap as Qt writes it, with the radical in the middle of a range and a tab for the space.
const QByteArray QtCMap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                          "2 beginbfrange\n<0000> <0000> <0000>\n"
                          "<0001> <0004> [<7B2C> <2EDA> <0009> <2F42> ]\nendbfrange\n"
                          "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

} // namespace

class TestSearchablePdf : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Found once in initTestCase; every later extraction runs this path.
    QString m_pdftotext;

    // Runs pdftotext with "-" as output so the text arrives on standard output. On a timeout or a
    // nonzero exit it returns a marker holding stderr instead of text. That marker never contains
    // a test phrase, so the failure message shows the tool's complaint.
    QString textOf(const QString &pdf)
    {
        QProcess p;
        p.start(m_pdftotext,
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QStringLiteral("<pdftotext failed: %1>")
                .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    // Runs before the per-test data functions. Every compiled translation in the resource
    // directory is installed, so the printouts built there already hold the translated, Chinese
    // strings their rows name. Each translator is parented to the test object and lives for the
    // whole run.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext (Debian poppler-utils) is needed");
        for (const QString &name :
             QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            auto *translator = new QTranslator(this);
            QVERIFY(translator->load(QStringLiteral(":/i18n/") + name));
            QCoreApplication::installTranslator(translator);
        }
    }

    // Each row pairs a printout with a phrase that must come back in one piece from the PDF.
    void copiesAsPrinted_data()
    {
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<QString>("phrase");

        auto state = startedEditors(true);
        QTest::newRow("configuration printout, Chinese")
            << ConfigPrintout::pages(*state, QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1)))
            << QStringLiteral("第1页 共3页");

        // The first row is the table heading; the two data rows carry the Chinese event texts.
        const QVector<EventLogRow> rows{{"No.", "Date", "Time", "Event"},
                                        {"1", "2026-05-04", "03:02:01", "文件页面 市电正常"},
                                        {"2", "2026-05-04", "03:02:09", "高水温停机 油压低警告"}};
        QTest::newRow("event log printout, Chinese events")
            << EventLogPrintout::pages(rows, 16000) << QStringLiteral("文件页面 市电正常");

        InsertCard card;
        card.led[0] = QStringLiteral("市电页面");
        card.led[1] = QStringLiteral("发电文本");
        card.led[2] = QStringLiteral("Auto 自动");
        card.led[3] = QStringLiteral("报警");
        // The cards are laid out on the same page size the PDF writer uses.
        const QSizeF a4 = PageRenderer::pdfPageTwips();
        QTest::newRow("insert cards, Chinese legends")
            << InsertCardPrintout::pages(card, 2, a4.width(), a4.height())
            << QStringLiteral("发电文本");
    }
    // Writes the pages to PDF and extracts the text. It first checks one phrase, then checks that
    // the set of visible characters printed equals the set extracted.
    void copiesAsPrinted()
    {
        QFETCH(Pages, pages);
        QFETCH(QString, phrase);
        const QString path = m_dir.filePath(QStringLiteral("out.pdf"));
        QString error;
        QVERIFY2(PageRenderer::writePdf(pages, path, &error), qPrintable(error));
        const QString text = textOf(path);
        QVERIFY2(text.contains(phrase), qPrintable(text.left(400)));

        // Exactly the characters printed come back: none missing, none in their place.
        QSet<char32_t> printed;
        for (const Page &page : pages) {
            for (const PageText &t : page.texts)
                printed += visibleCharacters(t.text);
        }
        const QSet<char32_t> extracted = visibleCharacters(text);
        // Both differences are shown. A radical that stands in for a character appears under
        // "extracted only", and the character it replaced appears under "printed only".
        QVERIFY2(extracted == printed,
                 qPrintable(QStringLiteral("extracted only: %1\nprinted only: %2")
                                .arg(shown(extracted - printed), shown(printed - extracted))));
    }

    // The renderer is handed whatever size a page names; the text map must cope with the face
    // Qt falls back to at sizes no printout uses.
    void anyFontSizeIsWritten_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("3000") << 3000.0;
        QTest::newRow("5000") << 5000.0;
        QTest::newRow("1e9") << 1e9;
    }
    void anyFontSizeIsWritten()
    {
        QFETCH(double, points);
        Page page;
        PrintFont font;
        font.family = QStringLiteral("Arial");
        font.points = points;
        // Only this text uses the oversized face; the small "Page 1" below it is the one checked.
        // This shows the PDF was written and the rest of the page kept its text.
        page.addText(100, 100, QStringLiteral("Mains 市电页面"), font);
        page.addText(100, 3000, QStringLiteral("Page 1"), PrintFont());
        const QString path = m_dir.filePath(QStringLiteral("sized.pdf"));
        QString error;
        QVERIFY2(PageRenderer::writePdf({page}, path, &error), qPrintable(error));
        QVERIFY2(textOf(path).contains(QStringLiteral("Page 1")), qPrintable(textOf(path)));
    }

    void mapsAreRewritten_data()
    {
        QTest::addColumn<QByteArray>("cmap");
        QTest::addColumn<QByteArray>("expected"); // the mapping sections afterwards
        // The array range <0001>–<0004> becomes four single codes, and the one-code range <0000>
        // becomes a fifth. Each destination passes through the remap: <2EDA> becomes <9875>,
        // <0009> becomes <0020> and <2F42> becomes <6587>.
        QTest::newRow("range with an array")
            << QtCMap
            << QByteArray("5 beginbfchar\n<0000> <0000>\n<0001> <7B2C>\n<0002> <9875>\n"
                          "<0003> <0020>\n<0004> <6587>\nendbfchar");
        // A counting range counts its destination up from the start: <0010>..<0012> gives 2ED8,
        // 2ED9 and 2EDA, and only the last is remapped, to 9875. The existing single codes are
        // carried into the same section, and a destination of more than one code stays as it was.
        QTest::newRow("counting range and single codes")
            << QByteArray("1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                          "1 beginbfrange\n<0010> <0012> <2ED8>\nendbfrange\n"
                          "2 beginbfchar\n<0020> <0009>\n<0021> <00660069>\nendbfchar\n")
            << QByteArray("5 beginbfchar\n<0010> <2ED8>\n<0011> <2ED9>\n<0012> <9875>\n"
                          "<0020> <0020>\n<0021> <00660069>\nendbfchar");
    }
    // All mappings end up in one bfchar section, so no bfrange may remain.
    void mapsAreRewritten()
    {
        QFETCH(QByteArray, cmap);
        QFETCH(QByteArray, expected);
        // 页 and 文 were drawn, and a space; the radicals and the tab were not.
        const PdfTextMap::Remap remap = [](char32_t c) -> char32_t {
            // Codes the remap does not know come back unchanged.
            switch (c) {
            case 0x2EDA:
                return 0x9875;
            case 0x2F42:
                return 0x6587;
            case 0x09:
                return 0x20;
            default:
                return c;
            }
        };
        QByteArray out = cmap;
        QVERIFY(PdfTextMap::rewriteCMap(out, remap));
        QVERIFY2(out.contains(expected), out.constData());
        QVERIFY(!out.contains("bfrange"));
        // Everything around the mappings is kept.
        QVERIFY(out.startsWith(cmap.left(cmap.indexOf("beginbf") - 2)));
        QVERIFY(out.contains("endcodespacerange"));
    }

    void unreadableMapsStayAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("cmap");
        QTest::newRow("no mappings") << QByteArray("begincmap\nendcmap\n");
        // The section never reaches its end keyword.
        QTest::newRow("unterminated section") << QByteArray("1 beginbfchar\n<0001> <0041>\n");
        // The first code is larger than the last.
        QTest::newRow("range running backwards")
            << QByteArray("1 beginbfrange\n<0005> <0001> <0041>\nendbfrange\n");
        // The destination has three hex digits, not whole four-digit units.
        QTest::newRow("odd destination") << QByteArray("1 beginbfchar\n<0001> <041>\nendbfchar\n");
        QTest::newRow("broken code") << QByteArray("1 beginbfchar\n<0001 <0041>\nendbfchar\n");
    }
    // An identity remap is enough here. The parse must fail, and a false return must leave the
    // buffer exactly as given, with no partial rewrite.
    void unreadableMapsStayAsTheyAre()
    {
        QFETCH(QByteArray, cmap);
        QByteArray out = cmap;
        QVERIFY(!PdfTextMap::rewriteCMap(out, [](char32_t c) { return c; }));
        QCOMPARE(out, cmap);
    }

    // The input has a PDF header but nothing after it. Refusing it must set an error text and must
    // not touch the bytes.
    void damagedPdfIsRefused()
    {
        QByteArray pdf = "%PDF-1.4\nnot a document at all";
        const QByteArray before = pdf;
        QString error;
        QVERIFY(!PdfTextMap::rewritePdf(
            pdf, [](char32_t c) { return c; }, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(pdf, before);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in order, data functions
// before their tests.
QTEST_MAIN(TestSearchablePdf)
#include "tst_searchablepdf.moc"
