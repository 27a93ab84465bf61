#pragma once

#include <QString>
#include <QStringList>

// The name among names nearest to a mistyped one (fewest single-letter edits), or an empty
// string when none is near enough to be what was meant.
QString closestName(const QString &typed, const QStringList &names);
