#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

// The configuration file: the model tag, then every word as five zero-padded digits, on one
// line without separators.
class VrnFile
{
    Q_DECLARE_TR_FUNCTIONS(VrnFile)
public:
    static constexpr char Tag[] = "VRN4750A";
    static constexpr int TagLength = 8;
    static constexpr int Length = TagLength + 373 * 5; // 1873
    // The largest file read(): a configuration with room for line ends and a little more; a
    // larger file is refused unread.
    static constexpr qint64 MaxBytes = 4096;

    static QByteArray SaveConfigVal1(const QVector<quint16> &words);

    struct Parsed
    {
        enum Status { Ok, WrongTag, BadField };
        Status status = Ok;
        int field = -1;   // the refused field for BadField
        QByteArray image; // the configuration image for Ok (short files give zeros)
        // For Ok: the first word the file does not hold (words from it on are 0), or -1 when
        // it holds them all.
        int firstMissing = -1;
        // For Ok: the bytes after the last field other than one line end.
        qsizetype trailingBytes = 0;
        // A file that loads but is not a whole configuration alone.
        bool incomplete() const { return firstMissing >= 0 || trailingBytes > 0; }
    };
    // Checks the whole text first: a wrong tag or a field that is not five digits of 0..65535
    // gives no image. Fields missing at the end (a short file) count as 0; what follows the
    // last field (or ends a short file) is not read. Both are told in the result.
    static Parsed LoadConfigVal1(const QByteArray &text);

    // Written as OutputFile writes: a failed save leaves an old file as it was.
    static bool write(const QString &path, const QByteArray &text, QString *error);
    // What write() says when path cannot be written for reason.
    static QString writeFailure(const QString &path, const QString &reason);
    // A regular file of at most MaxBytes, or false with the reason.
    static bool read(const QString &path, QByteArray *text, QString *error);
};
