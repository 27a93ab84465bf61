// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configcomparison.h"

#include "printing/page.h"

#include <QDateTime>
#include <QSizeF>

// The comparison table as printed pages: a title with both sources and the count of
// differences, then word, page, setting and both values, differing rows shaded. Texts too long
// for their column are cut with an ellipsis.
class ComparisonPrintout
{
    Q_DECLARE_TR_FUNCTIONS(ComparisonPrintout)
public:
    static Pages pages(const QVector<ConfigComparison::Row> &rows, const QString &nameA,
                       const QString &nameB, const QString &summary, const QSizeF &printableTwips,
                       const QDateTime &printedOn);
};
