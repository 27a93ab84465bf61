#include "lineport.h"

#include "networkportname.h"

LinePort::LinePort(QObject *parent) : SerialPort(parent)
{
    for (SerialPort *port :
         {static_cast<SerialPort *>(&m_serial), static_cast<SerialPort *>(&m_network)}) {
        connect(port, &SerialPort::readyRead, this, [this, port] {
            if (port == m_active)
                emit readyRead();
        });
        connect(port, &SerialPort::opened, this, [this, port] {
            if (port == m_active)
                emit opened();
        });
        connect(port, &SerialPort::failed, this, [this, port] {
            if (port == m_active)
                emit failed();
        });
    }
}

SerialPort::OpenResult LinePort::open(const QString &portName)
{
    // Asked again from the event loop that a connection attempt runs (a timer reopening a lost
    // port): that attempt goes on. A port chosen anew is closed first, which gives it up.
    if (m_network.isConnecting())
        return OpenResult::Failed;
    close();
    m_active = NetworkPortName::isNetwork(portName) ? static_cast<SerialPort *>(&m_network)
                                                    : static_cast<SerialPort *>(&m_serial);
    return m_active->open(portName);
}

void LinePort::close()
{
    m_serial.close();
    m_network.close();
}
