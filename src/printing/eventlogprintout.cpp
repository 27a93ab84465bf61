/*
 * Lays out the event log as printable page data: every page starts with a three-line bold header,
 * then the grid rows follow as a ruled four-column table, breaking to a new page when more rows
 * would overrun the page height. pages() builds the Page objects, eventLogRows turns raw cell
 * lists into rows, and writeEventLogPdf hands A4-sized pages to PageRenderer::writePdf.
 */
#include "eventlogprintout.h"

#include "pagerenderer.h"
#include "printfonts.h"

#include <QFontMetricsF>

namespace EventLogPrintout {

namespace {

PrintFont headerFont()
{
    PrintFont f;
    f.family = QStringLiteral("Times New Roman");
    f.points = 12;
    f.bold = true;
    return f;
}

PrintFont tableFont()
{
    PrintFont f;
    f.family = QStringLiteral("Times New Roman");
    f.points = 8;
    return f;
}

void header(Page &page, int number, const QString &moduleType)
{
    const PrintFont font = headerFont();
    // Each line starts where the one above ended.
    const double line = QFontMetricsF(PrintFonts::font(font)).height();
    double y = 567;
    for (const QString &text :
         {QStringLiteral("VRN4750A for windows."), QStringLiteral("Event log for ") + moduleType,
          QStringLiteral("Page %1").arg(number)}) {
        page.addText(567, y, text, font);
        y += line;
    }
}

Page newPage(double width, double height, int number, const QString &moduleType)
{
    Page page;
    page.width = width;
    page.height = height;
    header(page, number, moduleType);
    return page;
}

} // namespace

Pages pages(const QVector<EventLogRow> &gridRows, double pageHeight, const QString &moduleType)
{
    const double width = PageRenderer::pdfPageTwips().width();
    // The first page exists before any row, so an empty grid still prints one header page.
    Pages all{newPage(width, pageHeight, 1, moduleType)};
    const PrintFont font = tableFont();
    int a = 0; // the grid row that opens the current page
    const int n = int(gridRows.size());
    for (int i = 0; i < n; ++i) {
        Page &page = all.last();
        // Rows are counted from the page's first row a and pushed down five row heights below the
        // header; the first row of a page has its text at 1500 and its top rule at 1450.
        const double y = (i + 5 - a) * RowHeight;
        page.addLine(ColumnLeft[0], y - 50, RightBorder, y - 50);
        const EventLogRow &row = gridRows.at(i);
        const QString cells[4] = {row.number, row.date, row.time, row.text};
        for (int c = 0; c < 4; ++c) {
            page.addLine(ColumnLeft[c], y - 50, ColumnLeft[c], y - 50 + RowHeight);
            // An empty cell still gets its borders, only no text.
            if (!cells[c].isEmpty())
                page.addText(ColumnText[c], y, cells[c], font);
        }
        page.addLine(RightBorder, y - 50, RightBorder, y - 50 + RowHeight);
        // On an A4 height of about 16838 twips, the test first holds at i - a = 47 (57 × 300 =
        // 17100), so a page takes 48 rows; no break follows the last row.
        if ((i + 10 - a) * RowHeight > pageHeight && i + 1 < n) {
            // Closes the page's last row: its top rule plus one row height.
            const double bottom = (i + 6 - a) * RowHeight - 50;
            page.addLine(ColumnLeft[0], bottom, RightBorder, bottom);
            all.append(newPage(width, pageHeight, int(all.size()) + 1, moduleType));
            a = i + 1;
        }
    }
    // Closes the final page; with no rows at all this gives a single rule at 1450 under the
    // header.
    const double bottom = (n + 5 - a) * RowHeight - 50;
    all.last().addLine(ColumnLeft[0], bottom, RightBorder, bottom);
    return all;
}

} // namespace EventLogPrintout

QVector<EventLogRow> eventLogRows(const QList<QStringList> &cells)
{
    QVector<EventLogRow> rows;
    rows.reserve(cells.size());
    for (const QStringList &c : cells)
        rows.append({c.value(0), c.value(1), c.value(2), c.value(3)});
    return rows;
}

bool writeEventLogPdf(const QVector<EventLogRow> &gridRows, const QString &path, QString *error)
{
    return PageRenderer::writePdf(
        EventLogPrintout::pages(gridRows, PageRenderer::pdfPageTwips().height()), path, error);
}
