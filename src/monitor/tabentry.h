#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// Decoding done when the monitoring tab is entered.
namespace TabEntry {

// Version text of an identification answer (function 17): "1.5V" for bytes 2, 3 = 1, 5.
QString moduleVersion(const QByteArray &answer);

// Input types of digital inputs 1..6 from the answer of holding registers 254..255.
std::array<int, 6> inputTypes(const QByteArray &answer);

// Which measurement labels the AC system shows or hides; labels not named keep their state.
struct LabelVisibility
{
    QString label; // e.g. "Gen_ULN_Label"
    int phase;     // 0..2
    bool visible;
};
QList<LabelVisibility> acSystemVisibility(int acSystem);

} // namespace TabEntry
