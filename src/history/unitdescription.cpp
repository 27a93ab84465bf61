// SPDX-License-Identifier: GPL-3.0-or-later
#include "unitdescription.h"

#include "config/registermap.h"
#include "editors/editorstate.h"

namespace UnitDescription {

QString of(const EditorState &state)
{
    // The description is the trimmed text of entry 5 of Text1.
    return state.Text1[5]->text().trimmed();
}

QString of(const QVector<quint16> &words, bool chinese)
{
    EditorState state(chinese);
    state.startUp();
    // A fresh state is started up before decoding; if the words do not decode, the result is
    // empty.
    if (!RegisterMap(state).decode(words))
        return QString();
    return of(state);
}

ArchivedRead archivedRead(const QVector<quint16> &read, bool chinese)
{
    EditorState state(chinese);
    state.startUp();
    if (!RegisterMap(state).decode(read))
        return {read, QString()};
    // On success the words are re-encoded from the decoded state by fileWords, not taken from the
    // raw read; on failure the raw read is kept with an empty description.
    return {RegisterMap(state).fileWords(), UnitDescription::of(state)};
}

} // namespace UnitDescription
