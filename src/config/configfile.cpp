/*
 * Saves the editors to a configuration file and loads one into them, using VrnFile for the text
 * and RegisterMap for the words and their decoding. Saving encodes the state into file words and
 * writes them; only when the write succeeds is the file named on FileLoad_Label. Loading reads,
 * parses and decodes in that order and stops at the first failure, filling a Message when a
 * pointer is given. The label changes only after decoding succeeds, and any notice about a short
 * or overlong file is set last.
 */
#include "configfile.h"

#include "configimage.h"
#include "registermap.h"
#include "vrnfile.h"

#include "editors/editorstate.h"

#include <QFileInfo>

namespace ConfigFile {

// `failure` may be null, in which case a failed write returns false without a message.
bool save(EditorState &state, const QString &path, ConfigMessages::Message *failure)
{
    const QByteArray text = VrnFile::SaveConfigVal1(RegisterMap(state).fileWords());
    QString error;
    if (!VrnFile::write(path, text, &error)) {
        if (failure)
            *failure = ConfigMessages::saveFailure(error);
        return false;
    }
    state.FileLoad_Label->setCaption(QFileInfo(path).fileName());
    return true;
}

bool load(EditorState &state, const QString &path, ConfigMessages::Message *failure,
          QString *notice)
{
    // Emptied before any early return, so a failed load leaves no old notice behind.
    if (notice)
        notice->clear();
    QByteArray text;
    QString error;
    if (!VrnFile::read(path, &text, &error)) {
        if (failure)
            *failure = ConfigMessages::unreadableFile(error);
        return false;
    }
    const VrnFile::Parsed parsed = VrnFile::LoadConfigVal1(text);
    if (parsed.status == VrnFile::Parsed::WrongTag) {
        if (failure)
            *failure = ConfigMessages::wrongTag();
        return false;
    }
    if (parsed.status == VrnFile::Parsed::BadField) {
        if (failure)
            *failure = ConfigMessages::badField(parsed.field);
        return false;
    }
    // Decoding is the last check. Its reason, when it refuses the image, becomes the
    // undecodable-file message.
    if (!RegisterMap(state).EditConfig_Value(parsed.image, &error)) {
        if (failure)
            *failure = ConfigMessages::undecodableFile(error);
        return false;
    }
    state.FileLoad_Label->setCaption(QFileInfo(path).fileName());
    // The notice is empty when the file held exactly 373 words.
    if (notice)
        *notice = ConfigMessages::incompleteFile(parsed.firstMissing, ConfigImage::Words,
                                                 parsed.trailingBytes);
    return true;
}

} // namespace ConfigFile
