/*
 * Reads a named file whole after checking, on the very descriptor it opened, that the file is
 * regular and within the size limit. The checks run in order, and the first one that fails gives
 * the reason. The descriptor is handed to a QFile only once every check has passed.
 */
#include "inputfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool InputFile::read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Opened without waiting: a pipe with no writer would block the open itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // fstat on the open descriptor describes the same file that will be read, whatever the path
    // names afterwards.
    struct stat st = {};
    QString refusal;
    if (::fstat(fd, &st) != 0)
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    else if (S_ISDIR(st.st_mode))
        refusal = tr("it is a folder");
    else if (!S_ISREG(st.st_mode))
        refusal = tr("it is not a regular file (a pipe, a socket or a device)");
    else if (st.st_size > maxBytes)
        refusal = tr("it is larger (%1 bytes) than any file of this kind (at most %2 bytes)")
                      .arg(qint64(st.st_size))
                      .arg(maxBytes);
    QFile file;
    if (refusal.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle))
        refusal = file.errorString();
    // On a refusal the descriptor is closed here before returning.
    if (!refusal.isEmpty()) {
        ::close(fd);
        return fail(refusal);
    }
    // One byte more than allowed shows a file that grew since it was looked at.
    *bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // If 101 bytes came back against a limit of 100, the bytes are cleared so that no partial
    // content reaches the caller.
    if (bytes->size() > maxBytes) {
        bytes->clear();
        return fail(tr("it is larger than any file of this kind (at most %1 bytes)").arg(maxBytes));
    }
    return true;
}
