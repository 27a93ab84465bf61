#pragma once

#include "monitorpage.h"

#include <QObject>

#include <functional>

class Link;
class MonitorModel;
struct LinkState;
namespace Protocol {
struct Read;
}

// The tick of Sample_Timer: the fixed request series for the monitoring page shown, each good
// answer handed to its decoder, the activity lamps and the link-lost bookkeeping. No messages.
class PollCycle : public QObject
{
    Q_OBJECT
public:
    // address gives the current module address at the moment of each request.
    PollCycle(Link *link, LinkState *state, MonitorModel *model, std::function<quint8()> address,
              QObject *parent = nullptr);

    // Run while the link is lost before polling (the tab entry: probe and configuration reads).
    void setTabEntry(std::function<void()> tabEntry) { m_tabEntry = std::move(tabEntry); }

    // One tick for the monitoring page shown. A tick that comes while a transaction
    // waits (its own or a command's) is skipped: missed ticks are never made up.
    void tick(int page);
    bool isTicking() const { return m_ticking; }

    // Reads the input, output and LED functions (registers 203..218) and names the indicators.
    bool Read_InOutLed();

    // Sample_Timer's interval for a monitoring page.
    static int intervalFor(int page) { return MonitorPage::showsMeasurements(page) ? 500 : 300; }

signals:
    void tickFinished();

private:
    bool read(const Protocol::Read &r);
    void Display_Pickup_Value();
    bool runTick(int page);

    Link *m_link;
    LinkState *m_state;
    MonitorModel *m_model;
    std::function<quint8()> m_address;
    std::function<void()> m_tabEntry;
    bool m_ticking = false;
};
