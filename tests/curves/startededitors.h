#pragma once

#include "editors/editorstate.h"

// The editors as start-up leaves them, in English.
struct StartedEditors
{
    StartedEditors() : s(false)
    {
        s.FillOptionLists();
        s.StandCurve_Value();
        s.Stand_Value();
    }
    EditorState s;
};
