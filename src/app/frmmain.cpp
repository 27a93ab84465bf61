#include "frmmain.h"

#include "aboutpage.h"
#include "appicon.h"
#include "linediagnostics.h"
#include "windowretryprompt.h"

#include "vrnversion.h"

#include "connection/connectionmemory.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "history/trailtexts.h"
#include "link/lineport.h"
#include "link/link.h"
#include "link/networkportname.h"
#include "link/portaccess.h"
#include "maintenance/remotecommand.h"
#include "module/linemodules.h"
#include "monitor/monitoringentry.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/editconfig/editconfigpage.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/monitor/remoteinstrumentationpage.h"
#include "ui/printing/printcommands.h"
#include "ui/recalibrate/recalibratepage.h"
#include "ui/setup/setuppage.h"
#include "ui/widgets/firsttabs.h"
#include "ui/widgets/formschinese.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/statusline.h"
#include "ui/widgets/tabpanefill.h"
#include "ui/widgets/windowarchive.h"

#include <QCheckBox>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

FrmMain::FrmMain(const Session &session, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_port(new LinePort(this))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("VRN4750A"));
    setWindowIcon(appIcon());

    m_context.session = &m_session;
    m_context.commands = &m_commands;
    m_context.linkState = &m_linkState;
    m_context.link = new Link(m_port, this);
    m_lineSettings = std::make_unique<QSettings>(LineModules::settingsName(), QString());
    m_lineModules = std::make_unique<LineModules>(*m_lineSettings);
    m_lineModules->follow(*m_context.link);
    m_context.lineModules = m_lineModules.get();
    m_context.ports = new PortManager(m_context.link, this);
    m_context.address = new ModuleAddress(this);
    m_context.editor = new EditorState(m_session.chinese(), this);
    m_context.editor->useAddressControls(m_context.address->Soft_Addr_HScroll[0],
                                         m_context.address->Soft_Addr_HScroll[1]);
    m_retryPrompt = new WindowRetryPrompt(this, m_context.ports);
    m_context.link->setRetryPrompt(m_retryPrompt);
    m_context.monitor = new MonitorModel(this);
    m_context.poll = new PollCycle(
        m_context.link, &m_linkState, m_context.monitor,
        [this] { return m_context.address->current(); }, this);
    m_context.poll->setTabEntry([this] { SSTab1_Click(); });
    m_context.archive = new WindowArchive(m_context, this);

    const struct
    {
        QTimer *timer;
        const char *name;
        int interval;
    } timers[] = {
        {&Time_Timer, "Time_Timer", 250},
        {&Flick_Timer, "Flick_Timer", 300},
    };
    for (const auto &t : timers) {
        t.timer->setObjectName(QLatin1String(t.name));
        t.timer->setInterval(t.interval);
    }

    buildTabs();
    m_pollTimers.drive(m_context.poll, m_context.monitor);
    connect(&PCTime_Timer, &QTimer::timeout, m_remote, &RemoteInstrumentationPage::showPcTime);
    connect(m_remote, &RemoteInstrumentationPage::ModuleMode_Command_Click, this,
            &FrmMain::ModuleMode_Command_Click);
    m_recalibrate->setTimeTimer(&Time_Timer);
    // On "Re-calibrate" the clock tick is what uses the port: it opens a lost port again once
    // the adapter is back, as the poll does on the monitoring tab.
    connect(&Time_Timer, &QTimer::timeout, this, [this] {
        if (m_context.ports->isPortLost() && m_context.link->isIdle())
            m_context.ports->OpenComPort();
    });
    connect(&Time_Timer, &QTimer::timeout, m_recalibrate, &RecalibratePage::Time_Timer_Tick);
    if (QWidget *remoteBox = m_remote->remoteControlBox()) {
        remoteBox->setVisible(m_setup->Control_Check()->isChecked());
        connect(m_setup->Control_Check(), &QCheckBox::toggled, remoteBox, &QWidget::setVisible);
    }
    connect(m_remote, &RemoteInstrumentationPage::SSTab9_Click, &m_pollTimers,
            &PollTimers::setPage);
    m_remote->eventLog()->setPrintHandler(
        [this](const QList<QStringList> &rows) { printEventLog(eventLogRows(rows), this); });
    connect(m_remote->eventLog(), &EventLogPage::monitoringPaused, this,
            [this](bool paused) { paused ? m_pollTimers.stop() : m_pollTimers.start(); });

    connect(m_context.ports, &PortManager::portChosen, &Sample_Timer, &QTimer::stop);
    m_port->setNetworkAllowanceMs(m_context.ports->networkAllowanceMs());
    connect(m_context.ports, &PortManager::networkAllowanceChanged, this, [this](int ms) {
        m_port->setNetworkAllowanceMs(ms);
        if (m_connectionMemory)
            m_connectionMemory->rememberNetworkAllowanceMs(ms);
    });
    connect(m_context.ports, &PortManager::networkPortAdded, this, [this] {
        if (m_connectionMemory)
            m_connectionMemory->rememberNetworkPorts(m_context.ports->networkPorts());
    });
    connect(m_context.ports, &PortManager::openFailed, this, &FrmMain::showPortError);

    // The status line tells what every command did. A pulled adapter is told beside it, in a
    // label that stays until the port opens again; the monitoring tab's poll reopens it by
    // itself, the other commands on their next use.
    m_portLost = new QLabel;
    m_portLost->setObjectName(QStringLiteral("PortLost_Label"));
    m_portLost->setWordWrap(true);
    m_portLost->setStyleSheet(
        QStringLiteral("QLabel { color: #c00000; font-weight: bold; padding: 2px 6px; }"));
    // Half the line for it, half for the messages.
    m_portLost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    statusBar()->addPermanentWidget(m_portLost);
    statusBar()->setSizeGripEnabled(false);
    m_portLost->hide();
    connect(m_context.ports, &PortManager::portLost, this, &FrmMain::showPortLost);
    // A port this user may not open says why and what to do, beside the port error box.
    connect(m_context.ports, &PortManager::accessDenied, this, [this](const QString &entry) {
        m_portLost->setText(PortAccess::deniedText(entry));
        m_portLost->show();
        statusBar()->show();
    });
    // A port chosen anew replaces what was said about the one before.
    connect(m_context.ports, &PortManager::portChosen, this, [this] {
        m_portLost->clear();
        m_portLost->hide();
    });
    connect(m_context.ports, &PortManager::portBack, this, [this] {
        m_portLost->clear();
        m_portLost->hide();
    });
    connect(m_context.address, &ModuleAddress::probeRequested, this, [this] {
        // A configuration transfer that sets the address must not have its port closed or
        // its line taken by a probe.
        if (!m_context.link->isHeld())
            SSTab1_Click();
    });
    m_diagnostics = new LineDiagnostics(this, m_context.link, m_context.ports, m_context.monitor,
                                        m_context.address);
    m_diagnostics->setFindModules(SetupPage::findModulesCaption(), [this] {
        m_tabs->setCurrentWidget(m_setup);
        m_setup->openFindModules();
    });
}

FrmMain::~FrmMain()
{
    // The pages go first: they are bound to the models below them.
    delete m_tabs;
    delete m_retryPrompt;
}

void FrmMain::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_configManager = new ConfigManagerPage(m_context);
    m_editConfig = new EditConfigPage(m_context);
    m_remote = new RemoteInstrumentationPage(m_context);
    m_setup = new SetupPage(m_context);
    m_recalibrate = new RecalibratePage(m_context);
    m_about = new AboutPage;
    m_tabs->addTab(m_configManager, tr("Config Manager"));
    m_tabs->addTab(m_editConfig, tr("Edit Config"));
    m_tabs->addTab(m_remote, tr("Remote instrumentation"));
    m_tabs->addTab(m_setup, tr("Setup"));
    m_tabs->addTab(m_recalibrate, tr("Re-calibrate"));
    m_tabs->addTab(m_about, tr("About"));
    TabPaneFill::apply(m_tabs);
    m_commands.addMinimumLevel(m_recalibrate, Session::Engineer);
    // The tabs scroll rather than hold the window's docks to their own height: the traffic
    // panel can take any share of any window.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("SSTab1_Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_tabs);
    setCentralWidget(scroll);
    resize(1000, 700);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FrmMain::SSTab1_Click);
}

void FrmMain::addExtraPort(const QString &name)
{
    m_portGiven = true;
    m_context.ports->addExtraPort(name);
}

void FrmMain::useConnectionMemory(ConnectionMemory *memory)
{
    m_connectionMemory = nullptr; // what it holds is not stored again while it is read
    PortManager *ports = m_context.ports;
    for (const QString &name : memory->networkPorts())
        ports->addNetworkPort(name);
    ports->setNetworkAllowanceMs(memory->networkAllowanceMs(ports->networkAllowanceMs()));
    m_connectionMemory = memory;
}

void FrmMain::showFirstPages()
{
    showFirstTabs(this);
}

void FrmMain::startUp()
{
    m_about->setVersion(VRN_VERSION_MAJOR, VRN_VERSION_MINOR);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    if (m_session.chinese())
        FormsChinese(*this);
    showFirstPages();
    m_context.editor->startUp();
    m_context.ports->ListComPorts();
    m_linkState.Link_Lost = false;
    offerRememberedConnection();
    m_commands.applyAccessLevel(m_session.AccessLevel);
    Sample_Timer.stop();
    QCoreApplication::processEvents();
    m_configManager->Read_Command_Click();
    m_context.editor->Module_Option_Click();
    m_context.monitor->resetModuleType();
}

void FrmMain::SSTab1_Click()
{
    Link &link = *m_context.link;
    if (link.isBusy()) {
        // A tab changed while a request waits for its answer: enter the tab once the line is
        // free, from the event loop, so the handler that waits is not interrupted.
        link.whenFree(this, "tab entry", [this] { SSTab1_Click(); });
        return;
    }
    const int tab = m_tabs->currentIndex();
    if (tab == ConfigManagerTab || tab == EditConfigTab)
        m_context.ports->closePort();
    else
        m_context.ports->OpenComPort();

    if (tab == MonitoringTab) {
        // The poll tick re-runs this while the link is lost: a running timer keeps its pace,
        // or the clock and the flashing banners would stop for as long as the link is down.
        m_pollTimers.start();
        const MonitoringEntry::Result entry =
            MonitoringEntry(link, m_linkState, *m_context.monitor, *m_context.poll)
                .enter(m_context.address->current(), MonitoringEntry::Reads::All,
                       [this](bool answered) { probed(answered); });
        if (!entry.version.isEmpty())
            m_context.monitor->showModuleVersion(entry.version);
        if (entry.acSystem >= 0)
            m_context.monitor->applyAcSystem(entry.acSystem);
    } else {
        m_pollTimers.stop();
    }
    if (!m_linkState.ComErr_Flag) {
        if (tab == RecalibrateTab)
            Time_Timer.start();
        else
            Time_Timer.stop();
    }
}

void FrmMain::offerRememberedConnection()
{
    if (!m_connectionMemory || m_portGiven)
        return;
    ComboList *ports = m_context.ports->COM_Combo();
    const QString remembered = m_connectionMemory->port();
    const int entry = ports->entries().indexOf(remembered);
    if (entry > 0)
        ports->setIndex(entry);
    if (entry < 0 && !remembered.isEmpty() && ports->index() >= 0) {
        // Said until another port is chosen: the first read goes elsewhere.
        m_portLost->setText(tr("The port used last, %1, is not there: %2 is used instead.")
                                .arg(remembered, ports->currentText()));
        m_portLost->show();
    }
    if (const int address = m_connectionMemory->address())
        m_context.address->Soft_Addr_HScroll[0]->setValue(address);
}

void FrmMain::ModuleMode_Command_Click(int index)
{
    m_pollTimers.stop();
    // A poll read may be waiting for its answer: the command goes out once the line is free.
    m_context.link->whenFree(this, nullptr, [this, index] {
        const int module = m_context.address->current();
        const bool answered = RemoteCommand(*m_context.link).send(quint8(module), index);
        if (const QString name = m_remote->moduleCommandName(index); !name.isEmpty()) {
            StatusLine::show(
                this, answered
                          ? tr("Remote command \"%1\" sent to module %2.").arg(name).arg(module)
                          : tr("Remote command \"%1\" sent to module %2: no answer.")
                                .arg(name)
                                .arg(module));
        }
        // After the line above, which a failed record adds to.
        if (answered) {
            m_context.archive->recordTrail(
                this, TrailTexts::remoteCommand(TrailTexts::remoteCommandWord(index)));
        }
        if (m_tabs->currentIndex() == MonitoringTab)
            m_pollTimers.start();
    });
}

bool FrmMain::TypeComErr()
{
    const bool answered =
        MonitoringEntry(*m_context.link, m_linkState, *m_context.monitor, *m_context.poll)
            .probe(m_context.address->current());
    probed(answered);
    return answered;
}

void FrmMain::probed(bool answered)
{
    m_commands.setModuleCommandsEnabled(answered);
    if (!answered) {
        m_context.monitor->resetModuleType();
        m_pollTimers.stopDisplays();
        Time_Timer.stop();
    }
}

void FrmMain::showPortError(const QString &entry, const QString &reason)
{
    // The box's text says only that it failed; the port's own reason stays in the status line.
    if (!reason.isEmpty()) {
        m_portLost->setText(tr("Cannot open %1: %2").arg(entry, reason));
        m_portLost->show();
    }
    MessageBoxes::show(this, QMessageBox::Information, tr("Warning", "port error title"),
                       tr("The Com%1 opens the error! Please the setting afresh!")
                           .arg(PortManager::messageName(entry)),
                       QMessageBox::Ok, QStringLiteral("PortError"));
}

QString FrmMain::portLostText(const QString &entry)
{
    if (NetworkPortName::isNetwork(entry))
        return tr("The connection to %1 was lost. It is made again when the other end answers.")
            .arg(entry);
    return tr("The serial port %1 was lost: the adapter may have been unplugged. "
              "It is opened again when it is back.")
        .arg(entry);
}

void FrmMain::showPortLost(const QString &entry)
{
    m_portLost->setText(portLostText(entry));
    m_portLost->show();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (MessageBoxes::show(this, QMessageBox::Information, tr("Warning", "exit question title"),
                           tr("Do you make sure to exit the VRN4750A?"),
                           QMessageBox::Ok | QMessageBox::Cancel,
                           QStringLiteral("ExitQuestion")) != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    m_exitConfirmed = true;
    if (m_connectionMemory)
        m_connectionMemory->remember(m_context.ports->currentPortName(),
                                     m_context.address->current());
    m_pollTimers.stop();
    Time_Timer.stop();
    m_context.ports->closePort();
    event->accept();
    QCoreApplication::quit();
}
