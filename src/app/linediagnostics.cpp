#include "linediagnostics.h"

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
                                 MonitorModel *monitor)
    : QObject(window), m_window(window), m_recorder(new TrafficRecorder(this)),
      m_silence(new SilenceWatcher(this)), m_panel(new TrafficPanel(m_recorder, window)),
      m_monitor(monitor), m_silenceLabel(new QLabel), m_panelButton(new QToolButton)
{
    m_recorder->attach(link);
    m_silence->watch(m_recorder);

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
    m_panelButton->setAutoRaise(true);

    m_silenceLabel->setObjectName(QStringLiteral("Silence_Label"));
    m_silenceLabel->setWordWrap(true);
    m_silenceLabel->setTextFormat(Qt::RichText);
    m_silenceLabel->setStyleSheet(
        QStringLiteral("QLabel { color: #a05000; font-weight: bold; padding: 2px 6px; }"));
    m_silenceLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_silenceLabel->hide();
    connect(m_silenceLabel, &QLabel::linkActivated, this, &LineDiagnostics::openPanel);
    window->statusBar()->addPermanentWidget(m_silenceLabel);
    window->statusBar()->addPermanentWidget(m_panelButton);

    connect(m_panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            panelShown();
    });
    connect(m_silence, &SilenceWatcher::silenceChanged, this, &LineDiagnostics::showSilence);
    connect(m_silence, &SilenceWatcher::failureSeen, this, &LineDiagnostics::showSilence);
    // Once per opening of the port: from then on the link removes the echo unasked.
    connect(link, &Link::echoDetected, this, [window, link] {
        window->statusBar()->showMessage(
            tr("The adapter on %1 echoes every request; the echo is removed from the answers.")
                .arg(link->port()->portName()));
    });
    // Another port: nothing is known of the module behind it yet.
    connect(ports, &PortManager::portChosen, m_silence, &SilenceWatcher::reset);
}

void LineDiagnostics::openPanel()
{
    m_panel->show();
    m_panel->raise();
}

void LineDiagnostics::panelShown()
{
    // The first time, room for a screenful of rows under the tabs.
    if (m_panelSized || m_panel->isFloating())
        return;
    m_panelSized = true;
    m_window->resizeDocks({m_panel}, {m_window->height() * 2 / 5}, Qt::Vertical);
}

void LineDiagnostics::showSilence()
{
    const bool silent = m_silence->isSilent();
    if (silent) {
        m_silenceLabel->setText(m_silence->text().toHtmlEscaped() +
                                QStringLiteral(" <a href=\"traffic\">%1</a>")
                                    .arg(tr("Line traffic...").toHtmlEscaped()));
    }
    m_silenceLabel->setVisible(silent);
    if (m_monitor)
        m_monitor->setStale(silent);
}
