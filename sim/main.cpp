// vrn4750-sim: the module on a pseudo-terminal (its path is the first line printed) or on a
// serial device, and with --tcp or --mbtcp behind TCP ports too (their URLs on the next lines),
// with its engine and mains model running, until SIGINT or SIGTERM. SIGUSR1 unplugs the line as a
// pulled adapter would, SIGUSR2 plugs it in again.

#include "enginemodel.h"
#include "eventlogfill.h"
#include "modulesimulator.h"
#include "vrnversion.h"

#include "link/slaveaddress.h"
#include "platform/signalpipe.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTextStream>

#include <QVector>

#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Signals reach the event loop through the signal pipe, so the simulator closes its line
// cleanly and unplugs or plugs in between two frames.
bool installSignalHandlers(QCoreApplication &app, ModuleSimulator &sim)
{
    // The pipe is a child of the application, so it lives as long as the application does. The
    // lambda holds sim by reference, so sim must stay alive for as long as the event loop runs.
    auto *pipe = new SignalPipe(&app);
    QObject::connect(pipe, &SignalPipe::received, &app, [pipe, &sim](int signal) {
        if (signal == SIGUSR1) {
            sim.unplug();
        } else if (signal == SIGUSR2) {
            // A plug-in is tried only while the line is closed, so a repeated SIGUSR2 does
            // nothing. If the plug-in fails, the error is reported and the simulator keeps running
            // with the line unplugged.
            if (!sim.isOpen() && !sim.plugIn())
                QTextStream(stderr) << "vrn4750-sim: " << sim.errorString() << '\n';
        } else {
            // Any other signal here is SIGINT or SIGTERM. Blocking the pipe's signals means that a
            // second signal arriving while the loop winds down no longer reaches this lambda.
            pipe->blockSignals(true);
            QCoreApplication::quit();
        }
    });
    // False when the handlers cannot be set up; main then exits with status 1.
    return pipe->listen({SIGINT, SIGTERM, SIGUSR1, SIGUSR2});
}

const char *directionMark(SimFrame::Direction d)
{
    switch (d) {
    case SimFrame::Received:
        return "<-";
    case SimFrame::Sent:
        return "->";
    case SimFrame::Discarded:
        return "xx";
    }
    // This is reached only by a value outside the three enumerators.
    return "??";
}

bool applyFault(ModuleSimulator &sim, const QString &name)
{
    // Every named fault is switched on with the Permanent default, so it lasts for the whole run,
    // and several --fault options add up. "delay=250" sets a 250 ms delay. "delay=" and "delay=-5"
    // do not match the pattern and are rejected as unknown.
    static const QRegularExpression delay(QStringLiteral("^delay=(\\d+)$"));
    if (name == QLatin1String("silent"))
        sim.faults().set(FaultSwitches::Silent);
    else if (name == QLatin1String("crc"))
        sim.faults().set(FaultSwitches::BadCrc);
    else if (name == QLatin1String("extra"))
        sim.faults().set(FaultSwitches::ExtraByte);
    else if (name == QLatin1String("short"))
        sim.faults().set(FaultSwitches::ShortByte);
    else if (name == QLatin1String("exception"))
        sim.faults().set(FaultSwitches::Exception);
    else if (name == QLatin1String("cut"))
        sim.faults().set(FaultSwitches::CutShort);
    else if (const auto m = delay.match(name); m.hasMatch())
        sim.faults().setDelay(m.captured(1).toInt());
    else
        return false;
    return true;
}

// "4,17": one address or several, each in range and named once.
bool parseAddresses(const QString &text, QVector<int> *addresses)
{
    // Parts are trimmed, so "4, 17" is accepted. An empty part, as in "4,,17", fails toInt and
    // rejects the whole text, as does a repeated address such as "4,4". The order is kept, and the
    // first address becomes the module the others copy.
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int a = part.trimmed().toInt(&ok);
        if (!ok || !SlaveAddress::valid(a) || addresses->contains(a))
            return false;
        addresses->append(a);
    }
    return true;
}

// [HOST:]PORT of --tcp and --mbtcp; HOST an address (IPv6 in brackets) or localhost, 127.0.0.1
// when left out. False when malformed.
bool parseListenAddress(const QString &text, QHostAddress *address, quint16 *port)
{
    // The host group is greedy, so it runs up to the last colon. "[::1]:502" gives host "[::1]"
    // and port 502, and a bare "502" leaves the host group empty. Five digits allow 99999, so a
    // value above 65535, such as 70000, is refused separately. Port 0 passes.
    static const QRegularExpression re(QStringLiteral("^(?:(.+):)?(\\d{1,5})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || m.captured(2).toInt() > 65535)
        return false;
    QString host = m.captured(1);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // QHostAddress parses only literal addresses, so "localhost" is mapped here by hand. Any other
    // host name fails setAddress and makes the text invalid.
    if (host.isEmpty() || host == QLatin1String("localhost"))
        *address = QHostAddress(QHostAddress::LocalHost);
    else if (!address->setAddress(host))
        return false;
    *port = quint16(m.captured(2).toInt());
    return true;
}

// "--version" alone asks for the program's version; followed by a value it is the older
// spelling of --module-version.
bool asksProgramVersion(const QStringList &args)
{
    // Index 0 is the program name, so it is skipped. "--version" at the end, or followed by
    // another option such as "--log", asks for the program version. "--version 2.4" is the module
    // version. "--version=2.4" is a different argument and is not found here.
    const qsizetype i = args.indexOf(QLatin1String("--version"));
    return i > 0 && (i + 1 == args.size() || args.at(i + 1).startsWith(QLatin1Char('-')));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vrn4750-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VRN_VERSION));
    // This is checked before the parser runs, because the hidden option requires a value and the
    // parser would otherwise stop on a bare --version.
    if (asksProgramVersion(QCoreApplication::arguments())) {
        std::fprintf(stdout, "vrn4750-sim %s\n", VRN_VERSION);
        return 0;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "VRN4750A module simulator: a Modbus RTU slave on a pseudo-terminal (its path is printed "
        "as the first line) or on a serial device. --version alone prints the program's version."));
    parser.addHelpOption();
    const QCommandLineOption deviceOpt(QStringLiteral("device"),
                                       QStringLiteral("Serve a serial device instead of a pty."),
                                       QStringLiteral("path"));
    const QCommandLineOption addressOpt(
        QStringLiteral("address"),
        QStringLiteral("Slave address, %1 to %2 (default 1); several modules on the "
                       "line: a comma list such as 4,17.")
            .arg(SlaveAddress::Lowest)
            .arg(SlaveAddress::Highest),
        QStringLiteral("A"), QStringLiteral("1"));
    const QCommandLineOption sharedLineOpt(
        QStringLiteral("shared-line"),
        QStringLiteral("With several addresses: every module acts on a write to address 0 (the "
                       "first alone answers), as on a real shared line."));
    const QCommandLineOption versionOpt(QStringLiteral("module-version"),
                                        QStringLiteral("Module version (default 2.5)."),
                                        QStringLiteral("major.minor"), QStringLiteral("2.5"));
    // This option is not const because its flags are changed before it is added.
    QCommandLineOption oldVersionOpt(QStringLiteral("version"),
                                     QStringLiteral("Older spelling of --module-version."),
                                     QStringLiteral("major.minor"));
    oldVersionOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption logOpt(
        QStringLiteral("log"),
        QStringLiteral("Print every frame to stderr in hex (<- received, -> sent, xx discarded)."));
    const QCommandLineOption wireOpt(
        QStringLiteral("wire-time"),
        QStringLiteral("Emulate the 9600-baud wire time: answers take the time of the request, "
                       "the slave's silent interval and the answer; a request that begins "
                       "within 3.5 character times of the last frame is noise, unanswered. On "
                       "exit the shortest silence seen before a request is printed on stderr."));
    const QCommandLineOption faultOpt(
        QStringLiteral("fault"),
        QStringLiteral("Answer faultily: silent, crc, extra, short, exception, cut or delay=MS."),
        QStringLiteral("fault"));
    const QCommandLineOption staticOpt(
        QStringLiteral("static"),
        QStringLiteral("Keep fixed live values instead of running the engine and mains model."));
    const QCommandLineOption eventsOpt(
        QStringLiteral("events"),
        QStringLiteral("Start with N records in the event log (over 200 wraps it)."),
        QStringLiteral("N"));
    const QCommandLineOption linkOpt(
        QStringLiteral("link"),
        QStringLiteral("Keep a symbolic link at PATH to the pseudo-terminal, made again on every "
                       "plug-in, and print PATH instead of the pseudo-terminal."),
        QStringLiteral("PATH"));
    const QCommandLineOption unplugOpt(
        QStringLiteral("unplug-after"),
        QStringLiteral("Unplug the line right after the N-th request for this module arrives, "
                       "before answering it."),
        QStringLiteral("N"));
    const QCommandLineOption replugOpt(
        QStringLiteral("replug-after"),
        QStringLiteral("Plug the line in again MS milliseconds after an unplug."),
        QStringLiteral("MS"));
    parser.addOptions({deviceOpt, addressOpt, versionOpt, logOpt, wireOpt, faultOpt, staticOpt});
    parser.addOption(sharedLineOpt);
    const QCommandLineOption keepOpt(
        QStringLiteral("keep"),
        QStringLiteral("Answer writes of configuration word K as usual but keep VALUE in it "
                       "(repeatable)."),
        QStringLiteral("K=VALUE"));
    const QCommandLineOption tcpOpt(
        QStringLiteral("tcp"),
        QStringLiteral(
            "Also listen on TCP as a serial device server in raw mode: RTU frames "
            "over TCP, one client at a time, the next waiting (HOST defaults to 127.0.0.1; port 0 "
            "takes a free one). Its URL is printed after the line's path."),
        QStringLiteral("[HOST:]PORT"));
    const QCommandLineOption mbtcpOpt(
        QStringLiteral("mbtcp"),
        QStringLiteral("Listen on TCP as a Modbus TCP gateway (MBAP, unit id = module "
                       "address), as --tcp does otherwise."),
        QStringLiteral("[HOST:]PORT"));
    parser.addOptions({eventsOpt, linkOpt, unplugOpt, replugOpt, keepOpt, oldVersionOpt});
    const QCommandLineOption echoOpt(
        QStringLiteral("echo"),
        QStringLiteral("Hand every request back before its answer, as a two-wire RS-485 adapter "
                       "without echo suppression does (the line and --tcp; not --mbtcp)."));
    parser.addOptions({tcpOpt, mbtcpOpt, echoOpt});
    // process() prints the help and exits for --help, and it exits with an error on an unknown
    // option or a missing value.
    parser.process(app);

    QTextStream err(stderr);
    ModuleSimulator sim;

    bool ok = false;
    QVector<int> addresses;
    if (!parseAddresses(parser.value(addressOpt), &addresses)) {
        err << "vrn4750-sim: each address must be " << SlaveAddress::Lowest << " to "
            << SlaveAddress::Highest << ", several separated by commas, each once\n";
        return 2;
    }

    // The major number must fit a quint8, hence the 255 limit, and the minor number is a single
    // digit. "2.5" passes, while "2.10" and "300.1" fail. The older --version spelling wins when
    // both are given.
    static const QRegularExpression versionRe(QStringLiteral("^(\\d{1,3})\\.(\\d)$"));
    const auto v = versionRe.match(parser.isSet(oldVersionOpt) ? parser.value(oldVersionOpt)
                                                               : parser.value(versionOpt));
    if (!v.hasMatch() || v.captured(1).toInt() > 255) {
        err << "vrn4750-sim: the version must look like 2.5\n";
        return 2;
    }
    sim.state().setVersion(quint8(v.captured(1).toInt()), quint8(v.captured(2).toInt()));

    for (const QString &f : parser.values(faultOpt)) {
        if (!applyFault(sim, f)) {
            err << "vrn4750-sim: unknown fault \"" << f
                << "\" (silent, crc, extra, short, exception, cut or delay=MS)\n";
            return 2;
        }
    }
    sim.setWireTimeEmulation(parser.isSet(wireOpt));
    sim.setEcho(parser.isSet(echoOpt));

    // Each --keep adds one kept word. On a mismatch the captures are empty and read as 0, and the
    // hasMatch test then rejects them. The word must also be below ConfigWordCount. The value may
    // have five digits, so a value such as 70000 is caught by the 0xFFFF test.
    static const QRegularExpression keepRe(QStringLiteral("^(\\d{1,3})=(\\d{1,5})$"));
    for (const QString &k : parser.values(keepOpt)) {
        const auto m = keepRe.match(k);
        const int word = m.captured(1).toInt();
        const int value = m.captured(2).toInt();
        if (!m.hasMatch() || word >= ModuleState::ConfigWordCount || value > 0xFFFF) {
            err << "vrn4750-sim: --keep takes WORD=VALUE, a word from 0 to 372 and a value "
                   "from 0 to 65535\n";
            return 2;
        }
        sim.state().keepOnWrite(word, quint16(value));
    }

    // Zero records adds nothing. The log itself wraps past 200, so large counts leave only the
    // newest records.
    if (parser.isSet(eventsOpt)) {
        const int events = parser.value(eventsOpt).toInt(&ok);
        if (!ok || events < 0 || events > 100000) {
            err << "vrn4750-sim: --events takes a number of records from 0 to 100000\n";
            return 2;
        }
        fillEventLog(sim.state(), events);
    }
    // The other modules copy the first one as set up so far: version, event log, kept words.
    sim.setAddresses(addresses);
    sim.setSharedLine(parser.isSet(sharedLineOpt));

    // TCP listeners are collected first, so that every usage error exits with status 2 before any
    // line or port is opened.
    struct Listen
    {
        QHostAddress address;
        quint16 port = 0;
        TcpLine::Kind kind;
    };
    QVector<Listen> listens;
    // Both options repeat, and each value becomes one listener. All --tcp values are opened before
    // the --mbtcp ones.
    for (const auto &[option, kind] :
         {std::pair{&tcpOpt, TcpLine::Kind::Raw}, std::pair{&mbtcpOpt, TcpLine::Kind::Gateway}}) {
        for (const QString &value : parser.values(*option)) {
            Listen l{QHostAddress(), 0, kind};
            if (!parseListenAddress(value, &l.address, &l.port)) {
                // names().first() is the option's spelling without dashes, here "tcp" or "mbtcp".
                err << "vrn4750-sim: --" << option->names().first()
                    << " takes [HOST:]PORT, HOST an IP address\n";
                return 2;
            }
            listens.append(l);
        }
    }

    // The link points at a pseudo-terminal, so it is refused together with --device.
    if (parser.isSet(linkOpt)) {
        if (parser.isSet(deviceOpt)) {
            err << "vrn4750-sim: --link works with the pseudo-terminal only\n";
            return 2;
        }
        sim.setLinkPath(parser.value(linkOpt));
    }
    // "--unplug-after 3" unplugs right after the third request for this module arrives, before
    // that request is answered. Text that is not a number fails toInt and is rejected.
    if (parser.isSet(unplugOpt)) {
        const int n = parser.value(unplugOpt).toInt(&ok);
        if (!ok || n < 1) {
            err << "vrn4750-sim: --unplug-after takes a number of requests from 1 on\n";
            return 2;
        }
        sim.setUnplugAfter(n);
    }
    // 0 is allowed here; per the option's help, it plugs the line in again right after an unplug.
    if (parser.isSet(replugOpt)) {
        const int ms = parser.value(replugOpt).toInt(&ok);
        if (!ok || ms < 0) {
            err << "vrn4750-sim: --replug-after takes milliseconds from 0 on\n";
            return 2;
        }
        sim.setReplugDelay(ms);
    }

    if (parser.isSet(logOpt)) {
        // Each frame becomes one stderr line: the time to the millisecond, the direction mark and
        // the bytes in hex separated by spaces.
        QObject::connect(&sim, &ModuleSimulator::frameLogged, &app, [](const SimFrame &f) {
            QTextStream e(stderr);
            e << f.time.toString(QStringLiteral("hh:mm:ss.zzz")) << ' '
              << directionMark(f.direction) << ' ' << f.bytes.toHex(' ') << '\n';
        });
    }

    // The line is opened first and then each listener. The && stops at the first failure, so
    // errorString describes that failure. Open failures exit with 1, while usage errors exit with
    // 2.
    bool opened = parser.isSet(deviceOpt) ? sim.openDevice(parser.value(deviceOpt))
                                          : sim.openPseudoTerminal();
    for (const Listen &l : listens)
        opened = opened && sim.listen(l.address, l.port, l.kind);
    if (!opened) {
        err << "vrn4750-sim: " << sim.errorString() << '\n';
        return 1;
    }
    // The handlers are installed only once everything is open, so an unplug or plug-in always
    // finds a line to act on.
    if (!installSignalHandlers(app, sim)) {
        err << "vrn4750-sim: cannot install the signal handlers\n";
        return 1;
    }

    // The line's path is the first stdout line and the listener URLs follow. The flush matters
    // when stdout is a pipe, where output is fully buffered and a reader waiting for the path
    // would otherwise see nothing.
    std::fprintf(stdout, "%s\n", qPrintable(sim.masterPath()));
    for (const QString &url : sim.listenUrls())
        std::fprintf(stdout, "%s\n", qPrintable(url));
    std::fflush(stdout);

    // There is one model per address, each running in real time on its module's state. The vector
    // is declared after sim, so the models are destroyed before the module states they refer to.
    // With --static no model runs and the live values stay fixed.
    std::vector<std::unique_ptr<EngineModel>> engines;
    if (!parser.isSet(staticOpt)) {
        for (int a : addresses) {
            engines.push_back(std::make_unique<EngineModel>(*sim.module(a)));
            engines.back()->start();
        }
    }

    // exec returns once SIGINT or SIGTERM has called quit.
    const int rc = app.exec();
    sim.close();
    // The figure is printed only when wire time was emulated and at least one silence was
    // measured. The value is in microseconds and shown in milliseconds, so 4010 µs prints as 4.010
    // ms.
    if (sim.wireTimeEmulation() && sim.silencesMeasured() > 0) {
        std::fprintf(stderr,
                     "vrn4750-sim: shortest silence before a request: %.3f ms (%d measured)\n",
                     double(sim.shortestSilenceUs()) / 1000.0, sim.silencesMeasured());
    }
    return rc;
}
