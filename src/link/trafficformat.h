#pragma once

#include "trafficrecord.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One traffic record as the trace, the traffic view and its files show it: time (HH:MM:SS.mmm,
// local), slave, function, start, value or quantity, TX and RX in hex, outcome, response time
// in ms with one decimal.
class TrafficFormat
{
    Q_DECLARE_TR_FUNCTIONS(TrafficFormat)
public:
    enum Column { Time, Slave, Function, Start, Value, Tx, Rx, Outcome, Ms, ColumnCount };

    // Column titles, in Column order (also the header row of a CSV file).
    static QStringList headers();
    // The columns of r, in Column order; Rx and Ms empty when there is nothing to show. A CSV
    // file is these rows written with the project's CSV writer.
    static QStringList fields(const TrafficRecord &r);
    // One line of text: "12:00:01.250  slave 1  fn 3  start 35  value 8  TX 01 03 ..  RX ..
    // answered  21.3 ms"; "-" stands for no bytes or no time.
    static QString line(const TrafficRecord &r);

    static QString outcomeText(const TrafficRecord &r);
    // The outcome column: the outcome, and that the adapter's echo of the request was removed.
    static QString outcomeColumn(const TrafficRecord &r);
    // "echo removed": the flag of that column, and the name of its counter.
    static QString echoText();
    static QString outcomeText(TrafficRecord::Outcome outcome);
    // "01 03 00 23": upper-case hex bytes separated by spaces.
    static QString hex(const QByteArray &bytes);
    // The bytes received in hex, and how many more were not kept: "01 03 .. (+4096 bytes dropped)".
    static QString received(const TrafficRecord &r);
    static QString time(const TrafficRecord &r);
    static QString milliseconds(const TrafficRecord &r);
};
