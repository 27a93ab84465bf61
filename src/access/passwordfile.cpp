/*
 * Keeps up to three password hashes in a CR LF text file, creating the file and its folder on
 * demand and adding a line to an installer setup log when the file is first made. readLines always
 * yields exactly lineCount entries, padding with empty ones. setPassword reads them, replaces one
 * and rewrites the whole file through QSaveFile, with fresh random filler after the lines. Both
 * paths that create the file go through prepareNewFile, so the folder exists and the log has been
 * told before the file itself appears.
 */
#include "passwordfile.h"

#include "passwordhash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QByteArray lineEnd = QByteArrayLiteral("\r\n");

QByteArray filler()
{
    // Printable ASCII without blanks, so the filler can never be taken for a line end.
    QByteArray text(PasswordFile::fillerLength, Qt::Uninitialized);
    // bounded excludes its upper bound, so each character lies between 33 and 126 inclusive.
    for (char &c : text)
        c = char(QRandomGenerator::system()->bounded(33, 127));
    return text;
}

QByteArray withoutLineEnd(QByteArray line)
{
    // Strips any mix of trailing CR and LF, so a line ended by CR LF or by LF alone reads back the
    // same.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

PasswordFile::PasswordFile(const QString &path, const QString &setupLogPath)
    : m_path(path), m_setupLogPath(setupLogPath)
{
}

QString PasswordFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/pw.dat");
}

QString PasswordFile::defaultSetupLogPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ST6UNST.LOG");
}

bool PasswordFile::ensureExists()
{
    // A file that exists counts as present even if empty, and the setup log is told only when the
    // file is created.
    if (QFileInfo::exists(m_path))
        return true;
    if (!prepareNewFile())
        return false;
    QFile file(m_path);
    // Append mode creates a missing file without truncating one that has appeared meanwhile.
    if (!file.open(QIODevice::Append)) {
        m_error = QCoreApplication::translate("PasswordFile", "Cannot create %1: %2")
                      .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    return true;
}

bool PasswordFile::prepareNewFile()
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        m_error = QCoreApplication::translate("PasswordFile", "Cannot create the folder of %1.")
                      .arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    return registerWithSetupLog();
}

bool PasswordFile::readLines(QList<QByteArray> *lines)
{
    lines->clear();
    QFile file(m_path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QCoreApplication::translate("PasswordFile", "Cannot read %1: %2")
                          .arg(QDir::toNativeSeparators(m_path), file.errorString());
            return false;
        }
        // Only the first lineCount lines are read; the filler line after them is never taken in.
        while (lines->size() < lineCount && !file.atEnd())
            lines->append(withoutLineEnd(file.readLine()));
    }
    while (lines->size() < lineCount)
        lines->append(QByteArray());
    return true;
}

bool PasswordFile::setPassword(int line, const QString &password)
{
    Q_ASSERT(line >= 1 && line <= lineCount);
    QList<QByteArray> lines;
    if (!readLines(&lines))
        return false;
    // An empty password stores an empty line, which PasswordHash::matches takes as no password
    // set.
    lines[line - 1] = password.isEmpty() ? QByteArray() : PasswordHash::hash(password);

    QByteArray text;
    for (const QByteArray &l : std::as_const(lines))
        text += l + lineEnd;
    text += filler() + lineEnd;

    // Only a file that does not exist yet gets its folder made and the setup log told; if that
    // fails nothing is written.
    if (!QFileInfo::exists(m_path) && !prepareNewFile())
        return false;
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_error = QCoreApplication::translate("PasswordFile", "Cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    return true;
}

bool PasswordFile::registerWithSetupLog()
{
    // No log path or no log file is not an error: there is simply nobody to tell.
    if (m_setupLogPath.isEmpty() || !QFileInfo::exists(m_setupLogPath))
        return true;
    QFile log(m_setupLogPath);
    if (!log.open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("PasswordFile", "Cannot read %1: %2")
                      .arg(QDir::toNativeSeparators(m_setupLogPath), log.errorString());
        return false;
    }
    QByteArray text;
    while (!log.atEnd())
        text += withoutLineEnd(log.readLine()) + lineEnd;
    log.close();
    // The entry names the file by its absolute path with native separators, in the local 8-bit
    // encoding.
    text += "ACTION: PrivateFile:  \"" +
            QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()).toLocal8Bit() + '"' +
            lineEnd;

    QSaveFile out(m_setupLogPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        m_error = QCoreApplication::translate("PasswordFile", "Cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(m_setupLogPath), out.errorString());
        return false;
    }
    return true;
}
