// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QVector>

#include "compare/configcomparison.h"

class QTextStream;

// compare A B [--all] [--chinese] [--csv FILE] [--port P] [--address A]: A and B are
// configuration files or the word "module". Exit 0 identical, 1 different, 2 wrong usage or a
// source that cannot be read.
int runCompare(QStringList args);

// One line per row: WORD<TAB>CAPTION<TAB>VALUE-A<TAB>VALUE-B.
void printComparisonRows(QTextStream &out, const QVector<ConfigComparison::Row> &rows);
