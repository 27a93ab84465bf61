#include "pdftextmap.h"

#include "printfonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QMap>
#include <QRawFont>
#include <QSet>

#include <algorithm>

namespace PdfTextMap {

namespace {

quint32 glyphOf(const QRawFont &font, char32_t c)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

// One face the pages are drawn with: its glyphs and the drawn character each one stands for.
struct GlyphTable
{
    QRawFont font;
    QByteArray face;
    QHash<quint32, char32_t> drawn;
};

// What tells one face from another: its naming table, weight and style. A font without
// tables (the boxes Qt draws when no face fits the request) has nothing to map: empty.
QByteArray faceOf(const QRawFont &font)
{
    const QByteArray names = font.fontTable("name");
    if (names.isEmpty())
        return {};
    return names + '/' + QByteArray::number(font.weight()) + '/' +
           QByteArray::number(int(font.style()));
}

// Which glyph stands for a character does not depend on the size; the tables are built at one
// ordinary size, whatever size the page asks for: at sizes such as 100,000 pixels Qt hands out
// a face without a name, on which QRawFont::familyName() crashes.
constexpr int GlyphTablePixels = 200;

// --- ToUnicode CMaps -----------------------------------------------------------------------

struct Token
{
    enum Kind { Hex, Open, Close, Word } kind;
    QByteArray text; // the digits of a hex string, the word itself otherwise
    int begin;
    int end;
};

bool isDelimiter(char c)
{
    return QByteArrayView("()<>[]{}/%").contains(c);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool tokenize(const QByteArray &s, QVector<Token> *out)
{
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const char c = s.at(i);
        if (isSpace(c)) {
            ++i;
        } else if (c == '%') {
            while (i < n && s.at(i) != '\n' && s.at(i) != '\r')
                ++i;
        } else if (c == '<' && i + 1 < n && s.at(i + 1) == '<') {
            out->append({Token::Word, "<<", i, i + 2});
            i += 2;
        } else if (c == '>' && i + 1 < n && s.at(i + 1) == '>') {
            out->append({Token::Word, ">>", i, i + 2});
            i += 2;
        } else if (c == '<') {
            const int close = int(s.indexOf('>', i));
            if (close < 0)
                return false;
            QByteArray digits;
            for (int k = i + 1; k < close; ++k) {
                if (!isSpace(s.at(k)))
                    digits += s.at(k);
            }
            out->append({Token::Hex, digits, i, close + 1});
            i = close + 1;
        } else if (c == '[' || c == ']') {
            out->append({c == '[' ? Token::Open : Token::Close, QByteArray(1, c), i, i + 1});
            ++i;
        } else if (c == '(') {
            // A literal string (a name in the header); skipped whole, nesting and escapes kept.
            int depth = 0;
            const int start = i;
            for (; i < n; ++i) {
                if (s.at(i) == '\\') {
                    ++i;
                } else if (s.at(i) == '(') {
                    ++depth;
                } else if (s.at(i) == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
            if (depth != 0)
                return false;
            out->append({Token::Word, s.mid(start, i - start), start, i});
        } else {
            const int start = i++;
            while (i < n && !isSpace(s.at(i)) && !isDelimiter(s.at(i)))
                ++i;
            out->append({Token::Word, s.mid(start, i - start), start, i});
        }
    }
    return true;
}

bool hexValue(const QByteArray &digits, quint32 *value)
{
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    bool ok = false;
    *value = digits.toUInt(&ok, 16);
    return ok;
}

// A destination: UTF-16BE as hex digits.
bool utf16Of(const QByteArray &digits, QString *text)
{
    if (digits.size() % 4 != 0 || digits.isEmpty())
        return false;
    const QByteArray bytes = QByteArray::fromHex(digits);
    if (bytes.size() * 2 != digits.size())
        return false;
    text->clear();
    for (int k = 0; k + 1 < bytes.size(); k += 2)
        text->append(QChar(char16_t(quint8(bytes[k]) << 8 | quint8(bytes[k + 1]))));
    return true;
}

QByteArray hexOf(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out;
}

// The mappings of a CMap and where its bfchar and bfrange sections lie.
struct Mappings
{
    QMap<quint32, QString> byCode;
    int codeDigits = 4;
    QVector<QPair<int, int>> sections; // byte spans, in order
};

bool readSections(const QByteArray &cmap, Mappings *m)
{
    QVector<Token> t;
    if (!tokenize(cmap, &t))
        return false;
    bool codeDigitsKnown = false;
    const auto code = [&](const Token &tok, quint32 *value) {
        if (tok.kind != Token::Hex || !hexValue(tok.text, value))
            return false;
        if (!codeDigitsKnown) {
            m->codeDigits = int(tok.text.size());
            codeDigitsKnown = true;
        }
        return true;
    };
    for (int i = 0; i < t.size(); ++i) {
        const bool chars = t[i].text == "beginbfchar";
        const bool ranges = t[i].text == "beginbfrange";
        if (t[i].kind != Token::Word || (!chars && !ranges))
            continue;
        // The section starts at its entry count when there is one.
        const int begin = i > 0 && t[i - 1].kind == Token::Word && !t[i - 1].text.isEmpty() &&
                                  std::all_of(t[i - 1].text.begin(), t[i - 1].text.end(),
                                              [](char c) { return c >= '0' && c <= '9'; })
                              ? t[i - 1].begin
                              : t[i].begin;
        const QByteArray endWord = chars ? "endbfchar" : "endbfrange";
        ++i;
        while (true) {
            if (i >= t.size())
                return false;
            if (t[i].kind == Token::Word && t[i].text == endWord)
                break;
            if (chars) {
                quint32 src = 0;
                QString dst;
                if (i + 1 >= t.size() || !code(t[i], &src) || t[i + 1].kind != Token::Hex ||
                    !utf16Of(t[i + 1].text, &dst))
                    return false;
                m->byCode.insert(src, dst);
                i += 2;
                continue;
            }
            quint32 lo = 0, hi = 0;
            if (i + 2 >= t.size() || !code(t[i], &lo) || !code(t[i + 1], &hi) || hi < lo ||
                hi - lo > 0xFFFF)
                return false;
            i += 2;
            if (t[i].kind == Token::Open) {
                ++i;
                for (quint32 c = lo;; ++c) {
                    if (i >= t.size())
                        return false;
                    if (t[i].kind == Token::Close)
                        break;
                    QString dst;
                    if (c > hi || t[i].kind != Token::Hex || !utf16Of(t[i].text, &dst))
                        return false;
                    m->byCode.insert(c, dst);
                    ++i;
                }
                ++i;
                continue;
            }
            QString first;
            if (t[i].kind != Token::Hex || !utf16Of(t[i].text, &first))
                return false;
            // Consecutive codes, the last code unit counting up.
            for (quint32 c = lo; c <= hi; ++c) {
                QString dst = first;
                dst.back() = QChar(char16_t(first.back().unicode() + (c - lo)));
                m->byCode.insert(c, dst);
            }
            ++i;
        }
        m->sections.append({begin, t[i].end});
    }
    return !m->sections.isEmpty();
}

QByteArray bfcharSections(const Mappings &m)
{
    // At most 100 entries a section.
    QByteArray out;
    const QList<quint32> codes = m.byCode.keys();
    for (int at = 0; at < codes.size(); at += 100) {
        const int count = std::min<int>(100, int(codes.size()) - at);
        out += QByteArray::number(count) + " beginbfchar\n";
        for (int k = at; k < at + count; ++k) {
            out +=
                '<' + QByteArray::number(codes[k], 16).rightJustified(m.codeDigits, '0').toUpper();
            out += "> <" + hexOf(m.byCode.value(codes[k])) + ">\n";
        }
        out += "endbfchar";
        if (at + count < codes.size())
            out += '\n';
    }
    return out;
}

} // namespace

Remap remapFor(const Pages &pages)
{
    QSet<char32_t> drawnSet;
    QVector<PrintFont> fonts;
    for (const Page &page : pages) {
        for (const PageText &text : page.texts) {
            for (char32_t c : text.text.toUcs4())
                drawnSet.insert(c);
            PrintFont f = text.font;
            f.points = 0; // the size chooses no other face: see GlyphTablePixels
            if (!fonts.contains(f))
                fonts.append(f);
        }
    }
    // In code-point order, so that of two drawn characters sharing a glyph the lower one wins
    // the same way in every run.
    QList<char32_t> drawn = drawnSet.values();
    std::sort(drawn.begin(), drawn.end());

    QVector<GlyphTable> tables;
    for (const PrintFont &f : fonts) {
        QFont font = PrintFonts::font(f);
        font.setPixelSize(GlyphTablePixels);
        // The face Qt draws Latin text with and the one it falls back to for Chinese.
        for (auto system : {QFontDatabase::Any, QFontDatabase::SimplifiedChinese}) {
            const QRawFont raw = QRawFont::fromFont(font, system);
            if (!raw.isValid())
                continue;
            const QByteArray face = faceOf(raw);
            if (face.isEmpty() || std::any_of(tables.begin(), tables.end(),
                                              [&](const auto &t) { return t.face == face; }))
                continue;
            GlyphTable table{raw, face, {}};
            for (char32_t c : drawn) {
                const quint32 g = glyphOf(raw, c);
                if (g != 0 && !table.drawn.contains(g))
                    table.drawn.insert(g, c);
            }
            tables.append(table);
        }
    }
    return [drawnSet, tables](char32_t c) -> char32_t {
        if (drawnSet.contains(c))
            return c;
        for (const GlyphTable &t : tables) {
            const quint32 g = glyphOf(t.font, c);
            if (g != 0) {
                const auto it = t.drawn.constFind(g);
                if (it != t.drawn.cend())
                    return it.value();
            }
        }
        return c;
    };
}

bool rewriteCMap(QByteArray &cmap, const Remap &remap)
{
    Mappings m;
    if (!readSections(cmap, &m))
        return false;
    for (QString &dst : m.byCode) {
        const QList<uint> points = dst.toUcs4();
        if (points.size() != 1)
            continue; // a ligature names several characters: leave it
        const char32_t to = remap(points.first());
        dst = QString::fromUcs4(&to, 1);
    }
    QByteArray out = cmap.left(m.sections.first().first) + bfcharSections(m);
    for (int k = 0; k < m.sections.size(); ++k) {
        const int from = m.sections[k].second;
        const int to = k + 1 < m.sections.size() ? m.sections[k + 1].first : int(cmap.size());
        out += cmap.mid(from, to - from);
    }
    cmap = out;
    return true;
}

} // namespace PdfTextMap
