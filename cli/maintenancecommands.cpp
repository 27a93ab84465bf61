/*
 * Runs the module maintenance commands: clock, counters, calibration, remote, module-password and
 * module-language. Each command parses the shared target options and checks every argument before
 * it opens the port. It then opens a CliConnection and drives one service over its link. A lost
 * port is checked before the answer is judged, so loss is reported as loss. A trail entry is
 * recorded in the archive only once the module took a change. Exit status 2 means wrong usage and
 * 1 means a port or module failure. An AnswerCount taken before the writes lets a failure say that
 * some writes were already taken.
 */
#include "maintenancecommands.h"

#include "cliarchive.h"
#include "cliport.h"
#include "history/trailtexts.h"

#include "link/link.h"
#include "maintenance/calibrationservice.h"
#include "maintenance/clockservice.h"
#include "maintenance/counterservice.h"
#include "maintenance/maintenanceprotocol.h"
#include "maintenance/modulepassword.h"
#include "maintenance/modulesettings.h"
#include "maintenance/remotecommand.h"
#include "maintenance/runcounters.h"
#include "module/moduleclock.h"

#include <QTextStream>

#include <functional>
#include <optional>

namespace {

// Status 2 for wrong usage, as main's help lists it.
int usage(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 2;
}

// Status 1 when the module or port failed.
int failure(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

// Silence, or what the line carried instead of an answer that could be taken.
QString noAnswer(const CliTarget &target, const Link &link, const char *to = "from ")
{
    // For address 3 on COM4, the default to gives "from module 3 on COM4", and the remote
    // command's to gives "to the remote command from module 3 on COM4".
    const QString where = QStringLiteral("%1module %2 on %3")
                              .arg(QLatin1String(to))
                              .arg(target.address)
                              .arg(target.port);
    // Plain silence gets the short message; any other outcome adds the link's own text in
    // parentheses.
    if (link.lastOutcome() == TrafficRecord::Outcome::NoAnswer)
        return QStringLiteral("No answer ") + where;
    return QStringLiteral("No valid answer %1 (%2)").arg(where, link.lastOutcomeText());
}

// noAnswer() for a write to address 0, which a Modbus TCP gateway may take as a broadcast.
QString noBroadcastAnswer(const CliTarget &target, const Link &link)
{
    // broadcastSilence gives an empty string unless it has a gateway explanation, and only then is
    // the plain noAnswer text used.
    const QString gateway = broadcastSilence(target, link);
    return gateway.isEmpty() ? noAnswer(target, link) : gateway;
}

// The line of a port lost once some of a command's writes were taken.
std::function<QString(const QString &)> stoppedPartWay(const AnswerCount &written)
{
    // With no write taken yet it returns an empty function, so reportLost gets no part-way
    // wording.
    if (written.count() == 0)
        return {};
    return [](const QString &lost) { return partWay(QStringLiteral("vrn4750-cli: ") + lost); };
}

// A write failure's line, saying so once some of the command's writes were taken.
QString told(const AnswerCount &written, const QString &line)
{
    // With a count of zero the line goes out as written; otherwise partWay marks that the command
    // stopped midway.
    return written.count() == 0 ? line : partWay(line);
}

// Opens the port and sends one of the module's own settings (password, language); the trail
// keeps `what` once the module took it.
int sendSetting(const QCommandLineParser &parser, const CliTarget &target,
                const std::function<bool(ModuleSettings &)> &send, const QString &what)
{
    // Checked before the port opens, so a refused broadcast never touches the line.
    if (broadcastRefused(target))
        return 1;
    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    ModuleSettings settings(*connection.link);
    const bool sent = send(settings);
    // Loss is checked before sent, so a dropped port is reported as loss and not as a setting
    // failure.
    if (connection.reportLost())
        return 1;
    if (!sent)
        return failure(QStringLiteral("Setting failure! ") +
                       noBroadcastAnswer(target, *connection.link));
    // Reached only after the module took the setting.
    CliArchive(parser, target).recordTrail(what);
    return 0;
}

// A counter box's value as typed: digits only (the energy may carry tenths), then the box's
// clamp. Nothing when the text could not have been typed into the box or holds no digit.
std::optional<QString> boxText(int box, const QString &text)
{
    // A lone "." passes typeable yet holds no digit, so "--energy ." is refused like an empty
    // value. normalised then applies the box's clamp.
    if (!RunCounters::typeable(box, text) || text.isEmpty() || text == QLatin1String("."))
        return std::nullopt;
    return RunCounters::normalised(box, text);
}

} // namespace

int runClock(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Show or set the module clock."));
    addTargetOptions(parser);
    addArchiveOptions(parser);
    parser.addOption({QStringLiteral("set"), QStringLiteral("Set the clock to this moment."),
                      QStringLiteral("YYYY-MM-DD HH:MM:SS")});
    parser.addOption({QStringLiteral("pc"), QStringLiteral("Set the clock to the PC's time.")});
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;
    // Read once here and reused both for the exclusion check and to choose between set and
    // setFrom.
    const bool set = parser.isSet(QStringLiteral("set")), pc = parser.isSet(QStringLiteral("pc"));
    if (set && pc)
        return usage(QStringLiteral("--set and --pc exclude each other"));
    QDateTime moment;
    if (set) {
        // The date is parsed before the port opens, so a malformed --set gives status 2 without
        // contacting the module.
        moment = ModuleClock::parse(parser.value(QStringLiteral("set")));
        if (!moment.isValid())
            return usage(QStringLiteral("--set takes \"YYYY-MM-DD HH:MM:SS\" in 2000..2099"));
    }

    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    ClockService clock(*connection.link);
    if (set || pc) {
        // Built before the write, so its count covers only this command's writes.
        const AnswerCount written(*connection.link);
        const bool ok = set ? clock.set(target.address, moment.date(), moment.time())
                            : clock.setFrom(target.address, [&moment] {
                                  moment = QDateTime::currentDateTime();
                                  return moment;
                              });
        if (connection.reportLost(stoppedPartWay(written)))
            return 1;
        if (!ok)
            return failure(told(written, QStringLiteral("Time setting failure! ") +
                                             noAnswer(target, *connection.link)));
        CliArchive(parser, target).recordTrail(TrailTexts::clockSet(moment, pc));
        return 0;
    }
    ClockService::Reading reading;
    const bool read = clock.read(target.address, &reading);
    if (connection.reportLost())
        return 1;
    if (!read)
        return failure(noAnswer(target, *connection.link));
    // A reading is printed as date, a tab, then time.
    QTextStream(stdout) << reading.date << '\t' << reading.time << '\n';
    return 0;
}

int runCounters(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Show or preset the run counters."));
    addTargetOptions(parser);
    addArchiveOptions(parser);
    parser.addOption(
        {QStringLiteral("hours"), QStringLiteral("Hours run (0-65535)."), QStringLiteral("H")});
    parser.addOption({QStringLiteral("minutes"),
                      QStringLiteral("Minutes of the hours counter (0-59)."), QStringLiteral("M")});
    parser.addOption({QStringLiteral("starts"), QStringLiteral("Number of starts (0-65535)."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("energy"), QStringLiteral("Generator energy in kWh."),
                      QStringLiteral("KWH")});
    addAllModulesOption(parser);
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;

    const bool hours = parser.isSet(QStringLiteral("hours"));
    // Both or neither: the run-time preset sends hours and minutes together.
    if (hours != parser.isSet(QStringLiteral("minutes")))
        return usage(QStringLiteral("--hours and --minutes go together"));
    // The boxes as the user would have filled them, clamped as when they lose the focus.
    const struct
    {
        const char *option;
        int box;
    } options[] = {{"hours", RunCounters::Hours},
                   {"minutes", RunCounters::Minutes},
                   {"starts", RunCounters::Starts},
                   {"energy", RunCounters::Energy}};
    // Both arrays are indexed by box number. given marks which options were set, and an unset box
    // stays an empty string.
    QString boxes[RunCounters::BoxCount];
    bool given[RunCounters::BoxCount] = {};
    for (const auto &o : options) {
        const QString name = QLatin1String(o.option);
        if (!parser.isSet(name))
            continue;
        const std::optional<QString> text = boxText(o.box, parser.value(name));
        if (!text)
            return usage(QStringLiteral("--%1 takes a number").arg(name));
        boxes[o.box] = *text;
        given[o.box] = true;
    }

    // Minutes alone cannot reach this line because of the pairing check, so hours stands for the
    // run-time preset.
    const bool presets = hours || given[RunCounters::Starts] || given[RunCounters::Energy];
    if (presets && broadcastRefused(target))
        return 1;
    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    CounterService counters(*connection.link);
    // Turns a box's normalised text into the value sent; it is called only for boxes whose option
    // was given.
    const auto value = [&boxes](int box) { return RunCounters::sentValue(box, boxes[box]); };
    const AnswerCount written(*connection.link);
    // Returns 0 when the preset was taken and 1 on a lost port or a refusal. Any gateway
    // explanation is appended to the service's failure message.
    const auto check = [&connection, &written, &target](const CounterService::Result &r) {
        if (connection.reportLost(stoppedPartWay(written)))
            return 1;
        if (r.ok())
            return 0;
        const QString gateway = broadcastSilence(target, *connection.link);
        return failure(told(written, gateway.isEmpty() ? CounterService::failureMessage(r)
                                                       : CounterService::failureMessage(r) +
                                                             QLatin1Char(' ') + gateway));
    };
    // Each preset the module took is kept, also when a later one fails.
    CliArchive archive(parser, target);
    // Presets go in the order hours, starts, energy. The first failure returns at once, and trail
    // entries recorded before it stay.
    if (hours) {
        if (const int e = check(
                counters.presetRunTime(value(RunCounters::Hours), value(RunCounters::Minutes))))
            return e;
        // The boxes hold normalised digits, so toLongLong reads the value the user typed after
        // clamping.
        archive.recordTrail(TrailTexts::runTimePreset(boxes[RunCounters::Hours].toLongLong(),
                                                      boxes[RunCounters::Minutes].toLongLong()));
    }
    if (given[RunCounters::Starts]) {
        if (const int e = check(counters.presetStarts(value(RunCounters::Starts))))
            return e;
        archive.recordTrail(TrailTexts::startsPreset(boxes[RunCounters::Starts].toLongLong()));
    }
    if (given[RunCounters::Energy]) {
        if (const int e = check(counters.presetEnergy(value(RunCounters::Energy))))
            return e;
        // The energy goes to the trail as text because it may carry tenths.
        archive.recordTrail(TrailTexts::energyPreset(boxes[RunCounters::Energy]));
    }
    // A preset run ends here; the counters are read only when nothing was preset.
    if (presets)
        return 0;

    CounterService::Reading reading;
    const bool read = counters.read(target.address, &reading);
    if (connection.reportLost())
        return 1;
    if (!read)
        return failure(noAnswer(target, *connection.link));
    // A reading is printed as hours run, starts and energy, separated by tabs.
    QTextStream(stdout) << reading.hoursRun << '\t' << reading.starts << '\t' << reading.energy
                        << '\n';
    return 0;
}

int runCalibration(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Show the sender calibration values and readings, or restore them."));
    addTargetOptions(parser);
    addArchiveOptions(parser);
    parser.addOption({QStringLiteral("restore"),
                      QStringLiteral("Restore the default calibration (1000) first.")});
    addAllModulesOption(parser);
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;
    const bool restore = parser.isSet(QStringLiteral("restore"));
    if (restore && broadcastRefused(target))
        return 1;
    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    CalibrationService calibration(*connection.link);
    const AnswerCount written(*connection.link);
    // The && short-circuits, so restoreDefaults is called only with --restore; without it restored
    // stays false.
    const bool restored = restore && calibration.restoreDefaults();
    if (connection.reportLost(stoppedPartWay(written)))
        return 1;
    if (restore && !restored)
        return failure(told(written, QStringLiteral("Restore default calibration failure! ") +
                                         noBroadcastAnswer(target, *connection.link)));
    if (restored)
        CliArchive(parser, target).recordTrail(TrailTexts::calibrationRestored());
    // Runs after any restore, so the values shown are those the module holds afterwards.
    const CalibrationService::Tick tick = calibration.tick(target.address);
    if (connection.reportLost())
        return 1;
    // Values and readings must both have arrived; either one missing counts as no answer.
    if (!tick.valuesRead || !tick.readingsRead)
        return failure(noAnswer(target, *connection.link));
    // Indexed by the sender number s, in the order the service returns its values and readings.
    const char *const names[] = {"coolant temperature", "oil pressure", "fuel level"};
    QTextStream out(stdout);
    for (int s = 0; s < CalibrationService::SenderCount; ++s)
        out << names[s] << '\t' << tick.values[size_t(s)] << '\t' << tick.readings[size_t(s)].text
            << '\n';
    return 0;
}

int runRemote(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Send a remote command to the module."));
    addTargetOptions(parser);
    addArchiveOptions(parser);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("start|stop|test|auto|manual|mains|gens"));
    CliTarget target;
    QString word;
    int exitCode = 0;
    if (!parseTargetWord(parser, args, target, word, exitCode))
        return exitCode;
    using namespace MaintenanceProtocol;
    // Maps each accepted word to its coil constant; matching is exact and case-sensitive.
    const struct
    {
        const char *word;
        int coil;
    } commands[] = {{"start", Start},   {"stop", Stop},         {"test", Test},      {"auto", Auto},
                    {"manual", Manual}, {"mains", MainsSwitch}, {"gens", GensSwitch}};
    // -1 stands for no match, because any table entry replaces it.
    int coil = -1;
    for (const auto &c : commands) {
        if (word == QLatin1String(c.word))
            coil = c.coil;
    }
    if (coil < 0)
        return usage(QStringLiteral("unknown remote command: %1").arg(word));

    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    const bool sent = RemoteCommand(*connection.link).send(target.address, coil);
    if (connection.reportLost())
        return 1;
    if (!sent)
        return failure(noAnswer(target, *connection.link, "to the remote command from "));
    CliArchive(parser, target).recordTrail(TrailTexts::remoteCommand(word));
    return 0;
}

int runModulePassword(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Set the module's front-panel password."));
    addTargetOptions(parser);
    addArchiveOptions(parser);
    addAllModulesOption(parser);
    parser.addPositionalArgument(QStringLiteral("password"), QStringLiteral("0000 to 9999"));
    CliTarget target;
    QString word;
    int exitCode = 0;
    if (!parseTargetWord(parser, args, target, word, exitCode))
        return exitCode;
    // parse returns a negative value for anything that is not one to four digits.
    const int password = ModulePassword::parse(word);
    if (password < 0)
        return usage(QStringLiteral("the password is one to four digits"));
    // The trail says that it changed, never what it is.
    return sendSetting(
        parser, target, [password](ModuleSettings &s) { return s.setPassword(password); },
        TrailTexts::modulePasswordChanged());
}

int runModuleLanguage(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Set the module's display language."));
    addTargetOptions(parser);
    addArchiveOptions(parser);
    addAllModulesOption(parser);
    parser.addPositionalArgument(QStringLiteral("language"), QStringLiteral("chinese|english"));
    CliTarget target;
    QString word;
    int exitCode = 0;
    if (!parseTargetWord(parser, args, target, word, exitCode))
        return exitCode;
    int language = -1;
    if (word == QLatin1String("chinese"))
        language = ModuleSettings::Chinese;
    else if (word == QLatin1String("english"))
        language = ModuleSettings::English;
    else
        return usage(QStringLiteral("the language is chinese or english"));
    // The language constant goes both to the module and to the trail text.
    return sendSetting(
        parser, target, [language](ModuleSettings &s) { return s.setLanguage(language); },
        TrailTexts::moduleLanguageSet(language));
}
