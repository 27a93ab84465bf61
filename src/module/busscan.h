#pragma once

#include "link/link.h"

#include <QObject>
#include <QVector>

#include <optional>

// Looks for modules on the line: asks each address of a range, one after the other, for the
// module's identification with the tool's usual time-out, and keeps those that answer with
// their version. It runs from the event loop, one probe per turn, so the window stays live and
// cancel() takes effect before the next probe. The link is held meanwhile: the poll cannot
// slip in between two probes.
class BusScan : public QObject
{
    Q_OBJECT
public:
    struct Module
    {
        int address = 0;
        int versionTenths = 0; // 25 for 2.5
        bool operator==(const Module &o) const
        {
            return address == o.address && versionTenths == o.versionTenths;
        }
    };

    enum class End {
        Completed,  // every address of the range asked
        Cancelled,  // stopped by cancel()
        PortFailed, // the port was closed or failed; the scan stopped there
    };
    Q_ENUM(End)

    explicit BusScan(Link &link, QObject *parent = nullptr);
    ~BusScan() override;

    // Starts probing from..to (both valid slave addresses, from <= to); false, and nothing
    // starts, for a bad range or while a scan runs. The first probe goes out from the event
    // loop, after start() returned.
    bool start(int from, int to);
    // Stops before the next probe; the probe on the line finishes first.
    void cancel();

    Link &link() const { return m_link; }
    bool isRunning() const { return m_hold.has_value(); }
    const QVector<Module> &found() const { return m_found; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    End end() const { return m_end; }

signals:
    void moduleFound(int address, int versionTenths);
    // Nothing came back from address; an answer asked of one address came from another.
    void addressSilent(int address);
    void answerFromOther(int address);
    // After each address: done of total addresses asked.
    void progress(int done, int total);
    void finished(BusScan::End end);

private:
    void probeNext();
    void finish(End end);

    Link &m_link;
    std::optional<Link::Hold> m_hold;
    QVector<Module> m_found;
    int m_next = 0;
    int m_last = 0;
    int m_done = 0;
    int m_total = 0;
    bool m_cancelled = false;
    End m_end = End::Completed;
};
