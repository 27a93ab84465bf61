/*
 * Implements two commands. events reads a module's event log and prints each record as it arrives,
 * and clear-events erases the log. runEvents collects the rows sent by EventLogReader's rowRead
 * signal, then writes the optional CSV and PDF from them. It adds the records to the archive only
 * when the whole log was read. runClearEvents asks for --yes first and keeps a trail entry only
 * after a confirmed clear.
 */
#include "eventcommands.h"

#include "cliarchive.h"
#include "cliport.h"
#include "history/trailtexts.h"

#include "eventlog/eventlogreader.h"
#include "eventlog/eventtexts.h"
#include "link/link.h"
#include "link/retryprompt.h"
#include "platform/csv.h"
#include "printing/eventlogprintout.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

namespace {

// Without a window nobody answers Retry/Cancel: a clear that got no answer fails.
class GiveUp : public RetryPrompt
{
public:
    bool retryWrite() override { return false; }
};

} // namespace

int runEvents(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Read the module's event log, newest first: one line per record with its "
                       "number, date, time and event, separated by tabs."));
    addTargetOptions(parser);
    parser.addOption({QStringLiteral("chinese"), QStringLiteral("Event texts in Chinese.")});
    parser.addOption({QStringLiteral("csv"),
                      QStringLiteral("Also save the grid, header row first, as a CSV file."),
                      QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("pdf"),
         QStringLiteral("Also print the grid as the event-log printout to a PDF file."),
         QStringLiteral("file")});
    addArchiveOptions(parser);
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;
    QTextStream err(stderr);

    // The translator must stay alive while it is installed, so it lives for the whole function.
    QTranslator chinese;
    if (parser.isSet(QStringLiteral("chinese"))) {
        // A missing translation file ends with 1 before the port is opened.
        if (!chinese.load(QStringLiteral(":/i18n/eventlog_zh_CN.qm"))) {
            err << "The Chinese event texts are missing from this build\n";
            return 1;
        }
        QCoreApplication::installTranslator(&chinese);
    }

    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    EventLogReader reader(*connection.link);
    QTextStream out(stdout);
    // The header row goes in first, so the CSV saved from rows starts with it.
    QList<QStringList> rows{EventTexts::headers()};
    QVector<History::Event> seen;
    // Each row is printed and flushed as it comes, so the records already read stay on stdout even
    // when a later record fails.
    QObject::connect(&reader, &EventLogReader::rowRead, [&out, &rows, &seen](const EventRow &row) {
        rows.append(row.cells());
        // seen keeps the code, date and time of each record for the archive.
        seen.append({row.code, row.date, row.time});
        out << row.cells().join(QLatin1Char('\t')) << '\n';
        out.flush();
    });
    const EventLogReader::Result result = reader.read(target.address);
    // Only a whole read joins the history: one cut short could leave a gap that the next read
    // would not be joined across.
    CliArchive archive(parser, target);
    // Needs a completed read, no lost port and at least one record.
    if (result == EventLogReader::Result::Completed && !connection.reportLost() && !seen.isEmpty())
        archive.recordEvents(seen);
    // The rows shown stand, but no file is written from a log cut short by a lost port.
    if (connection.reportLost())
        return 1;
    // A failed status request exits 1 before any file is saved.
    if (result == EventLogReader::Result::StatusFailed) {
        err << "No answer from module " << target.address << " on " << target.port
            << " to the event log status request\n";
        return 1;
    }
    // The files are written for a RecordFailed read too, holding the rows before the failed
    // record; the exit 1 comes after them.
    if (parser.isSet(QStringLiteral("csv"))) {
        QString error;
        if (!Csv::save(parser.value(QStringLiteral("csv")), rows, &error)) {
            err << "Cannot save " << parser.value(QStringLiteral("csv")) << ": " << error << '\n';
            return 1;
        }
    }
    if (parser.isSet(QStringLiteral("pdf"))) {
        const QString path = parser.value(QStringLiteral("pdf"));
        QString error;
        if (!writeEventLogPdf(eventLogRows(rows), path, &error)) {
            err << "Cannot write " << path << ": " << error << '\n';
            return 1;
        }
    }
    if (result == EventLogReader::Result::RecordFailed) {
        err << "Record " << reader.failedRecord()
            << " did not answer; the rows read before it are shown\n";
        return 1;
    }
    return 0;
}

int runClearEvents(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Erase the module's event log."));
    addTargetOptions(parser);
    parser.addOption({QStringLiteral("yes"), QStringLiteral("Confirm the erasure.")});
    addArchiveOptions(parser);
    CliTarget target;
    int exitCode = 0;
    if (!parseTargetOnly(parser, args, target, exitCode))
        return exitCode;
    QTextStream err(stderr);
    // Without --yes the command ends with 2 before any port is opened.
    if (!parser.isSet(QStringLiteral("yes"))) {
        err << "clear-events erases every record of the module's event log; give --yes to do "
               "it\n";
        return 2;
    }
    CliConnection connection;
    if (!connection.open(target.port))
        return 1;
    GiveUp prompt;
    connection.link->setRetryPrompt(&prompt);
    EventLogReader reader(*connection.link);
    const bool cleared = reader.clear(target.address);
    if (connection.reportLost())
        return 1;
    // false means no confirmation came, not that the log is known to be intact, so the message
    // says it may be unchanged.
    if (!cleared) {
        err << "Module " << target.address << " on " << target.port
            << " did not confirm the clear command; the log may be unchanged\n";
        return 1;
    }
    QTextStream(stdout) << "Event log of module " << target.address << " cleared\n";
    // The trail entry is kept only after a confirmed clear, and the CliArchive is built only here,
    // after the output line.
    CliArchive(parser, target).recordTrail(TrailTexts::eventLogCleared());
    return 0;
}
