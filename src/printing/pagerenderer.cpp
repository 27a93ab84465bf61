/*
 * Draws Page data, kept in twips, onto a Qt paged device and writes it as PDF. render() scales the
 * painter by device dots per inch over 1440 so builders never see device units, and drawPage
 * paints each page's rectangles, then lines, then texts. writePdf draws A4 into memory at 1200
 * dpi, rewrites the text mapping so copying and searching return the drawn characters, and writes
 * through OutputFile; the second writePdf repeats drawn pages in the order a page-index function
 * gives, falling back to the plain write when that order is the document once.
 */
#include "pagerenderer.h"

#include "pdftextmap.h"
#include "printfonts.h"

#include "platform/outputfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double TwipsPerInch = 1440.0;

} // namespace

QSizeF PageRenderer::printableTwips(QPagedPaintDevice *device)
{
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    // Device pixels over dots per inch, times 1440: 9600 pixels at 1200 dpi give 11520 twips.
    return {device->width() * TwipsPerInch / dpiX, device->height() * TwipsPerInch / dpiY};
}

void PageRenderer::drawPage(const Page &page, QPainter &painter, double scale)
{
    painter.save();
    // Scaled inside save/restore so the caller's transform is back afterwards.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    for (const PageRect &r : page.rects) {
        const QRectF rect(r.x, r.y, r.width, r.height);
        if (r.fill.isValid())
            painter.fillRect(rect, r.fill);
        if (r.border > 0) {
            QPen pen(r.borderColour, r.border * 15); // a unit of border is 15 twips
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    for (const PageLine &l : page.lines) {
        // Thickness 0 becomes a cosmetic pen, one device pixel wide whatever the scale.
        QPen pen(Qt::black, l.thickness > 0 ? l.thickness * 15 : 0);
        pen.setCosmetic(l.thickness <= 0);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    for (const PageText &t : page.texts) {
        const QFont font = PrintFonts::font(t.font);
        painter.setFont(font);
        painter.setPen(t.colour);
        const QFontMetricsF metrics(font);
        double x = t.x;
        if (t.width > 0)
            x += (t.width - metrics.horizontalAdvance(t.text)) / 2;
        double baseline = t.y + metrics.ascent();
        if (t.height > 0) {
            const QRectF ink = metrics.tightBoundingRect(t.text);
            if (!ink.isEmpty())
                baseline = t.y + (t.height - ink.height()) / 2 - ink.top();
        }
        if (t.clip.isNull()) {
            painter.drawText(QPointF(x, baseline), t.text);
            continue;
        }
        painter.save();
        // Within save/restore so one text's clip does not carry to the next.
        painter.setClipRect(t.clip, Qt::IntersectClip);
        painter.drawText(QPointF(x, baseline), t.text);
        painter.restore();
    }
    painter.restore();
}

bool PageRenderer::render(const Pages &pages, QPagedPaintDevice *device)
{
    if (pages.isEmpty())
        return true;
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // The horizontal resolution is used for both axes.
    const double scale = device->logicalDpiX() / TwipsPerInch;
    for (int i = 0; i < pages.size(); ++i) {
        // A new page goes between pages, never before the first.
        if (i > 0 && !device->newPage())
            return false;
        drawPage(pages.at(i), painter, scale);
    }
    return painter.end();
}

QSizeF PageRenderer::pdfPageTwips()
{
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // A4 is 210 × 297 mm, giving about 11905.5 × 16837.8 twips.
    return {mm.width() / 25.4 * TwipsPerInch, mm.height() / 25.4 * TwipsPerInch};
}

namespace {

// The pages as a searchable PDF in memory.
bool drawPdf(const Pages &pages, const QString &title, QByteArray *pdf, QString *error)
{
    // An empty document still becomes a one-page PDF.
    const Pages drawn = pages.isEmpty() ? Pages{Page{}} : pages;
    {
        // The inner scope ends the writer and buffer before the bytes in pdf are rewritten.
        QBuffer buffer(pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("VRN4750A for windows"));
        writer.setTitle(title);
        // With zero margins the device covers the whole sheet, and the scale becomes 1200 / 1440.
        writer.setResolution(1200);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!PageRenderer::render(drawn, &writer)) {
            if (error)
                *error = PageRenderer::tr("The PDF could not be drawn.");
            return false;
        }
    }
    // Copying and searching give the characters drawn, not others sharing their glyphs.
    QString why;
    if (!PdfTextMap::rewritePdf(*pdf, PdfTextMap::remapFor(drawn), &why)) {
        if (error)
            *error =
                PageRenderer::tr("The text of the PDF could not be made searchable: %1").arg(why);
        return false;
    }
    return true;
}

} // namespace

bool PageRenderer::writePdf(const Pages &pages, const QString &path, QString *error)
{
    QByteArray pdf;
    // The PDF title is the file name without its last suffix, e.g. "a.b.pdf" gives "a.b".
    if (!drawPdf(pages, QFileInfo(path).completeBaseName(), &pdf, error))
        return false;
    return OutputFile::write(path, pdf, error);
}

bool PageRenderer::writePdf(const Pages &pages, qint64 count, const PdfPageRepeat::PageAt &at,
                            const QString &path, QString *error,
                            const PdfPageRepeat::Progress &progress)
{
    // Only when the page function yields 0, 1, 2, ... for exactly the document's pages is this one
    // plain copy.
    bool once = count == pages.size();
    for (qint64 i = 0; once && i < count; ++i)
        once = at(i) == i;
    if (once)
        return writePdf(pages, path, error);
    QByteArray pdf;
    if (!drawPdf(pages, QFileInfo(path).completeBaseName(), &pdf, error))
        return false;
    OutputFile file(path);
    QString why;
    if (!file.open() || !PdfPageRepeat::write(pdf, count, at, *file.device(), &why, progress) ||
        !file.commit()) {
        if (error)
            *error = why.isEmpty() ? file.errorString() : why;
        return false;
    }
    return true;
}
