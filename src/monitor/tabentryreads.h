#pragma once

#include <QByteArray>

#include <array>

class Link;

// What entering the monitoring tab reads of the module's set-up: the digital input types,
// the AC system and the input/output/LED functions. A failed read leaves the output as it was.
class TabEntryReads
{
public:
    explicit TabEntryReads(Link &link) : m_link(link) {}

    bool inputTypes(quint8 slave, std::array<int, 6> *types);
    bool acSystem(quint8 slave, int *acSystem);
    // The answer as it came, for the monitor model; with a shorter wait than the other reads.
    bool inOutLed(quint8 slave, QByteArray *answer);

    // Input types of digital inputs 1..6, a nibble each, in the order the module packs them.
    static std::array<int, 6> decodeInputTypes(const QByteArray &answer);

private:
    Link &m_link;
};
