#include "runcounters.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace RunCounters {

qint64 maximum(int box)
{
    switch (box) {
    case Minutes:
        return 59;
    case Energy:
        return 2147483647;
    default:
        return 65535;
    }
}

bool typeable(int box, const QString &text)
{
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]*")));
    static const QRegularExpression tenths(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]*(\\.[0-9]?)?")));
    return (box == Energy ? tenths : digits).match(text).hasMatch();
}

double numericValue(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    return std::isfinite(v) ? v : 0;
}

QString normalised(int box, const QString &text)
{
    double v = qBound(0.0, numericValue(text), double(maximum(box)));
    // Whole numbers without a decimal point; the energy may keep its tenths. Never an exponent
    // form: the box's own text must read back as the same value.
    if (v == std::floor(v))
        return QString::number(qint64(v));
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

qint64 sentValue(int box, const QString &text)
{
    const double v = qBound(0.0, numericValue(text), double(maximum(box)));
    return std::llround(box == Energy ? v * 10.0 : v);
}

} // namespace RunCounters
