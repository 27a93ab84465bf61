#pragma once

#include <QtGlobal>

class Link;

namespace RegisterRead {

// Function 3 of count registers from first; the answer is left in Rxd_Buf. A background read
// (a timer tick) is refused while a command holds the link.
bool holding(Link &link, quint8 slave, int first, int count, bool background = false);

} // namespace RegisterRead
