#include "portaccess.h"

#include <QFileInfo>

QString PortAccess::devicePath(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

bool PortAccess::isDenied(const QString &portName)
{
#ifdef Q_OS_WIN
    // A COM port refused on Windows is one held by another program.
    Q_UNUSED(portName);
    return false;
#else
    // QFileInfo asks the system for this user's rights (group membership and root included),
    // so a port held by another program is not mistaken for a forbidden one.
    const QFileInfo device(devicePath(portName));
    return device.exists() && !(device.isReadable() && device.isWritable());
#endif
}

QString PortAccess::deniedText(const QString &portName)
{
    const QFileInfo device(devicePath(portName));
    const QString group = device.group();
    const QFile::Permissions groupRw = QFile::ReadGroup | QFile::WriteGroup;
    if (group.isEmpty()) {
        return tr("You may not use the serial port %1: this user has no permission to read and "
                  "write it. Ask the administrator of this computer for access.")
            .arg(portName);
    }
    if ((device.permissions() & groupRw) == groupRw) {
        return tr("You may not use the serial port %1: it belongs to the group \"%2\". Add your "
                  "user to that group (sudo usermod -aG %2 $USER), then log out and log in "
                  "again.")
            .arg(portName, group);
    }
    // Joining the group would not help (and the group may be root's own): the device itself
    // must change.
    return tr("You may not use the serial port %1: only its owner \"%3\" may open it, not its "
              "group \"%2\". Ask the administrator of this computer to let you use it, for "
              "example by giving it to a group you are in (sudo chgrp dialout %4; sudo chmod g+rw "
              "%4).")
        .arg(portName, group, device.owner(), device.filePath());
}
