#include "echocanceller.h"

#include <utility>

void EchoCanceller::reset()
{
    m_state = State::Unknown;
    m_writesOnce = false;
    m_held.clear();
    m_watching = false;
    m_removed = false;
}

void EchoCanceller::sent(const QByteArray &request, bool decisive)
{
    m_request = request;
    m_held.clear();
    m_removed = false;
    m_decisive = decisive;
    // Until decided a write is watched too, what follows its echo telling it from the module's
    // answer, which repeats the write; once a write came back only once, later ones are not.
    m_watching =
        m_state == State::Present || (m_state == State::Unknown && (decisive || !m_writesOnce));
}

QByteArray EchoCanceller::take(const QByteArray &bytes)
{
    if (!m_watching)
        return bytes;
    m_held += bytes;
    const qsizetype n = qMin(m_held.size(), m_request.size());
    if (m_held.left(n) != m_request.left(n)) {
        // Not the request: every byte is the answer's.
        m_watching = false;
        return std::exchange(m_held, QByteArray());
    }
    if (m_held.size() < m_request.size())
        return QByteArray();
    m_watching = false;
    // An adapter's echo is on the line before the module's answer begins: a write's copy that
    // comes on together with more is the module's answer as it came, judged as it is.
    if (m_state == State::Unknown && !m_decisive && m_held.size() > m_request.size())
        return std::exchange(m_held, QByteArray());
    m_removed = true;
    const QByteArray rest = m_held.mid(m_request.size());
    m_held.clear();
    return rest;
}

QByteArray EchoCanceller::release()
{
    m_watching = false;
    return std::exchange(m_held, QByteArray());
}

bool EchoCanceller::decide(bool echoAnswered, bool plainAnswered)
{
    if (m_state != State::Unknown)
        return false;
    // Only an echo followed by a whole answer tells: an answer longer than its request may
    // begin with the request's bytes by chance, and then what follows them is no answer. A
    // write's request twice over is its echo and the module's answer: a quiet port never hands
    // back more than the one.
    if (m_removed && echoAnswered) {
        m_state = State::Present;
        return true;
    }
    const bool lone = m_removed;
    m_removed = false; // what was taken for the echo belongs to the bytes again
    // A write's single copy is the module's answer or the echo of one that did not come:
    // undecided, but the wait for a second copy is not made again.
    if (plainAnswered && m_decisive)
        m_state = State::Absent;
    else if (plainAnswered && lone)
        m_writesOnce = true;
    return false;
}
