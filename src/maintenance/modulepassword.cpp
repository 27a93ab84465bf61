/*
 * Maps between the four password digit boxes, the stored number and the command line's text, one
 * character per box.
 */
#include "modulepassword.h"

#include <QRegularExpression>

namespace ModulePassword {

KeyOutcome keyPressed(int charCode)
{
    if (charCode < '0' || charCode > '9')
        return {QStringLiteral("0"), false};
    return {QString(QChar(charCode)), true};
}

int value(const QStringList &boxTexts)
{
    QString joined;
    for (int i = 0; i < Digits; ++i) {
        const QString t = boxTexts.value(i).trimmed();
        // Only a box's first character counts: {"1", "", "3", "4"} joins to "1034", read as 1034.
        joined += !t.isEmpty() && t.at(0).isDigit() ? t.left(1) : QStringLiteral("0");
    }
    bool ok = false;
    const int v = joined.toInt(&ok);
    return ok ? v : 0;
}

QStringList digits(int password)
{
    // Clamped, then cut to four digits: 12345 gives 2345, and a negative value gives "0000".
    const QString text =
        QStringLiteral("%1").arg(qBound(0, password, 65535) % 10000, Digits, 10, QLatin1Char('0'));
    QStringList out;
    for (const QChar c : text)
        out.append(QString(c));
    return out;
}

int parse(const QString &text)
{
    // Anchored at the very end: "$" alone would also take a text ending in a line break.
    static const QRegularExpression digitsOnly(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,4}")));
    return digitsOnly.match(text).hasMatch() ? text.toInt() : -1;
}

} // namespace ModulePassword
