#pragma once

#include "link/retryprompt.h"

// Answers the write error box: retry the first `retries` times, then give up.
class ScriptedRetry : public RetryPrompt
{
public:
    explicit ScriptedRetry(int retries) : m_retries(retries) {}
    bool retryWrite() override
    {
        ++asked;
        return asked <= m_retries;
    }
    int asked = 0;

private:
    int m_retries;
};
