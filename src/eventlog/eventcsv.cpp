/*
 * Writes rows of text as a UTF-8 CSV file that is replaced only once every byte is written.
 */
#include "eventcsv.h"

#include <QSaveFile>

namespace EventCsv {

QByteArray encode(const QList<QStringList> &rows)
{
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList fields;
        // Each field is quoted and its quotes are doubled, so a"b becomes "a""b"; the copy lets
        // replace work on it.
        for (QString f : row)
            fields.append(QLatin1Char('"') + f.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                          QLatin1Char('"'));
        out += fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    return out;
}

bool save(const QString &path, const QList<QStringList> &rows, QString *errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *errorText = file.errorString();
        return false;
    }
    const QByteArray bytes = encode(rows);
    // A short write or a failed commit discards the temporary file and leaves any earlier file as
    // it was; errorText must not be null.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace EventCsv
