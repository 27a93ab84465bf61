// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparisontable.h"

#include <QHeaderView>

ComparisonTable::ComparisonTable(QWidget *parent) : QTableWidget(parent)
{
    // Five columns: the word, the page and the caption, then the two values. setHeaders fills them
    // from columns() followed by the two source headers.
    setColumnCount(5);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    verticalHeader()->hide();
    setWordWrap(false);
    setHeaders(QStringLiteral("A"), QStringLiteral("B"));
    // The clicked row indexes m_rows directly, which matches the table as long as the rows are not
    // sorted; an index out of range is ignored.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_rows.size())
            emit settingActivated(m_rows.at(row));
    });
}

void ComparisonTable::setHeaders(const QString &headerA, const QString &headerB)
{
    setHorizontalHeaderLabels(ConfigComparison::columns() << headerA << headerB);
}

void ComparisonTable::setRows(const QVector<ConfigComparison::Row> &rows, const QString &headerA,
                              const QString &headerB)
{
    // This copy is what a double-click emits, so it is replaced together with the cells.
    m_rows = rows;
    setHeaders(headerA, headerB);
    setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ConfigComparison::Row &r = rows.at(i);
        const QStringList cells{QString::number(r.word), r.page, r.caption, r.a, r.b};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // Word wrap is off, so the tooltip shows the full text of a cell cut short by its
            // width.
            item->setToolTip(cells.at(c));
            if (r.differs)
                item->setBackground(differenceColour());
            setItem(i, c, item);
        }
    }
    resizeColumnsToContents();
    // After fitting the contents, the caption column is capped at 360 pixels.
    setColumnWidth(2, qMin(columnWidth(2), 360));
    // The two values share what is left.
    for (int c = 3; c < 5; ++c)
        horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
}
