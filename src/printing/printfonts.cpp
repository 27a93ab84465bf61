#include "printfonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace PrintFonts {

namespace {

constexpr double MaxPixels = 1 << 24;

QStringList familiesFor(const QString &family)
{
    const QString f = family.trimmed();
    QStringList families{f};
    const bool serif = f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0;
    if (serif) {
        families << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos")
                 << QStringLiteral("Noto Serif CJK SC");
    } else if (f.startsWith(QLatin1String("Arial"), Qt::CaseInsensitive)) {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo")
                 << QStringLiteral("Noto Sans CJK SC");
    } else if (f == QStringLiteral("黑体") ||
               f.compare(QLatin1String("SimHei"), Qt::CaseInsensitive) == 0) {
        families << QStringLiteral("Noto Sans CJK SC");
    } else {
        families << QStringLiteral("Noto Sans CJK SC");
    }
    return families;
}

} // namespace

QFont font(const PrintFont &f)
{
    QFont font;
    font.setFamilies(familiesFor(f.family));
    // Any size a page names stays a pixel size QFont takes (NaN and the tiny give one pixel).
    const double pixels = f.points * 20;
    font.setPixelSize(!(pixels >= 1) ? 1 : int(std::lround(std::min(pixels, MaxPixels))));
    // "Arial Black" is a heavier cut; its substitute is the boldest Liberation Sans.
    const bool black =
        f.family.trimmed().compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0;
    font.setWeight(black ? QFont::Black : (f.bold ? QFont::Bold : QFont::Normal));
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikeOut);
    font.setKerning(false);
    // Layout in twips: no hinting to screen pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

double width(const QString &text, const PrintFont &f)
{
    return QFontMetricsF(font(f)).horizontalAdvance(text);
}

} // namespace PrintFonts
