#pragma once

#include "page.h"

#include <QFont>

// The fonts a printout names, as the system has them: "Times New Roman", "Arial" and
// "Arial Black" fall back to metric-compatible families where they are missing, and Chinese
// to the Noto CJK families, so that layouts measured in twips hold on every system.
namespace PrintFonts {

// The font in twip units: its pixel size is the point size × 20, to be drawn on a painter
// whose unit is the twip. Also right for measuring widths in twips.
QFont font(const PrintFont &f);
// Advance width of `text` in twips.
double width(const QString &text, const PrintFont &f);

} // namespace PrintFonts
