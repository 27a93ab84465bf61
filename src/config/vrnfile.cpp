#include "vrnfile.h"

#include "configimage.h"

#include <QFile>
#include <QSaveFile>

QByteArray VrnFile::SaveConfigVal1(const QVector<quint16> &words)
{
    QByteArray text(Tag, TagLength);
    text.reserve(Length);
    for (int k = 0; k < ConfigImage::Words; ++k)
        text += QByteArray::number(k < words.size() ? words[k] : 0).rightJustified(5, '0');
    return text;
}

VrnFile::Parsed VrnFile::LoadConfigVal1(const QByteArray &text)
{
    Parsed parsed;
    if (!text.startsWith(QByteArray(Tag, TagLength))) {
        parsed.status = Parsed::WrongTag;
        return parsed;
    }
    QVector<quint16> words(ConfigImage::Words, 0);
    for (int k = 0; k < ConfigImage::Words; ++k) {
        const QByteArray field = text.mid(TagLength + 5 * k, 5);
        // The leading number of the field; blanks before it are allowed, anything else
        // without a number counts as 0.
        const QByteArray trimmed = field.trimmed();
        int digits = 0;
        while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9')
            ++digits;
        if (digits == 0 && !trimmed.isEmpty() && trimmed[0] == '-') {
            parsed.status = Parsed::BadField;
            parsed.field = k;
            return parsed;
        }
        const uint v = digits > 0 ? trimmed.left(digits).toUInt() : 0;
        if (v > 65535) {
            parsed.status = Parsed::BadField;
            parsed.field = k;
            return parsed;
        }
        words[k] = quint16(v);
    }
    parsed.image = ConfigImage::fromWords(words);
    return parsed;
}

bool VrnFile::write(const QString &path, const QByteArray &text, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = tr("The file %1 could not be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool VrnFile::read(const QString &path, QByteArray *text, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The file %1 could not be read: %2").arg(path, file.errorString());
        return false;
    }
    // A configuration is 1873 characters; a much larger file is not one.
    *text = file.read(64 * 1024);
    return true;
}
