#pragma once

#include <QList>
#include <QString>

// What the answers read on entering the monitoring tab change on the pages.
namespace TabEntry {

// Which measurement labels the AC system shows or hides; labels not named keep their state.
struct LabelVisibility
{
    QString label; // e.g. "Gen_ULN_Label"
    int phase;     // 0..2
    bool visible;
};
QList<LabelVisibility> acSystemVisibility(int acSystem);

} // namespace TabEntry
