#pragma once

#include "page.h"
#include "pdfpagerepeat.h"

#include <QCoreApplication>
#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

// Draws page descriptions on any paged device: a PDF writer, a printer, a preview.
class PageRenderer
{
    Q_DECLARE_TR_FUNCTIONS(PageRenderer)
public:
    // Draws every page, starting a new device page between them. False when the device
    // refuses painting (no printer, a file that cannot be opened).
    static bool render(const Pages &pages, QPagedPaintDevice *device);
    // One page on a painter already open; `scale` is device pixels per twip.
    static void drawPage(const Page &page, QPainter &painter, double scale);

    // The printable area of a device in twips.
    static QSizeF printableTwips(QPagedPaintDevice *device);

    // Writes an A4 portrait PDF without margins as OutputFile writes: a regular file appears
    // only when complete, and a failure leaves an earlier file untouched.
    static bool writePdf(const Pages &pages, const QString &path, QString *error);
    // The same for a document of `count` pages where page i is pages[at(i)]: each of `pages`
    // is drawn once and repeated (PdfPageRepeat), so that time and memory do not grow with
    // the copies. `progress` hears of the pages written.
    static bool writePdf(const Pages &pages, qint64 count, const PdfPageRepeat::PageAt &at,
                         const QString &path, QString *error,
                         const PdfPageRepeat::Progress &progress = {});
    // The printable area of the PDFs writePdf makes (A4 portrait), in twips.
    static QSizeF pdfPageTwips();
};
