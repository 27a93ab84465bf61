#pragma once

#include <QString>

class QSettings;

// The port and module address of the last run, offered first at the next start.
class ConnectionMemory
{
public:
    explicit ConnectionMemory(QSettings &settings) : m_settings(settings) {}

    QString port() const;
    int address() const; // a valid slave address, or 0 when none is remembered
    void remember(const QString &port, int address);

private:
    QSettings &m_settings;
};
