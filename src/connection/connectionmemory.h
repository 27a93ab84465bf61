#pragma once

#include <QStringList>

class QSettings;

// What the window keeps for its next run: the port and module address, offered first at the
// next start; the network ports the user typed in (the CLI lists them too) and the time
// allowance of network ports.
class ConnectionMemory
{
public:
    explicit ConnectionMemory(QSettings &settings) : m_settings(settings) {}

    QString port() const;
    int address() const; // a valid slave address, or 0 when none is remembered
    void remember(const QString &port, int address);

    QStringList networkPorts() const;
    void rememberNetworkPorts(const QStringList &ports);
    // A stored allowance, or fallback when none is stored or it is not a number from 0 on.
    int networkAllowanceMs(int fallback) const;
    void rememberNetworkAllowanceMs(int ms);

private:
    QSettings &m_settings;
};
