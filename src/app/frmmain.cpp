#include "frmmain.h"

#include "aboutpage.h"
#include "connectionmemory.h"
#include "formschinese.h"
#include "windowretryprompt.h"

#include "vrnversion.h"

#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "link/link.h"
#include "link/portaccess.h"
#include "link/qtserialport.h"
#include "maintenance/remotecommand.h"
#include "module/identification.h"
#include "module/whenlinefree.h"
#include "monitor/monitormodel.h"
#include "monitor/pollcycle.h"
#include "monitor/tabentry.h"
#include "monitor/tabentryreads.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/editconfig/editconfigpage.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/monitor/remoteinstrumentationpage.h"
#include "ui/printing/printcommands.h"
#include "ui/recalibrate/recalibratepage.h"
#include "ui/setup/setuppage.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/statusline.h"

#include <QCheckBox>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Widgets of the pages the main window itself writes to, found by name.
const QLatin1String moduleVersionLabel("ModVer_Label");
const QLatin1String moduleTypeLabel("Label55(0)");
const QLatin1String recalibrateTabs("SSTab11");

} // namespace

FrmMain::FrmMain(const Session &session, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_port(new QtSerialPort(this))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("VRN4750A"));

    m_context.session = &m_session;
    m_context.commands = &m_commands;
    m_context.linkState = &m_linkState;
    m_context.link = new Link(m_port, this);
    m_context.ports = new PortManager(m_port, this);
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

    const struct
    {
        QTimer *timer;
        const char *name;
        int interval;
    } timers[] = {
        {&Sample_Timer, "Sample_Timer", 300},  {&Alarms_Timer, "Alarms_Timer", 500},
        {&PCTime_Timer, "PCTime_Timer", 1000}, {&Time_Timer, "Time_Timer", 250},
        {&Flick_Timer, "Flick_Timer", 300},
    };
    for (const auto &t : timers) {
        t.timer->setObjectName(QLatin1String(t.name));
        t.timer->setInterval(t.interval);
    }

    buildTabs();
    connect(&Sample_Timer, &QTimer::timeout, this,
            [this] { m_context.poll->tick(m_remote->currentPage()); });
    connect(&Alarms_Timer, &QTimer::timeout, m_context.monitor, &MonitorModel::alarmsTick);
    connect(&PCTime_Timer, &QTimer::timeout, m_remote, &RemoteInstrumentationPage::showPcTime);
    connect(m_remote, &RemoteInstrumentationPage::ModuleMode_Command_Click, this,
            &FrmMain::ModuleMode_Command_Click);
    m_recalibrate->setTimeTimer(&Time_Timer, [this] {
        return m_tabs->currentWidget() == m_recalibrate && !m_linkState.ComErr_Flag;
    });
    // On "Re-calibrate" the clock tick is what uses the port: it opens a lost port again once
    // the adapter is back, as the poll does on the monitoring tab.
    connect(&Time_Timer, &QTimer::timeout, this, [this] {
        if (m_context.ports->isPortLost() && m_context.link->isIdle())
            m_context.ports->OpenComPort();
    });
    connect(&Time_Timer, &QTimer::timeout, m_recalibrate, &RecalibratePage::Time_Timer_Tick);
    if (auto *remoteBox = m_remote->findChild<QWidget *>(QStringLiteral("Remotecontrol_Box"))) {
        remoteBox->setVisible(m_setup->Control_Check()->isChecked());
        connect(m_setup->Control_Check(), &QCheckBox::toggled, remoteBox, &QWidget::setVisible);
    }
    connect(m_remote, &RemoteInstrumentationPage::SSTab9_Click, this, [this](int page) {
        if (page != 5) // the event log page keeps the interval it found
            Sample_Timer.setInterval(PollCycle::intervalFor(page));
    });
    m_remote->eventLog()->setPrintHandler(
        [this](const QList<QStringList> &rows) { printEventLog(eventLogRows(rows), this); });
    connect(m_remote->eventLog(), &EventLogPage::monitoringPaused, this, [this](bool paused) {
        for (QTimer *timer : {&Sample_Timer, &Alarms_Timer, &PCTime_Timer})
            paused ? timer->stop() : timer->start();
    });

    connect(m_context.ports, &PortManager::portChosen, &Sample_Timer, &QTimer::stop);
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
        statusBar()->show();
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
    m_commands.addMinimumLevel(m_recalibrate, Session::Engineer);
    setCentralWidget(m_tabs);
    resize(1000, 700);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FrmMain::SSTab1_Click);
}

void FrmMain::addExtraPort(const QString &name)
{
    m_portGiven = true;
    m_context.ports->addExtraPort(name);
}

void FrmMain::showFirstPages()
{
    for (QTabWidget *tabs : findChildren<QTabWidget *>())
        tabs->setCurrentIndex(0);
    if (auto *recalibrate = findChild<QTabWidget *>(recalibrateTabs))
        recalibrate->setTabVisible(2, false); // "Transducers" is never shown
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
    if (auto *label = findChild<QLabel *>(moduleTypeLabel))
        label->setText(QStringLiteral("VRN4750A"));
}

void FrmMain::SSTab1_Click()
{
    Link &link = *m_context.link;
    if (link.isBusy()) {
        // A tab changed while a request waits for its answer: enter the tab once the line is
        // free, from the event loop, so the handler that waits is not interrupted.
        if (!m_tabEntryPending) {
            m_tabEntryPending = true;
            connect(
                &link, &Link::finished, this,
                [this] {
                    m_tabEntryPending = false;
                    SSTab1_Click();
                },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        return;
    }
    const int t = m_tabs->currentIndex();
    if (t == 0 || t == 1)
        m_context.ports->closePort();
    else
        m_context.ports->OpenComPort();

    if (t == 2) {
        // The poll tick re-runs this while the link is lost: a running timer keeps its pace,
        // or the clock and the flashing banners would stop for as long as the link is down.
        for (QTimer *timer : {&Sample_Timer, &Alarms_Timer, &PCTime_Timer}) {
            if (!timer->isActive())
                timer->start();
        }
        if (TypeComErr()) {
            m_linkState.Link_Lost = false;
            const quint8 slave = m_context.address->current();
            int version = 0;
            if (Identification(link).readVersion(slave, &version)) {
                if (auto *label = findChild<QLabel *>(moduleVersionLabel))
                    label->setText(Identification::versionText(version));
            }
            TabEntryReads reads(link);
            if (!reads.inputTypes(slave, &m_context.monitor->InputType))
                m_linkState.Link_Lost = true;
            if (!m_context.poll->Read_InOutLed())
                m_linkState.Link_Lost = true;
            int acSystem = 0;
            if (reads.acSystem(slave, &acSystem))
                applyAcSystem(acSystem);
            else
                m_linkState.Link_Lost = true;
        }
    } else {
        Sample_Timer.stop();
        Alarms_Timer.stop();
        PCTime_Timer.stop();
    }
    if (!m_linkState.ComErr_Flag) {
        if (t == 4)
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
    const int entry = ports->entries().indexOf(m_connectionMemory->port());
    if (entry > 0)
        ports->setIndex(entry);
    if (const int address = m_connectionMemory->address())
        m_context.address->Soft_Addr_HScroll[0]->setValue(address);
}

void FrmMain::ModuleMode_Command_Click(int index)
{
    Sample_Timer.stop();
    Alarms_Timer.stop();
    PCTime_Timer.stop();
    // A poll read may be waiting for its answer: the command goes out once the line is free.
    whenLineFree(*m_context.link, this, [this, index] {
        const int module = m_context.address->current();
        const bool answered = RemoteCommand(*m_context.link).send(quint8(module), index);
        if (const auto *button =
                findChild<QPushButton *>(QStringLiteral("ModuleMode_Command(%1)").arg(index))) {
            const QString name =
                button->toolTip().isEmpty() ? button->text().simplified() : button->toolTip();
            StatusLine::show(
                this, answered
                          ? tr("Remote command \"%1\" sent to module %2.").arg(name).arg(module)
                          : tr("Remote command \"%1\" sent to module %2: no answer.")
                                .arg(name)
                                .arg(module));
        }
        if (m_tabs->currentIndex() == 2) {
            Sample_Timer.start();
            Alarms_Timer.start();
            PCTime_Timer.start();
        }
    });
}

bool FrmMain::TypeComErr()
{
    const bool answered = Identification(*m_context.link).probe(m_context.address->current());
    m_linkState.ComErr_Flag = !answered;
    m_linkState.Link_Lost = !answered;
    m_commands.setModuleCommandsEnabled(answered);
    if (!answered) {
        if (auto *label = findChild<QLabel *>(moduleTypeLabel))
            label->setText(QStringLiteral("VRN4750A"));
        Alarms_Timer.stop();
        PCTime_Timer.stop();
        Time_Timer.stop();
    }
    return answered;
}

namespace {

QString labelName(const TabEntry::LabelVisibility &v)
{
    return QStringLiteral("%1(%2)").arg(v.label).arg(v.phase);
}

} // namespace

void FrmMain::applyAcSystem(int acSystem)
{
    for (const TabEntry::LabelVisibility &v : TabEntry::acSystemVisibility(acSystem)) {
        if (auto *w = findChild<QWidget *>(labelName(v)))
            w->setVisible(v.visible);
    }
}

QStringList FrmMain::namesLookedUp()
{
    QStringList names{moduleVersionLabel, moduleTypeLabel, recalibrateTabs};
    for (int acSystem = 0; acSystem <= 3; ++acSystem) {
        for (const TabEntry::LabelVisibility &v : TabEntry::acSystemVisibility(acSystem)) {
            if (!names.contains(labelName(v)))
                names << labelName(v);
        }
    }
    return names;
}

void FrmMain::showPortError(const QString &entry)
{
    MessageBoxes::show(this, QMessageBox::Information, tr("Warning", "port error title"),
                       tr("The Com%1 opens the error! Please the setting afresh!")
                           .arg(PortManager::messageName(entry)),
                       QMessageBox::Ok, QStringLiteral("PortError"));
}

QString FrmMain::portLostText(const QString &entry)
{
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
    Sample_Timer.stop();
    Alarms_Timer.stop();
    PCTime_Timer.stop();
    Time_Timer.stop();
    m_context.ports->closePort();
    event->accept();
    QCoreApplication::quit();
}
