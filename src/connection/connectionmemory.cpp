/*
 * Remembers the link's last port and module address, the network port list and the network time
 * allowance under "link/" keys in the settings store. Each setter syncs at once, and each numeric
 * getter falls back when the stored value is absent or unusable.
 */
#include "connectionmemory.h"

#include "link/slaveaddress.h"

#include <QSettings>

namespace {
const QString portKey = QStringLiteral("link/port");
const QString addressKey = QStringLiteral("link/address");
const QString networkPortsKey = QStringLiteral("link/networkPorts");
const QString allowanceKey = QStringLiteral("link/networkAllowanceMs");
} // namespace

QString ConnectionMemory::port() const
{
    return m_settings.value(portKey).toString();
}

// A missing or non-numeric entry, or one SlaveAddress::valid refuses, gives 0.
int ConnectionMemory::address() const
{
    bool ok = false;
    const int a = m_settings.value(addressKey).toInt(&ok);
    return ok && SlaveAddress::valid(a) ? a : 0;
}

// An empty port keeps the port stored earlier, while the address is always overwritten.
void ConnectionMemory::remember(const QString &port, int address)
{
    if (!port.isEmpty())
        m_settings.setValue(portKey, port);
    m_settings.setValue(addressKey, address);
    m_settings.sync();
}

QStringList ConnectionMemory::networkPorts() const
{
    return m_settings.value(networkPortsKey).toStringList();
}

void ConnectionMemory::rememberNetworkPorts(const QStringList &ports)
{
    m_settings.setValue(networkPortsKey, ports);
    m_settings.sync();
}

// A stored 0 is kept; only a missing, non-numeric or negative entry gives the fallback.
int ConnectionMemory::networkAllowanceMs(int fallback) const
{
    bool ok = false;
    const int ms = m_settings.value(allowanceKey).toInt(&ok);
    return ok && ms >= 0 ? ms : fallback;
}

void ConnectionMemory::rememberNetworkAllowanceMs(int ms)
{
    m_settings.setValue(allowanceKey, ms);
    m_settings.sync();
}
