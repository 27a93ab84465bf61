#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

// A file the user named as the output of a command or a dialog.
//
// A new or regular file is written through a temporary file renamed over it: it appears only
// complete, and a failure leaves the earlier file as it was. Renaming would replace anything
// else by a regular file (a device, a pipe), so a terminal, a pipe or another character device
// is written straight into instead, and standard output ("-", /dev/stdout and the other names
// of an open descriptor) is the descriptor itself. A folder, a socket or a block device is
// refused with the reason.
class OutputFile
{
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
public:
    // The name that stands for standard output.
    static constexpr char StandardOutput[] = "-";

    explicit OutputFile(const QString &path);
    ~OutputFile();

    // False with errorString() set when the target cannot be written.
    bool open();
    // Valid after a successful open(), until commit() or cancel().
    QIODevice *device() const;
    // Makes the output final: the rename, or the last bytes flushed. False with the reason.
    bool commit();
    // Drops a regular file's output; what went into a device cannot be taken back.
    void cancel();
    QString errorString() const { return m_error; }

    // True when `path` names standard output, where a command's report must then not go.
    static bool namesStandardOutput(const QString &path);
    // The whole of `data` written as above; false with `error` set to the reason alone.
    static bool write(const QString &path, const QByteArray &data, QString *error);

private:
    QString m_path;
    QString m_error;
    int m_descriptor = -1; // the descriptor the path names, when it names one
    std::unique_ptr<QSaveFile> m_save;
    std::unique_ptr<QFile> m_direct;
};
