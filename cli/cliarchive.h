// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/historyrecords.h"

#include <QCommandLineParser>
#include <QString>

#include <memory>

class Archive;
struct CliTarget;

// --archive FILE and --no-archive, for every command that keeps what it sees or reads the
// archive; --unit NAME as well for the port commands that archive.
void addArchiveOptions(QCommandLineParser &parser, bool withUnit = true);

// The archive of a port command, opened when the command first keeps something, after its
// module work. A failure never changes the command's result: it is told once, on one line,
// and nothing more is tried.
class CliArchive
{
public:
    // The options given (after parsing) and the settings decide the file and whether it is
    // kept at all.
    CliArchive(const QCommandLineParser &parser, const CliTarget &target);
    ~CliArchive();

    bool enabled() const { return m_enabled; }
    // The setting that a configuration write reads the module's first and keeps it.
    bool backupBeforeWrite() const { return m_backup; }
    // False when it failed (and said so) or is turned off.
    bool usable();

    // The unit of the target module; what is known of it beyond its place (its description
    // text, its version) helps to tell it from others. 0 when the archive is not usable.
    qint64 unit(const QString &description = QString(), int versionTenths = 0);
    // Brings the unit's description and version up to date (after a complete write).
    void updateUnit(const QString &description, int versionTenths = 0);

    // description and versionTenths recognise the unit at the first record; later ones keep it.
    qint64 recordConfiguration(History::ConfigKind kind, const QVector<quint16> &words,
                               const QString &description, int versionTenths = 0,
                               int progress = 100, const QString &verify = QString());
    void recordEvents(const QVector<History::Event> &newestFirst);
    void recordTrail(const QString &what);

    // The line printed when the archive could not be updated, without the program's name.
    static QString notUpdatedText(const QString &path, const QString &why);

private:
    void failed(const QString &why);

    std::unique_ptr<Archive> m_archive;
    QString m_path;
    QString m_unitName;
    QString m_port;
    int m_address = 0;
    QString m_origin;
    qint64 m_unit = 0;
    bool m_enabled = true;
    bool m_backup = true;
    bool m_failed = false;
};

// The archive named by --archive or the settings, for the history commands.
QString archivePathOption(const QCommandLineParser &parser);
