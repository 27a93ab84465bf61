#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QVector>

// One printed page as data, every length in twips (1440 to the inch) from the top left of the
// printable area. Builders fill it; PageRenderer draws it; tests read it.

struct PrintFont
{
    QString family = QStringLiteral("Times New Roman");
    double points = 8;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;

    bool operator==(const PrintFont &o) const
    {
        return family == o.family && points == o.points && bold == o.bold && italic == o.italic &&
               strikeOut == o.strikeOut;
    }
};

struct PageText
{
    double x = 0; // left edge (or left of the box when width > 0)
    double y = 0; // top of the text line
    QString text;
    PrintFont font;
    QColor colour = Qt::black;
    double width = 0; // > 0: centred in a box of this width starting at x
    // > 0: the letters' ink centred in a band of this height starting at y (else y is the top
    // of the font's line)
    double height = 0;
    QRectF clip; // not null: nothing of the text is drawn outside it
};

struct PageLine
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double thickness = 0; // 0: the thinnest line the device draws
};

struct PageRect
{
    double x = 0, y = 0, width = 0, height = 0;
    QColor fill;       // invalid: not filled
    double border = 0; // 0: no border
    QColor borderColour = Qt::black;
};

struct Page
{
    double width = 0; // the area the builder laid out, twips
    double height = 0;
    // Drawn in this order: rectangles, lines, texts.
    QVector<PageRect> rects;
    QVector<PageLine> lines;
    QVector<PageText> texts;

    PageText &addText(double x, double y, const QString &text, const PrintFont &font)
    {
        texts.append({x, y, text, font, Qt::black, 0, 0, QRectF()});
        return texts.last();
    }
    void addLine(double x1, double y1, double x2, double y2, double thickness = 0)
    {
        lines.append({x1, y1, x2, y2, thickness});
    }
    // The first text equal to `text`, or null.
    const PageText *find(const QString &text) const
    {
        for (const PageText &t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }
};

using Pages = QVector<Page>;

// The most copies a print takes (as a negative or positive count); beyond it a typo would
// build millions of pages.
constexpr int MaxCopies = 100000;

// `copies` times the whole document, collated (1 2 3, 1 2 3); fewer than one gives none.
inline Pages collated(const Pages &one, int copies)
{
    Pages all;
    for (int c = 0; c < copies; ++c)
        all += one;
    return all;
}
