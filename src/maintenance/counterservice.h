#pragma once

#include <QString>

class Link;

// The run counters: read as Protocol::Counters, preset at the broadcast address.
class CounterService
{
public:
    explicit CounterService(Link &link) : m_link(link) {}

    struct Reading
    {
        QString hoursRun; // Run_Label(0): "hours:minutes:seconds"
        QString starts;   // Run_Label(1)
        QString energy;   // Run_Label(2): "1234.5 kWh"
    };
    bool read(quint8 slave, Reading *reading, bool background = false);

    // The register whose write got no answer, or 0 when every write was answered.
    struct Result
    {
        int failedRegister = 0;
        bool ok() const { return failedRegister == 0; }
    };
    // Seconds := 0, minutes, then hours; stops at the first write without an answer.
    Result presetRunTime(qint64 hours, qint64 minutes);
    Result presetStarts(qint64 starts);
    // Both halves of the single, the second even when the first got no answer.
    Result presetEnergy(qint64 tenthsOfKWh);

    // The message of a preset that the module did not take.
    static QString failureMessage(const Result &result);

private:
    bool write(int reg, qint64 value);

    Link &m_link;
};
