#pragma once

#include "editorstate.h"

// Holds EditReady false for a scope, so code that sets controls in bulk runs no cross-control
// rule. Leaving the scope gives the flag back as it was found (a step that may run inside a
// decode), or turns it on after a complete load (a decode, the factory defaults).
class EditReadyOff
{
public:
    enum After { Restore, Ready };

    explicit EditReadyOff(EditorState &state, After after = Restore)
        : m_state(state), m_after(after == Ready || state.EditReady)
    {
        m_state.EditReady = false;
    }
    ~EditReadyOff() { m_state.EditReady = m_after; }
    Q_DISABLE_COPY_MOVE(EditReadyOff)

private:
    EditorState &m_state;
    const bool m_after;
};
