#include "linediagnostics.h"

#include "connection/linetrafficfeed.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "connection/silencewatcher.h"
#include "link/link.h"
#include "link/trafficrecorder.h"
#include "monitor/monitormodel.h"
#include "ui/traffic/trafficpanel.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>

LineDiagnostics::LineDiagnostics(QMainWindow *window, Link *link, PortManager *ports,
                                 MonitorModel *monitor, ModuleAddress *address)
    : QObject(window), m_window(window), m_recorder(new TrafficRecorder(this)),
      m_feed(new LineTrafficFeed(link, m_recorder, this)), m_ports(ports),
      m_silence(new SilenceWatcher(this)), m_panel(new TrafficPanel(m_recorder, window)),
      m_monitor(monitor), m_silenceLabel(new QLabel), m_panelButton(new QToolButton)
{
    m_silence->watch(m_recorder);
    if (address) {
        // The module the window talks to; a scan of the line asks others.
        m_silence->setModule(address->current());
        connect(address->Soft_Addr_HScroll[0], &ScrollBar::valueChanged, m_silence,
                [this, address] { m_silence->setModule(address->current()); });
    }

    window->addDockWidget(Qt::BottomDockWidgetArea, m_panel);
    m_panel->hide();
    QAction *toggle = m_panel->toggleViewAction();
    toggle->setObjectName(QStringLiteral("LineTraffic_Action"));
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    // From every tab, and from the panel itself when it floats.
    toggle->setShortcutContext(Qt::ApplicationShortcut);
    toggle->setToolTip(tr("Show or hide the line traffic (Ctrl+Shift+L)"));
    window->addAction(toggle);
    m_panelButton->setObjectName(QStringLiteral("LineTraffic_Button"));
    m_panelButton->setDefaultAction(toggle);
    // A button from the start, not only once hovered.
    m_panelButton->setAutoRaise(false);

    m_silenceLabel->setObjectName(QStringLiteral("Silence_Label"));
    m_silenceLabel->setWordWrap(true);
    m_silenceLabel->setTextFormat(Qt::RichText);
    m_silenceLabel->setStyleSheet(
        QStringLiteral("QLabel { color: #a05000; font-weight: bold; padding: 2px 6px; }"));
    m_silenceLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_silenceLabel->hide();
    connect(m_silenceLabel, &QLabel::linkActivated, this, &LineDiagnostics::linkActivated);
    window->statusBar()->addPermanentWidget(m_silenceLabel);
    window->statusBar()->addPermanentWidget(m_panelButton);

    connect(m_panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            panelShown();
    });
    connect(m_silence, &SilenceWatcher::silenceChanged, this, &LineDiagnostics::showSilence);
    connect(m_silence, &SilenceWatcher::failureSeen, this, &LineDiagnostics::showSilence);
    connect(m_silence, &SilenceWatcher::answeredChanged, this, &LineDiagnostics::showStale);
    connect(ports, &PortManager::portLost, this, &LineDiagnostics::showStale);
    connect(ports, &PortManager::portBack, this, &LineDiagnostics::showStale);
    // Once per opening of the port: from then on the link removes the echo unasked.
    connect(link, &Link::echoDetected, this, [window, link] {
        window->statusBar()->showMessage(
            tr("The adapter on %1 echoes every request; the echo is removed from the answers.")
                .arg(link->port()->portName()));
    });
    // Another port: nothing is known of the module behind it yet.
    connect(ports, &PortManager::portChosen, m_silence, &SilenceWatcher::reset);
    showStale();
}

void LineDiagnostics::linkActivated(const QString &link)
{
    if (link == QLatin1String("find") && m_findModules)
        m_findModules();
    else
        openPanel();
}

void LineDiagnostics::openPanel()
{
    m_panel->show();
    m_panel->raise();
}

void LineDiagnostics::panelShown()
{
    // The first time, room for every counter and ten rows under the tabs (the tabs scroll).
    if (m_panelSized || m_panel->isFloating())
        return;
    m_panelSized = true;
    m_window->resizeDocks({m_panel}, {qMax(m_panel->preferredHeight(), m_window->height() * 2 / 5)},
                          Qt::Vertical);
}

void LineDiagnostics::showSilence()
{
    const bool silent = m_silence->isSilent();
    if (silent) {
        QString text = m_silence->text().toHtmlEscaped();
        if (m_findModules)
            text += QStringLiteral(" <a href=\"find\">%1</a>").arg(m_findCaption.toHtmlEscaped());
        text += QStringLiteral(" <a href=\"traffic\">%1</a>")
                    .arg(tr("Line traffic...").toHtmlEscaped());
        m_silenceLabel->setText(text);
    }
    m_silenceLabel->setVisible(silent);
    showStale();
}

void LineDiagnostics::showStale()
{
    // Nothing is shown as read before the module answered, nor while the port is gone.
    if (m_monitor)
        m_monitor->setStale(m_silence->isSilent() || m_ports->isPortLost() ||
                            !m_silence->hasAnswered());
}
