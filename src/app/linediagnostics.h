#pragma once

#include <QObject>

#include <functional>

class QLabel;
class QMainWindow;
class QToolButton;
class Link;
class LineTrafficFeed;
class ModuleAddress;
class MonitorModel;
class PortManager;
class SilenceWatcher;
class TrafficPanel;
class TrafficRecorder;

// What the window tells about the line beyond the messages: the traffic of the link in the
// "Line traffic" panel (a status-bar button and Ctrl+Shift+L open it), and while the module
// does not answer, a status-bar line saying since when, with the ways to look for it. The
// monitoring values are grey whenever they do not follow the module: it is silent, the port
// is lost, or it has not answered yet.
class LineDiagnostics : public QObject
{
    Q_OBJECT
public:
    LineDiagnostics(QMainWindow *window, Link *link, PortManager *ports, MonitorModel *monitor,
                    ModuleAddress *address);

    // The line's link to look for the modules on the line, and what it does; without it the
    // line offers none.
    void setFindModules(const QString &caption, std::function<void()> find)
    {
        m_findCaption = caption;
        m_findModules = std::move(find);
    }

    TrafficRecorder *recorder() const { return m_recorder; }
    SilenceWatcher *silence() const { return m_silence; }
    TrafficPanel *panel() const { return m_panel; }
    QLabel *silenceLabel() const { return m_silenceLabel; }

    void openPanel();

private:
    void showSilence();
    void showStale();
    void panelShown();
    void linkActivated(const QString &link);

    QMainWindow *m_window;
    TrafficRecorder *m_recorder;
    LineTrafficFeed *m_feed;
    PortManager *m_ports;
    SilenceWatcher *m_silence;
    TrafficPanel *m_panel;
    MonitorModel *m_monitor;
    QLabel *m_silenceLabel;
    QToolButton *m_panelButton;
    QString m_findCaption;
    std::function<void()> m_findModules;
    bool m_panelSized = false;
};
