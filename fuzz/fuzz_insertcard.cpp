// An insert file (.ert) of any content applied to a card, then laid out on pages. Whatever the
// file holds: the size is taken only when it is a positive number the card holds (another
// positive size refuses the file, and the text map copes with a page drawn at it), every
// field fits its column, the loaded card saved and loaded again is the same card (its save the
// same bytes), and the pages hold exactly the cards asked for, each within the page but the
// first.
#include "fuzzsupport.h"

#include "printing/insertcard.h"
#include "printing/pdftextmap.h"

#include <QGuiApplication>
#include <QLocale>

#include <cmath>

namespace {

// Fonts need the GUI application (offscreen is enough).
void guiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

bool sameCard(const InsertCard &a, const InsertCard &b)
{
    for (int k = 0; k < 4; ++k) {
        if (a.led[k] != b.led[k])
            return false;
    }
    return a.font == b.font && a.background == b.background && a.insertType == b.insertType;
}

bool lonesSurrogate(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && (i + 1 == s.size() || !s.at(i + 1).isLowSurrogate()))
            return true;
        if (c.isLowSurrogate() && (i == 0 || !s.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}

void checkPages(const InsertCard &card, int count, double width, double height)
{
    const Pages pages = InsertCardPrintout::pages(card, count, width, height);
    int places = 0; // the places on a page that take a card
    for (int k = 0; k < 9; ++k) {
        const double x = InsertCardPrintout::CardX[k % 3], y = InsertCardPrintout::CardY[k / 3];
        if (k == 0 || (x + InsertCardPrintout::CardSize <= width &&
                       y + InsertCardPrintout::CardSize <= height))
            ++places;
    }
    const int n = std::abs(count);
    FUZZ_CHECK(pages.size() == (n + places - 1) / places);
    int cards = 0;
    for (const Page &p : pages) {
        FUZZ_CHECK(p.width == width && p.height == height);
        // Per card: the block, the outline and the four legend labels.
        FUZZ_CHECK(p.rects.size() == 6 * p.texts.size() / 4 && p.texts.size() % 4 == 0);
        const int onPage = int(p.texts.size() / 4);
        FUZZ_CHECK(onPage >= 1 && onPage <= places);
        cards += onPage;
        for (int c = 0; c < onPage; ++c) {
            const PageRect &outline = p.rects.at(6 * c + 1);
            FUZZ_CHECK(outline.width == InsertCardPrintout::CardSize);
            if (c > 0)
                FUZZ_CHECK(outline.x + outline.width <= width &&
                           outline.y + outline.height <= height);
            FUZZ_CHECK(p.rects.at(6 * c).fill == card.background);
            const QRectF cardArea(outline.x, outline.y, outline.width, outline.height);
            for (int k = 0; k < 4; ++k) {
                const PageText &t = p.texts.at(4 * c + k);
                FUZZ_CHECK(t.text == card.led[k] && t.font == card.font);
                FUZZ_CHECK(t.x >= outline.x && t.x + t.width <= outline.x + outline.width);
                // Nothing of a legend shows outside its card, whatever its size.
                FUZZ_CHECK(!t.clip.isNull() && cardArea.contains(t.clip));
            }
        }
    }
    FUZZ_CHECK(cards == n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    guiApplication();
    FuzzBytes in(data, size);
    const int count = qint8(in.byte());
    const double width = in.byte() * 64.0, height = in.byte() * 96.0;
    const QString record = QString::fromUtf8(in.rest());

    InsertCard before;
    before.led[0] = QStringLiteral("Mains on");
    before.led[2] = QStringLiteral("Auto");
    before.font.points = 12.5;
    before.font.italic = true;
    before.background = QColor(0x12, 0x34, 0x56);
    before.insertType = 3;

    InsertCard card = before;
    QString refusal;
    const bool loaded = card.LoadInsert(record, &refusal);
    // The size column is the only one a file can leave as it was; a size the card cannot hold
    // refuses the whole file.
    bool ok = false;
    const double points =
        record.mid(4 * InsertCard::TextWidth + InsertCard::TextWidth, InsertCard::ValueWidth)
            .trimmed()
            .toDouble(&ok);
    const bool sized = ok && points > 0 && std::isfinite(points);
    if (sized && (points < InsertCard::MinPoints || points > InsertCard::maxPoints())) {
        FUZZ_CHECK(!loaded && sameCard(card, before) && refusal.contains(QLatin1String("151")));
    } else {
        FUZZ_CHECK(loaded);
    }
    if (!sized)
        FUZZ_CHECK(card.font.points == before.font.points);
    FUZZ_CHECK(card.font.points >= InsertCard::MinPoints &&
               card.font.points <= InsertCard::maxPoints());
    // The text map copes with whatever size a page is handed, refused or not: every character
    // drawn stands for itself.
    if (sized) {
        Page page;
        PrintFont font = card.font;
        font.points = points;
        page.addText(0, 0, card.led[0], font);
        const PdfTextMap::Remap remap = PdfTextMap::remapFor({page});
        for (char32_t c : card.led[0].toUcs4())
            FUZZ_CHECK(remap(c) == c);
    }
    for (const QString &t : card.led)
        FUZZ_CHECK(t.size() <= InsertCard::TextWidth && !t.startsWith(QLatin1Char(' ')));
    FUZZ_CHECK(card.font.family.size() <= InsertCard::TextWidth);
    FUZZ_CHECK(card.background.isValid() && card.background.alpha() == 255);

    // Saved and loaded again onto another card: the same card, and the same bytes once more.
    const QByteArray saved = card.SaveInsert();
    const QString savedText = QString::fromUtf8(saved);
    FUZZ_CHECK(savedText.size() == InsertCard::RecordLength + 2 && savedText.endsWith("\r\n"));
    InsertCard again;
    again.LoadInsert(savedText);
    bool whole = true; // a character cut in two by a column edge cannot be written as UTF-8
    for (const QString &t : card.led)
        whole = whole && !lonesSurrogate(t);
    whole = whole && !lonesSurrogate(card.font.family);
    const bool sizeFits =
        QString::number(card.font.points, 'g', QLocale::FloatingPointShortest).size() <=
        InsertCard::ValueWidth;
    if (whole && sizeFits)
        FUZZ_CHECK(sameCard(again, card));
    FUZZ_CHECK(std::fabs(again.font.points - card.font.points) <= card.font.points * 1e-5);
    InsertCard third;
    third.LoadInsert(QString::fromUtf8(again.SaveInsert()));
    FUZZ_CHECK(sameCard(third, again));

    checkPages(card, count, width, height);
    return 0;
}
