#include "accesslevel.h"

#include "passwordhash.h"
#include "session.h"

#include <QCoreApplication>

namespace AccessLevels {

int forPassword(const QString &typed, const QList<QByteArray> &lines,
                const QByteArray &superuserHash)
{
    for (int level = Session::Engineer; level >= Session::Operator; --level) {
        if (PasswordHash::matches(typed, lines.value(level - 1)))
            return level;
    }
    // An empty setting must not turn into "no Superuser password".
    if (!superuserHash.isEmpty() && PasswordHash::matches(typed, superuserHash))
        return Session::Superuser;
    return Session::None;
}

QString name(int level)
{
    switch (level) {
    case Session::Operator:
        return QCoreApplication::translate("AccessLevel", "Operator");
    case Session::Technician:
        return QCoreApplication::translate("AccessLevel", "Technician");
    case Session::Engineer:
        return QCoreApplication::translate("AccessLevel", "Engineer");
    case Session::Superuser:
        return QCoreApplication::translate("AccessLevel", "Superuser");
    default:
        return QString();
    }
}

} // namespace AccessLevels
