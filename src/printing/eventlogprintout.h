#pragma once

#include "page.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One row of the event grid as shown: running number, date, time, event text.
struct EventLogRow
{
    QString number;
    QString date;
    QString time;
    QString text;
};

// Grid rows as the event-log page and the event reader give them (number, date, time, text).
QVector<EventLogRow> eventLogRows(const QList<QStringList> &cells);

// The event log as a ruled table drawn in twips: three header lines on every page, then one
// row of 300 twips per grid row, breaking to a new page when the next rows would not fit.
namespace EventLogPrintout {

constexpr double RowHeight = 300;
constexpr double ColumnLeft[4] = {517, 1084, 2218, 3352}; // left borders
constexpr double ColumnText[4] = {567, 1134, 2268, 3402};
constexpr double RightBorder = 7321;

// `gridRows`: every row of the grid in order, its heading row first. `pageHeight`: the
// printable height of the page in twips. The header texts are English in every language.
Pages pages(const QVector<EventLogRow> &gridRows, double pageHeight,
            const QString &moduleType = QStringLiteral("VRN4750A Module"));

} // namespace EventLogPrintout

// The event log of `gridRows` (heading row first) as an A4 PDF, written through a temporary
// file. False with a reason when the file cannot be written.
bool writeEventLogPdf(const QVector<EventLogRow> &gridRows, const QString &path,
                      QString *error = nullptr);
