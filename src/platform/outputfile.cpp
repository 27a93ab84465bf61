/*
 * Opens a user-named output in one of three ways, chosen in open(). A path that reaches an open
 * descriptor is written through that descriptor, and a missing or regular file goes through
 * QSaveFile. A pipe or character device is opened and written directly. device() gives whichever
 * one is open, commit() finishes and releases it, and the destructor cancels anything left
 * uncommitted. write() runs open, a single write and commit in that order and stops at the first
 * failure.
 */
#include "outputfile.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The descriptor a path names (/dev/stdout, /dev/fd/N, /proc/self/fd/N, or a link to one of
// them), or -1. Such a path must reach the descriptor itself: reopening it by name would miss
// an append redirection, and a temporary file renamed over it would replace what the caller
// had opened.
int namedDescriptor(const QString &path)
{
    if (path == QLatin1String(OutputFile::StandardOutput))
        return STDOUT_FILENO;
    static const QRegularExpression descriptor(
        QStringLiteral("^/(?:dev|proc/self|proc/thread-self)/fd/(\\d+)$"));
    // Follows at most eight symbolic links, checking each hop against the descriptor names before
    // reading it as a link.
    QByteArray hop = QFile::encodeName(path);
    for (int links = 0; links < 8; ++links) {
        const QRegularExpressionMatch m = descriptor.match(QFile::decodeName(hop));
        if (m.hasMatch()) {
            bool ok = false;
            const int fd = m.captured(1).toInt(&ok);
            // A number too large for int fails toInt, and the path then names no descriptor.
            return ok ? fd : -1;
        }
        char target[4096];
        const ssize_t n = ::readlink(hop.constData(), target, sizeof target - 1);
        // A path that is not a link, or cannot be read as one, names no descriptor.
        if (n <= 0)
            return -1;
        QByteArray next(target, n);
        // A relative target is resolved against the link's folder: /tmp/out pointing to fd/3
        // becomes /tmp/fd/3.
        if (!next.startsWith('/')) {
            const qsizetype slash = hop.lastIndexOf('/');
            next.prepend(slash >= 0 ? hop.left(slash + 1) : QByteArray());
        }
        hop = next;
    }
    // A chain of links longer than eight hops is treated as naming no descriptor.
    return -1;
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

OutputFile::OutputFile(const QString &path) : m_path(path)
{
}

OutputFile::~OutputFile()
{
    // Without a commit(), a temporary file is discarded and the earlier file stays as it was.
    cancel();
}

bool OutputFile::namesStandardOutput(const QString &path)
{
    return namedDescriptor(path) == STDOUT_FILENO;
}

bool OutputFile::open()
{
    m_descriptor = namedDescriptor(m_path);
    if (m_descriptor >= 0) {
        m_direct = std::make_unique<QFile>();
        // DontCloseHandle leaves the descriptor, which the process already had open, open after
        // the QFile is destroyed.
        if (!m_direct->open(m_descriptor, QIODevice::WriteOnly, QFile::DontCloseHandle)) {
            m_error = m_direct->errorString();
            m_direct.reset();
            return false;
        }
        return true;
    }
    struct stat st;
    const QByteArray name = QFile::encodeName(m_path);
    // A path that stat cannot describe, such as one that does not exist yet, goes through
    // QSaveFile just as a regular file does; QSaveFile's open then reports any other reason.
    if (::stat(name.constData(), &st) != 0 || S_ISREG(st.st_mode)) {
        m_save = std::make_unique<QSaveFile>(m_path);
        if (!m_save->open(QIODevice::WriteOnly)) {
            m_error = m_save->errorString();
            m_save.reset();
            return false;
        }
        return true;
    }
    if (S_ISDIR(st.st_mode)) {
        m_error = tr("it is a folder");
        return false;
    }
    if (S_ISSOCK(st.st_mode)) {
        m_error = tr("it is a socket");
        return false;
    }
    if (S_ISBLK(st.st_mode)) {
        m_error = tr("it is a block device (a disk), which is not written to");
        return false;
    }
    // A pipe without a reader would block the open for ever: refused at once instead.
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENXIO is what a non-blocking write open of a FIFO with no reader returns.
        m_error = errno == ENXIO ? tr("no program reads from this pipe") : reasonOf(errno);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_direct = std::make_unique<QFile>();
    if (!m_direct->open(fd, QIODevice::WriteOnly, QFile::AutoCloseHandle)) {
        m_error = m_direct->errorString();
        m_direct.reset();
        ::close(fd);
        return false;
    }
    return true;
}

QIODevice *OutputFile::device() const
{
    if (m_save)
        return m_save.get();
    return m_direct.get();
}

bool OutputFile::commit()
{
    if (m_save) {
        const bool ok = m_save->commit();
        if (!ok)
            m_error = m_save->errorString();
        // The reset after commit makes device() return null, and a second commit() then returns
        // false.
        m_save.reset();
        return ok;
    }
    if (!m_direct)
        return false;
    // A device reports a failed write (a full disk, /dev/full) at the latest when flushed.
    const bool ok = m_direct->flush() && m_direct->error() == QFileDevice::NoError;
    if (!ok)
        m_error = m_direct->errorString();
    m_direct.reset();
    return ok;
}

void OutputFile::cancel()
{
    if (m_save)
        m_save->cancelWriting();
    m_save.reset();
    m_direct.reset();
}

bool OutputFile::write(const QString &path, const QByteArray &data, QString *error)
{
    OutputFile file(path);
    bool ok = file.open();
    // A short write counts as a failure. commit() is then skipped, and the destructor's cancel()
    // drops the temporary file.
    if (ok && file.device()->write(data) != data.size()) {
        ok = false;
        file.m_error = file.device()->errorString();
    }
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
