#pragma once

#include <QObject>

class QLabel;
class QMainWindow;
class QToolButton;
class Link;
class MonitorModel;
class PortManager;
class SilenceWatcher;
class TrafficPanel;
class TrafficRecorder;

// What the window tells about the line beyond the messages: the traffic of the link in the
// "Line traffic" panel (a status-bar button and Ctrl+Shift+L open it), and while the module
// does not answer, a status-bar line saying since when, with the monitoring values greyed.
class LineDiagnostics : public QObject
{
    Q_OBJECT
public:
    LineDiagnostics(QMainWindow *window, Link *link, PortManager *ports, MonitorModel *monitor);

    TrafficRecorder *recorder() const { return m_recorder; }
    SilenceWatcher *silence() const { return m_silence; }
    TrafficPanel *panel() const { return m_panel; }
    QLabel *silenceLabel() const { return m_silenceLabel; }

    void openPanel();

private:
    void showSilence();
    void panelShown();

    QMainWindow *m_window;
    TrafficRecorder *m_recorder;
    SilenceWatcher *m_silence;
    TrafficPanel *m_panel;
    MonitorModel *m_monitor;
    QLabel *m_silenceLabel;
    QToolButton *m_panelButton;
    bool m_panelSized = false;
};
