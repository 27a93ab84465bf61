// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

class TrendBuffer;

// Recorded trends as a CSV file: a header with the time and one column per series named with
// its unit, then one row per sample (local time to the millisecond; an empty field where a
// series had no number). Written a row at a time through a temporary file.
namespace TrendCsv {

QStringList header(const QVector<int> &series);
bool save(const QString &path, const TrendBuffer &buffer, const QVector<int> &series,
          QString *error);

} // namespace TrendCsv
