#include "slaveaddress.h"

#include <QRegularExpression>

#include <algorithm>

int SlaveAddress::clamped(const QString &text)
{
    // The leading number of the text; no number counts as 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    bool ok = false;
    const qlonglong n = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
    qlonglong value = n;
    if (m.hasMatch() && !ok) // too long for a number: far out of range on its side
        value = m.captured(1).startsWith(QLatin1Char('-')) ? 0 : Highest + 1;
    return int(std::clamp<qlonglong>(value, Lowest, Highest));
}
