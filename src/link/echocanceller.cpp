#include "echocanceller.h"

#include <utility>

void EchoCanceller::reset()
{
    m_state = State::Unknown;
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
    // Until decided only a decisive request is watched: a write taken on trial would read its
    // module's answer, which repeats it, as an echo.
    m_watching = m_state == State::Present || (m_state == State::Unknown && decisive);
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
    if (m_state != State::Unknown || !m_decisive)
        return false;
    // Only an echo followed by a whole answer tells: an answer longer than its request may
    // begin with the request's bytes by chance, and then what follows them is no answer.
    if (m_removed && echoAnswered) {
        m_state = State::Present;
        return true;
    }
    m_removed = false; // what was taken for the echo belongs to the bytes again
    if (plainAnswered)
        m_state = State::Absent;
    return false;
}
