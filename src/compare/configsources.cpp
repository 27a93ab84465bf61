// SPDX-License-Identifier: GPL-3.0-or-later
#include "configsources.h"

#include "config/configimage.h"
#include "config/configmessages.h"
#include "config/configreader.h"
#include "config/registermap.h"
#include "config/vrnfile.h"

// Reads the file's text, parses it and turns its image into words. A failed read passes VrnFile's
// reason on unchanged, while a wrong tag or a bad field is reported with the path in front.
// `words` is written only on success.
bool ConfigSources::fromFile(const QString &path, QVector<quint16> *words, QString *error,
                             QString *notice)
{
    // Emptied before any early return, so a failed call never leaves a notice from an earlier call
    // behind.
    if (notice)
        notice->clear();
    QByteArray text;
    QString why;
    if (!VrnFile::read(path, &text, &why)) {
        *error = why;
        return false;
    }
    const VrnFile::Parsed parsed = VrnFile::LoadConfigVal1(text);
    switch (parsed.status) {
    case VrnFile::Parsed::WrongTag:
        *error = tr("%1 is no configuration file").arg(path);
        return false;
    case VrnFile::Parsed::BadField:
        *error = QStringLiteral("%1: %2").arg(path, ConfigMessages::badField(parsed.field).text);
        return false;
    case VrnFile::Parsed::Ok:
        break;
    }
    *words = ConfigImage::toWords(parsed.image);
    if (notice)
        *notice = ConfigMessages::incompleteFile(parsed.firstMissing, ConfigImage::Words,
                                                 parsed.trailingBytes);
    return true;
}

// ConfigReader::readImage does the three-block read. Both a failed block and a cancel from
// blockDone return false here, and the reader's own reason ("cancelled" for the latter) is wrapped
// in the message.
bool ConfigSources::fromModule(Link &link, quint8 slave, QVector<quint16> *words, QString *error,
                               const std::function<bool(int)> &blockDone)
{
    QByteArray image;
    QString why;
    if (!ConfigReader::readImage(link, slave, &image, &why, blockDone)) {
        *error = tr("the module's configuration could not be read: %1").arg(why);
        return false;
    }
    *words = ConfigImage::toWords(image);
    return true;
}

QVector<quint16> ConfigSources::fromEditors(EditorState &state)
{
    // The same encoding ConfigFile::save writes, so these words equal what a save of the editors
    // would put in a file.
    return RegisterMap(state).fileWords();
}
