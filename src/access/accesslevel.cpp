/*
 * Maps a typed password to an access level by checking the three stored lines and then the
 * Superuser hash, and turns levels into names. levelName holds each English text once: name
 * translates it for display, recordName keeps it in English for records, and nameOfRecord turns a
 * recorded English name back into the language of the run.
 */
#include "accesslevel.h"

#include "passwordhash.h"
#include "session.h"

#include <QCoreApplication>

namespace AccessLevels {

int forPassword(const QString &typed, const QList<QByteArray> &lines,
                const QByteArray &superuserHash)
{
    // Tries Engineer (3) down to Operator (1), reading line index 2, 1, then 0, so the highest
    // level whose line matches wins. QList::value gives an empty array for a missing index, and an
    // empty line matches only an empty password.
    for (int level = Session::Engineer; level >= Session::Operator; --level) {
        if (PasswordHash::matches(typed, lines.value(level - 1)))
            return level;
    }
    // An empty setting must not turn into "no Superuser password".
    if (!superuserHash.isEmpty() && PasswordHash::matches(typed, superuserHash))
        return Session::Superuser;
    return Session::None;
}

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation and returns them unchanged, so one table
// serves both the translated names and the record names.
const char *levelName(int level)
{
    switch (level) {
    case Session::Operator:
        return QT_TRANSLATE_NOOP("AccessLevel", "Operator");
    case Session::Technician:
        return QT_TRANSLATE_NOOP("AccessLevel", "Technician");
    case Session::Engineer:
        return QT_TRANSLATE_NOOP("AccessLevel", "Engineer");
    case Session::Superuser:
        return QT_TRANSLATE_NOOP("AccessLevel", "Superuser");
    default:
        return nullptr;
    }
}

} // namespace

QString name(int level)
{
    const char *text = levelName(level);
    return text ? QCoreApplication::translate("AccessLevel", text) : QString();
}

QString recordName(int level)
{
    return QString::fromLatin1(levelName(level));
}

QString nameOfRecord(const QString &recorded)
{
    // Compares against each English name from Operator to Superuser: "Technician" comes back
    // translated, while any other text comes back as it was.
    for (int level = Session::Operator; level <= Session::Superuser; ++level) {
        if (recorded == QLatin1String(levelName(level)))
            return name(level);
    }
    return recorded;
}

} // namespace AccessLevels
