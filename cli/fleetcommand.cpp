/*
 * Runs one command (probe, status, read-config, events, write-config or clock) at every module of
 * an inventory. runFleet checks the whole command line first. Before any module is contacted, it
 * loads the inventory, applies --only, checks the folders and the configuration file, and sets up
 * the archive. FleetRun then does the work while the Qt event loop runs: its signals drive the
 * progress line and the result lines, a SignalPipe turns SIGINT or SIGTERM into a cancel, and its
 * finished signal quits the loop. A summary on stderr and the optional report follow, and the exit
 * code is 1 when any module failed.
 */
#include "fleetcommand.h"

#include "cliarchive.h"
#include "cliport.h"

#include "config/configfile.h"
#include "editors/editorstate.h"
#include "fleet/fleetarchive.h"
#include "fleet/fleetjob.h"
#include "fleet/fleetreport.h"
#include "fleet/fleetrun.h"
#include "fleet/inventory.h"
#include "history/historysettings.h"
#include "module/linemodules.h"
#include "platform/signalpipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <csignal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Outside Unix this is always false, so the progress line is never drawn there.
bool fleetStderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO);
#else
    return false;
#endif
}

// Usage faults exit 2, while faults found in the inventory or the files exit 1 through
// fleetFailure below.
int fleetUsage(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 2;
}

int fleetFailure(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

// Each name is both the option added to the parser and the key its checks look up.
const QString fleetOnlyName = QStringLiteral("only");
const QString fleetReportName = QStringLiteral("report");
const QString fleetDirName = QStringLiteral("dir");
const QString fleetVerifyName = QStringLiteral("verify");
const QString fleetYesName = QStringLiteral("yes");
const QString fleetPcName = QStringLiteral("pc");
const QString fleetAcceptShortName = QStringLiteral("accept-short-file");
const QString fleetNoBackupName = QStringLiteral("no-backup");
const QString fleetNoArchiveName = QStringLiteral("no-archive");

// The options only some commands take, and which.
struct FleetOption
{
    // Refers to one of the name constants above, which outlive every FleetOption.
    const QString &name;
    QList<FleetJob::Kind> takenBy;
};

// Shown while the fleet runs, on a terminal only: how many modules are done, and the latest
// step of one in progress, on one line rewritten in place.
class FleetProgress
{
public:
    // on is false when stderr is not a terminal, and then nothing is ever written.
    FleetProgress(int total, bool on) : m_total(total), m_on(on) {}
    void step(const QString &name, const QString &text)
    {
        m_last = QStringLiteral("%1: %2").arg(name, text);
        show();
    }
    void done()
    {
        ++m_done;
        show();
    }
    // Blanks the drawn line with spaces and returns to its start, so a result or summary line does
    // not land on top of progress text. Nothing happens if nothing was drawn.
    void end()
    {
        if (m_on && m_width > 0)
            QTextStream(stderr) << '\r' << QString(m_width, QLatin1Char(' ')) << '\r' << Qt::flush;
    }

private:
    void show()
    {
        if (!m_on)
            return;
        QString line =
            QStringLiteral("%1 of %2 modules done  %3").arg(m_done).arg(m_total).arg(m_last);
        constexpr int Width = 79;
        line.truncate(Width);
        // Example: a 60-character line followed by a 50-character one gets 10 spaces to cover the
        // old tail, and m_width then holds 50.
        const int pad = qMax(0, m_width - int(line.size()));
        m_width = int(line.size());
        QTextStream(stderr) << '\r' << line << QString(pad, QLatin1Char(' ')) << Qt::flush;
    }

    int m_total;
    bool m_on;
    int m_done = 0;
    int m_width = 0;
    QString m_last;
};

} // namespace

int runFleet(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Run one command at every module of INVENTORY (one module a line: "
        "NAME<TAB>PORT<TAB>ADDRESS; '#' comments and blank lines allowed). COMMAND is probe, "
        "status, read-config --dir DIR, events --dir DIR, write-config FILE.Vrn [--verify] --yes "
        "or clock --pc. Modules on one line are served one after the other, lines at the same "
        "time. One line per module on stdout, in inventory order: "
        "NAME<TAB>PORT<TAB>ADDRESS<TAB>ok|failed<TAB>DETAIL; a summary on stderr. Exit 0 when "
        "every module succeeded, 1 when any failed. Ctrl-C stops: modules in progress finish "
        "their current request, the rest are reported cancelled."));
    parser.addPositionalArgument(QStringLiteral("inventory"),
                                 QStringLiteral("The inventory file."));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("probe, status, read-config, events, "
                                                "write-config FILE.Vrn or clock."));
    parser.addOption({fleetOnlyName,
                      QStringLiteral("Only the module of this name (may be given again)."),
                      QStringLiteral("name")});
    parser.addOption({fleetReportName,
                      QStringLiteral("Also save the result lines, a header row first, as a CSV "
                                     "file."),
                      QStringLiteral("file")});
    parser.addOption({fleetDirName,
                      QStringLiteral("read-config, events: the folder the files go to, one per "
                                     "module named after it (NAME.Vrn, NAME.csv)."),
                      QStringLiteral("dir")});
    parser.addOption(
        {fleetVerifyName, QStringLiteral("write-config: read each module back and compare.")});
    parser.addOption({fleetYesName, QStringLiteral("write-config: confirm the write.")});
    parser.addOption(
        {fleetPcName, QStringLiteral("clock: set each module's clock to the PC's time.")});
    parser.addOption({fleetAcceptShortName,
                      QStringLiteral("write-config: write a file that ends early or has more "
                                     "after its last word.")});
    parser.addOption({fleetNoBackupName,
                      QStringLiteral("write-config: write without first reading each module's "
                                     "configuration into the archive.")});
    addAllModulesOption(parser);
    addNetAllowanceOption(parser);
    addArchiveOptions(parser, false);
    parser.addOption(
        {fleetNoArchiveName, QStringLiteral("Keep nothing of this run in the archive.")});
    parser.addHelpOption();
    int exitCode = 0;
    if (!parseArguments(parser, args, exitCode))
        return exitCode;

    // --- the command line, whole, before anything is read or contacted
    QStringList words = parser.positionalArguments();
    // A call such as "fleet inv.txt" with no command is refused with 2 here.
    if (words.size() < 2)
        return fleetUsage(QStringLiteral("fleet needs an INVENTORY and a COMMAND"));
    const QString inventoryPath = words.takeFirst();
    const QString command = words.takeFirst();
    FleetJob job;
    if (!FleetJob::fromWord(command, &job.kind))
        return fleetUsage(QStringLiteral("fleet: unknown command \"%1\"; it takes probe, status, "
                                         "read-config, events, write-config or clock")
                              .arg(command));
    using K = FleetJob::Kind;
    // write-config takes its FILE.Vrn as the third word and the other commands take none, so any
    // leftover word is refused below.
    if (job.kind == K::WriteConfig) {
        if (words.size() != 1)
            return fleetUsage(QStringLiteral("fleet write-config needs exactly one FILE.Vrn"));
        job.configPath = words.takeFirst();
    }
    if (!words.isEmpty())
        return fleetUsage(QStringLiteral("fleet %1 takes no further arguments: %2")
                              .arg(command, words.join(QLatin1Char(' '))));
    // Each option listed here belongs to the commands beside it. Giving it to another command is a
    // usage fault, as in "fleet inv status --yes".
    const QList<FleetOption> commandOptions = {
        {fleetDirName, {K::ReadConfig, K::Events}}, {fleetVerifyName, {K::WriteConfig}},
        {fleetYesName, {K::WriteConfig}},           {fleetAcceptShortName, {K::WriteConfig}},
        {fleetNoBackupName, {K::WriteConfig}},      {fleetPcName, {K::ClockPc}},
    };
    for (const FleetOption &o : commandOptions) {
        if (parser.isSet(o.name) && !o.takenBy.contains(job.kind))
            return fleetUsage(QStringLiteral("fleet %1 does not take --%2").arg(command, o.name));
    }
    if (allModulesGiven(parser) && job.kind != K::WriteConfig)
        return fleetUsage(
            QStringLiteral("fleet %1 does not take %2").arg(command, allModulesOption()));
    if ((job.kind == K::ReadConfig || job.kind == K::Events) && !parser.isSet(fleetDirName))
        return fleetUsage(QStringLiteral("fleet %1 needs --dir DIR").arg(command));
    if (job.kind == K::ClockPc && !parser.isSet(fleetPcName))
        return fleetUsage(QStringLiteral("fleet clock sets the clocks: give --pc"));
    if (job.kind == K::WriteConfig && !parser.isSet(fleetYesName))
        return fleetUsage(
            QStringLiteral("fleet write-config writes every module listed; give --yes "
                           "to do it"));
    // The two give contrary orders for the archive and are refused together, so the archiving
    // decision below never has to break a tie.
    if (parser.isSet(fleetNoArchiveName) && parser.isSet(QStringLiteral("archive")))
        return fleetUsage(QStringLiteral("--archive and --no-archive exclude each other"));
    job.dir = parser.value(fleetDirName);
    job.verify = parser.isSet(fleetVerifyName);
    job.acceptShortFile = parser.isSet(fleetAcceptShortName);
    job.allModulesOnLine = allModulesGiven(parser);
    job.netAllowanceMs = netAllowanceMs();

    // --- the inventory and the files, before any module is contacted
    QTextStream err(stderr);
    QVector<FleetModule> modules;
    QVector<InventoryError> errors;
    // Any error refuses the whole inventory: each error is printed, and no module is contacted.
    if (!Inventory::load(inventoryPath, &modules, &errors)) {
        for (const InventoryError &e : std::as_const(errors))
            err << inventoryPath << ": " << Inventory::errorLine(e) << '\n';
        err << "vrn4750-cli: " << inventoryPath << " was refused; no module was contacted\n";
        return 1;
    }
    const QStringList only = parser.values(fleetOnlyName);
    if (!only.isEmpty()) {
        // Every --only name must be in the inventory, otherwise the exit is 2. The filter then
        // keeps the matching modules in inventory order, not in the order of the --only words.
        for (const QString &name : only) {
            if (std::none_of(modules.cbegin(), modules.cend(),
                             [&name](const FleetModule &m) { return m.name == name; }))
                return fleetUsage(QStringLiteral("--only %1: no module of that name in %2")
                                      .arg(name, inventoryPath));
        }
        modules.erase(
            std::remove_if(modules.begin(), modules.end(),
                           [&only](const FleetModule &m) { return !only.contains(m.name); }),
            modules.end());
    }
    // An empty module list, before or after the filter, ends with 1.
    if (modules.isEmpty())
        return fleetFailure(QStringLiteral("vrn4750-cli: %1 lists no module").arg(inventoryPath));
    if (!job.dir.isEmpty() && !QFileInfo(job.dir).isDir())
        return fleetFailure(QStringLiteral("vrn4750-cli: the folder %1 does not exist")
                                .arg(QDir::toNativeSeparators(job.dir)));
    // The report is known to have a place before the modules' work, not after it.
    if (const QString report = parser.value(fleetReportName);
        !report.isEmpty() && !QFileInfo(QFileInfo(report).absolutePath()).isDir())
        return fleetFailure(QStringLiteral("vrn4750-cli: the folder of %1 does not exist")
                                .arg(QDir::toNativeSeparators(report)));
    // The configuration is loaded once into a throwaway state so that a bad or short file ends the
    // run before any module is contacted; the state is then dropped.
    if (job.kind == K::WriteConfig) {
        // Checked once here, so that a bad file stops the run before the first module.
        EditorState state(false);
        state.startUp();
        ConfigMessages::Message refused;
        QString notice;
        if (!ConfigFile::load(state, job.configPath, &refused, &notice))
            return fleetFailure(QStringLiteral("%1: %2; no module was written")
                                    .arg(refused.title, refused.text.simplified()));
        if (!notice.isEmpty() && !job.acceptShortFile)
            return fleetFailure(QStringLiteral("%1: %2 Nothing was written: give %3 to write it as "
                                               "loaded.")
                                    .arg(job.configPath, notice.simplified(),
                                         QLatin1String("--") + fleetAcceptShortName));
    }

    // --- the archive, as every port command keeps it
    const QSettings settings(LineModules::settingsName(), QString());
    // --archive forces archiving on and --no-archive forces it off; otherwise the saved settings
    // decide.
    const bool archiving =
        !parser.isSet(fleetNoArchiveName) &&
        (parser.isSet(QStringLiteral("archive")) || HistorySettings::archiving(settings));
    // Backup before each write follows the settings unless --no-backup is given.
    job.backup = !parser.isSet(fleetNoBackupName) && HistorySettings::backupBeforeWrite(settings);
    std::unique_ptr<FleetArchive> archive;
    if (archiving) {
        archive = std::make_unique<FleetArchive>(archivePathOption(parser),
                                                 QStringLiteral("vrn4750-cli"));
        // Archive failures are reported on stderr, naming the archive's path.
        QObject::connect(archive.get(), &FleetArchive::failed, [&archive](const QString &why) {
            QTextStream(stderr) << "vrn4750-cli: "
                                << CliArchive::notUpdatedText(archive->path(), why) << '\n';
        });
    }

    // --- the run
    FleetRun run(modules, job);
    // archive.get() is null when archiving is off.
    run.setArchive(archive.get());
    run.setAllModulesHint(QStringLiteral("%1 writes to every one").arg(allModulesOption()));
    QTextStream out(stdout);
    FleetProgress progress(int(modules.size()), fleetStderrIsTerminal());
    // Result lines in inventory order, each as soon as those before it are in.
    QVector<bool> done(modules.size(), false);
    int printed = 0;
    QObject::connect(&run, &FleetRun::moduleProgress, [&](int index, const QString &step) {
        progress.step(modules.at(index).name, step);
    });
    QObject::connect(&run, &FleetRun::moduleFinished, [&](int index, const FleetResult &) {
        done[index] = true;
        progress.done();
        bool any = false;
        while (printed < modules.size() && done.at(printed)) {
            // The progress line is cleared once, before the first result line of a batch.
            if (!any)
                progress.end();
            any = true;
            out << FleetReport::line(modules.at(printed), run.results().at(printed)) << '\n';
            ++printed;
        }
        out.flush();
    });
    // Queued so that the event loop delivers the quit: a finished signal sent before exec starts
    // still ends the loop rather than being lost.
    QObject::connect(&run, &FleetRun::finished, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    SignalPipe signalPipe;
    // Only the first signal prints the stopping notice; every signal calls cancel.
    QObject::connect(&signalPipe, &SignalPipe::received, &run, [&run, &err] {
        if (!run.wasCancelled()) {
            err << "\nvrn4750-cli: stopping: the modules in progress finish their current "
                   "request\n";
            err.flush();
        }
        run.cancel();
    });
    signalPipe.listen({SIGINT, SIGTERM});
    run.start();
    QCoreApplication::exec();
    // Clears any progress line left after the last result, so the summary starts on a clean line.
    progress.end();

    int ok = 0, cancelled = 0, partly = 0;
    for (const FleetResult &r : run.results()) {
        ok += r.ok() ? 1 : 0;
        cancelled += r.state == FleetResult::State::Cancelled ? 1 : 0;
        partly += r.partlyWritten ? 1 : 0;
    }
    // Cancelled modules are not ok, so they count among the failed, and the summary names them
    // again in brackets.
    const int failed = int(modules.size()) - ok;
    err << "fleet " << command << ": " << ok << " of " << modules.size() << " modules ok, "
        << failed << " failed";
    if (cancelled > 0)
        err << " (" << cancelled << " cancelled)";
    // Example: 5 modules with 3 ok, 1 cancelled and 1 partly written print "fleet write-config: 3
    // of 5 modules ok, 2 failed (1 cancelled); 1 module is partly written".
    if (partly > 0)
        err << "; " << partly << (partly == 1 ? " module is" : " modules are") << " partly written";
    err << '\n';
    // A report that cannot be saved makes the exit code 1 even when every module succeeded.
    int result = failed > 0 ? 1 : 0;
    if (parser.isSet(fleetReportName)) {
        QString why;
        if (!FleetReport::save(parser.value(fleetReportName), modules, run.results(), &why)) {
            err << "Cannot save " << parser.value(fleetReportName) << ": " << why << '\n';
            result = 1;
        }
    }
    return result;
}
