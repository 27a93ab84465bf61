#pragma once

#include "printing/eventlogprintout.h"

#include <QVector>

class EditorState;
class QWidget;
struct InsertCard;

// The print commands of the window, each through PrintJob (printer, preview or PDF).

// The configuration the editors show, three pages a copy.
void printConfiguration(const EditorState &state, QWidget *parent);
// The event grid, its heading row first.
void printEventLog(const QVector<EventLogRow> &rows, QWidget *parent);
// `count` insert cards (its absolute value); nothing for 0.
void printInsertCards(const InsertCard &card, int count, QWidget *parent);
