#pragma once

// Asked by WriteConfig_Value when a write got no answer. The window shows the Retry/Cancel box;
// the command line and tests answer without one.
class RetryPrompt
{
public:
    virtual ~RetryPrompt() = default;
    // True: send the same frame again. False: give up.
    virtual bool retryWrite() = 0;
};
