#pragma once

#include <QCommandLineParser>
#include <QString>

class QtSerialPort;
class Link;

// The options every module command shares: --port P [--address A].
struct CliTarget
{
    QString port;
    quint8 address = 1;
};

void addTargetOptions(QCommandLineParser &parser);
// Parses args; on a usage error prints it and returns false with exitCode set.
bool parseTarget(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                 int &exitCode);

// An open port and a link on it, or an error printed to stderr.
struct CliConnection
{
    QtSerialPort *port = nullptr;
    Link *link = nullptr;
    ~CliConnection();
    bool open(const QString &portName);
};
