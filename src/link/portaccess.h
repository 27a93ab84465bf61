#pragma once

#include <QCoreApplication>
#include <QString>

// A serial port that exists but is not this user's to open (on Linux a USB adapter belongs to
// root and a group such as "dialout"): who owns it and what the user can do about it.
class PortAccess
{
    Q_DECLARE_TR_FUNCTIONS(PortAccess)
public:
    // The device file behind a port name: the name when it is a path, else /dev/NAME.
    static QString devicePath(const QString &portName);
    // The device file exists and this user may not both read and write it.
    static bool isDenied(const QString &portName);
    // What the user is told: that they may not use the port, its group, and what to do.
    static QString deniedText(const QString &portName);
};
