#include "statuscommand.h"

#include "cliport.h"

#include "link/link.h"
#include "link/linkstate.h"
#include "monitor/monitoringentry.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "platform/csv.h"
#include "platform/signalpipe.h"
#include "trends/trendseries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {

// What one poll shows, in the order printed: a caption and the labels after it. unit: of a
// value that is no trend series (those carry their own).
struct Row
{
    const char *caption;
    QStringList labels;
    const char *unit = nullptr;
};

QStringList phases(const char *name, int count = 3)
{
    QStringList l;
    for (int k = 0; k < count; ++k)
        l << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
    return l;
}

const QList<Row> &rows()
{
    static const QList<Row> r = {
        {"Module current date", {"Label61(1)"}},
        {"Module current time", {"Label61(2)"}},
        {"Supervisor state", {"SuperState(0)"}},
        {"Engine/generator state", {"GenState(0)"}},
        {"Mains detection state", {"MainState(0)"}},
        {"Load switching state", {"LoadState(0)"}},
        {"Generator volts L-N", phases("Gen_ULN_Label")},
        {"Generator volts L-L", phases("Gen_ULL_Label")},
        {"Generator amps", phases("Gen_I_Label")},
        {"Generator frequency", {"Gen_Freq_Label"}},
        {"Mains volts L-N", phases("Mains_ULN_label")},
        {"Mains volts L-L", phases("Mains_ULL_label")},
        {"Mains frequency", {"Mains_freq_label"}},
        {"kW (L1 L2 L3 total)", phases("Gen_PW_Label", 4)},
        {"kVA (L1 L2 L3 total)", phases("Gen_PVA_Label", 4)},
        {"Power factor", {"Gen_Cos_Label(0)"}},
        {"Reactive power", {"Gen_Cos_Label(4)"}},
        {"Engine speed", {"Spe_lable"}},
        {"Oil pressure", {"Oil_Label(0)"}},
        {"Oil pressure 2", {"Oil_Label(1)"}},
        {"Coolant temperature", {"Water_Temp_label(0)"}},
        {"Ambient temperature", {"Water_Temp_label(1)"}},
        {"Fuel level", {"Fuel_label"}},
        {"Battery volts", {"battery_label"}},
        {"Charge alternator", {"Charge_Label"}},
        {"Pile Volt", {"Label2(161)"}},
        {"Hours run", {"Run_Hours_label"}},
        {"Number of starts", {"Starts_Num_label"}},
        {"Generator energy", {"Run_Label(3)"}, "kWh"},
    };
    return r;
}

const char *const alarmLists[][2] = {
    {"WARN_List", "WARN_Text(1)"},
    {"SHUTDOWN_List", "SHUTDOWN_Text(1)"},
    {"TRIP_List", "TRIP_Text(1)"},
};

// A column of the CSV file: a number the trends follow is named as the trend CSV names it
// (caption and unit), any other value by the caption of its row.
QString columnCaption(const Row &row, const QString &label)
{
    const int series = TrendSeries::indexOf(label);
    if (series >= 0)
        return TrendSeries::header(series);
    const QString caption = QLatin1String(row.caption);
    return row.unit ? QStringLiteral("%1 (%2)").arg(caption, QLatin1String(row.unit)) : caption;
}

class StatusPoller
{
public:
    StatusPoller(Link &link, const CliTarget &target)
        : m_link(link), m_target(target),
          m_poll(&link, &m_state, &m_model, [this] { return m_target.address; })
    {
        // While the module is lost each poll first reads what the tab entry reads.
        m_poll.setTabEntry([this] { enter(); });
    }

    // The tab entry's reads that a status needs: identification and the input alarm names.
    bool enter()
    {
        const MonitoringEntry::Result entry =
            MonitoringEntry(m_link, m_state, m_model, m_poll)
                .enter(m_target.address, MonitoringEntry::Reads::Identification);
        if (!entry.version.isEmpty())
            m_version = entry.version;
        return entry.complete;
    }

    // One poll of everything (the series of the engine page); true when it all answered.
    bool poll()
    {
        m_poll.tick(MonitorPage::Engine);
        return !m_state.Link_Lost;
    }

    void print(QTextStream &out) const
    {
        out << "Module " << m_target.address << " on " << m_target.port;
        if (!m_version.isEmpty())
            out << ", version " << m_version;
        out << '\n';
        for (const Row &r : rows()) {
            QStringList values;
            for (const QString &l : r.labels)
                values << m_model.text(l);
            out << QStringLiteral("%1: ").arg(QLatin1String(r.caption), 24)
                << values.join(QStringLiteral("  ")) << '\n';
        }
        bool any = false;
        for (const auto &l : alarmLists) {
            const QStringList entries = m_model.list(QLatin1String(l[0]))->entries();
            if (entries.isEmpty())
                continue;
            any = true;
            out << m_model.text(QLatin1String(l[1])) << ":\n";
            for (const QString &e : entries)
                out << "  " << e << '\n';
        }
        if (!any)
            out << m_model.text(QStringLiteral("NORMAL_Text(0)")) << ": "
                << m_model.text(QStringLiteral("Label55(7)")) << '\n';
    }

    // The alarm lists are headed as the alarms page heads them.
    QByteArray csvHeader() const
    {
        QStringList h{QStringLiteral("PC time")};
        for (const Row &r : rows()) {
            for (const QString &l : r.labels)
                h << columnCaption(r, l);
        }
        for (const auto &l : alarmLists)
            h << m_model.text(QLatin1String(l[1]));
        return Csv::line(h);
    }

    QByteArray csvRow(bool answered) const
    {
        QStringList f{QDateTime::currentDateTime().toString(Qt::ISODate)};
        for (const Row &r : rows()) {
            for (const QString &l : r.labels)
                f << (answered ? m_model.text(l) : QString());
        }
        for (const auto &l : alarmLists)
            f << (answered ? m_model.list(QLatin1String(l[0]))->entries().join(QStringLiteral("; "))
                           : QString());
        return Csv::line(f);
    }

private:
    Link &m_link;
    CliTarget m_target;
    LinkState m_state;
    MonitorModel m_model;
    PollCycle m_poll;
    QString m_version;
};

} // namespace

int runStatus(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Poll the module once (states, alarms, measurements, counters), or "
                       "every SECONDS with --watch until Ctrl-C."));
    addTargetOptions(parser);
    parser.addOption({QStringLiteral("watch"), QStringLiteral("Poll again every SECONDS."),
                      QStringLiteral("seconds")});
    parser.addOption({QStringLiteral("csv"),
                      QStringLiteral("Append one row per poll to FILE (header when new)."),
                      QStringLiteral("file")});
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;
    QTextStream err(stderr);
    double watch = 0;
    if (parser.isSet(QStringLiteral("watch"))) {
        bool ok = false;
        watch = parser.value(QStringLiteral("watch")).toDouble(&ok);
        // Written so that NaN, which no comparison holds for, fails it too.
        if (!ok || !(watch >= 0.1 && watch <= 86400)) {
            err << "--watch must be a number of seconds from 0.1 to 86400\n";
            return 2;
        }
    }

    QFile csv;
    bool csvIsNew = false;
    if (parser.isSet(QStringLiteral("csv"))) {
        csv.setFileName(parser.value(QStringLiteral("csv")));
        csvIsNew = !csv.exists();
        if (!csv.open(QIODevice::WriteOnly | QIODevice::Append)) {
            err << "Cannot open " << csv.fileName() << ": " << csv.errorString() << '\n';
            return 1;
        }
    }
    // A file made new here stays without a header until a row goes in, and goes again if none
    // does (the port lost at the first poll).
    const bool csvWasEmpty = csv.isOpen() && csv.size() == 0;
    bool csvWritten = false;
    const auto dropEmptyCsv = qScopeGuard([&] {
        if (csvIsNew && !csvWritten)
            csv.remove();
    });

    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    QTextStream out(stdout);
    StatusPoller poller(*connection.link, target);

    bool stopping = false;
    const auto once = [&]() {
        const bool answered = poller.enter() && poller.poll();
        if (stopping) // a wait cut short by Ctrl-C is no answer of the module
            return answered;
        if (connection.reportLost()) { // no row from a poll cut short; watching ends
            QCoreApplication::quit();
            return false;
        }
        if (answered) {
            poller.print(out);
            out.flush();
        } else {
            err << "No answer from module " << target.address << " on " << target.port << '\n';
            err.flush();
        }
        if (csv.isOpen()) {
            if (csvWasEmpty && !csvWritten)
                csv.write(Csv::ByteOrderMark + poller.csvHeader());
            csvWritten = true;
            csv.write(poller.csvRow(answered));
            csv.flush();
        }
        return answered;
    };

    if (watch == 0)
        return once() ? 0 : 1;

    // Ctrl-C and SIGTERM end the event loop, so --watch ends cleanly.
    SignalPipe signalPipe;
    QObject::connect(&signalPipe, &SignalPipe::received, &signalPipe, [&] {
        stopping = true;
        QCoreApplication::quit();
    });
    signalPipe.listen({SIGINT, SIGTERM});
    QTimer timer;
    timer.setInterval(int(watch * 1000));
    bool lastGood = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        out << '\n';
        lastGood = once();
    });
    lastGood = once();
    if (stopping || connection.reportLost())
        return lastGood ? 0 : 1;
    timer.start();
    QCoreApplication::exec();
    return lastGood ? 0 : 1;
}
