// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/historyrecords.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class Archive;
struct AppContext;
class QWidget;

// The window's archive: every configuration read and written, the backups, the event-log reads
// and the trail of changes of the module the window talks to, kept as the settings say (those
// the command line reads too). A record is made after the module work it keeps, so it never
// delays or changes that work; one that fails adds why to the status line and nothing else.
class WindowArchive : public QObject
{
    Q_OBJECT
public:
    explicit WindowArchive(AppContext &context, QObject *parent = nullptr);
    ~WindowArchive() override;

    bool archiving() const;
    void setArchiving(bool on);
    bool backupBeforeWrite() const;
    void setBackupBeforeWrite(bool on);
    QString path() const;
    // Another file: the one open is closed, the next use opens this one.
    void setPath(const QString &path);

    // The archive open for reading and tending (the History window), opened when needed;
    // nullptr when it cannot be, with why.
    Archive *archive(QString *why = nullptr);
    // A configuration write reads the module's first and keeps it: archiving and the backup
    // are on and the archive opens.
    bool wantsBackup();

    // The configuration as the module gave it (its words as read), kept as a read, backup ...
    // from: where the status line is.
    void recordModuleWords(const QWidget *from, History::ConfigKind kind,
                           const QVector<quint16> &moduleWords, int versionTenths = 0);
    // The configuration as a file holds it (the editors' file words) with its description.
    void recordFileWords(const QWidget *from, History::ConfigKind kind,
                         const QVector<quint16> &fileWords, const QString &description,
                         int versionTenths = 0, int progress = 100,
                         const QString &verify = QString());
    // What the module answers to after a complete write (its description, its version).
    void updateUnit(const QWidget *from, const QString &description, int versionTenths);
    void recordEvents(const QWidget *from, const QVector<History::Event> &newestFirst);
    void recordTrail(const QWidget *from, const QString &what);

    // Who made the window's records.
    static QString origin();
    // What the status line adds when the archive was not updated.
    static QString notUpdatedText(const QString &path, const QString &why);

signals:
    // Something was added: an open History window shows it.
    void recorded();

private:
    History::UnitKey key(const QString &description, int versionTenths) const;
    History::Provenance provenance() const;
    qint64 unit(const QWidget *from, const QString &description, int versionTenths);
    void failed(const QWidget *from, const QString &why);

    AppContext &m_context;
    std::unique_ptr<Archive> m_archive;
};
