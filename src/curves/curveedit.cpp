/*
 * Keeps one curve-editing session: the 16 values, the 16 resistance box texts and the selected
 * point. The constructor clamps the values to full scale and turns the axis into texts. After
 * that, each gesture (select, step, drag, box edit or CSV import) changes m_values, m_texts or
 * m_current, and the value and text setters emit changed() only when something really differs. Box
 * texts stay free text while the user types. numberOf reads their leading digits, so axis() and
 * toCsv() always produce numbers. fromCsv builds its result in local arrays and assigns them only
 * after the whole file passes, so a refused file leaves the session as it was.
 */
#include "curveedit.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// unitOf indexes this array by int(kind), so its order must follow the values of CurveKind.
const char *const Units[] = {"PSI", "degC", "%"};

QString unitOf(CurveKind kind)
{
    return QLatin1String(Units[int(kind)]);
}

QString unitHeader(CurveKind kind)
{
    // Indexed by int(kind) like Units, so the two arrays give matching pairs, such as "Temperature
    // (degC)".
    static const char *const quantity[] = {"Pressure", "Temperature", "Fuel level"};
    return QStringLiteral("%1 (%2)").arg(QLatin1String(quantity[int(kind)]), unitOf(kind));
}

// The unit a header line names in brackets, as the export writes it; empty for none of ours.
QString unitOfHeader(const QString &line)
{
    // Looks for "(PSI)", "(degC)" and "(%)" in turn, ignoring case, and the first hit wins. It
    // returns our own spelling, so a header written "(psi)" still compares equal to unitOf in
    // fromCsv.
    for (const char *unit : Units) {
        if (line.contains(QStringLiteral("(%1)").arg(QLatin1String(unit)), Qt::CaseInsensitive))
            return QLatin1String(unit);
    }
    return {};
}

} // namespace

CurveEdit::CurveEdit(CurveKind kind, const CurveValues &values, const CurveAxis &axis,
                     QObject *parent)
    : QObject(parent), m_kind(kind), m_scale(ChartScale::forKind(kind)), m_values(values)
{
    // A value off the chart (a decoded curve) is shown where the chart can show it.
    for (int &v : m_values)
        v = std::clamp(v, 0, fullScale());
    // The texts are appended one per point, so m_texts always holds exactly CurvePoints entries.
    // Every m_texts[p] access relies on this.
    for (int p = 0; p < CurvePoints; ++p)
        m_texts << QString::number(axis[p]);
}

void CurveEdit::select(int point)
{
    // An out-of-range point is pulled to the nearest end, so select(20) picks point 15. Setting
    // m_chosen makes ohmsShown switch from "0" to the box text for good. changed() is emitted even
    // when the same point is selected again.
    m_current = std::clamp(point, 0, CurvePoints - 1);
    m_chosen = true;
    emit changed();
}

void CurveEdit::stepUp()
{
    // At full scale nothing happens and no signal is sent; stepDown does the same at 0.
    if (currentValue() < fullScale())
        setCurrentValue(currentValue() + 1);
}

void CurveEdit::stepDown()
{
    if (currentValue() > 0)
        setCurrentValue(currentValue() - 1);
}

void CurveEdit::setCurrentValue(int value)
{
    // Out-of-range input is pulled to the ends, so -3 becomes 0. Returning early when the value is
    // unchanged keeps repeated drags at the same height from redrawing.
    const int v = std::clamp(value, 0, fullScale());
    if (v == m_values[m_current])
        return;
    m_values[m_current] = v;
    emit changed();
}

void CurveEdit::dragTo(double yTwips)
{
    // The scale turns the height into a value. setCurrentValue then applies the clamp and the
    // no-change check, so a drag above or below the frame simply stops at an end.
    setCurrentValue(m_scale.valueAt(yTwips));
}

void CurveEdit::setResistanceText(int p, const QString &text)
{
    // p must lie in 0..15 because it indexes m_texts directly. The text is stored as typed, with
    // no check on its digits.
    if (m_texts[p] == text)
        return;
    m_texts[p] = text;
    emit changed();
}

bool CurveEdit::acceptsKey(int key, const QString &text)
{
    // Delete is no character key; Backspace is the one control key the boxes take.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return true;
    // Keys without a character (arrows, Home, End) are not the filter's business.
    if (text.isEmpty())
        return true;
    // Every character must be an ASCII digit, so a pasted "12a" is refused as a whole.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool CurveEdit::oilBackspace(int p)
{
    // A box holding "12" returns false, so the view's own Backspace removes one character. A box
    // holding "7" or nothing becomes "0". A box already holding "0" is set again, but
    // setResistanceText sees no change and emits nothing.
    if (m_texts[p].size() >= 2)
        return false;
    setResistanceText(p, QStringLiteral("0"));
    return true;
}

int CurveEdit::numberOf(const QString &text)
{
    // The leading digits; none count as 0.
    int n = 0;
    // Reading stops at the first non-digit: " 12ab" gives 12 and "abc" gives 0.
    for (QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        // This caps long input before int can overflow. "1234567" reads 1, 12, 123, 1234, 12345,
        // 123456, then stops at 123456 because that exceeds 99999. So the result never goes above
        // 999999.
        if (n > 99999)
            break;
    }
    return n;
}

void CurveEdit::resistanceFocusLost(int p)
{
    // The box is first normalised to its number, so "007" becomes "7" and "" becomes "0".
    QString text = QString::number(numberOf(m_texts[p]));
    if (p > 0 && numberOf(m_texts[p - 1]) > numberOf(text))
        text = m_texts[p - 1];
    // The next box is checked last, so it wins when the two neighbours are themselves out of
    // order. With boxes 10, 5, 8 and p = 1, "5" is raised to "10" and then lowered to "8". The
    // neighbour's raw text is copied as it stands.
    if (p < CurvePoints - 1 && numberOf(m_texts[p + 1]) < numberOf(text))
        text = m_texts[p + 1];
    setResistanceText(p, text);
}

CurveAxis CurveEdit::axis() const
{
    CurveAxis a{};
    // The axis is read from the texts on each call, so a box still showing "0012" yields 12 here.
    for (int p = 0; p < CurvePoints; ++p)
        a[p] = numberOf(m_texts[p]);
    return a;
}

QString CurveEdit::kPaText() const
{
    // Integer value times 100, divided as a double and printed with no decimals: 29 gives 2900 /
    // 14.5 = 200, shown as "200".
    return QString::number(currentValue() * 100 / 14.5, 'f', 0);
}

QString CurveEdit::barText() const
{
    // 29 / 14.5 gives "2.00", always with two decimals.
    return QString::number(currentValue() / 14.5, 'f', 2);
}

QString CurveEdit::fahrenheitText() const
{
    // currentValue()*9 is an integer, and the division by 5.0 makes it a double: 100 gives 900 /
    // 5.0 + 32, shown as "212".
    return QString::number(currentValue() * 9 / 5.0 + 32, 'f', 0);
}

QByteArray CurveEdit::toCsv() const
{
    // One header line, then 16 "ohms,value" rows, each ending in CRLF. fromCsv reads this header
    // back as a matching unit and the rows as the 16 points.
    QByteArray out = "Resistance (Ohms)," + unitHeader(m_kind).toUtf8() + "\r\n";
    const CurveAxis a = axis();
    for (int p = 0; p < CurvePoints; ++p)
        out += QByteArray::number(a[p]) + ',' + QByteArray::number(m_values[p]) + "\r\n";
    return out;
}

bool CurveEdit::fromCsv(const QByteArray &data, QString *why)
{
    const auto refuse = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // The size is checked before any decoding, so a huge file costs no parsing.
    if (data.size() > MaxCsvBytes)
        return refuse(tr("The file is too large for a curve of 16 points."));
    // CRLF, LF and CR endings are all accepted; CRLF comes first in the pattern so it is not split
    // into two lines.
    const QStringList lines =
        QString::fromUtf8(data).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Comma, semicolon and tab all separate fields, so "100;20" and "100\t20" read like "100,20".
    static const QRegularExpression separator(QStringLiteral("[,;\t]"));
    // One to six digits only: signs, decimals and inner blanks are refused, and six digits keep
    // toInt well inside int.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\d{1,6}$"));
    CurveAxis axis{};
    CurveValues values{};
    int points = 0;
    bool headerSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Blank lines are skipped anywhere, even between points, and they do not count as points.
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(separator);
        const bool numeric = !fields.isEmpty() && wholeNumber.match(fields[0].trimmed()).hasMatch();
        // Only the first non-numeric line, and only before any point, is taken as a header. A
        // second such line, or one after points, falls through to the field check and is refused.
        // A header naming no known unit passes.
        if (!numeric && points == 0 && !headerSeen) {
            // A header: a curve of another kind is refused by its unit.
            headerSeen = true;
            const QString unit = unitOfHeader(line);
            if (!unit.isEmpty() && unit != unitOf(m_kind))
                return refuse(tr("The file holds a curve in %1; this editor edits a curve in %2.")
                                  .arg(unit, unitOf(m_kind)));
            continue;
        }
        // The number counts from 1 and includes blank and header lines, so it matches the line a
        // text editor shows.
        const int lineNo = i + 1;
        // Exactly two fields are required, so "10,20,30" and a bare "10" are both refused.
        if (fields.size() != 2 || !wholeNumber.match(fields[0].trimmed()).hasMatch() ||
            !wholeNumber.match(fields[1].trimmed()).hasMatch())
            return refuse(
                tr("Line %1 is not a resistance and a value in whole numbers.").arg(lineNo));
        // This is checked before the store, so a 17th point is refused rather than written past
        // the arrays.
        if (points == CurvePoints)
            return refuse(tr("The file holds more than 16 points."));
        const int ohms = fields[0].trimmed().toInt();
        const int value = fields[1].trimmed().toInt();
        if (ohms > 999)
            return refuse(
                tr("Line %1: the resistance %2 is beyond 999 Ohms.").arg(lineNo).arg(ohms));
        if (value > fullScale())
            return refuse(tr("Line %1: the value %2 is beyond the full scale of %3.")
                              .arg(lineNo)
                              .arg(value)
                              .arg(fullScale()));
        // Equal neighbours pass and only a drop is refused: 240 then 240 passes, while 240 then
        // 200 is refused.
        if (points > 0 && ohms < axis[points - 1])
            return refuse(tr("Line %1: the resistance %2 is below the %3 Ohms of the point before.")
                              .arg(lineNo)
                              .arg(ohms)
                              .arg(axis[points - 1]));
        axis[points] = ohms;
        values[points] = value;
        ++points;
    }
    // Fewer points are refused too. A file with only a header reports "holds 0 points".
    if (points != CurvePoints)
        return refuse(tr("The file holds %1 points; a curve has 16.").arg(points));
    // The first change to the session happens here, after every line has passed.
    m_values = values;
    for (int p = 0; p < CurvePoints; ++p)
        m_texts[p] = QString::number(axis[p]);
    emit changed();
    return true;
}
