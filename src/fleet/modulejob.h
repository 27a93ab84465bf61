// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleetjob.h"
#include "inventory.h"

#include <QCoreApplication>

#include <functional>

class FleetArchive;
class Link;

// One module's part of a fleet job, on a link whose port is open: the same core work as the
// single-module commands, ended by a result with one line of detail.
class ModuleJob
{
    Q_DECLARE_TR_FUNCTIONS(ModuleJob)
public:
    ModuleJob(Link &link, const FleetModule &module, const FleetJob &job)
        : m_link(link), m_module(module), m_job(job)
    {
    }
    // Where the work is kept; null keeps nothing.
    void setArchive(FleetArchive *archive) { m_archive = archive; }
    // Hears each step of the work.
    void setProgress(std::function<void(const QString &)> progress)
    {
        m_progress = std::move(progress);
    }
    // Asked between requests: once it says true, the work stops at the next request.
    void setCancelled(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }

    FleetResult run();

    // The file a unit's configuration or events go to in dir.
    static QString configFile(const QString &dir, const QString &unitName);
    static QString eventsFile(const QString &dir, const QString &unitName);

private:
    FleetResult probe();
    FleetResult status();
    FleetResult readConfig();
    FleetResult events();
    FleetResult writeConfig();
    FleetResult clockPc();

    // The result of work that did not end well: cancelled when that is why, else failed.
    FleetResult stopped(const QString &why, bool partlyWritten = false) const;
    QString noAnswer() const;
    void step(const QString &text) const;
    bool cancelled() const { return m_cancelled && m_cancelled(); }

    Link &m_link;
    const FleetModule &m_module;
    const FleetJob &m_job;
    FleetArchive *m_archive = nullptr;
    std::function<void(const QString &)> m_progress;
    std::function<bool()> m_cancelled;
};
