#pragma once

#include "page.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Makes the text of our PDFs copy and search as the characters drawn.
//
// Qt's PDF writer names each embedded glyph in the font's ToUnicode map by the lowest code
// point the font maps to that glyph. Where a font shares one glyph between several code points
// that is often not the character drawn: the CJK fonts draw 页 and the radical ⻚ (U+2EDA) with
// one glyph, 文 and ⽂ (U+2F42) likewise, and Latin fonts give tab and space one glyph; a reader
// then copies "第1⻚" for "第1页". These functions put the drawn character back.
namespace PdfTextMap {

// For a character a map names, the character the pages drew with that glyph (or the same one).
using Remap = std::function<char32_t(char32_t)>;

// The remap for a document made of `pages`: a character the pages never drew becomes the drawn
// character that shares its glyph in one of the fonts the pages are drawn with.
Remap remapFor(const Pages &pages);

// A ToUnicode CMap with every single-character destination passed through `remap`. The
// mappings are written back as bfchar entries in place of the bfchar and bfrange sections;
// the rest of the map is kept. False (and `cmap` unchanged) when the map cannot be read.
bool rewriteCMap(QByteArray &cmap, const Remap &remap);

// Every ToUnicode map of the PDF in `pdf` rewritten by rewriteCMap. False with a reason when
// the PDF cannot be read or written; `pdf` is then unchanged.
bool rewritePdf(QByteArray &pdf, const Remap &remap, QString *error);

} // namespace PdfTextMap
