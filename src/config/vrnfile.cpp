#include "vrnfile.h"

#include "configimage.h"

#include "platform/inputfile.h"
#include "platform/outputfile.h"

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
    // A shorter file leaves the missing words 0, as older files expect; its line end is not a
    // field. A field that is there must be five decimal digits: anything else (a letter, a
    // blank, a sign, a field cut short) means a damaged file, and taking it as a number would
    // send a wrong configuration to a controller.
    qsizetype end = qMin<qsizetype>(text.size(), Length);
    while (end < Length && end > TagLength && (text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    QVector<quint16> words(ConfigImage::Words, 0);
    for (int k = 0; TagLength + 5 * k < end; ++k) {
        const QByteArray field =
            text.mid(TagLength + 5 * k, qMin<qsizetype>(5, end - TagLength - 5 * k));
        bool digits = field.size() == 5;
        for (const char c : field)
            digits = digits && c >= '0' && c <= '9';
        const uint v = digits ? field.toUInt() : 0;
        if (!digits || v > 65535) {
            parsed.status = Parsed::BadField;
            parsed.field = k;
            return parsed;
        }
        words[k] = quint16(v);
    }
    parsed.image = ConfigImage::fromWords(words);
    if (end < Length) {
        parsed.firstMissing = int((end - TagLength) / 5);
        return parsed;
    }
    // One line end after the last field is what some editors leave; anything more is not part
    // of the configuration (another file joined on, damage).
    QByteArrayView rest = QByteArrayView(text).sliced(qMin<qsizetype>(Length, text.size()));
    if (rest.startsWith("\r\n"))
        rest = rest.sliced(2);
    else if (rest.startsWith('\n') || rest.startsWith('\r'))
        rest = rest.sliced(1);
    parsed.trailingBytes = rest.size();
    return parsed;
}

bool VrnFile::write(const QString &path, const QByteArray &text, QString *error)
{
    QString why;
    if (!OutputFile::write(path, text, &why)) {
        if (error)
            *error = writeFailure(path, why);
        return false;
    }
    return true;
}

QString VrnFile::writeFailure(const QString &path, const QString &reason)
{
    return tr("The file %1 could not be written: %2").arg(path, reason);
}

bool VrnFile::read(const QString &path, QByteArray *text, QString *error)
{
    QString why;
    if (!InputFile::read(path, MaxBytes, text, &why)) {
        if (error)
            *error = tr("The file %1 could not be read: %2").arg(path, why);
        return false;
    }
    return true;
}
