/*
 * Wraps the window's print commands around PrintJob::run, each giving it a builder that makes the
 * pages of one copy at the moment they are drawn, for the area it is given.
 */
#include "printcommands.h"

#include "printjob.h"

#include "printing/configprintout.h"
#include "printing/insertcard.h"

#include <QDateTime>

void printConfiguration(const EditorState &state, QWidget *parent)
{
    PrintJob::run(parent, QStringLiteral("Configuration"), [&state](const QSizeF &) {
        return ConfigPrintout::pages(state, QDateTime::currentDateTime());
    });
}

void printEventLog(const QVector<EventLogRow> &rows, QWidget *parent)
{
    // The builder captures rows by value, so it keeps its own copy for every later redraw.
    PrintJob::run(parent, QStringLiteral("Event log"), [rows](const QSizeF &area) {
        return EventLogPrintout::pages(rows, area.height());
    });
}

void printInsertCards(const InsertCard &card, int count, QWidget *parent)
{
    // Only zero returns before any dialog opens; other counts go on as given.
    if (count == 0)
        return;
    PrintJob::run(parent, QStringLiteral("Insert cards"), [card, count](const QSizeF &area) {
        return InsertCardPrintout::pages(card, count, area.width(), area.height());
    });
}
