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
    // What read() takes of a file: far more than a configuration, which a larger file is not.
    static constexpr qint64 ReadLimit = 64 * 1024;

    static QByteArray SaveConfigVal1(const QVector<quint16> &words);

    struct Parsed
    {
        enum Status { Ok, WrongTag, BadField };
        Status status = Ok;
        int field = -1;   // the refused field for BadField
        QByteArray image; // the configuration image for Ok (short files give zeros)
    };
    // Checks the whole text first: a wrong tag or a field that is not five digits of 0..65535
    // gives no image. Fields missing at the end (a short file) count as 0; what follows the
    // last field (or ends a short file) is ignored.
    static Parsed LoadConfigVal1(const QByteArray &text);

    // Written through a temporary file: a failed save leaves the old file as it was.
    static bool write(const QString &path, const QByteArray &text, QString *error);
    // What write() says when path cannot be written for reason.
    static QString writeFailure(const QString &path, const QString &reason);
    static bool read(const QString &path, QByteArray *text, QString *error);
};
