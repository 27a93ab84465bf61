// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

// What the archive keeps and hands back. Times are UTC in the archive and local in QDateTime.
namespace History {

// How a configuration came into the archive. The names are the command line's KIND words.
enum class ConfigKind { Read = 0, Written = 1, Backup = 2, Stopped = 3 };
QString kindName(ConfigKind kind); // "read", "written", "backup", "stopped"

// What the tool knows of the module it talks to. An empty description or version 0 means not
// known (a command that reads no configuration); known fields must agree for a unit to match.
struct UnitKey
{
    QString port;
    int address = 0;
    QString description;
    int versionTenths = 0;
};

struct Unit
{
    qint64 id = 0;
    QString name;
    QString description;
    int address = 0;
    int versionTenths = 0; // 0 when never identified
    QString port;
    QDateTime firstSeen;
    QDateTime lastSeen;
};

// Who made a record: the program part ("read-config", "window", ...), the access level's name
// (empty when the program has no login) and the tool version (this build's when empty).
struct Provenance
{
    QString origin;
    QString accessLevel;
    QString toolVersion;
};

struct ConfigRecord
{
    ConfigKind kind = ConfigKind::Read;
    QVector<quint16> words; // the 373 words of a configuration file; missing ones count as 0
    QDateTime at;           // now when invalid
    int progress = 100;     // Stopped: the percentage the write reached
    QString verify;         // Written: the verify result as shown, empty when not verified
    Provenance by;
};

struct ConfigEntry
{
    qint64 id = 0;
    int number = 0; // 1 for the unit's oldest
    QDateTime at;
    ConfigKind kind = ConfigKind::Read;
    int settingsChanged = -1; // from the configuration before it; -1 for the first
    int progress = 100;
    QString verify;
    Provenance by;
    QByteArray hash; // SHA-256 of the image: equal hashes, equal configurations
};

// One record of the module's event log as it was read: the code and the date and time
// characters as EventRecord decodes them. Two records are the same event when all three agree.
struct Event
{
    int code = 255;
    QString date; // "20yy-mm-dd"
    QString time; // "hh:mm:ss"
    bool operator==(const Event &o) const
    {
        return code == o.code && date == o.date && time == o.time;
    }
    bool operator!=(const Event &o) const { return !(*this == o); }
};

struct ArchivedEvent
{
    qint64 unit = 0;
    qint64 seq = 0; // its place in the unit's history, oldest first
    Event event;
    QDateTime archived; // the read that first brought it
};

// Events of one unit (or every unit when 0) whose text, in the installed translation, contains
// text (any case), dated from..to inclusive (either may be invalid: open). limit 0: all.
struct EventQuery
{
    qint64 unit = 0;
    QString text;
    QDate from;
    QDate to;
    int limit = 0;
};

struct MergeResult
{
    int read = 0;    // records in the read
    int overlap = 0; // of them already in the history
    int added = 0;
};

// A dated change made on the module other than a configuration: "Clock set to ...", "Remote
// command: start", ...
struct TrailRecord
{
    QString what;
    QDateTime at; // now when invalid
    Provenance by;
};

struct TrailEntry
{
    qint64 id = 0;
    QDateTime at;
    QString what;
    Provenance by;
};

// The unit's configurations and trail in time order.
struct TimelineEntry
{
    bool isConfiguration = true;
    ConfigEntry config; // when isConfiguration
    TrailEntry trail;   // otherwise
    QDateTime at() const { return isConfiguration ? config.at : trail.at; }
};

} // namespace History
