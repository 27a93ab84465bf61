#pragma once

#include <QStringList>

// print-config FILE.Vrn -o OUT.pdf [--chinese] [--copies N]
int runPrintConfig(QStringList args);
// insert-cards FILE.ert -o OUT.pdf [--copies N] [--chinese]
int runInsertCards(QStringList args);
// Commands that draw pages and so need the font system of a GUI application.
bool drawsPages(const QString &command);
// The Chinese texts of every area, for commands given --chinese.
void installChineseTexts();
