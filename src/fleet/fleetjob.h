// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaType>
#include <QString>

// What a fleet run does at each module.
struct FleetJob
{
    enum class Kind { Probe, Status, ReadConfig, Events, WriteConfig, ClockPc };

    Kind kind = Kind::Probe;
    QString dir;                   // ReadConfig, Events: the folder the files go to
    QString configPath;            // WriteConfig: the file written
    bool verify = false;           // WriteConfig: read back and compare
    bool acceptShortFile = false;  // WriteConfig: write a file cut short or with more after it
    bool allModulesOnLine = false; // WriteConfig: write even where others share the line
    bool backup = true;            // WriteConfig: read the module into the archive first
    int netAllowanceMs = -1;       // added to each answer time-out on a network port (-1: default)

    // The command-line word of a kind ("read-config"), and back (false when unknown).
    static QString word(Kind kind);
    static bool fromWord(const QString &word, Kind *kind);
    // True for the jobs that change the module.
    bool writes() const { return kind == Kind::WriteConfig || kind == Kind::ClockPc; }
};

// How one module's job ended: ok or failed, one line saying what was done or what went wrong,
// and whether a write was left part-way (the module then holds some of it).
struct FleetResult
{
    enum class State { Ok, Failed, Cancelled };

    State state = State::Failed;
    QString detail;
    bool partlyWritten = false;

    bool ok() const { return state == State::Ok; }
    // "ok" or "failed" (a module cancelled failed: its job was not done).
    QString resultWord() const;
};

Q_DECLARE_METATYPE(FleetResult)

// The texts of the fleet results the runner makes itself.
class FleetTexts
{
    Q_DECLARE_TR_FUNCTIONS(FleetTexts)
public:
    static QString notStarted() { return tr("cancelled: not done"); }
};
