#pragma once

#include "editors/editorstate.h"

// The editors as start-up leaves them, in English.
struct StartedEditors
{
    StartedEditors() : s(false) { s.startUp(); }
    EditorState s;
};
