#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A file the user named as the input of a command or a dialog, read whole when it is a regular
// file of at most `maxBytes`. Anything else is refused before its contents are read: a pipe
// or a device could block for ever or never end, a larger file is not the kind asked for.
class InputFile
{
    Q_DECLARE_TR_FUNCTIONS(InputFile)
public:
    // False with `error` set to the reason alone (without the path).
    static bool read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error);
};
