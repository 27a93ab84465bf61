// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compare/configcomparison.h"

#include <QTableWidget>

// Rows of a comparison, differing ones coloured. Double-clicking a row asks to go to the
// editor of its setting.
class ComparisonTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit ComparisonTable(QWidget *parent = nullptr);

    void setRows(const QVector<ConfigComparison::Row> &rows, const QString &headerA,
                 const QString &headerB);
    // The columns' captions, the two sources last.
    void setHeaders(const QString &headerA, const QString &headerB);

    static QColor differenceColour() { return QColor(255, 214, 170); }

signals:
    void settingActivated(const ConfigComparison::Row &row);

private:
    QVector<ConfigComparison::Row> m_rows;
};
