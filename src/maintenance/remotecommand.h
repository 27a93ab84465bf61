#pragma once

#include <QtGlobal>

class Link;

// A remote command: the coil of a mode button written on, with a short time-out. The answer is
// not examined; the module's reaction shows in its status.
class RemoteCommand
{
public:
    explicit RemoteCommand(Link &link) : m_link(link) {}

    // True when an 8-byte answer came back within 200 ms (the caller may ignore it). False also
    // for a coil that is no command.
    bool send(quint8 slave, int coil);

private:
    Link &m_link;
};
