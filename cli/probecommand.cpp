/*
 * Checks whether one module answers at the given port and address, then tries to read its version.
 * It prints one line on stdout and exits 0 when the module answers, and 1 otherwise.
 */
#include "probecommand.h"

#include "cliport.h"

#include "module/identification.h"

#include <QTextStream>

int runProbe(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Check that the module answers."));
    addTargetOptions(parser);
    CliTarget target;
    CliConnection connection;
    int exitCode = 0;
    // parseAndOpen both parses the options and opens the port; on any failure it has already set
    // exitCode.
    if (!parseAndOpen(parser, args, target, connection, exitCode))
        return exitCode;
    QTextStream out(stdout);
    Identification module(*connection.link);
    // The same probe as the monitoring tab, then the identification.
    const bool answered = module.probe(target.address);
    int version = 0;
    // The version is asked for only after the probe answers. If it cannot be read, the line is
    // printed without it and the exit status is still 0.
    const bool versionRead = answered && module.readVersion(target.address, &version);
    // A lost connection is checked before the no-answer message, so a port failure is reported
    // through reportLost rather than as a silent module.
    if (connection.reportLost())
        return 1;
    if (!answered) {
        QTextStream(stderr) << "No answer from module " << target.address << " on " << target.port
                            << '\n';
        return 1;
    }
    out << "Module " << target.address << " answers on " << target.port;
    if (versionRead)
        out << ", version " << Identification::versionText(version);
    out << '\n';
    return 0;
}
