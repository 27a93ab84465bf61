#pragma once

#include "page.h"

#include <QCoreApplication>
#include <QDateTime>

class EditorState;

// The three pages of the configuration printout, filled from the editors as they show the
// configuration now. The language is the state's: Chinese swaps the module type before the
// title and adds the prefixes of the ambient thresholds.
class ConfigPrintout
{
    Q_DECLARE_TR_FUNCTIONS(ConfigPrintout)
public:
    static constexpr double PageWidth = 9660;
    static constexpr double PageHeight = 16830;

    // Pages 1, 2, 3 of one copy; `printedOn` is the time printed in the header.
    static Pages pages(const EditorState &state, const QDateTime &printedOn);
    // `copies` collated copies (1 2 3, 1 2 3, ...).
    static Pages pages(const EditorState &state, const QDateTime &printedOn, int copies);

    // The three-unit text of an oil-pressure value in kPa: "0.68 / 9.9 / 68".
    static QString oilPressure(int kpa);
};
