#pragma once

#include "page.h"

#include <QColor>
#include <QCoreApplication>
#include <QRectF>
#include <QString>

// The legends of the module's four LEDs with their common font and background colour, and
// their insert file (.ert): one line of 210 characters and CR LF, each field right-aligned
// in fixed columns.
struct InsertCard
{
    Q_DECLARE_TR_FUNCTIONS(InsertCard)

public:
    static constexpr int TextWidth = 30; // the legends and the font name
    static constexpr int ValueWidth = 10;
    static constexpr int RecordLength = 4 * TextWidth + TextWidth + 6 * ValueWidth; // 210

    QString led[4];
    PrintFont font = defaultFont();
    QColor background = Qt::black;
    int insertType = 0;

    // "Arial", 10 pt, bold; background black.
    static PrintFont defaultFont();
    void applyDefaults();

    // The record with CR LF; every field is cut to its width.
    QByteArray SaveInsert() const;
    // Applies a record: whatever the fixed columns hold, leading blanks dropped. A size that is
    // no positive number keeps the current size. A size outside MinPoints..maxPoints() refuses
    // the whole record: false with the reason naming the field, and the card unchanged.
    bool LoadInsert(const QString &record, QString *error = nullptr);
    // The sizes a card holds: from a legible legend to a legend band as high as the card.
    static constexpr double MinPoints = 1;
    static double maxPoints();
    // Far above one record: a larger file is not an insert file and is not read.
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    // Colour as the file keeps it: red in the low byte.
    static quint32 colourValue(const QColor &c);
    static QColor colourFromValue(quint32 v);
};

// Pages of insert cards: up to nine on a page in three columns and three rows, the last page
// with the remainder from the top left.
namespace InsertCardPrintout {

constexpr double CardSize = 3118; // 55 mm
constexpr double CardX[3] = {300, 3420, 6540};
constexpr double CardY[5] = {300, 3420, 6540, 9660, 12780};
constexpr double LegendX = 120;
constexpr double LegendWidth = 2100;
constexpr double LegendHeight = 555;
constexpr double LegendY[4] = {240, 945, 1665, 2385};
constexpr double BlockY = 180;
constexpr double BlockWidth = 2340;
constexpr double BlockHeight = 2850;

// How many cards a page of `pageWidth` × `pageHeight` twips takes (at least one).
int cardsPerPage(double pageWidth, double pageHeight);
// `count` cards (its absolute value; 0 gives no page) on pages of `pageWidth` × `pageHeight`
// twips; a card that does not lie wholly within the page is left out (the first always stays).
Pages pages(const InsertCard &card, int count, double pageWidth, double pageHeight);
// Height of a legend box: 20 twips per point.
inline double legendHeight(double points)
{
    return 20 * points;
}
// The label of legend k (0..3) on a card whose top left is at the origin: 2100 twips wide,
// legendHeight() high, centred on its place, cut to the card. The legend is painted in the
// background colour over it and nothing of its text shows outside it.
QRectF legendLabel(int k, double points);
// True when every letter of `text` in `font` lies within the label of legend k; a legend that
// does not is cut at the label's edges when printed.
bool legendFits(const QString &text, const PrintFont &font, int k);

} // namespace InsertCardPrintout
