#pragma once

#include "link/retryprompt.h"

class QWidget;

// The Retry/Cancel box of a configuration write that got no answer.
class WindowRetryPrompt : public RetryPrompt
{
public:
    explicit WindowRetryPrompt(QWidget *parent) : m_parent(parent) {}
    bool retryWrite() override;

private:
    QWidget *m_parent;
};
