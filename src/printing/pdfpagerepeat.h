#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Many pages that repeat a few (copies of a printout, full pages of insert cards) written
// without drawing or storing each again: every page of the output is a small page object that
// shares the drawing and the fonts of one page of a PDF drawn once. Memory stays that of the
// one PDF whatever the number of pages, and so does the time per page.
namespace PdfPageRepeat {

// The page the output's page `index` shows: an index into the pages of the source PDF.
using PageAt = std::function<int(qint64 index)>;
// Told now and then how many of the output's pages are written.
using Progress = std::function<void(qint64 written, qint64 total)>;

// Writes to `out` a PDF of `count` pages, page i showing page at(i) of the PDF in `pdf`.
// False with a reason when the PDF cannot be read, an index is out of range or `out` refuses.
bool write(const QByteArray &pdf, qint64 count, const PageAt &at, QIODevice &out, QString *error,
           const Progress &progress = {});

} // namespace PdfPageRepeat
