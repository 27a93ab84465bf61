#pragma once

#include <QString>

class QWidget;

// The file dialogs of the window. A save dialog adds the extension of its filter when the name
// typed has none; an open dialog also offers every file.
namespace FileDialogs {

// The first extension a filter names ("Config Files (*.Vrn)" gives "Vrn"), or none.
QString extensionOf(const QString &filter);
// `path` with ".extension" added when its file name has no extension; unchanged otherwise.
QString withExtension(const QString &path, const QString &extension);

// The path chosen to save to, with the filter's extension added when none was typed; empty
// when the user cancelled.
QString saveFileName(QWidget *parent, const QString &caption, const QString &start,
                     const QString &filter);
// The path chosen to load from (`filter` and "All files (*)" offered); empty when cancelled.
QString openFileName(QWidget *parent, const QString &caption, const QString &start,
                     const QString &filter);
// The folder chosen (an existing one); empty when cancelled.
QString folderName(QWidget *parent, const QString &caption, const QString &start);

} // namespace FileDialogs
