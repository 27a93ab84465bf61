/*
 * Reads and writes the last port and module address under two fixed settings keys.
 */
#include "connectionmemory.h"

#include "link/slaveaddress.h"

#include <QSettings>

namespace {
const QString portKey = QStringLiteral("link/port");
const QString addressKey = QStringLiteral("link/address");
} // namespace

QString ConnectionMemory::port() const
{
    return m_settings.value(portKey).toString();
}

int ConnectionMemory::address() const
{
    bool ok = false;
    const int a = m_settings.value(addressKey).toInt(&ok);
    // A missing, non-numeric or invalid stored address reads as 0.
    return ok && SlaveAddress::valid(a) ? a : 0;
}

void ConnectionMemory::remember(const QString &port, int address)
{
    // An empty port leaves the remembered one in place; the address is always written, and sync
    // flushes both.
    if (!port.isEmpty())
        m_settings.setValue(portKey, port);
    m_settings.setValue(addressKey, address);
    m_settings.sync();
}
