#pragma once

#include <QCommandLineParser>
#include <QObject>
#include <QString>

#include <functional>

class CliTrace;
class LineModules;
class LinePort;
class Link;
class QSettings;

// The options every module command shares: --port P [--address A] [--net-allowance MS].
struct CliTarget
{
    QString port; // a serial device, tcp://HOST:PORT or mbtcp://HOST:PORT
    quint8 address = 1;
    int netAllowanceMs = 0;  // added to the answer time-outs on a network port
    bool allModules = false; // --all-modules-on-line
};

// The command being run, for its --help ("Usage: vrn4750-cli COMMAND [options]").
void setCommandName(const QString &name);
QString commandHelpText(const QCommandLineParser &parser);

// --port and --net-allowance, for a command that picks its own addresses.
void addPortOption(QCommandLineParser &parser);
// --net-allowance alone, for a command whose ports come from elsewhere; its value, once parsed.
void addNetAllowanceOption(QCommandLineParser &parser);
int netAllowanceMs();
// --all-modules-on-line, for a command whose writes go to address 0 (before parseTarget).
void addAllModulesOption(QCommandLineParser &parser);
// Whether it was given, and how it is written.
bool allModulesGiven(const QCommandLineParser &parser);
QString allModulesOption();
// True, with the reason on stderr, when a write to address 0 is not to go out on the target's
// port: more than one module is known to answer there and --all-modules-on-line is not given.
bool broadcastRefused(const CliTarget &target);
// What a write to address 0 that got no answer on link means on the target's port, when that
// port says more than silence (a Modbus TCP gateway); empty otherwise.
QString broadcastSilence(const CliTarget &target, const Link &link);
// --trace, for every command that uses the port.
void addTraceOption(QCommandLineParser &parser);
// --port, --net-allowance, --address, --trace and --help.
void addTargetOptions(QCommandLineParser &parser);
// Parses args (the command's own, without the program name); on a usage error (to stderr) or
// --help (to stdout) prints it and returns false with exitCode set.
bool parseArguments(QCommandLineParser &parser, const QStringList &args, int &exitCode);
// As parseArguments, and also takes --port and --address.
bool parseTarget(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                 int &exitCode);
// As parseTarget, for a command that takes no words besides its options.
bool parseTargetOnly(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                     int &exitCode);
// For a command that takes no words besides its options: false, with the usage error printed
// and exitCode 2, when there are some.
bool refuseWords(const QCommandLineParser &parser, int &exitCode);
// False, with the usage error printed and exitCode 2, when port begins as a network port's
// name and is not one.
bool checkPortName(const QString &port, int &exitCode);
// As parseTarget, for a command that takes exactly one word besides its options.
bool parseTargetWord(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                     QString &word, int &exitCode);

// An open port and a link on it, or an error printed to stderr.
struct CliConnection
{
    LinePort *port = nullptr;
    Link *link = nullptr;
    ~CliConnection();
    // Also starts the --trace of the command line, if it asked for one.
    bool open(const QString &portName);
    // True when the open port went away (an adapter pulled out) and then prints, once, the
    // line that says so on stderr. Every command asks before it reports a result or writes a
    // file: what it got from the module may be cut short. A command whose writes the loss cut
    // short gives stoppedWrite, which makes the line of it from the loss (portLostText).
    bool reportLost(const std::function<QString(const QString &lost)> &stoppedWrite = {});
    // What the runs of the tool have seen answer on the ports, once open() was called.
    LineModules *lineModules() const { return m_lineModules; }

private:
    QString m_name;
    bool m_opened = false;
    bool m_reported = false;
    CliTrace *m_trace = nullptr;
    // What answers on the line is remembered for the next run.
    QSettings *m_settings = nullptr;
    LineModules *m_lineModules = nullptr;
};

// The line printed when the port given as portName (a serial port or a connection) goes away
// mid-command, and what it says without the program's name.
QString portLostMessage(const QString &portName);
QString portLostText(const QString &portName);

// What every line about a write that stopped part-way ends in, and line with it added.
QString partlyWritten();
QString partWay(const QString &line);

// Counts the writes (and reads) the module answered on a link from now on: a failure after
// the first tells a write stopped part-way.
class AnswerCount
{
public:
    explicit AnswerCount(Link &link);
    int count() const { return m_count; }

private:
    QObject m_context;
    int m_count = 0;
};

// Why the trace could not be written, once the command's connection has closed; empty when
// it could (or there was none).
QString traceFailure();

// parseTargetOnly, then the connection, for a command with no checks of its own in between.
bool parseAndOpen(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                  CliConnection &connection, int &exitCode);
