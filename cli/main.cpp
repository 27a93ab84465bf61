/*
 * Starts the command-line tool and hands it to one command. It builds a GUI application when the
 * command draws pages or asks for a PDF, and a core application otherwise. It answers --help and
 * --version itself. Any other first word is looked up in the command table and its function runs
 * with the remaining arguments. An unknown word gets a nearest-name suggestion and exit status 2.
 * After the command returns, a lost trace raises the status to at least 1. The one table drives
 * both the --help listing and the dispatch.
 */
#include "cliport.h"
#include "closestname.h"
#include "comparecommand.h"
#include "configcommands.h"
#include "eventcommands.h"
#include "fleetcommand.h"
#include "historycommands.h"
#include "maintenancecommands.h"
#include "portscommand.h"
#include "printcommands.h"
#include "probecommand.h"
#include "scancommand.h"
#include "statuscommand.h"
#include "vrnversion.h"

#include "link/slaveaddress.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A command that draws pages (or is asked for a PDF) needs fonts, so a GUI application.
bool needsFonts(int argc, char *argv[])
{
    // argv[1] is the command word; main calls this only when argc > 1, so argv[1] exists.
    if (drawsPages(QString::fromLocal8Bit(argv[1])))
        return true;
    // Every later argument is matched by prefix, so both "--pdf" and "--pdf=FILE" choose the GUI
    // application.
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--pdf"))
            return true;
    }
    return false;
}

// Qt notes a missing XDG_RUNTIME_DIR when a GUI application starts without a session (as
// under cron or ssh); stderr carries this tool's messages only, so that note is dropped.
QtMessageHandler defaultHandler = nullptr;

// Every other message goes on to the handler that qInstallMessageHandler returned, and is dropped
// when that was null.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

struct Command
{
    // Matched exactly and case-sensitively against the first argument, and printed padded in the
    // --help list.
    QString name;
    const char *summary; // one line of --help
    // Gets the arguments after the command word and returns the process exit status.
    std::function<int(const QStringList &)> run;
};

// Every command, in the order --help lists them.
const std::vector<Command> &commands()
{
    // One line per command: its name, its line in --help, the function that runs it.
    // clang-format off
    static const std::vector<Command> table = {
        {QStringLiteral("probe"), "Check that the module answers and show its version.", runProbe},
        {QStringLiteral("scan"), "Find the modules on the line and their addresses.", runScan},
        {QStringLiteral("read-config"), "Read the module's configuration into a file.", runReadConfig},
        {QStringLiteral("write-config"), "Write a configuration file to the module.", runWriteConfig},
        {QStringLiteral("defaults"), "Save the factory default configuration (no port).", runDefaults},
        {QStringLiteral("status"), "Show states, alarms, measurements and counters.", runStatus},
        {QStringLiteral("events"), "Read the module's event log.", runEvents},
        {QStringLiteral("clear-events"), "Erase the module's event log.", runClearEvents},
        {QStringLiteral("clock"), "Show or set the module clock.", runClock},
        {QStringLiteral("counters"), "Show or preset the run counters.", runCounters},
        {QStringLiteral("calibration"), "Show or restore the sender calibration.", runCalibration},
        {QStringLiteral("remote"), "Send a remote command (start, stop, mode...).", runRemote},
        {QStringLiteral("module-password"), "Set the module's front-panel password.", runModulePassword},
        {QStringLiteral("module-language"), "Set the module's display language.", runModuleLanguage},
        {QStringLiteral("print-config"), "Print a configuration file to PDF (no port).", runPrintConfig},
        {QStringLiteral("insert-cards"), "Print insert cards of an .ert file to PDF (no port).", runInsertCards},
        {QStringLiteral("compare"), "Compare two configurations (files or the module).", runCompare},
        {QStringLiteral("history"), "What the archive kept: units, configurations, events.", runHistory},
        {QStringLiteral("fleet"), "Run one command at every module of an inventory.", runFleet},
        {QStringLiteral("ports"), "List the serial and network ports --port takes (no port).", runPorts},
    };
    // clang-format on
    return table;
}

// Linear search of the table. It returns null for an unknown or empty name, and main then prints
// usage or a suggestion.
const Command *findCommand(const QString &name)
{
    for (const Command &c : commands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

void printUsage(QTextStream &s)
{
    // The address range comes from the SlaveAddress constants, so the help text follows any change
    // to them.
    s << "Usage: vrn4750-cli COMMAND [options]\n"
         "       vrn4750-cli COMMAND --help\n"
         "       vrn4750-cli --version\n\n"
         "The VRN4750A service tool without a window. Module commands take --port P and\n"
         "--address A ("
      << SlaveAddress::Lowest << '-' << SlaveAddress::Highest
      << ", default 1). Data goes to stdout, messages to stderr.\n\n"
         "Commands:\n";
    for (const Command &c : commands())
        s << "  " << c.name.leftJustified(17) << ' ' << c.summary << '\n';
    s << "\nExit status:\n"
         "  0  success\n"
         "  1  the module or a file failed, or the module or a file refused the work\n"
         "  2  wrong usage (unknown command or option, missing or bad argument)\n";
}

} // namespace

// vrn4750-cli COMMAND [options]: the tool's functions without a window, on the same core.
int main(int argc, char *argv[])
{
    // Without a screen: the offscreen platform unless one is chosen.
    std::unique_ptr<QCoreApplication> app;
    // Only the GUI path installs the quiet handler, because the dropped note comes from a GUI
    // application starting.
    if (argc > 1 && needsFonts(argc, argv)) {
        defaultHandler = qInstallMessageHandler(quietMessages);
        // A platform the user chose is kept; the variable must be set before QGuiApplication is
        // constructed to take effect.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("vrn4750-cli"));

    // mid(1) drops the program name. takeFirst then removes the command word, so each command's
    // parser sees only its own options.
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        QTextStream out(stdout);
        printUsage(out);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        QTextStream(stdout) << "vrn4750-cli " << VRN_VERSION << '\n';
        return 0;
    }
    const Command *found = findCommand(command);
    if (!found) {
        QTextStream err(stderr);
        // No command at all prints the full usage to stderr, not stdout, and counts as wrong
        // usage.
        if (command.isEmpty()) {
            printUsage(err);
            return 2;
        }
        QStringList names;
        for (const Command &c : commands())
            names << c.name;
        err << "vrn4750-cli: unknown command \"" << command << '"';
        // closestName may find nothing close enough; the suggestion is then left out.
        if (const QString near = closestName(command, names); !near.isEmpty())
            err << "; did you mean \"" << near << "\"?";
        err << "\nSee vrn4750-cli --help for the commands.\n";
        return 2;
    }
    // Set before run, so the command's messages can use its name.
    setCommandName(found->name);
    const int exitCode = found->run(args);
    // A trace asked for and lost is a failure of the command, told after its own messages.
    if (const QString lost = traceFailure(); !lost.isEmpty()) {
        QTextStream(stderr) << "vrn4750-cli: " << lost << '\n';
        // qMax turns a 0 into 1 and leaves a usage status of 2 as it is.
        return qMax(exitCode, 1);
    }
    return exitCode;
}
