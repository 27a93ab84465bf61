#pragma once

#include "config/registermap.h"
#include "editors/editorstate.h"

// The editors as start-up leaves them, with their codec.
struct Editors
{
    explicit Editors(bool chinese = false) : s(chinese), map(s) { s.startUp(); }
    QVector<quint16> words() const { return map.fileWords(); }
    EditorState s;
    RegisterMap map;
};
