/*
 * Forwards every call to one of two owned ports, chosen by name at each open, and relays that
 * port's signals as its own. Both ports stay connected from construction, so each relay checks the
 * sender against m_active and drops a late signal from the port not chosen.
 */
#include "lineport.h"

#include "networkportname.h"

LinePort::LinePort(QObject *parent) : Transport(parent)
{
    for (Transport *port :
         {static_cast<Transport *>(&m_serial), static_cast<Transport *>(&m_network)}) {
        connect(port, &Transport::readyRead, this, [this, port] {
            if (port == m_active)
                emit readyRead();
        });
        connect(port, &Transport::opened, this, [this, port] {
            if (port == m_active)
                emit opened();
        });
        connect(port, &Transport::openFailed, this, [this, port] {
            if (port == m_active)
                emit openFailed();
        });
        connect(port, &Transport::sent, this, [this, port] {
            if (port == m_active)
                emit sent();
        });
        connect(port, &Transport::failed, this, [this, port] {
            if (port == m_active)
                emit failed();
        });
    }
}

Transport::OpenResult LinePort::open(const QString &portName)
{
    // A connection still being made is given up.
    close();
    m_active = NetworkPortName::isNetwork(portName) ? static_cast<Transport *>(&m_network)
                                                    : static_cast<Transport *>(&m_serial);
    return m_active->open(portName);
}

void LinePort::close()
{
    // Both ports are closed, not just the active one, because open() calls this before it switches
    // m_active.
    m_serial.close();
    m_network.close();
}
