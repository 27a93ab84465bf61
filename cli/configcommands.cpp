/*
 * Implements the read-config, write-config and defaults commands around one EditorState built as
 * the window has it at start-up. RegisterMap binds that state to the module's registers.
 * read-config fills the state through ConfigReader and saves it with ConfigFile, write-config
 * loads a file into it and sends it through ConfigWriter, and defaults saves it untouched.
 * write-config runs in a fixed order: file checks, identification, an optional backup read, the
 * write, then an optional read-back compared with what was sent, each stage leaving its record in
 * the archive.
 */
#include "configcommands.h"

#include "cliarchive.h"
#include "cliport.h"
#include "comparecommand.h"
#include "history/trailtexts.h"

#include "compare/configsources.h"
#include "compare/configverify.h"
#include "config/configfile.h"
#include "config/configreader.h"
#include "config/configwriter.h"
#include "config/registermap.h"
#include "config/vrnfile.h"
#include "editors/editorstate.h"
#include "history/unitdescription.h"
#include "link/link.h"
#include "link/retryprompt.h"
#include "platform/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Shared by read-config and defaults; "-" sends the file to standard output, which is why their
// reports then go to stderr.
const QCommandLineOption
    outputOption({QStringLiteral("o"), QStringLiteral("output")},
                 QStringLiteral("Configuration file to write (- for standard output)."),
                 QStringLiteral("file"));
const QCommandLineOption
    chineseOption(QStringLiteral("chinese"),
                  QStringLiteral("Pack the description as the Chinese user interface does."));

// The editors as the window has them after start-up, before any read.
struct Editors
{
    // startUp gives the state its start-up values, which defaults saves as they are and which a
    // read or a loaded file then changes.
    explicit Editors(bool chinese) : state(chinese) { state.startUp(); }
    EditorState state;
};

// Example: a message titled "Save" with text " done \n" and detail "x.Vrn" prints "Save: done
// (x.Vrn)".
void print(QTextStream &stream, const ConfigMessages::Message &m, const QString &detail = {})
{
    stream << m.title << ": " << m.text.trimmed();
    if (!detail.isEmpty())
        stream << " (" << detail << ')';
    stream << '\n';
}

// Without a window nobody answers the Retry/Cancel question: a write that got no answer
// ends the transfer.
class GiveUpPrompt : public RetryPrompt
{
public:
    bool retryWrite() override { return false; }
};

} // namespace

int runReadConfig(QStringList args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Read the module's configuration into a file."));
    addTargetOptions(parser);
    parser.addOption(outputOption);
    parser.addOption(chineseOption);
    addArchiveOptions(parser);
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString path = parser.value(outputOption);
    // An absent -o is a usage fault with exit 2, checked before the folder.
    if (path.isEmpty()) {
        err << "-o FILE.Vrn is required\n";
        return 2;
    }
    // Known before the read rather than after it.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // Example: -o /no/such/dir/a.Vrn fails here with exit 1 before the port is opened, rather than
    // after a whole module read.
    if (!folder.isDir()) {
        print(err, ConfigMessages::saveFailure(VrnFile::writeFailure(
                       path, QStringLiteral("the folder %1 does not exist")
                                 .arg(QDir::toNativeSeparators(folder.filePath())))));
        return 1;
    }

    Editors editors(parser.isSet(chineseOption));
    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    // The reader writes the module's words into editors.state through this map, and
    // ConfigFile::save below writes that same state.
    RegisterMap map(editors.state);
    QString detail;
    const ConfigReader::Result result =
        ConfigReader::read(*connection.link, target.address, map, &detail);
    // A lost port is reported and ends with 1 before the reader's own result is looked at.
    if (connection.reportLost())
        return 1;
    switch (result) {
    case ConfigReader::Result::CommunicationFailure:
        print(err, ConfigMessages::communicationFailure(), detail);
        return 1;
    case ConfigReader::Result::DecodeFailure:
        print(err, ConfigMessages::readFailure(), detail);
        return 1;
    case ConfigReader::Result::Ok:
        break;
    }
    ConfigMessages::Message failure;
    const bool saved = ConfigFile::save(editors.state, path, &failure);
    if (saved) // with the file on standard output, the report goes beside it
        print(OutputFile::namesStandardOutput(path) ? err : out, ConfigMessages::readComplete(),
              path);
    else
        print(err, failure);
    // Kept as the file holds it, saved or not: the module was read.
    CliArchive archive(parser, target);
    // A fresh RegisterMap over the state gives the file's words, paired with the description the
    // state now carries.
    archive.recordConfiguration(History::ConfigKind::Read, RegisterMap(editors.state).fileWords(),
                                UnitDescription::of(editors.state));
    return saved ? 0 : 1;
}

int runWriteConfig(QStringList args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Write a configuration file to the module."));
    addTargetOptions(parser);
    parser.addOption({QStringLiteral("operator"),
                      QStringLiteral("Write only the timers, as an Operator does.")});
    parser.addOption(chineseOption);
    parser.addOption({QStringLiteral("verify"),
                      QStringLiteral("Read the configuration back afterwards and list every "
                                     "setting the module did not keep (exit 1 if any).")});
    const QCommandLineOption acceptShortOption(
        QStringLiteral("accept-short-file"),
        QStringLiteral("Write a file that ends early (its missing words as 0) or has more after "
                       "its last word; refused otherwise, as it would change settings unseen."));
    parser.addOption(acceptShortOption);
    const QCommandLineOption noBackupOption(
        QStringLiteral("no-backup"),
        QStringLiteral("Write without first reading the module's configuration into the "
                       "archive as a backup."));
    parser.addOption(noBackupOption);
    addAllModulesOption(parser);
    addArchiveOptions(parser);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Configuration file."));
    CliTarget target;
    int exitCode = 0;
    if (!parseTarget(parser, args, target, exitCode))
        return exitCode;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "exactly one FILE.Vrn is required\n";
        return 2;
    }
    const QString path = parser.positionalArguments().first();

    Editors editors(parser.isSet(chineseOption));
    ConfigMessages::Message failure;
    QString notice;
    if (!ConfigFile::load(editors.state, path, &failure, &notice)) {
        print(err, failure);
        return 1;
    }
    // A notice means the file ended early or ran on past its last word. Without
    // --accept-short-file the command stops with 1 before the port is opened.
    if (!notice.isEmpty()) {
        err << path << ": " << notice;
        if (!parser.isSet(acceptShortOption)) {
            err << " Nothing was written: give --accept-short-file to write it as loaded.\n";
            return 1;
        }
        err << '\n';
    }
    // broadcastRefused can end the command with exit 1 before any port is opened.
    if (broadcastRefused(target))
        return 1;
    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    GiveUpPrompt prompt;
    // Set before identify, so the identification, backup read, write and read-back all run with
    // GiveUpPrompt.
    connection.link->setRetryPrompt(&prompt);
    RegisterMap map(editors.state);
    ConfigWriter writer(*connection.link, map);
    int version = 0;
    // The version identified here goes to deliver, to moduleWrites for verification, and into
    // every archive record.
    if (!writer.identify(target.address, &version)) {
        if (connection.reportLost())
            return 1;
        err << "No valid answer to the identification request from module " << target.address
            << "; nothing was written.\n";
        return 1;
    }
    // What the module held, kept first so that the write can be undone. Not read when there is
    // no archive to keep it in.
    const bool chinese = editors.state.chinese();
    CliArchive archive(parser, target);
    // The backup is read only when --no-backup is absent and the archive both wants backups and is
    // usable. If that read fails, the command ends with 1 before deliver.
    if (!parser.isSet(noBackupOption) && archive.backupBeforeWrite() && archive.usable()) {
        QVector<quint16> held;
        QString why;
        if (!ConfigSources::fromModule(*connection.link, target.address, &held, &why)) {
            if (connection.reportLost())
                return 1;
            err << "The module's configuration could not be read for the backup: " << why
                << "; nothing was written (--no-backup writes without one).\n";
            return 1;
        }
        const UnitDescription::ArchivedRead backup = UnitDescription::archivedRead(held, chinese);
        archive.recordConfiguration(History::ConfigKind::Backup, backup.words, backup.description,
                                    version);
    }
    // Holds the latest percentage ConfigWriter reported, or 0 if none came, for the stop message
    // and the Stopped record.
    int lastProgress = 0;
    QObject::connect(&writer, &ConfigWriter::progress,
                     [&lastProgress](int p) { lastProgress = p; });
    const bool operatorOnly = parser.isSet(QStringLiteral("operator"));
    const ConfigWriter::Result r = writer.deliver(operatorOnly, version);
    const QVector<quint16> written = RegisterMap(editors.state).fileWords();
    // Every way a write can stop part-way ends in the same words.
    const auto stopped = [&lastProgress](const QString &why) {
        // Example: a stop after progress 40 with the reason "a register got no answer" prints "The
        // write stopped at 40%: a register got no answer; " followed by partlyWritten()'s text.
        return QStringLiteral("The write stopped at %1%: %2; %3.")
            .arg(lastProgress)
            .arg(why, partlyWritten());
    };
    const auto keepStopped = [&] {
        archive.recordConfiguration(History::ConfigKind::Stopped, written, QString(), version,
                                    lastProgress);
    };
    // reportLost is handed stopped, and a lost port is archived as Stopped at the percentage
    // reached, like any other stop.
    if (connection.reportLost(stopped)) {
        keepStopped();
        return 1;
    }
    // The reason is chosen in order: Busy first, then broadcastSilence's text when it gives one,
    // then a missing answer, then the refusal text of the last outcome.
    if (r != ConfigWriter::Result::Completed) {
        QString why;
        if (r == ConfigWriter::Result::Busy)
            why = QStringLiteral("the line was busy with another request");
        else if (const QString gateway = broadcastSilence(target, *connection.link);
                 !gateway.isEmpty())
            why = gateway;
        else if (connection.link->lastOutcome() == TrafficRecord::Outcome::NoAnswer)
            why = QStringLiteral("a register got no answer");
        else
            why = QStringLiteral("a register's answer was refused (%1)")
                      .arg(connection.link->lastOutcomeText());
        err << stopped(why) << '\n';
        keepStopped();
        return 1;
    }
    out << "Configuration written to module version " << ConfigWriter::versionText(version)
        << (operatorOnly ? " (timers only)" : "") << '\n';
    // The module now answers to the description written (the timers alone leave it).
    const QString description = UnitDescription::of(editors.state);
    // Every completed write is archived as Written at 100 with a note from writtenNote. The unit's
    // description is updated only for a full write, not for timers alone.
    const auto keepWritten = [&](const QString &verify) {
        // Known by the description it had (the backup's) or by its place alone.
        archive.recordConfiguration(History::ConfigKind::Written, written, QString(), version, 100,
                                    TrailTexts::writtenNote(operatorOnly, verify));
        if (!operatorOnly)
            archive.updateUnit(description, version);
    };
    // Without --verify the command ends here with 0, and the Written note gets an empty
    // verification text.
    if (!parser.isSet(QStringLiteral("verify"))) {
        keepWritten(QString());
        return 0;
    }

    QVector<quint16> readBack;
    QString why;
    // A failed read-back still archives the write with the notReadBack note and ends with 1; a
    // lost-port report replaces the read error.
    if (!ConfigSources::fromModule(*connection.link, target.address, &readBack, &why)) {
        if (!connection.reportLost())
            err << "The configuration could not be read back: " << why << '\n';
        keepWritten(TrailTexts::notReadBack());
        return 1;
    }
    // Compares what moduleWrites gives for this mode and version with what came back; each
    // returned row is a setting the module did not keep.
    const QVector<ConfigComparison::Row> lost = ConfigVerify::mismatches(
        map.moduleWrites(operatorOnly, version), readBack, editors.state.chinese());
    printComparisonRows(out, lost);
    const QString verdict =
        lost.isEmpty() ? ConfigVerify::verified() : ConfigVerify::notKept(int(lost.size()));
    (lost.isEmpty() ? out : err) << verdict << '\n';
    keepWritten(verdict);
    const UnitDescription::ArchivedRead back = UnitDescription::archivedRead(readBack, chinese);
    archive.recordConfiguration(History::ConfigKind::Read, back.words, back.description, version);
    return lost.isEmpty() ? 0 : 1;
}

int runDefaults(QStringList args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Save the factory default configuration."));
    parser.addHelpOption();
    parser.addOption(outputOption);
    parser.addOption(chineseOption);
    int exitCode = 0;
    // Either helper can end the command, and exitCode then holds the code it ends with.
    if (!parseArguments(parser, args, exitCode) || !refuseWords(parser, exitCode))
        return exitCode;
    QTextStream err(stderr);
    const QString path = parser.value(outputOption);
    if (path.isEmpty()) {
        err << "-o FILE.Vrn is required\n";
        return 2;
    }
    // No port and no file are read, so the saved file is the start-up state alone.
    Editors editors(parser.isSet(chineseOption));
    ConfigMessages::Message failure;
    if (!ConfigFile::save(editors.state, path, &failure)) {
        print(err, failure);
        return 1;
    }
    // With -o "-" the file itself fills stdout, so this line goes to stderr.
    QTextStream(OutputFile::namesStandardOutput(path) ? stderr : stdout)
        << "Factory defaults saved to " << path << '\n';
    return 0;
}
