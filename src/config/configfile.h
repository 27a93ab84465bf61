#pragma once

#include "configmessages.h"

#include <QString>

class EditorState;

// Saving the editors to a configuration file and loading one into them.
namespace ConfigFile {

// True when written; FileLoad_Label then names the file.
bool save(EditorState &state, const QString &path, ConfigMessages::Message *failure);

// True when the file was read, checked and decoded as a whole; only then do the editors and
// FileLoad_Label change. A file cut short (its missing words loaded as 0) or with bytes after
// its last word loads, and `notice` then says so (it is emptied otherwise).
bool load(EditorState &state, const QString &path, ConfigMessages::Message *failure,
          QString *notice = nullptr);

} // namespace ConfigFile
