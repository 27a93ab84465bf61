/*
 * Wraps the three set-up reads made on entering the monitoring tab around one link. Two of them go
 * through Protocol::read and decode the received buffer. The third builds its own transaction so
 * that it can use a shorter timeout. Each method writes its output only after a successful read.
 */
#include "tabentryreads.h"

#include "module/addresses.h"
#include "module/moduleread.h"

bool TabEntryReads::inputTypes(quint8 slave, std::array<int, 6> *types)
{
    if (!Protocol::read(m_link, slave, Protocol::InputTypes))
        return false;
    *types = decodeInputTypes(m_link.Rxd_Buf());
    return true;
}

bool TabEntryReads::acSystem(quint8 slave, int *acSystem)
{
    if (!Protocol::read(m_link, slave, Protocol::AcSystem))
        return false;
    *acSystem = quint8(m_link.Rxd_Buf().at(4)); // the low byte
    return true;
}

bool TabEntryReads::inOutLed(quint8 slave, QByteArray *answer)
{
    Transaction t;
    t.slave = slave;
    t.function = Protocol::InOutLed.function;
    t.startAddress = Protocol::InOutLed.start;
    t.countOrValue = Protocol::InOutLed.count;
    t.answerLength = Protocol::InOutLed.answerLength();
    // The shorter timeout for this read is set here in the transaction; the two other reads leave
    // the timeout to Protocol::read.
    t.timeoutMs = Protocol::InOutLedTimeoutMs;
    if (m_link.transact(t) != Link::Result::Ok)
        return false;
    *answer = m_link.Rxd_Buf();
    return true;
}

std::array<int, 6> TabEntryReads::decodeInputTypes(const QByteArray &answer)
{
    const quint8 b3 = quint8(answer.at(3)), b4 = quint8(answer.at(4));
    const quint8 b5 = quint8(answer.at(5)), b6 = quint8(answer.at(6));
    // Input 1 is the low nibble of byte 4 and input 2 is its high nibble, so b4 = 0x21 gives input
    // 1 type 1 and input 2 type 2. The high nibbles of bytes 3 and 5 are not used.
    return {b4 & 0x0F, b4 >> 4, b3 & 0x0F, b6 & 0x0F, b6 >> 4, b5 & 0x0F};
}
