#pragma once

#include "protocol.h"

#include "link/link.h"

namespace Protocol {

// One read with the link's usual 400 ms wait; the answer is in link.Rxd_Buf().
inline bool read(Link &link, quint8 slave, const Read &r)
{
    return link.Read(slave, r.function, r.start, r.count, r.answerLength());
}

} // namespace Protocol
