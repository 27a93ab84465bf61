#pragma once

#include <QString>

#include <functional>

class Link;
class MonitorModel;
class PollCycle;
struct LinkState;

// Entering the monitoring tab, for the window and the command line alike: the probe, the
// version and the digital input types, then for the pages the input/output/LED functions and
// the AC system. The link state learns whether the module answered, the model the input types.
class MonitoringEntry
{
public:
    enum class Reads {
        Identification, // probe, version, input types: what a status poll needs
        All,            // and what the pages show: input/output/LED functions, AC system
    };
    struct Result
    {
        bool answered = false; // the probe
        bool complete = false; // every read asked for answered
        QString version;       // "2.5V"; empty when it was not read
        int acSystem = -1;     // -1 when it was not read
    };

    MonitoringEntry(Link &link, LinkState &state, MonitorModel &model, PollCycle &poll)
        : m_link(link), m_state(state), m_model(model), m_poll(poll)
    {
    }

    // afterProbe runs before the other reads, so commands follow the probe at once.
    Result enter(quint8 slave, Reads reads = Reads::All,
                 const std::function<void(bool answered)> &afterProbe = {});
    // The probe alone; a silent module marks the link lost and the communication failed.
    bool probe(quint8 slave);

private:
    Link &m_link;
    LinkState &m_state;
    MonitorModel &m_model;
    PollCycle &m_poll;
};
