#include "factorydefaultwords.h"

#include "registermap.h"

#include "editors/editorstate.h"

QVector<quint16> factoryDefaultWords()
{
    EditorState state(false);
    state.FillOptionLists();
    state.StandCurve_Value();
    state.Stand_Value();
    return RegisterMap(state).fileWords();
}
