// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleetjob.h"
#include "inventory.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <memory>

class FleetArchive;
class QThread;

// Runs one job at every module of a fleet. Modules whose ports are the same line (see
// Inventory::lineKey) are served one after the other on one link; every line has a thread of
// its own and all lines run at the same time. A module that fails never stops the others.
// The signals come in this object's thread.
class FleetRun : public QObject
{
    Q_OBJECT
public:
    FleetRun(const QVector<FleetModule> &modules, const FleetJob &job, QObject *parent = nullptr);
    // Cancels and waits for the lines.
    ~FleetRun() override;

    // Where the modules' work is kept (none: nothing is); set before start().
    void setArchive(FleetArchive *archive) { m_archive = archive; }
    // What a write refused on a shared line tells the user to do to send it anyway (the
    // command-line option, the window's check box).
    void setAllModulesHint(const QString &hint) { m_allModulesHint = hint; }

    void start();
    // Every module in progress finishes its current request and ends there (a write stopped
    // part-way says so); those not begun are reported cancelled. finished() follows.
    void cancel();
    bool isRunning() const { return m_running; }
    bool wasCancelled() const { return m_cancel->load(); }

    const QVector<FleetModule> &modules() const { return m_modules; }
    const FleetJob &job() const { return m_job; }
    // By module, in inventory order; complete once finished() was emitted.
    const QVector<FleetResult> &results() const { return m_results; }
    int failures() const;

    // The modules' indexes grouped by line, each line in inventory order, lines in the order
    // of their first module.
    static QVector<QVector<int>> lines(const QVector<FleetModule> &modules);

signals:
    void moduleStarted(int index);
    // A step of a module's job ("reading block 2 of 3"), for a progress display.
    void moduleProgress(int index, const QString &step);
    void moduleFinished(int index, const FleetResult &result);
    void finished();

private:
    void lineDone();
    void runLine(const QVector<int> &line);

    QVector<FleetModule> m_modules;
    FleetJob m_job;
    FleetArchive *m_archive = nullptr;
    QString m_allModulesHint;
    QVector<FleetResult> m_results;
    QVector<bool> m_reported;
    QVector<QThread *> m_threads;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    int m_linesRunning = 0;
    bool m_running = false;
};
