/*
 * Searches a range of addresses on one port for modules. The port and the range are checked before
 * the port is opened. A BusScan then runs inside a local event loop until it signals finished, and
 * each module it reports is printed at once as ADDRESS, a tab and VERSION. On a terminal, a
 * progress line on stderr is redrawn and erased around each result.
 */
#include "scancommand.h"

#include "cliport.h"

#include "link/slaveaddress.h"
#include "module/busscan.h"
#include "module/identification.h"
#include "module/linemodules.h"

#include <QEventLoop>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// On systems other than Unix, stderr is never treated as a terminal, so no progress is shown.
bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO);
#else
    return false;
#endif
}

// Any text that is not a whole number, and any number outside the SlaveAddress range, prints the
// limits and returns false; the caller then exits with 2.
bool readAddress(const QCommandLineParser &parser, const QString &option, int *address)
{
    bool ok = false;
    *address = parser.value(option).toInt(&ok);
    if (ok && SlaveAddress::valid(*address))
        return true;
    QTextStream(stderr) << "--" << option << " must be a number from " << SlaveAddress::Lowest
                        << " to " << SlaveAddress::Highest << '\n';
    return false;
}

} // namespace

int runScan(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Look for modules on the line: ask each address from --from to --to for "
                       "its identification and print ADDRESS<TAB>VERSION for each that "
                       "answers. Exit status 0 when at least one answered, 1 when none did."));
    addPortOption(parser);
    parser.addOption({QStringLiteral("from"),
                      QStringLiteral("First address (default %1).").arg(SlaveAddress::Lowest),
                      QStringLiteral("A"), QString::number(SlaveAddress::Lowest)});
    parser.addOption({QStringLiteral("to"),
                      QStringLiteral("Last address (default %1).").arg(SlaveAddress::Highest),
                      QStringLiteral("B"), QString::number(SlaveAddress::Highest)});
    addTraceOption(parser);
    parser.addHelpOption();
    int exitCode = 0;
    if (!parseArguments(parser, args, exitCode))
        return exitCode;
    QTextStream err(stderr);
    const QString port = parser.value(QStringLiteral("port"));
    if (port.isEmpty()) {
        err << "--port is required\n";
        return 2;
    }
    // Both helpers set exitCode themselves; stray positional words are refused only after the port
    // name passes.
    if (!checkPortName(port, exitCode) || !refuseWords(parser, exitCode))
        return exitCode;
    int from = 0;
    int to = 0;
    if (!readAddress(parser, QStringLiteral("from"), &from) ||
        !readAddress(parser, QStringLiteral("to"), &to))
        return 2;
    // An equal --from and --to is allowed and scans that single address.
    if (from > to) {
        err << "--from " << from << " is above --to " << to << '\n';
        return 2;
    }

    CliConnection connection;
    if (!connection.open(port))
        return 1;

    QTextStream out(stdout);
    // Progress only for a person watching: a script reading stderr gets no carriage returns.
    const bool showProgress = stderrIsTerminal();
    BusScan scan(*connection.link);
    connection.lineModules()->follow(scan);
    // The carriage return and erase that take the progress line away, before a result and at
    // the end: a result written over it would run into its text on the screen.
    const auto clearProgress = [&err, showProgress] {
        if (showProgress)
            err << "\r\033[K" << Qt::flush;
    };
    QObject::connect(
        &scan, &BusScan::moduleFound, [&out, &clearProgress](int address, int version) {
            clearProgress();
            out << address << '\t' << Identification::versionText(version) << '\n';
            out.flush(); // each module as soon as it is found: a full scan takes minutes
        });
    if (showProgress) {
        // The address shown is from + done - 1, so with --from 5 the first report, done 1, shows
        // address 5.
        QObject::connect(&scan, &BusScan::progress, [&err, from](int done, int total) {
            err << "\rscanning: address " << from + done - 1 << ", " << done << " of " << total
                << Qt::flush;
        });
    }
    QEventLoop loop;
    // The signal handlers are connected before start, so results reported during the scan are not
    // lost, and exec blocks until finished quits the loop.
    QObject::connect(&scan, &BusScan::finished, &loop, &QEventLoop::quit);
    scan.start(from, to);
    loop.exec();
    // The last progress line is erased before any closing message goes to stderr.
    clearProgress();

    // The failure causes are checked in order: a lost connection, a port failure, then an empty
    // result. Each gives exit status 1, and only a scan that found at least one module exits 0.
    if (connection.reportLost())
        return 1;
    if (scan.end() == BusScan::End::PortFailed) {
        err << "vrn4750-cli: the port " << port << " failed during the scan\n";
        return 1;
    }
    if (scan.found().isEmpty()) {
        err << "No module answered at addresses " << from << " to " << to << " on " << port << '\n';
        return 1;
    }
    return 0;
}
