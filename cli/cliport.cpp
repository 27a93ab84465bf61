/*
 * Parses the command line shared by the port commands and opens their connection. The add*Option
 * functions register options and also set file-level flags. parseArguments and parseTarget read
 * those flags, so every option must be added before parsing. The parsed trace request and network
 * allowance stay in file-level variables until CliConnection::open applies them to the port and
 * link. When the connection is destroyed, it leaves any trace failure behind for traceFailure().
 */
#include "cliport.h"

#include "clitrace.h"

#include "link/lineport.h"
#include "link/link.h"
#include "link/networkport.h"
#include "link/networkportname.h"
#include "link/portaccess.h"
#include "link/slaveaddress.h"
#include "module/linemodules.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

namespace {
// The name set by setCommandName; it is used in help text and in the message about extra words.
QString g_commandName;
bool g_traceOffered = false; // the command took addTargetOptions
// Filled by parseArguments and read by CliConnection::open and by the hint in parseTargetWord.
TraceRequest g_trace;
bool g_netAllowanceOffered = false; // the command took addPortOption
// --net-allowance of the command being run, for the connection it opens.
int g_netAllowanceMs = NetworkPort::DefaultAllowanceMs;
constexpr int MaxNetAllowanceMs = 60000;
// Set by ~CliConnection, so it is still available after the connection is gone.
QString g_traceFailure;
bool g_allModulesOffered = false; // the command took addAllModulesOption
const QString allModulesName = QStringLiteral("all-modules-on-line");
} // namespace

void setCommandName(const QString &name)
{
    g_commandName = name;
}

QString commandHelpText(const QCommandLineParser &parser)
{
    // Qt names the program by the path it was started with and knows nothing of commands.
    QString text = parser.helpText();
    // Qt's help starts with the path the program was started with. Only that exact prefix is
    // replaced: "Usage: ./bin/vrn4750-cli " becomes "Usage: vrn4750-cli read " for the command
    // read. Any other text is left unchanged.
    const QString started =
        QStringLiteral("Usage: ") + QCoreApplication::arguments().value(0) + QLatin1Char(' ');
    const QString wanted = QStringLiteral("Usage: vrn4750-cli %1 ").arg(g_commandName);
    if (text.startsWith(started))
        text.replace(0, started.size(), wanted);
    return text;
}

void addPortOption(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("port"),
                      QStringLiteral("Serial device, tcp://HOST:PORT (serial device server) or "
                                     "mbtcp://HOST:PORT (Modbus TCP gateway)."),
                      QStringLiteral("name")});
    // Every command with --port also gets --net-allowance, so a network port always has an
    // adjustable allowance.
    addNetAllowanceOption(parser);
}

void addNetAllowanceOption(QCommandLineParser &parser)
{
    // The default value makes parser.value return the default when the option is absent, so the
    // range check in parseArguments always has a number to check.
    parser.addOption({QStringLiteral("net-allowance"),
                      QStringLiteral("Milliseconds added to every answer time-out on a network "
                                     "port (default %1).")
                          .arg(NetworkPort::DefaultAllowanceMs),
                      QStringLiteral("ms"), QString::number(NetworkPort::DefaultAllowanceMs)});
    g_netAllowanceOffered = true;
}

void addTargetOptions(QCommandLineParser &parser)
{
    addPortOption(parser);
    parser.addOption({QStringLiteral("address"),
                      QStringLiteral("Module address %1-%2 (default 1).")
                          .arg(SlaveAddress::Lowest)
                          .arg(SlaveAddress::Highest),
                      QStringLiteral("n"), QStringLiteral("1")});
    addTraceOption(parser);
    // Needed for the parser.isSet("help") check in parseArguments.
    parser.addHelpOption();
}

void addAllModulesOption(QCommandLineParser &parser)
{
    parser.addOption(
        {allModulesName, QStringLiteral("Send this write, which goes to address 0, even when "
                                        "other modules are known to answer on the port: every "
                                        "module on a shared line acts on it.")});
    g_allModulesOffered = true;
}

// False for a command that never registered the option, without asking the parser about an unknown
// name.
bool allModulesGiven(const QCommandLineParser &parser)
{
    return g_allModulesOffered && parser.isSet(allModulesName);
}

QString allModulesOption()
{
    return QLatin1String("--") + allModulesName;
}

// An empty refusal from LineModules means the broadcast may go out. Any other text is the reason
// for refusing and is printed.
bool broadcastRefused(const CliTarget &target)
{
    QSettings settings(LineModules::settingsName(), QString());
    const QString refusal = LineModules(settings).broadcastRefusal(
        target.port, target.allModules, QLatin1String("--") + allModulesName);
    if (refusal.isEmpty())
        return false;
    QTextStream(stderr) << "vrn4750-cli: " << refusal << '\n';
    return true;
}

QString broadcastSilence(const CliTarget &target, const Link &link)
{
    // Only a write that got no answer can mean something here; any other outcome returns empty at
    // once.
    if (link.lastOutcome() != TrafficRecord::Outcome::NoAnswer)
        return QString();
    return LineModules::broadcastNoAnswerText(target.port);
}

void addTraceOption(QCommandLineParser &parser)
{
    // Taken out of the arguments before Qt parses them (see takeTraceOption): a parser option
    // either always or never has a value. Listed here for --help.
    parser.addOption({QStringLiteral("trace"),
                      QStringLiteral("Write one line per transaction (time, slave, function, "
                                     "start, value, TX and RX hex, outcome, ms) to stderr, or "
                                     "to FILE with --trace FILE or --trace=FILE. The word after "
                                     "--trace is FILE unless it begins with '-': put --trace "
                                     "last or before another option to trace to stderr.")});
    g_traceOffered = true;
}

// The steps run in order. First --trace is taken out, since it may or may not have a value. Then
// the program name is prepended, because QCommandLineParser treats the first item as the program.
// Then parsing happens, then --help, then the --net-allowance range check (0 to 60000). Usage
// errors exit with 2 and help exits with 0.
bool parseArguments(QCommandLineParser &parser, const QStringList &args, int &exitCode)
{
    QStringList all = args;
    if (g_traceOffered) {
        g_trace = takeTraceOption(all);
        if (g_trace.missingFile) {
            QTextStream(stderr) << "--trace= needs a file name\n";
            exitCode = 2;
            return false;
        }
    }
    all.prepend(QStringLiteral("vrn4750-cli"));
    if (!parser.parse(all)) {
        QTextStream(stderr) << parser.errorText() << '\n';
        exitCode = 2;
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << commandHelpText(parser);
        exitCode = 0;
        return false;
    }
    if (g_netAllowanceOffered) {
        bool ok = false;
        const int allowance = parser.value(QStringLiteral("net-allowance")).toInt(&ok);
        if (!ok || allowance < 0 || allowance > MaxNetAllowanceMs) {
            QTextStream(stderr) << "--net-allowance must be a number of milliseconds from 0 to "
                                << MaxNetAllowanceMs << "\n";
            exitCode = 2;
            return false;
        }
        g_netAllowanceMs = allowance;
    }
    return true;
}

// Rejects the command when --port is missing, when it is a malformed network name, or when the
// address is outside SlaveAddress's range. --address defaults to "1", so the check always runs on
// a value.
bool parseTarget(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                 int &exitCode)
{
    if (!parseArguments(parser, args, exitCode))
        return false;
    QTextStream err(stderr);
    target.port = parser.value(QStringLiteral("port"));
    if (target.port.isEmpty()) {
        err << "--port is required\n";
        exitCode = 2;
        return false;
    }
    if (!checkPortName(target.port, exitCode))
        return false;
    bool ok = false;
    const int address = parser.value(QStringLiteral("address")).toInt(&ok);
    if (!ok || !SlaveAddress::valid(address)) {
        err << "--address must be a number from " << SlaveAddress::Lowest << " to "
            << SlaveAddress::Highest << "\n";
        exitCode = 2;
        return false;
    }
    target.address = quint8(address);
    target.netAllowanceMs = g_netAllowanceMs;
    target.allModules = g_allModulesOffered && parser.isSet(allModulesName);
    return true;
}

bool parseTargetOnly(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                     int &exitCode)
{
    // The extra-words check runs only after the target parsed cleanly.
    return parseTarget(parser, args, target, exitCode) && refuseWords(parser, exitCode);
}

bool refuseWords(const QCommandLineParser &parser, int &exitCode)
{
    if (parser.positionalArguments().isEmpty())
        return true;
    QTextStream(stderr) << g_commandName << " takes no arguments besides its options\n";
    exitCode = 2;
    return false;
}

bool checkPortName(const QString &port, int &exitCode)
{
    // Names that do not look like network ports, such as serial devices, pass without checks.
    // Names that look like network ports must parse completely.
    if (!NetworkPortName::isNetwork(port) || NetworkPortName::parse(port))
        return true;
    QTextStream(stderr) << "--port " << port << ": " << NetworkPort::malformedNameText() << '\n';
    exitCode = 2;
    return false;
}

bool parseTargetWord(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                     QString &word, int &exitCode)
{
    if (!parseTarget(parser, args, target, exitCode))
        return false;
    const QStringList words = parser.positionalArguments();
    if (words.size() != 1) {
        QTextStream err(stderr);
        err << "expected one argument, got " << words.size() << '\n';
        // With no word left and --trace having taken the following word as its file, the likely
        // cause is that it swallowed the argument, so the hint says where to put --trace.
        if (words.isEmpty() && g_trace.fileFromNextWord)
            err << "(--trace took \"" << g_trace.file
                << "\" as its file: put --trace last or before another option)\n";
        exitCode = 2;
        return false;
    }
    word = words.first();
    return true;
}

// The trace failure is saved before the trace is deleted. Deletion then runs trace, link, port, so
// the trace goes before the link it is attached to and the link before the port it was built on,
// and LineModules goes before the QSettings it was given.
CliConnection::~CliConnection()
{
    if (m_trace && !m_trace->failure().isEmpty())
        g_traceFailure = m_trace->failure();
    delete m_trace;
    delete link;
    delete port;
    delete m_lineModules;
    delete m_settings;
}

bool CliConnection::open(const QString &portName)
{
    port = new LinePort;
    // The allowance is set before the port opens, so the first time-out already includes it.
    port->setNetworkAllowanceMs(g_netAllowanceMs);
    link = new Link(port);
    m_name = portName;
    if (g_trace.on) {
        m_trace = new CliTrace;
        QString error;
        // A trace file that cannot be opened stops the command before the port is touched.
        if (!m_trace->open(g_trace, &error)) {
            QTextStream(stderr) << "vrn4750-cli: " << error << '\n';
            return false;
        }
        m_trace->attach(link);
    }
    m_settings = new QSettings(LineModules::settingsName(), QString());
    m_lineModules = new LineModules(*m_settings);
    // LineModules follows the link before it opens, so it sees every answer of this run.
    m_lineModules->follow(*link);
    const Transport::OpenResult r = link->open(portName);
    if (r == Transport::OpenResult::Opened) {
        // Only a successful open sets m_opened; reportLost relies on it to tell a lost port from
        // one that never opened.
        m_opened = true;
        return true;
    }
    QTextStream err(stderr);
    if (r == Transport::OpenResult::Denied) {
        err << "vrn4750-cli: " << PortAccess::deniedText(portName) << '\n';
        return false;
    }
    // Busy gets its own wording; any other failure shows the port's own error string.
    err << "Cannot open " << portName << ": "
        << (r == Transport::OpenResult::Busy ? QStringLiteral("port is busy") : port->errorString())
        << '\n';
    return false;
}

QString portLostText(const QString &portName)
{
    if (NetworkPortName::isNetwork(portName))
        return QStringLiteral("the connection to %1 was lost").arg(portName);
    return QStringLiteral("the serial port %1 was lost (adapter unplugged?)").arg(portName);
}

QString portLostMessage(const QString &portName)
{
    return QStringLiteral("vrn4750-cli: ") + portLostText(portName);
}

QString partlyWritten()
{
    return QStringLiteral("the module is partly written");
}

// A line already ending a sentence gets a new sentence: "Write stopped." becomes "Write stopped.
// The module is partly written." Otherwise a clause is appended: "write stopped" becomes "write
// stopped; the module is partly written."
QString partWay(const QString &line)
{
    if (line.endsWith(QLatin1Char('!')) || line.endsWith(QLatin1Char('.')))
        return line + QStringLiteral(" The module is partly written.");
    return line + QStringLiteral("; ") + partlyWritten() + QLatin1Char('.');
}

AnswerCount::AnswerCount(Link &link)
{
    // m_context is the receiver, so the connection ends when the AnswerCount is destroyed and the
    // lambda never runs on a dead object.
    QObject::connect(&link, &Link::answerReceived, &m_context, [this] { ++m_count; });
}

int netAllowanceMs()
{
    return g_netAllowanceMs;
}

QString traceFailure()
{
    return g_traceFailure;
}

bool CliConnection::reportLost(const std::function<QString(const QString &lost)> &stoppedWrite)
{
    // The connection never closes its port before the end: closed means it failed.
    if (!m_opened || port->isOpen())
        return false;
    // The loss is printed once, however often a command asks; true is returned on every call after
    // the loss.
    if (!m_reported)
        QTextStream(stderr) << (stoppedWrite ? stoppedWrite(portLostText(m_name))
                                             : portLostMessage(m_name))
                            << '\n';
    m_reported = true;
    return true;
}

bool parseAndOpen(QCommandLineParser &parser, const QStringList &args, CliTarget &target,
                  CliConnection &connection, int &exitCode)
{
    if (!parseTargetOnly(parser, args, target, exitCode))
        return false;
    // Set before opening so that failing to open gives exit code 1, while the usage errors above
    // keep their 2.
    exitCode = 1;
    return connection.open(target.port);
}
