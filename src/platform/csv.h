#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Every CSV file the tool writes (event log, comparison, trends, line traffic, the command
// line's): UTF-8 with a byte-order mark (so that Chinese texts open correctly), every field in
// double quotes with inner quotes doubled, CR LF lines.
namespace Csv {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

QByteArray encode(const QList<QStringList> &rows);
// One row as encode writes it, for files written a row at a time (after ByteOrderMark).
QByteArray line(const QStringList &row);

// Writes through QSaveFile: the file is complete or untouched. On failure errorText says why.
bool save(const QString &path, const QList<QStringList> &rows, QString *errorText);

} // namespace Csv
