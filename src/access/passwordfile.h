#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The password file: line 1 Operator, line 2 Technician, line 3 Engineer, each a stored hash
// or empty, lines ended by CR LF, then random filler that is never read. It is rewritten whole
// on every change; the lines not being changed are copied byte for byte.
class PasswordFile
{
public:
    // setupLogPath: the installer's log that gets told about the file when it is first made;
    // empty or missing means there is none to tell.
    explicit PasswordFile(const QString &path, const QString &setupLogPath = QString());

    // pw.dat in the per-user application data folder: the program folder of an installed tool
    // is not writable.
    static QString defaultPath();
    // The installer's log beside the program.
    static QString defaultSetupLogPath();

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    // Creates the file empty when it is missing.
    bool ensureExists();
    // The first three lines; lines that are not there are empty. False when the file exists
    // but cannot be read.
    bool readLines(QList<QByteArray> *lines);
    // Stores the hash of password (empty: no password) as line 1, 2 or 3.
    bool setPassword(int line, const QString &password);

    static constexpr int lineCount = 3;
    static constexpr int fillerLength = 1001;

private:
    // Makes the folder and tells the setup log about the file about to be made.
    bool prepareNewFile();
    bool registerWithSetupLog();

    QString m_path;
    QString m_setupLogPath;
    QString m_error;
};
