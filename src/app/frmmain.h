#pragma once

#include "access/session.h"
#include "link/linkstate.h"
#include "monitor/polltimers.h"
#include "ui/widgets/appcontext.h"
#include "ui/widgets/commandregistry.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QLabel;
class QTabWidget;
class LinePort;
class ConfigManagerPage;
class EditConfigPage;
class RemoteInstrumentationPage;
class SetupPage;
class RecalibratePage;
class AboutPage;
class WindowRetryPrompt;
class ConnectionMemory;
class LineDiagnostics;
class LineModules;
class QSettings;

// The main window: six tabs, the timers, and what entering a tab does to the port and the
// module timers.
class FrmMain : public QMainWindow
{
    Q_OBJECT
public:
    // The tabs, in the order they are shown.
    enum Tab : int {
        ConfigManagerTab,
        EditConfigTab,
        MonitoringTab,
        SetupTab,
        RecalibrateTab,
        AboutTab
    };

    explicit FrmMain(const Session &session, QWidget *parent = nullptr);
    ~FrmMain() override;

    AppContext &context() { return m_context; }
    // The traffic panel and the silent-module line.
    LineDiagnostics *lineDiagnostics() const { return m_diagnostics; }
    QTabWidget *SSTab1() const { return m_tabs; }

    // Ports given on the command line are listed first and chosen.
    void addExtraPort(const QString &name);
    // Remembers the port and address at exit and offers them at the next start (unless a port
    // was given on the command line); lists the network ports typed in earlier runs and keeps
    // the network allowance. Without it nothing is remembered.
    void useConnectionMemory(ConnectionMemory *memory);
    // The start-up sequence; runs once the window is shown.
    void startUp();

    // Click of SSTab1 for the tab now shown; also run by the address spinner and by the poll
    // tick while the link is lost.
    void SSTab1_Click();
    // Probes the module and enables or disables every command that needs it.
    bool TypeComErr();
    // Click of ModuleMode_Command(index): the remote command, with the poll timers paused.
    void ModuleMode_Command_Click(int index);

private:
    PollTimers m_pollTimers;

public:
    // The monitoring tab's timers, under the names they have always had here.
    QTimer &Sample_Timer = m_pollTimers.Sample_Timer;
    QTimer &Alarms_Timer = m_pollTimers.Alarms_Timer;
    QTimer &PCTime_Timer = m_pollTimers.PCTime_Timer;
    QTimer Time_Timer;
    QTimer Flick_Timer;

    // Set when the user confirmed the exit question (tests read it).
    bool exitConfirmed() const { return m_exitConfirmed; }

    // The text of the status line while the open port (or network connection) is lost.
    static QString portLostText(const QString &entry);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTabs();
    void showFirstPages();
    // What the probe decides: the module commands, and the timers that need a module.
    void probed(bool answered);
    void showPortError(const QString &entry, const QString &reason);
    void showPortLost(const QString &entry);
    void offerRememberedConnection();

    Session m_session;
    LinkState m_linkState;
    LinePort *m_port;
    AppContext m_context;
    CommandRegistry m_commands;
    WindowRetryPrompt *m_retryPrompt;
    QLabel *m_portLost = nullptr; // a lost port, or one this user may not open
    LineDiagnostics *m_diagnostics = nullptr;

    QTabWidget *m_tabs = nullptr;
    ConfigManagerPage *m_configManager = nullptr;
    EditConfigPage *m_editConfig = nullptr;
    RemoteInstrumentationPage *m_remote = nullptr;
    SetupPage *m_setup = nullptr;
    RecalibratePage *m_recalibrate = nullptr;
    AboutPage *m_about = nullptr;
    bool m_exitConfirmed = false;
    bool m_portGiven = false;
    ConnectionMemory *m_connectionMemory = nullptr;
    std::unique_ptr<QSettings> m_lineSettings;
    std::unique_ptr<LineModules> m_lineModules;
};
