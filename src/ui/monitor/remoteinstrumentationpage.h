#pragma once

#include "ui/widgets/appcontext.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class ClickableLabel;
class EventLogPage;
class TrendRecorder;
class TrendsWindow;

// The "Remote instrumentation" tab: the status frame (module address, activity lamps, PC
// clock, model caption, alarm banners) above the monitoring tab control SSTab9.
class RemoteInstrumentationPage : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteInstrumentationPage(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *SSTab9() const { return m_tabs; }
    int currentPage() const;
    EventLogPage *eventLog() const { return m_eventLog; }
    // The module mode box, shown as the set-up's remote control option says.
    QWidget *remoteControlBox() const { return m_remoteControlBox; }
    // What the status line calls ModuleMode_Command(index); empty for no such command.
    QString moduleCommandName(int index) const;

    // The module's values drawn grey (stale) or as usual; follows the monitor model.
    void showStale(bool stale);

    // Tick of PCTime_Timer: the PC date and time on the status frame.
    void showPcTime();

    // "Trends...": the trend window, made once and shown again.
    void openTrends();
    TrendRecorder *trendRecorder() const { return m_trends; }
    TrendsWindow *trendsWindow() const { return m_trendsWindow; }

signals:
    // Click of SSTab9 (the page now shown).
    void SSTab9_Click(int page);
    // Click of ModuleMode_Command(index): the window sends the remote command.
    void ModuleMode_Command_Click(int index);

private:
    QWidget *statusFrame();
    void bindAddress();
    void colourBanners(bool phaseB);

    AppContext &m_context;
    QTabWidget *m_tabs = nullptr;
    EventLogPage *m_eventLog = nullptr;
    QWidget *m_remoteControlBox = nullptr;
    QHash<int, QPushButton *> m_moduleCommands;
    QList<QWidget *> m_values; // what greys while the values are stale
    QLabel *m_pcDate = nullptr;
    QLabel *m_pcTime = nullptr;
    TrendRecorder *m_trends = nullptr;
    TrendsWindow *m_trendsWindow = nullptr;
};
