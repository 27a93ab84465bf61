#pragma once

#include "link/retryprompt.h"

class PortManager;
class QWidget;

// The Retry/Cancel box of a configuration write that got no answer. Retry opens the port again
// first when it was lost (an adapter plugged back in), or the write could never go out.
class WindowRetryPrompt : public RetryPrompt
{
public:
    explicit WindowRetryPrompt(QWidget *parent, PortManager *ports = nullptr)
        : m_parent(parent), m_ports(ports)
    {
    }
    bool retryWrite() override;

private:
    QWidget *m_parent;
    PortManager *m_ports;
};
