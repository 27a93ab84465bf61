#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace AccessLevels {

// The level a typed password opens, or Session::None. Engineer is tried first, so on a first
// run (all lines empty) an empty password gives Engineer.
int forPassword(const QString &typed, const QList<QByteArray> &lines,
                const QByteArray &superuserHash);

// "Operator" ... "Superuser" in the language of the run; empty for any other level.
QString name(int level);
// The level as records keep it, the same in every language ("Operator" ...); empty for any
// other level.
QString recordName(int level);
// A recorded level in the language of the run; other texts as they are.
QString nameOfRecord(const QString &recorded);

} // namespace AccessLevels
