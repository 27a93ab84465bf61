#include "probecommand.h"

#include "cliport.h"

#include "link/link.h"
#include "monitor/tabentry.h"

#include <QTextStream>

int runProbe(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Check that the module answers."));
    addTargetOptions(parser);
    CliTarget target;
    int exitCode = 0;
    if (!parseTarget(parser, args, target, exitCode))
        return exitCode;

    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    QTextStream out(stdout);
    Link &link = *connection.link;
    // The same probe as the monitoring tab: one holding register, then the identification.
    if (!link.Read(target.address, 3, 246, 1, 7)) {
        out << "No answer from module " << target.address << " on " << target.port << '\n';
        return 1;
    }
    out << "Module " << target.address << " answers on " << target.port;
    if (link.Read(target.address, 17, 0, 1, 6))
        out << ", version " << TabEntry::moduleVersion(link.Rxd_Buf());
    out << '\n';
    return 0;
}
