// SPDX-License-Identifier: GPL-3.0-or-later
#include "historycommands.h"

#include "cliarchive.h"
#include "cliport.h"
#include "printcommands.h"

#include "config/vrnfile.h"
#include "eventlog/eventtexts.h"
#include "history/archive.h"
#include "module/identification.h"
#include "platform/csv.h"
#include "platform/outputfile.h"

#include <QTextStream>

namespace {

const QString historyTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// What each subcommand takes besides its options.
struct HistorySubcommand
{
    const char *name;
    int words;
    const char *usage;
};
const HistorySubcommand historySubcommands[] = {
    {"units", 0, "history units"},
    {"configs", 1, "history configs UNIT"},
    {"get", 2, "history get UNIT N -o FILE.Vrn"},
    {"events", 1, "history events UNIT [--csv FILE] [--chinese]"},
    {"trail", 1, "history trail UNIT"},
    {"rename", 2, "history rename OLD NEW"},
    {"merge", 2, "history merge FROM INTO"},
};

int historyUsage(const QString &why)
{
    QTextStream(stderr) << "vrn4750-cli history: " << why << '\n';
    return 2;
}

int historyFailure(const QString &why)
{
    QTextStream(stderr) << "vrn4750-cli history: " << why << '\n';
    return 1;
}

// A tab or a line break inside a field would break the columns.
QString historyField(QString s)
{
    return s.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

QString shownOrDash(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("-") : historyField(s);
}

} // namespace

int runHistory(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "What the archive kept of the modules, one record a line, fields separated by tabs:\n"
        "  units            NAME, ADDRESS, VERSION, PORT, LAST SEEN\n"
        "  configs UNIT     N, DATE TIME, KIND (read, written, backup, stopped), SETTINGS "
        "CHANGED, oldest first\n"
        "  get UNIT N -o FILE.Vrn   configuration N as read-config saves it\n"
        "  events UNIT      the merged event history as the events command prints it\n"
        "  trail UNIT       DATE TIME, WHAT, ACCESS LEVEL, TOOL VERSION, oldest first\n"
        "  rename OLD NEW, merge FROM INTO   (a unit's name or the names of two units)"));
    parser.addHelpOption();
    addArchiveOptions(parser, false);
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("get: the configuration file to write (- for standard output)."),
        QStringLiteral("file"));
    const QCommandLineOption csvOption(QStringLiteral("csv"),
                                       QStringLiteral("events: also save them as a CSV file."),
                                       QStringLiteral("file"));
    const QCommandLineOption chineseOption(QStringLiteral("chinese"),
                                           QStringLiteral("events: event texts in Chinese."));
    parser.addOptions({outputOption, csvOption, chineseOption});
    parser.addPositionalArgument(QStringLiteral("what"),
                                 QStringLiteral("units|configs|get|events|trail|rename|merge"));
    int exitCode = 0;
    if (!parseArguments(parser, args, exitCode))
        return exitCode;

    QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return historyUsage(QStringLiteral("say what to show: units, configs, get, events, trail, "
                                           "rename or merge"));
    const QString what = words.takeFirst();
    const HistorySubcommand *sub = nullptr;
    for (const HistorySubcommand &s : historySubcommands) {
        if (what == QLatin1String(s.name))
            sub = &s;
    }
    if (!sub)
        return historyUsage(QStringLiteral("unknown: %1").arg(what));
    if (words.size() != sub->words)
        return historyUsage(QStringLiteral("usage: %1").arg(QLatin1String(sub->usage)));
    const bool isGet = what == QLatin1String("get"), isEvents = what == QLatin1String("events");
    if (parser.isSet(outputOption) != isGet)
        return historyUsage(isGet ? QStringLiteral("-o FILE.Vrn is required")
                                  : QStringLiteral("-o is for history get"));
    if (!isEvents && (parser.isSet(csvOption) || parser.isSet(chineseOption)))
        return historyUsage(QStringLiteral("--csv and --chinese are for history events"));
    int number = 0;
    if (isGet) {
        bool ok = false;
        number = words.at(1).toInt(&ok);
        if (!ok || number < 1)
            return historyUsage(QStringLiteral("N counts from 1, as history configs lists them"));
    }
    if (isEvents && parser.isSet(chineseOption))
        installChineseTexts();

    const bool changes = what == QLatin1String("rename") || what == QLatin1String("merge");
    Archive archive;
    if (!archive.open(archivePathOption(parser),
                      changes ? Archive::Mode::ReadWrite : Archive::Mode::ReadOnly))
        return historyFailure(QStringLiteral("cannot open the archive: ") + archive.errorText());
    QTextStream out(stdout);

    if (what == QLatin1String("units")) {
        const QVector<History::Unit> units = archive.units();
        if (!archive.errorText().isEmpty())
            return historyFailure(archive.errorText());
        for (const History::Unit &u : units)
            out << historyField(u.name) << '\t' << u.address << '\t'
                << (u.versionTenths ? Identification::versionText(u.versionTenths)
                                    : QStringLiteral("-"))
                << '\t' << shownOrDash(u.port) << '\t' << u.lastSeen.toString(historyTimeFormat)
                << '\n';
        return 0;
    }

    const std::optional<History::Unit> unit = archive.unitNamed(words.at(0));
    if (!unit)
        return historyFailure(archive.errorText());

    if (what == QLatin1String("configs") || isGet) {
        const QVector<History::ConfigEntry> configs = archive.configurations(unit->id);
        if (!archive.errorText().isEmpty())
            return historyFailure(archive.errorText());
        if (what == QLatin1String("configs")) {
            for (const History::ConfigEntry &c : configs)
                out << c.number << '\t' << c.at.toString(historyTimeFormat) << '\t'
                    << History::kindName(c.kind) << '\t'
                    << (c.settingsChanged < 0 ? QStringLiteral("-")
                                              : QString::number(c.settingsChanged))
                    << '\n';
            return 0;
        }
        if (number > configs.size())
            return historyFailure(
                QStringLiteral("%1 has %2 configurations").arg(unit->name).arg(configs.size()));
        const std::optional<QVector<quint16>> image =
            archive.configurationWords(configs.at(number - 1).id);
        if (!image)
            return historyFailure(archive.errorText());
        const QString path = parser.value(outputOption);
        QString error;
        if (!VrnFile::write(path, VrnFile::SaveConfigVal1(*image), &error))
            return historyFailure(error);
        QTextStream(OutputFile::namesStandardOutput(path) ? stderr : stdout)
            << "Configuration " << number << " of " << unit->name << " saved to " << path << '\n';
        return 0;
    }

    if (isEvents) {
        const QVector<History::ArchivedEvent> events = archive.events(unit->id);
        if (!archive.errorText().isEmpty())
            return historyFailure(archive.errorText());
        // Newest first and numbered from it, as the events command lists the module's log.
        QList<QStringList> rows{EventTexts::headers()};
        int n = 0;
        for (auto e = events.crbegin(); e != events.crend(); ++e) {
            const QStringList cells{QString::number(++n), e->event.date, e->event.time,
                                    EventTexts::Event_Type(e->event.code)};
            out << cells.join(QLatin1Char('\t')) << '\n';
            rows.append(cells);
        }
        out.flush();
        if (parser.isSet(csvOption)) {
            QString error;
            if (!Csv::save(parser.value(csvOption), rows, &error))
                return historyFailure(
                    QStringLiteral("Cannot save %1: %2").arg(parser.value(csvOption), error));
        }
        return 0;
    }

    if (what == QLatin1String("trail")) {
        const QVector<History::TrailEntry> trail = archive.trail(unit->id);
        if (!archive.errorText().isEmpty())
            return historyFailure(archive.errorText());
        for (const History::TrailEntry &t : trail)
            out << t.at.toString(historyTimeFormat) << '\t' << historyField(t.what) << '\t'
                << shownOrDash(t.by.accessLevel) << '\t' << shownOrDash(t.by.toolVersion) << '\n';
        return 0;
    }

    if (what == QLatin1String("rename")) {
        if (!archive.renameUnit(unit->id, words.at(1)))
            return historyFailure(archive.errorText());
        out << "Unit " << unit->name << " renamed to " << words.at(1).trimmed() << '\n';
        return 0;
    }

    const std::optional<History::Unit> into = archive.unitNamed(words.at(1));
    if (!into || !archive.mergeUnits(unit->id, into->id))
        return historyFailure(archive.errorText());
    out << "Unit " << unit->name << " merged into " << into->name << '\n';
    return 0;
}
