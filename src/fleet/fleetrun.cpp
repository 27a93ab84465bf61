// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleetrun.h"

#include "fleetarchive.h"
#include "modulejob.h"

#include "link/lineport.h"
#include "link/link.h"
#include "link/portaccess.h"
#include "module/linemodules.h"

#include <QHash>
#include <QSettings>
#include <QThread>

namespace {

QString openFailure(const QString &portName, Transport::OpenResult r, const LinePort &port)
{
    if (r == Transport::OpenResult::Denied)
        return PortAccess::deniedText(portName);
    const QString why =
        r == Transport::OpenResult::Busy ? FleetRun::tr("port is busy") : port.errorString();
    return FleetRun::tr("cannot open %1: %2").arg(portName, why);
}

} // namespace

FleetRun::FleetRun(const QVector<FleetModule> &modules, const FleetJob &job, QObject *parent)
    : QObject(parent), m_modules(modules), m_job(job),
      m_cancel(std::make_shared<std::atomic<bool>>(false))
{
    qRegisterMetaType<FleetResult>();
}

FleetRun::~FleetRun()
{
    m_cancel->store(true);
    for (QThread *t : std::as_const(m_threads)) {
        t->wait();
        delete t;
    }
}

QVector<QVector<int>> FleetRun::lines(const QVector<FleetModule> &modules)
{
    QVector<QVector<int>> grouped;
    QHash<QString, int> byKey;
    for (int i = 0; i < modules.size(); ++i) {
        const QString key = Inventory::lineKey(modules.at(i).port);
        auto it = byKey.constFind(key);
        if (it == byKey.constEnd()) {
            it = byKey.insert(key, int(grouped.size()));
            grouped.append(QVector<int>());
        }
        grouped[*it].append(i);
    }
    return grouped;
}

int FleetRun::failures() const
{
    int n = 0;
    for (const FleetResult &r : m_results)
        n += r.ok() ? 0 : 1;
    return n;
}

void FleetRun::cancel()
{
    m_cancel->store(true);
}

void FleetRun::start()
{
    if (m_running)
        return;
    m_running = true;
    m_results = QVector<FleetResult>(m_modules.size());
    const QVector<QVector<int>> grouped = lines(m_modules);
    m_linesRunning = int(grouped.size());
    // The archive is opened here, in its own thread, before any line needs it: a backup is
    // read only where it can be kept.
    if (m_archive && !m_archive->usable())
        m_archive = nullptr;
    if (grouped.isEmpty()) {
        m_running = false;
        QMetaObject::invokeMethod(this, &FleetRun::finished, Qt::QueuedConnection);
        return;
    }
    for (const QVector<int> &line : grouped) {
        QThread *t = QThread::create([this, line] { runLine(line); });
        // Emitted by the thread after the last of its records and results was posted here.
        connect(t, &QThread::finished, this, &FleetRun::lineDone, Qt::QueuedConnection);
        m_threads.append(t);
        t->start();
    }
}

void FleetRun::lineDone()
{
    if (--m_linesRunning > 0)
        return;
    m_running = false;
    emit finished();
}

// In the line's own thread: the port, the link and the job's work live and end here; what
// this object keeps is changed in its own thread only, through queued calls.
void FleetRun::runLine(const QVector<int> &line)
{
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    const FleetJob &job = m_job;
    FleetArchive *archive = m_archive;
    const auto post = [this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    };
    const auto report = [this, post](int index, const FleetResult &r) {
        post([this, index, r] {
            m_results[index] = r;
            emit moduleFinished(index, r);
        });
    };

    LinePort port;
    if (job.netAllowanceMs >= 0)
        port.setNetworkAllowanceMs(job.netAllowanceMs);
    Link link(&port);
    // What answers on the line is remembered for later writes, as every run does.
    QSettings settings(LineModules::settingsName(), QString());
    LineModules known(settings);
    known.follow(link);
    // Cancelling lets the request on the line finish, then closes the port: nothing more goes
    // out, and the job in progress ends at its next request.
    QObject::connect(&link, &Link::finished, &link, [&port, cancel] {
        if (cancel->load() && port.isOpen())
            port.close();
    });

    // A write to address 0 reaches every module on the line.
    QStringList sharing;
    if (job.kind == FleetJob::Kind::WriteConfig && line.size() > 1 && !job.allModulesOnLine) {
        for (int index : line)
            sharing << tr("%1 (address %2)")
                           .arg(m_modules.at(index).name)
                           .arg(m_modules.at(index).address);
    }

    for (int index : line) {
        const FleetModule &module = m_modules.at(index);
        if (cancel->load()) {
            report(index, {FleetResult::State::Cancelled, FleetTexts::notStarted(), false});
            continue;
        }
        post([this, index] { emit moduleStarted(index); });
        if (!sharing.isEmpty()) {
            QString why = tr("nothing was written: %1 share the line, and a write goes to "
                             "every module on it")
                              .arg(sharing.join(QStringLiteral(", ")));
            if (!m_allModulesHint.isEmpty())
                why += QStringLiteral(" (%1)").arg(m_allModulesHint);
            report(index, {FleetResult::State::Failed, why, false});
            continue;
        }
        if (job.kind == FleetJob::Kind::WriteConfig) {
            const QString refusal =
                known.broadcastRefusal(module.port, job.allModulesOnLine, m_allModulesHint);
            if (!refusal.isEmpty()) {
                report(index, {FleetResult::State::Failed, refusal, false});
                continue;
            }
        }
        if (!port.isOpen()) {
            const Transport::OpenResult opened = link.open(module.port);
            if (opened != Transport::OpenResult::Opened) {
                report(index,
                       {FleetResult::State::Failed, openFailure(module.port, opened, port), false});
                continue;
            }
        }
        if (cancel->load()) { // while the connection was being made
            report(index, {FleetResult::State::Cancelled, FleetTexts::notStarted(), false});
            continue;
        }
        ModuleJob work(link, module, job);
        work.setArchive(archive);
        work.setCancelled([cancel] { return cancel->load(); });
        work.setProgress([this, post, index](const QString &step) {
            post([this, index, step] { emit moduleProgress(index, step); });
        });
        report(index, work.run());
    }
}
