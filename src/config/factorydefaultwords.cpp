/*
 * Starts a fresh EditorState, then returns the words RegisterMap encodes from it for a file.
 */
#include "factorydefaultwords.h"

#include "registermap.h"

#include "editors/editorstate.h"

QVector<quint16> factoryDefaultWords()
{
    EditorState state(false);
    state.startUp();
    return RegisterMap(state).fileWords();
}
