#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One event record as the module answers it (function 12, 17 bytes): the code at byte 2, the
// date and time as twelve characters yymmddhhmmss at bytes 3..14, the CRC after them.
struct EventRecord
{
    static constexpr int AnswerLength = 17;
    static constexpr quint8 EmptyCode = 255;

    int code = EmptyCode;
    QString date; // "20yy-mm-dd", the characters as received
    QString time; // "hh:mm:ss"

    // Takes an answer whose CRC was checked; the function code is not examined.
    static EventRecord decode(const QByteArray &answer);
    // A record byte as one character. Printable ASCII stands as it is; any other byte becomes
    // U+FFFD, so that no record can put a control character, a tab or a line break into the
    // grid, a CSV file or a terminal.
    static QChar displayChar(quint8 byte);
};

// One data row of the event grid: running number, date, time, event text.
struct EventRow
{
    int number = 0;
    QString date;
    QString time;
    QString text;
    int code = EventRecord::EmptyCode; // what the text names, whatever the language

    QStringList cells() const { return {QString::number(number), date, time, text}; }
};
