// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisonprintout.h"

#include "printing/printfonts.h"

#include <QLocale>

namespace {

constexpr double Margin = 567; // 1 cm
// The height of one table row in twips; each header line below also moves down by this amount.
constexpr double RowHeight = 260;
// Column starts as shares of the width between the margins: word, page, setting, A, B.
constexpr double Columns[] = {0.0, 0.06, 0.16, 0.50, 0.75, 1.0};

// By default this is 8-point regular Arial.
PrintFont font(bool bold = false, double points = 8)
{
    PrintFont f;
    f.family = QStringLiteral("Arial");
    f.points = points;
    f.bold = bold;
    return f;
}

// Cuts one character at a time from the end until the text plus an ellipsis fits. If not even the
// ellipsis fits, only the ellipsis is returned.
QString fitted(const QString &text, double width, const PrintFont &f)
{
    if (PrintFonts::width(text, f) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    QString cut = text;
    while (!cut.isEmpty() && PrintFonts::width(cut + ellipsis, f) > width)
        cut.chop(1);
    return cut + ellipsis;
}

} // namespace

Pages ComparisonPrintout::pages(const QVector<ConfigComparison::Row> &rows, const QString &nameA,
                                const QString &nameB, const QString &summary,
                                const QSizeF &printableTwips, const QDateTime &printedOn)
{
    // For example, a printable width of 11000 twips leaves 9866 twips. Column 3 (A) then starts at
    // 567 + 0.50 × 9866 = 5500, and its text may be 0.25 × 9866 − 60 ≈ 2406 twips wide.
    const double width = printableTwips.width() - 2 * Margin;
    const auto x = [width](int column) { return Margin + Columns[column] * width; };
    const auto columnWidth = [width](int column) {
        // The 60 twips keep a gap before the next column.
        return (Columns[column + 1] - Columns[column]) * width - 60;
    };
    Pages pages;
    double y = 0;
    // Always draws five cells, and a missing cell prints as empty. The row goes onto the last
    // page, so it must run after newPage has appended one.
    const auto tableRow = [&](const QStringList &cells, const PrintFont &f, bool shaded) {
        Page &page = pages.last();
        if (shaded)
            page.rects.append({Margin, y - 30, width, RowHeight, QColor(255, 226, 200), 0});
        for (int c = 0; c < 5; ++c)
            page.addText(x(c), y, fitted(cells.value(c), columnWidth(c), f), f);
        y += RowHeight;
    };
    const auto newPage = [&] {
        Page page;
        page.width = printableTwips.width();
        page.height = printableTwips.height();
        pages.append(page);
        y = Margin;
        Page &p = pages.last();
        p.addText(Margin, y, tr("Configuration comparison"), font(true, 12));
        // The number is taken after the append, so the first page reads "Page 1".
        p.addText(Margin + width * 0.6, y,
                  tr("Page %1").arg(pages.size()) + QStringLiteral("   ") +
                      QLocale().toString(printedOn, QLocale::ShortFormat),
                  font());
        y += 360;
        p.addText(Margin, y, tr("A: %1").arg(nameA), font());
        y += RowHeight;
        p.addText(Margin, y, tr("B: %1").arg(nameB), font());
        y += RowHeight;
        p.addText(Margin, y, summary, font(true));
        y += RowHeight + 60;
        tableRow(ConfigComparison::columns() << QStringLiteral("A") << QStringLiteral("B"),
                 font(true), false);
        // The rule is drawn 40 twips above the new y, under the column headings.
        p.addLine(Margin, y - 40, Margin + width, y - 40, 10);
    };
    // There is always at least one page, even when there are no rows.
    newPage();
    for (const ConfigComparison::Row &r : rows) {
        // A new page starts whenever the next row would reach past the bottom margin.
        if (y + RowHeight > printableTwips.height() - Margin)
            newPage();
        tableRow({QString::number(r.word), r.page, r.caption, r.a, r.b}, font(), r.differs);
    }
    return pages;
}
