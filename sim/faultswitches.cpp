/*
 * Holds a countdown per fault kind and rewrites each outgoing answer with every fault that is on.
 * The simulator calls apply once per request addressed to the module. The faults are stacked in a
 * fixed order, and then every limited countdown moves one step toward zero.
 */
#include "faultswitches.h"

#include "modulestate.h"
#include "slaveprotocol.h"

void FaultSwitches::set(Fault fault, int requests)
{
    // Any negative count becomes Permanent (-1), which is never counted down. Zero means off, and
    // a positive count is the number of requests still to be hit.
    m_remaining[fault] = requests < 0 ? Permanent : requests;
}

void FaultSwitches::setDelay(int ms, int requests)
{
    // A negative delay is stored as 0.
    m_delayMs = qMax(0, ms);
    set(Delay, requests);
}

void FaultSwitches::clearAll()
{
    for (int &r : m_remaining)
        r = 0;
}

FaultSwitches::Outcome FaultSwitches::apply(const QByteArray &request, const QByteArray &answer)
{
    Outcome out;
    out.answer = answer;
    // The exception answer takes the place of the real answer, but the faults further down still
    // act on it. With both exception and crc on, the exception answer goes out with a broken CRC.
    if (isOn(Exception) && request.size() >= 2)
        out.answer = SlaveProtocol::exception(quint8(request.at(0)), quint8(request.at(1)),
                                              ModuleState::DeviceFailure);
    if (isOn(BadCrc) && out.answer.size() >= 2) {
        // Both CRC bytes change, so no CRC check can pass by chance.
        const int n = out.answer.size();
        out.answer[n - 2] = char(out.answer.at(n - 2) ^ 0x5A);
        out.answer[n - 1] = char(out.answer.at(n - 1) ^ 0xA5);
    }
    // The CRC is corrupted before a byte is added or removed, so it is always the original last
    // two bytes that change.
    if (isOn(ExtraByte))
        out.answer.append(char(0x00));
    if (isOn(ShortByte))
        out.answer.chop(1);
    // Halving rounds down, so an 8-byte answer becomes 4 bytes. A 1-byte answer is left as it is.
    if (isOn(CutShort) && out.answer.size() > 1)
        out.answer.truncate(out.answer.size() / 2);
    if (isOn(Silent))
        out.answer.clear();
    out.delayMs = delayMs();

    // Each request counts against the limited switches, even when Silent swallowed the answer. A
    // switch set for 2 requests is off from the third on.
    for (int &r : m_remaining) {
        if (r > 0)
            --r;
    }
    return out;
}
