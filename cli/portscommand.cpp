/*
 * Prints every name --port accepts, one per line: first the serial ports the system reports, then
 * the network ports remembered in the application's settings.
 */
#include "portscommand.h"

#include "cliport.h"

#include "connection/connectionmemory.h"
#include "module/linemodules.h"

#include <QSerialPortInfo>
#include <QSettings>
#include <QTextStream>

int runPorts(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("List the serial ports the system reports, then the network ports typed "
                       "into the window's port list, one a line, as --port takes them."));
    parser.addHelpOption();
    int exitCode = 0;
    if (!parseArguments(parser, args, exitCode) || !refuseWords(parser, exitCode))
        return exitCode;
    QTextStream out(stdout);
    QStringList listed;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        listed << info.systemLocation();
    // The settings are opened under LineModules::settingsName() with an empty application name,
    // and ConnectionMemory reads the remembered network ports from them.
    QSettings settings(LineModules::settingsName(), QString());
    for (const QString &name : ConnectionMemory(settings).networkPorts()) {
        // A network name that matches a serial port already listed is skipped, so no name is
        // printed twice.
        if (!listed.contains(name))
            listed << name;
    }
    for (const QString &name : listed)
        out << name << '\n';
    return 0;
}
