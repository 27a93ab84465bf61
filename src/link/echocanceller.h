#pragma once

#include <QByteArray>

// A two-wire RS-485 adapter without echo suppression hands back every request before the
// answer. Whether a port does is decided once per opening: from a read (its answer cannot equal
// its request), or from a write that came back twice over (the echo, then the module's answer,
// which repeats the write, arriving after it); a write's single copy decides nothing (the first
// such write waits its time-out for a second), nor does one that comes on together with more.
// From then on the request is removed from the front of every answer on that port.
class EchoCanceller
{
public:
    enum class State { Unknown, Absent, Present };

    State state() const { return m_state; }
    // The port was opened anew: the adapter behind it may be another.
    void reset();

    // The request went out. decisive: its answer differs from it, so what comes back can
    // decide either way (a write can only show that the port echoes).
    void sent(const QByteArray &request, bool decisive);
    // The bytes that arrived, without the echo: what the framing judges. Bytes that may still
    // turn out to be the echo are held back until they do or do not.
    QByteArray take(const QByteArray &bytes);
    // Bytes are held back: the wait must not end on what the framing has so far.
    bool holding() const { return !m_held.isEmpty(); }
    // The wait has ended: what is still held was no echo, and is handed over.
    QByteArray release();
    // The request's echo was removed from this transaction's bytes.
    bool removed() const { return m_removed; }
    // The request removed only on trial (state Unknown): put it back in front of received.
    bool onTrial() const { return m_removed && m_state == State::Unknown; }
    QByteArray request() const { return m_request; }

    // Ends a transaction: echoAnswered, what followed the removed echo is a whole answer;
    // plainAnswered, the bytes as they came are one. Decides only after a decisive request;
    // true when this decided Present. A removal on trial that did not hold is undone.
    bool decide(bool echoAnswered, bool plainAnswered);

private:
    State m_state = State::Unknown;
    QByteArray m_request;
    QByteArray m_held;
    bool m_watching = false; // the front of this transaction's bytes is being compared
    bool m_decisive = false;
    bool m_removed = false;
    // A write came back exactly once since the port opened: writes are taken at their first
    // copy until a read decides.
    bool m_writesOnce = false;
};
