#pragma once

#include <QByteArray>

// Faults the simulator can put on its answers, each switched on for good or for the next n
// requests addressed to the module. Several may be on at once.
class FaultSwitches
{
public:
    enum Fault {
        Silent,    // no answer at all
        BadCrc,    // the CRC bytes are wrong
        ExtraByte, // one byte more than the answer
        ShortByte, // the answer without its last byte
        Exception, // an exception answer (slave device failure) instead of the answer
        Delay,     // the answer goes out late
        CutShort,  // only the first half of the answer goes out
        FaultCount
    };
    static constexpr int Permanent = -1;

    // requests: Permanent, or how many of the next requests get the fault (0 switches it off).
    void set(Fault fault, int requests = Permanent);
    void setDelay(int ms, int requests = Permanent);
    void clear(Fault fault) { set(fault, 0); }
    void clearAll();
    bool isOn(Fault fault) const { return m_remaining[fault] != 0; }
    int delayMs() const { return isOn(Delay) ? m_delayMs : 0; }

    // What one request gets. The faults on now are applied to answer (empty: no answer) and
    // each limited switch counts the request.
    struct Outcome
    {
        QByteArray answer;
        int delayMs = 0;
    };
    Outcome apply(const QByteArray &request, const QByteArray &answer);

private:
    int m_remaining[FaultCount] = {};
    int m_delayMs = 0;
};
