/*
 * Builds a function-3 read transaction field by field, derives its answer length from the register
 * count, and reports whether the link completed it with Ok.
 */
#include "registerread.h"

#include "protocol.h"

#include "link/link.h"

namespace RegisterRead {

bool holding(Link &link, quint8 slave, int first, int count, bool background)
{
    Transaction t;
    t.slave = slave;
    t.function = Protocol::ReadHoldingRegisters;
    t.startAddress = first;
    t.countOrValue = count;
    t.answerLength = Protocol::registerAnswerLength(count);
    t.background = background;
    return link.transact(t) == Link::Result::Ok;
}

} // namespace RegisterRead
