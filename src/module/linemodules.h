#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QString>

class BusScan;
class Link;
class QSettings;

// The module addresses seen answering on each port, kept in the settings so that every run of
// the window and the CLI knows them. Configuration, counter, calibration, password and language
// writes go to address 0, which every module on a shared line acts on: with more than one
// module known there, such a write is refused unless the user says every module is to get it.
class LineModules
{
    Q_DECLARE_TR_FUNCTIONS(LineModules)
public:
    explicit LineModules(QSettings &settings) : m_settings(settings) {}
    ~LineModules();
    LineModules(const LineModules &) = delete;
    LineModules &operator=(const LineModules &) = delete;

    // The store the window and the CLI share (the window's own settings).
    static QString settingsName();

    QList<int> known(const QString &port) const;
    void seen(const QString &port, int address);
    void silent(const QString &port, int address);

    // Every answer the link takes from now on (a read's or write's own, or one from another
    // address) counts as seen on the port open then; a scan's silent addresses are forgotten.
    // Following ends with this object, whichever goes first.
    void follow(Link &link);
    void follow(BusScan &scan);

    // Empty when a write to address 0 may go out on port; else why not and what to do, naming
    // the override as howToOverride does (the CLI's option, the window's check box).
    QString broadcastRefusal(const QString &port, bool allModules,
                             const QString &howToOverride) const;
    // The window's choice, for every page that writes to address 0: its check box's caption,
    // whether it is ticked, and the refusal with it.
    static QString allModulesCaption();
    void setAllModulesMeant(bool meant) { m_allModulesMeant = meant; }
    bool allModulesMeant() const { return m_allModulesMeant; }
    QString windowRefusal(const QString &port) const;
    // For a write to address 0 that got no answer on port: on a Modbus TCP gateway, what it
    // probably means; empty elsewhere.
    static QString broadcastNoAnswerText(const QString &port);

private:
    void store(const QString &port, const QList<int> &addresses);

    QSettings &m_settings;
    bool m_allModulesMeant = false;
    QList<QMetaObject::Connection> m_following;
};
