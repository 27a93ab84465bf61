/*
 * Wraps QFileDialog for save, open and folder choices. Each dialog is built on the stack, run
 * modally, and returns the first selected path, or an empty string when cancelled. extensionOf
 * takes the first "*.ext" out of a name filter, and withExtension appends it to a chosen save path
 * whose file name has no dot. saveFileName uses them both as the dialog's default suffix, updated
 * when another filter is picked, and again after the dialog closes. openFileName always adds an
 * all-files filter to those given.
 */
#include "filedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace FileDialogs {

QString extensionOf(const QString &filter)
{
    // Captures the characters after "*." up to whitespace, ";", ")", "*" or "?". "Text (*.txt
    // *.log)" gives "txt"; "All files (*)" has no "*." and gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;)*?]+)"));
    return pattern.match(filter).captured(1);
}

// The dot test looks at the file name only, so "dir.v2/name" still gets the extension while
// "name.bak" stays as typed.
QString withExtension(const QString &path, const QString &extension)
{
    // As the dialog itself decides: a name without a dot has no extension.
    if (path.isEmpty() || extension.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + extension;
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &start,
                     const QString &filter)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds it before it asks about replacing a file of that name; with several
    // filters, the one chosen gives it.
    dialog.setDefaultSuffix(extensionOf(filter));
    // The lambda holds the dialog by reference; the connection lives only as long as the dialog,
    // which is destroyed when this function returns.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &chosen) { dialog.setDefaultSuffix(extensionOf(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // A system dialog that leaves the name as typed gets it here.
    const QString chosen = dialog.selectedNameFilter();
    // With no name filter reported as selected, the whole filter string is used, and extensionOf
    // takes its first extension.
    return withExtension(dialog.selectedFiles().first(),
                         extensionOf(chosen.isEmpty() ? filter : chosen));
}

QString openFileName(QWidget *parent, const QString &caption, const QString &start,
                     const QString &filter)
{
    // ";;" separates the filters, and SkipEmptyParts drops empty ones, so an empty filter gives
    // just the all-files entry.
    QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    const QString all = QCoreApplication::translate("FileDialogs", "All files (*)");
    // The translated entry is compared as a whole string, so a caller that already passes it does
    // not get it twice.
    if (!filters.contains(all))
        filters.append(all);
    QFileDialog dialog(parent, caption, start);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString folderName(QWidget *parent, const QString &caption, const QString &start)
{
    QFileDialog dialog(parent, caption, start);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Together with Directory mode, only folders are listed.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace FileDialogs
