// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparecommand.h"

#include "cliarchive.h"
#include "cliport.h"
#include "printcommands.h"

#include "compare/configsources.h"
#include "history/unitdescription.h"
#include "link/link.h"
#include "platform/csv.h"

#include <QSaveFile>
#include <QTextStream>

namespace {

const QString ModuleWord = QStringLiteral("module");

// Every usage fault prints under the command's prefix and returns 2, the exit code runCompare uses
// for wrong usage.
int compareUsage(const QString &why)
{
    QTextStream(stderr) << "vrn4750-cli compare: " << why << '\n';
    return 2;
}

} // namespace

void printComparisonRows(QTextStream &out, const QVector<ConfigComparison::Row> &rows)
{
    // A tab or a line break inside a value would break the columns.
    const auto field = [](QString s) {
        // replace works on the copy taken by value, so the row itself is left as it was.
        return s.replace(QLatin1Char('\t'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    for (const ConfigComparison::Row &r : rows)
        out << r.word << '\t' << field(r.caption) << '\t' << field(r.a) << '\t' << field(r.b)
            << '\n';
}

int runCompare(QStringList args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Compare two configurations setting by setting; A and B are configuration files or "
        "the word \"module\" (then --port and --address)."));
    addTargetOptions(parser);
    const QCommandLineOption allOption(QStringLiteral("all"),
                                       QStringLiteral("List every setting, not only those that "
                                                      "differ."));
    const QCommandLineOption chineseOption(QStringLiteral("chinese"),
                                           QStringLiteral("Captions and values in Chinese."));
    const QCommandLineOption csvOption(QStringLiteral("csv"),
                                       QStringLiteral("Also save the listed rows as CSV."),
                                       QStringLiteral("file"));
    parser.addOptions({allOption, chineseOption, csvOption});
    addArchiveOptions(parser);
    parser.addPositionalArgument(QStringLiteral("A"), QStringLiteral("FILE.Vrn or module"));
    parser.addPositionalArgument(QStringLiteral("B"), QStringLiteral("FILE.Vrn or module"));
    int exitCode = 0;
    if (!parseArguments(parser, args, exitCode))
        return exitCode;
    const QStringList sources = parser.positionalArguments();
    // Anything other than exactly two positional words is a usage fault, including a third source.
    if (sources.size() != 2)
        return compareUsage(QStringLiteral("two sources are required (FILE.Vrn or module)"));
    // A --csv given with an empty value is refused before any source is read.
    if (parser.isSet(csvOption) && parser.value(csvOption).isEmpty())
        return compareUsage(QStringLiteral("--csv needs a file name"));
    const bool chinese = parser.isSet(chineseOption);
    if (chinese)
        installChineseTexts();

    // The module is read once even when both sides name it.
    CliConnection connection;
    CliTarget target;
    // The port is opened, and --port and --address are parsed, only when a side is "module"; two
    // files need no connection.
    const bool needsModule = sources.contains(ModuleWord);
    if (needsModule) {
        if (!parseTarget(parser, args, target, exitCode))
            return exitCode;
        if (!connection.open(target.port))
            return 2;
    }
    QVector<quint16> words[2];
    // Caches the module's words so that "compare module module" reads the module once and both
    // sides get the same words.
    QVector<quint16> moduleWords;
    for (int i = 0; i < 2; ++i) {
        QString error;
        if (sources[i] == ModuleWord) {
            if (moduleWords.isEmpty() &&
                !ConfigSources::fromModule(*connection.link, target.address, &moduleWords,
                                           &error)) {
                // When the port was lost, reportLost's own report stands in for the read error.
                if (!connection.reportLost())
                    QTextStream(stderr) << "vrn4750-cli compare: " << error << '\n';
                return 2;
            }
            words[i] = moduleWords;
        } else {
            QString notice;
            if (!ConfigSources::fromFile(sources[i], &words[i], &error, &notice)) {
                QTextStream(stderr) << "vrn4750-cli compare: " << error << '\n';
                return 2;
            }
            if (!notice.isEmpty())
                QTextStream(stderr)
                    << "vrn4750-cli compare: " << sources[i] << ": " << notice << '\n';
        }
    }
    // Checked again once both sides are in, so a lost port ends with 2 before anything is archived
    // or compared.
    if (connection.reportLost())
        return 2;
    // Only a module read is archived, as a Read record with its described words; file sources
    // leave the archive alone.
    if (!moduleWords.isEmpty()) {
        CliArchive archive(parser, target);
        const UnitDescription::ArchivedRead read =
            UnitDescription::archivedRead(moduleWords, chinese);
        archive.recordConfiguration(History::ConfigKind::Read, read.words, read.description);
    }

    QVector<ConfigComparison::Row> rows;
    QString error;
    if (!ConfigComparison::compare(words[0], words[1], chinese, &rows, &error)) {
        QTextStream(stderr) << "vrn4750-cli compare: " << error << '\n';
        return 2;
    }
    // Counted over every row before the filter below, so the exit code reflects all differences
    // whether or not --all is given.
    const int differing = ConfigComparison::differences(rows);
    // Without --all only the differing rows remain, both for the CSV and for stdout.
    if (!parser.isSet(allOption))
        rows.erase(
            std::remove_if(rows.begin(), rows.end(), [](const auto &r) { return !r.differs; }),
            rows.end());
    if (parser.isSet(csvOption)) {
        QString why;
        // The CSV is written before anything reaches stdout, so a failed save exits 2 with no rows
        // printed.
        if (!Csv::save(parser.value(csvOption),
                       ConfigComparison::table(rows, sources[0], sources[1]), &why)) {
            QTextStream(stderr) << "vrn4750-cli compare: the CSV file could not be written: " << why
                                << '\n';
            return 2;
        }
    }
    QTextStream out(stdout);
    printComparisonRows(out, rows);
    // Example: three differing rows give exit 1 even when --all lists forty rows.
    return differing == 0 ? 0 : 1;
}
