/*
 * Saves and loads an insert card's four legends, font and background as one fixed-column text
 * record, and lays the cards out on printed pages. SaveInsert right-justifies each field to its
 * width and LoadInsert reads the same columns back into a copy, committing it only when the font
 * size passes its range check. On the printing side each legend band is sized from the font's
 * points and centred on its slot; legendFits repeats the renderer's placement to predict clipping,
 * and pages() fills each page's usable slots row by row.
 */
#include "insertcard.h"

#include "printfonts.h"

#include <QFontMetricsF>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace {

QString field(const QString &value, int width)
{
    // Cuts first, then pads on the left: "Arial" at width 30 becomes 25 blanks and "Arial", and a
    // longer value loses its tail.
    return value.left(width).rightJustified(width, QLatin1Char(' '));
}

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// The size as a short decimal that fits its column: exact whenever the column can hold it, so
// that a loaded file saves the size it gave.
QString sizeText(double points)
{
    // The shortest text that reads back to the same double, e.g. 10.5 gives "10.5"; only when that
    // exceeds ten characters are fewer significant digits tried, so 0.1 + 0.2 falls back to "0.3".
    const QString exact = QString::number(points, 'g', QLocale::FloatingPointShortest);
    if (exact.size() <= InsertCard::ValueWidth)
        return exact;
    for (int digits = 6; digits > 0; --digits) {
        const QString s = QString::number(points, 'g', digits);
        if (s.size() <= InsertCard::ValueWidth)
            return s;
    }
    return QStringLiteral("10");
}

} // namespace

PrintFont InsertCard::defaultFont()
{
    PrintFont f;
    f.family = QStringLiteral("Arial");
    f.points = 10;
    f.bold = true;
    return f;
}

void InsertCard::applyDefaults()
{
    font = defaultFont();
    background = Qt::black;
}

quint32 InsertCard::colourValue(const QColor &c)
{
    // Red in bits 0-7, green 8-15, blue 16-23: pure red is 255, pure blue 16711680, black 0.
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

QColor InsertCard::colourFromValue(quint32 v)
{
    // Bits above the 24th are ignored.
    return QColor(int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF));
}

QByteArray InsertCard::SaveInsert() const
{
    // Order of the 210 characters: four legends and the family at 30 each, then size, bold,
    // italic, strike-out, colour and type at 10 each.
    QString record;
    for (const QString &text : led)
        record += field(text, TextWidth);
    record += field(font.family, TextWidth);
    record += field(sizeText(font.points), ValueWidth);
    record += field(boolText(font.bold), ValueWidth);
    record += field(boolText(font.italic), ValueWidth);
    record += field(boolText(font.strikeOut), ValueWidth);
    record += field(QString::number(colourValue(background)), ValueWidth);
    record += field(QString::number(insertType), ValueWidth);
    return (record + QStringLiteral("\r\n")).toUtf8();
}

double InsertCard::maxPoints()
{
    // A legend band as tall as the card: 3118 / 20 = 155.9 points.
    return InsertCardPrintout::CardSize / InsertCardPrintout::legendHeight(1);
}

bool InsertCard::LoadInsert(const QString &record, QString *error)
{
    int at = 0;
    const auto take = [&record, &at](int width) {
        // The position advances even past the end of a short record, so later fields then read as
        // empty.
        QString s = record.mid(at, width);
        at += width;
        int blanks = 0;
        // Only leading blanks go; trailing ones stay part of the value.
        while (blanks < s.size() && s.at(blanks) == QLatin1Char(' '))
            ++blanks;
        return s.mid(blanks);
    };
    const auto truth = [](const QString &s) {
        // Anything other than "True" in any case, blank included, reads as false.
        return s.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    };
    // Fields are applied to a copy so that a refused record leaves this card as it was.
    InsertCard loaded = *this;
    for (QString &text : loaded.led)
        text = take(TextWidth);
    loaded.font.family = take(TextWidth);
    // The size field starts at character 150, so the message names characters 151 to 160.
    const int sizeAt = at;
    const QString sizeField = take(ValueWidth).trimmed();
    bool ok = false;
    const double points = sizeField.toDouble(&ok);
    if (ok && points > 0 && std::isfinite(points)) {
        // Far larger sizes show nothing of a legend, and the font system fails on them.
        if (points < MinPoints || points > maxPoints()) {
            if (error)
                *error = tr("The font size of the insert file (characters %1 to %2) is %3 "
                            "points; a card holds %4 to %5 points. Nothing was loaded.")
                             .arg(sizeAt + 1)
                             .arg(sizeAt + ValueWidth)
                             .arg(sizeField)
                             .arg(MinPoints)
                             .arg(maxPoints());
            return false;
        }
        loaded.font.points = points;
    }
    loaded.font.bold = truth(take(ValueWidth));
    loaded.font.italic = truth(take(ValueWidth));
    loaded.font.strikeOut = truth(take(ValueWidth));
    // A field that is no number converts to 0, which gives black.
    loaded.background = colourFromValue(take(ValueWidth).trimmed().toUInt());
    loaded.insertType = take(ValueWidth).trimmed().toInt();
    *this = loaded;
    return true;
}

namespace InsertCardPrintout {

namespace {

void addCard(Page &page, const InsertCard &card, double x, double y)
{
    // Rectangles are drawn in list order, so the background block goes first and the unfilled
    // outline (border 2, 30 twips when rendered) lies over it.
    page.rects.append({x, y + BlockY, BlockWidth, BlockHeight, card.background, 0, Qt::black});
    page.rects.append({x, y, CardSize, CardSize, QColor(), 2, Qt::black});
    const double height = legendHeight(card.font.points);
    for (int k = 0; k < 4; ++k) {
        const QRectF label = legendLabel(k, card.font.points).translated(x, y);
        // The label box in the background colour; the text drawn over it is clipped to the same
        // box.
        page.rects.append(
            {label.x(), label.y(), label.width(), label.height(), card.background, 0, Qt::black});
        // Each legend keeps its vertical centre whatever the font size.
        const double top = y + LegendY[k] + (LegendHeight - height) / 2;
        PageText text{x + LegendX, top,         card.led[k], card.font,
                      Qt::white,   LegendWidth, height,      label};
        page.texts.append(text);
    }
}

} // namespace

QRectF legendLabel(int k, double points)
{
    const double height = legendHeight(points);
    // At 10 points the band is 200 high and legend 0 starts at 240 + (555 - 200) / 2 = 417.5; at
    // 155.9 points legend 3 would reach 4221.5 and is cut to 3118.
    const QRectF label(LegendX, LegendY[k] + (LegendHeight - height) / 2, LegendWidth, height);
    return label.intersected(QRectF(0, 0, CardSize, CardSize));
}

bool legendFits(const QString &text, const PrintFont &font, int k)
{
    // A blank legend prints nothing and so always counts as fitting.
    if (text.trimmed().isEmpty())
        return true;
    const QFontMetricsF metrics(PrintFonts::font(font));
    const QRectF label = legendLabel(k, font.points);
    // The ink as the renderer places it: centred in the whole label band, both ways.
    const QRectF ink = metrics.tightBoundingRect(text);
    const double band = legendHeight(font.points);
    // The renderer puts the ink's top at the band top plus half the spare height, which is
    // mirrored here.
    const double inkTop = LegendY[k] + (LegendHeight - band) / 2 + (band - ink.height()) / 2;
    // The same horizontal centring on the advance width as PageRenderer::drawPage uses.
    const double start = LegendX + (LegendWidth - metrics.horizontalAdvance(text)) / 2;
    return start + ink.left() >= label.left() && start + ink.right() <= label.right() &&
           inkTop >= label.top() && inkTop + ink.height() <= label.bottom();
}

namespace {

bool placeUsable(int k, double pageWidth, double pageHeight)
{
    // Slots 0 to 8 run across the first three rows of CardY, three per row.
    const double x = CardX[k % 3];
    const double y = CardY[k / 3];
    // Slot 0 always counts, so even a page too small for one card takes one. On A4 (11906 × 16838)
    // slot 8 ends at 9658 both ways, so all nine fit.
    return k == 0 || (x + CardSize <= pageWidth && y + CardSize <= pageHeight);
}

} // namespace

int cardsPerPage(double pageWidth, double pageHeight)
{
    int n = 0;
    for (int k = 0; k < 9; ++k)
        n += placeUsable(k, pageWidth, pageHeight) ? 1 : 0;
    // Uses the same test as pages(), so the two always agree on the count.
    return n;
}

Pages pages(const InsertCard &card, int count, double pageWidth, double pageHeight)
{
    // A negative count prints as many cards as its positive value; 0 leaves the loop unentered and
    // gives no page.
    int n = std::abs(count);
    bool usable[9];
    for (int k = 0; k < 9; ++k)
        usable[k] = placeUsable(k, pageWidth, pageHeight);
    Pages all;
    while (n > 0) {
        Page page;
        page.width = pageWidth;
        page.height = pageHeight;
        // Fills usable slots in order, so a final partial page starts from the top left.
        for (int k = 0; k < 9 && n > 0; ++k) {
            if (!usable[k])
                continue;
            addCard(page, card, CardX[k % 3], CardY[k / 3]);
            --n;
        }
        all.append(page);
    }
    return all;
}

} // namespace InsertCardPrintout
