/*
 * Writes rows as quoted, comma-separated UTF-8 lines behind a byte-order mark. The result is saved
 * in one piece through OutputFile::write.
 */
#include "csv.h"

#include "outputfile.h"

namespace Csv {

QByteArray line(const QStringList &row)
{
    QStringList fields;
    // f is taken by value, so doubling its quotes leaves the caller's row unchanged; a"b becomes
    // "a""b".
    for (QString f : row)
        fields.append(QLatin1Char('"') + f.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                      QLatin1Char('"'));
    return fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QByteArray encode(const QList<QStringList> &rows)
{
    QByteArray out(ByteOrderMark);
    for (const QStringList &row : rows)
        out += line(row);
    return out;
}

bool save(const QString &path, const QList<QStringList> &rows, QString *errorText)
{
    return OutputFile::write(path, encode(rows), errorText);
}

} // namespace Csv
