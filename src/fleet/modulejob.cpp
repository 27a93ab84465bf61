// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulejob.h"

#include "fleetarchive.h"

#include "compare/configsources.h"
#include "compare/configverify.h"
#include "config/configfile.h"
#include "config/configreader.h"
#include "config/configwriter.h"
#include "config/registermap.h"
#include "editors/editorstate.h"
#include "eventlog/eventlogreader.h"
#include "eventlog/eventtexts.h"
#include "history/trailtexts.h"
#include "history/unitdescription.h"
#include "link/link.h"
#include "link/linkstate.h"
#include "link/retryprompt.h"
#include "maintenance/clockservice.h"
#include "module/identification.h"
#include "monitor/monitoringentry.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "platform/csv.h"

#include <QDateTime>
#include <QDir>

namespace {

// Nobody answers Retry/Cancel in a fleet: a write that got no answer ends the transfer.
class GiveUpPrompt : public RetryPrompt
{
public:
    // Returning false here is the only behaviour this prompt has; run() installs it for the length
    // of one job and then takes it away.
    bool retryWrite() override { return false; }
};

// The editors as the window has them after start-up, before any read.
struct Editors
{
    // startUp() runs in the constructor, so each readConfig() or writeConfig() works from freshly
    // started editors and nothing carries over from one module to the next.
    Editors() : state(false) { state.startUp(); }
    EditorState state;
};

// Collapses line breaks and runs of spaces, so that a failure fits the result's single line of
// detail.
QString messageText(const ConfigMessages::Message &m)
{
    return m.text.simplified();
}

// The monitor model's lists whose entries status() joins into one alarm list, in this order.
const char *const alarmLists[] = {"WARN_List", "SHUTDOWN_List", "TRIP_List"};

} // namespace

// The unit name passes through safeFileName first. Example: "Gen/1" and "Gen 1" both give
// "Gen_1.Vrn" in dir, so two such units share one file.
QString ModuleJob::configFile(const QString &dir, const QString &unitName)
{
    return QDir(dir).filePath(Inventory::safeFileName(unitName) + QStringLiteral(".Vrn"));
}

// Named the same way as configFile with a different extension, so a unit's configuration and
// events sit side by side.
QString ModuleJob::eventsFile(const QString &dir, const QString &unitName)
{
    return QDir(dir).filePath(Inventory::safeFileName(unitName) + QStringLiteral(".csv"));
}

// Dispatches on the job's kind to one private method, with the give-up prompt set for the whole of
// that work.
FleetResult ModuleJob::run()
{
    // Installed before any request, so that every write in the job uses this prompt and does not
    // wait for a person.
    GiveUpPrompt prompt;
    m_link.setRetryPrompt(&prompt);
    FleetResult r;
    switch (m_job.kind) {
    case FleetJob::Kind::Probe:
        r = probe();
        break;
    case FleetJob::Kind::Status:
        r = status();
        break;
    case FleetJob::Kind::ReadConfig:
        r = readConfig();
        break;
    case FleetJob::Kind::Events:
        r = events();
        break;
    case FleetJob::Kind::WriteConfig:
        r = writeConfig();
        break;
    case FleetJob::Kind::ClockPc:
        r = clockPc();
        break;
    }
    // Cleared because prompt is a local that dies with this call; without this the link would keep
    // a pointer to it.
    m_link.setRetryPrompt(nullptr);
    return r;
}

// Progress is optional: with no callback set, the steps are dropped.
void ModuleJob::step(const QString &text) const
{
    if (m_progress)
        m_progress(text);
}

// Picks a reason in order: first a port that is gone or closed, then a request that got no reply
// at all, then the link's own text for its last outcome, such as a reply that came but did not
// check out.
QString ModuleJob::noAnswer() const
{
    if (!m_link.port() || !m_link.port()->isOpen())
        return tr("the port was lost");
    if (m_link.lastOutcome() == TrafficRecord::Outcome::NoAnswer)
        return tr("no answer");
    return tr("no valid answer (%1)").arg(m_link.lastOutcomeText());
}

// Cancellation takes precedence over the failure text. With nothing written only "cancelled"
// shows; a partly written module keeps why. Example: stopped("the write stopped at 40%; the module
// is partly written", true) after a cancel gives "cancelled: the write stopped at 40%; the module
// is partly written".
FleetResult ModuleJob::stopped(const QString &why, bool partlyWritten) const
{
    FleetResult r;
    r.partlyWritten = partlyWritten;
    if (cancelled()) {
        r.state = FleetResult::State::Cancelled;
        r.detail = partlyWritten ? tr("cancelled: %1").arg(why) : tr("cancelled");
    } else {
        r.state = FleetResult::State::Failed;
        r.detail = why;
    }
    return r;
}

FleetResult ModuleJob::probe()
{
    // Two requests are made. A module that answers the probe but not the version read gets its own
    // detail, so it can be told apart from one that never answered.
    Identification module(m_link);
    step(tr("probing"));
    if (!module.probe(quint8(m_module.address)))
        return stopped(noAnswer());
    int version = 0;
    if (!module.readVersion(quint8(m_module.address), &version))
        return stopped(tr("answers, but its version: %1").arg(noAnswer()));
    return {FleetResult::State::Ok, tr("version %1").arg(Identification::versionText(version)),
            false};
}

FleetResult ModuleJob::status()
{
    // The link state, model and poll cycle all exist only for this job; the cycle's address
    // callback always gives this module's address.
    LinkState state;
    MonitorModel model;
    const quint8 address = quint8(m_module.address);
    PollCycle poll(&m_link, &state, &model, [address] { return address; });
    step(tr("identifying"));
    const MonitoringEntry::Result entry =
        MonitoringEntry(m_link, state, model, poll)
            .enter(address, MonitoringEntry::Reads::Identification);
    // An incomplete entry means the identification reads did not all come back.
    if (!entry.complete)
        return stopped(noAnswer());
    step(tr("polling"));
    // A single engine-page poll fills the model. A lost link or a cancel during it stops the job
    // rather than reporting from the model.
    poll.tick(MonitorPage::Engine);
    if (state.Link_Lost || cancelled())
        return stopped(noAnswer());
    QStringList alarms;
    for (const char *list : alarmLists)
        alarms += model.list(QLatin1String(list))->entries();
    QStringList parts{tr("version %1").arg(entry.version),
                      model.text(QStringLiteral("SuperState(0)")),
                      model.text(QStringLiteral("GenState(0)"))};
    if (alarms.isEmpty())
        parts << tr("no alarms");
    else
        parts << tr("alarms: %1").arg(alarms.join(QStringLiteral(", ")));
    // Empty pieces, such as a state text the model left blank, are dropped so the joined line has
    // no empty "; ;" gaps.
    for (QString &p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return {FleetResult::State::Ok, parts.join(QStringLiteral("; ")), false};
}

FleetResult ModuleJob::readConfig()
{
    Editors editors;
    RegisterMap map(editors.state);
    QByteArray image;
    QString detail;
    const quint8 address = quint8(m_module.address);
    step(tr("reading block %1 of 3").arg(1));
    // The callback is asked with the number of blocks done. It returns false to end the read on
    // cancel; after blocks 1 and 2 it announces blocks 2 and 3.
    const bool read = ConfigReader::readImage(m_link, address, &image, &detail, [this](int done) {
        if (cancelled())
            return false;
        if (done < 3)
            step(tr("reading block %1 of 3").arg(done + 1));
        return true;
    });
    // When the reader gives no detail, the link's view of the failure is used instead.
    if (!read)
        return stopped(tr("the configuration could not be read: %1")
                           .arg(detail.isEmpty() ? noAnswer() : detail));
    {
        // Decoded while the line is still held, as the single read does.
        const Link::Hold hold(m_link);
        // A decode failure returns before anything is saved or archived.
        if (!map.EditConfig_Value(image, &detail))
            return stopped(tr("the configuration does not decode: %1").arg(detail));
    }
    const QString path = configFile(m_job.dir, m_module.name);
    ConfigMessages::Message failure;
    const bool saved = ConfigFile::save(editors.state, path, &failure);
    // Kept as the file holds it, saved or not: the module was read.
    if (m_archive)
        m_archive->recordConfiguration(m_module, History::ConfigKind::Read,
                                       RegisterMap(editors.state).fileWords(),
                                       UnitDescription::of(editors.state));
    if (!saved)
        return stopped(messageText(failure));
    return {FleetResult::State::Ok, tr("saved to %1").arg(QDir::toNativeSeparators(path)), false};
}

FleetResult ModuleJob::events()
{
    EventLogReader reader(m_link);
    // Rows start with the header line and each record adds its cells. seen keeps the code, date
    // and time the archive merges by.
    QList<QStringList> rows{EventTexts::headers()};
    QVector<History::Event> seen;
    QObject::connect(&reader, &EventLogReader::rowRead, [&rows, &seen](const EventRow &row) {
        rows.append(row.cells());
        seen.append({row.code, row.date, row.time});
    });
    // Cancel reaches the reader from its own progress signal, so it takes effect between records.
    QObject::connect(&reader, &EventLogReader::progress, [this, &reader](int done, int total) {
        if (cancelled())
            reader.cancel();
        step(tr("record %1 of %2").arg(done).arg(total));
    });
    step(tr("reading the event log"));
    const EventLogReader::Result result = reader.read(quint8(m_module.address));
    switch (result) {
    case EventLogReader::Result::StatusFailed:
        return stopped(tr("the event log status: %1").arg(noAnswer()));
    case EventLogReader::Result::RecordFailed:
        return stopped(tr("record %1: %2").arg(reader.failedRecord()).arg(noAnswer()));
    case EventLogReader::Result::Cancelled:
        return stopped(tr("cancelled"));
    case EventLogReader::Result::Completed:
        break;
    }
    // Only a whole read joins the history.
    if (m_archive && !seen.isEmpty())
        m_archive->recordEvents(m_module, seen);
    // The CSV is written only after a completed read; every stopped result above leaves no file.
    const QString path = eventsFile(m_job.dir, m_module.name);
    QString error;
    if (!Csv::save(path, rows, &error))
        return stopped(tr("cannot save %1: %2").arg(QDir::toNativeSeparators(path), error));
    return {FleetResult::State::Ok,
            tr("saved to %1, events read: %2").arg(QDir::toNativeSeparators(path)).arg(seen.size()),
            false};
}

// The order matters: load and check the file, identify, back up, write, then verify. Every failure
// before deliver() reports that nothing was written.
FleetResult ModuleJob::writeConfig()
{
    Editors editors;
    ConfigMessages::Message failure;
    QString notice;
    if (!ConfigFile::load(editors.state, m_job.configPath, &failure, &notice))
        return stopped(tr("nothing was written: %1").arg(messageText(failure)));
    // A load that succeeded with a notice is still refused, unless the job's acceptShortFile is
    // set.
    if (!notice.isEmpty() && !m_job.acceptShortFile)
        return stopped(tr("nothing was written: %1").arg(notice.simplified()));
    const quint8 address = quint8(m_module.address);
    RegisterMap map(editors.state);
    ConfigWriter writer(m_link, map);
    int version = 0;
    step(tr("identifying"));
    // identify supplies the module's version, which the backup, the write and every archive record
    // carry.
    if (!writer.identify(address, &version))
        return stopped(tr("no valid answer to the identification request; nothing was written"));
    if (cancelled())
        return stopped(tr("nothing was written"));
    // What the module held, kept first so that the write can be undone.
    if (m_archive && m_job.backup) {
        step(tr("reading the backup"));
        QVector<quint16> held;
        QString why;
        // Cancel can end the backup read. A failed backup stops the job before any write, so when
        // a backup is asked for, no module is written without one.
        if (!ConfigSources::fromModule(m_link, address, &held, &why,
                                       [this](int) { return !cancelled(); }))
            return stopped(tr("the configuration could not be read for the backup: %1; nothing "
                              "was written")
                               .arg(why));
        const UnitDescription::ArchivedRead backup = UnitDescription::archivedRead(held, false);
        m_archive->recordConfiguration(m_module, History::ConfigKind::Backup, backup.words,
                                       backup.description, version);
    }
    if (cancelled())
        return stopped(tr("nothing was written"));
    int lastProgress = 0;
    // lastProgress keeps the last percent reported, so a stopped write can say how far it got and
    // the archive can record it.
    QObject::connect(&writer, &ConfigWriter::progress, [&](int percent) {
        lastProgress = percent;
        if (cancelled())
            writer.cancel();
        step(tr("writing %1%").arg(percent));
    });
    const ConfigWriter::Result r = writer.deliver(false, version);
    // Taken from the loaded file, so the archive keeps what was meant to be written whether or not
    // all of it arrived.
    const QVector<quint16> written = RegisterMap(editors.state).fileWords();
    if (r != ConfigWriter::Result::Completed) {
        // Any written word counts as partly written. Example: a cancel with nothing written ends
        // as "cancelled"; a cancel at 40% ends as "cancelled: the write stopped at 40%; the module
        // is partly written".
        const bool partly = writer.written() > 0;
        if (m_archive)
            m_archive->recordConfiguration(m_module, History::ConfigKind::Stopped, written,
                                           QString(), version, lastProgress);
        // A cancelled write says so once, in front (see stopped()).
        const bool cancelledHere = r == ConfigWriter::Result::Cancelled || cancelled();
        if (!partly)
            return stopped(cancelledHere ? tr("nothing was written")
                                         : tr("%1; nothing was written").arg(noAnswer()));
        if (cancelledHere)
            return stopped(
                tr("the write stopped at %1%; the module is partly written").arg(lastProgress),
                true);
        return stopped(tr("the write stopped at %1%: %2; the module is partly written")
                           .arg(lastProgress)
                           .arg(noAnswer()),
                       true);
    }
    const QString description = UnitDescription::of(editors.state);
    // Records the write, then updates the unit's description and version so later reads recognise
    // the module. It is called once on each path after a whole write, with the verify verdict as
    // its note.
    const auto keepWritten = [&](const QString &verify) {
        if (!m_archive)
            return;
        m_archive->recordConfiguration(m_module, History::ConfigKind::Written, written, QString(),
                                       version, 100, TrailTexts::writtenNote(false, verify));
        m_archive->updateUnit(m_module, description, version);
    };
    const QString done = tr("written to module version %1").arg(ConfigWriter::versionText(version));
    if (!m_job.verify) {
        keepWritten(QString());
        return {FleetResult::State::Ok, done, false};
    }
    step(tr("reading back"));
    QVector<quint16> readBack;
    QString why;
    // A failed read-back still records the write, with a note that it was not read back.
    if (!ConfigSources::fromModule(m_link, address, &readBack, &why)) {
        keepWritten(TrailTexts::notReadBack());
        FleetResult failed = stopped(tr("%1, but could not be read back: %2").arg(done, why));
        // The write itself is whole.
        failed.state = FleetResult::State::Failed;
        return failed;
    }
    const QVector<ConfigComparison::Row> lost =
        ConfigVerify::mismatches(map.moduleWrites(false, version), readBack, false);
    const QString verdict =
        lost.isEmpty() ? ConfigVerify::verified() : ConfigVerify::notKept(int(lost.size()));
    keepWritten(verdict);
    // The read-back is kept as a Read record too, so the history shows what the module held after
    // the write.
    if (m_archive) {
        const UnitDescription::ArchivedRead back = UnitDescription::archivedRead(readBack, false);
        m_archive->recordConfiguration(m_module, History::ConfigKind::Read, back.words,
                                       back.description, version);
    }
    return {lost.isEmpty() ? FleetResult::State::Ok : FleetResult::State::Failed,
            QStringLiteral("%1; %2").arg(done, verdict), false};
}

FleetResult ModuleJob::clockPc()
{
    ClockService clock(m_link);
    int answered = 0;
    QObject context;
    // answered counts replies during the setting. context is a local receiver, so this connection
    // ends when the call returns.
    QObject::connect(&m_link, &Link::answerReceived, &context, [&answered] { ++answered; });
    QDateTime moment;
    step(tr("setting the clock"));
    // The time is taken inside the callback, when the service asks for it, and kept so the result
    // and the trail show the value it was given.
    const bool ok = clock.setFrom(quint8(m_module.address), [&moment] {
        moment = QDateTime::currentDateTime();
        return moment;
    });
    if (!ok) {
        // Each register was written only after the one before was taken.
        if (answered > 0)
            return stopped(
                tr("the clock setting stopped: %1; the module is partly written").arg(noAnswer()),
                true);
        return stopped(noAnswer());
    }
    // Only a complete setting goes to the trail.
    if (m_archive)
        m_archive->recordTrail(m_module, TrailTexts::clockSet(moment, true));
    return {FleetResult::State::Ok,
            tr("clock set to %1").arg(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
            false};
}
