#pragma once

#include <QtGlobal>

class Link;

// The module's front-panel password (word 49) and display language (word 50: 0 Chinese,
// 1 English), read at 99 and 100 and written at the broadcast address.
class ModuleSettings
{
public:
    enum Language { Chinese = 0, English = 1 };

    explicit ModuleSettings(Link &link) : m_link(link) {}

    // The low byte of register 100, or -1 without an answer.
    int readLanguage(quint8 slave);
    // The 16-bit value of register 99, or -1 without an answer.
    int readPassword(quint8 slave);

    // Through the link's retry prompt: false once the user gave up.
    bool setPassword(int password);
    bool setLanguage(int language);

private:
    Link &m_link;
};
