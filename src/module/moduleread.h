#pragma once

#include "protocol.h"

#include "link/link.h"

namespace Protocol {

// Runs r against slave; the answer is in link.Rxd_Buf(), the reason of a failure in
// link.lastResult().
inline bool read(Link &link, quint8 slave, const Read &r)
{
    return link.transact(r.transaction(slave)) == Link::Result::Ok;
}

} // namespace Protocol
