// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inventory.h"

#include "history/historyrecords.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class Archive;

// The archive of a fleet run: every module's records kept under its inventory name. The lines
// run in threads of their own, but the archive file takes one writer at a time, so every record
// is handed to this object's thread and written there, one after another, in the order each
// line made them; none is lost to a busy file. A failure never changes a module's result: it
// is told once (failed) and nothing more is tried.
class FleetArchive : public QObject
{
    Q_OBJECT
public:
    // origin: who made the records ("vrn4750-cli", the window).
    FleetArchive(const QString &path, const QString &origin, QObject *parent = nullptr);
    ~FleetArchive() override;

    QString path() const { return m_path; }
    // The access level the records are made at, as records name it (the window's; none from
    // the command line). Set before the first record.
    void setAccessLevel(const QString &recorded) { m_accessLevel = recorded; }
    // Opens the file on first use, in this object's thread; false when it failed (and said so).
    bool usable();

    // From any thread; written in this object's thread.
    void recordConfiguration(const FleetModule &module, History::ConfigKind kind,
                             const QVector<quint16> &words, const QString &description,
                             int versionTenths = 0, int progress = 100,
                             const QString &verify = QString());
    void updateUnit(const FleetModule &module, const QString &description, int versionTenths);
    void recordEvents(const FleetModule &module, const QVector<History::Event> &newestFirst);
    void recordTrail(const FleetModule &module, const QString &what);

signals:
    // Once, with why the archive was not updated.
    void failed(const QString &why);

private:
    void post(std::function<void()> work);
    qint64 unit(const FleetModule &module, const QString &description, int versionTenths);
    void fail(const QString &why);

    QString m_path;
    QString m_origin;
    QString m_accessLevel;
    std::unique_ptr<Archive> m_archive;
    QHash<QString, qint64> m_units; // by inventory name
    bool m_failed = false;
};
