#include "superuserpassword.h"

#include "passwordhash.h"

#include <QSettings>

namespace {

const QString key = QStringLiteral("security/superuserPassword");
// The factory password, hashed once so that it appears nowhere in clear.
const QByteArray factoryHash = QByteArrayLiteral(
    "pbkdf2-sha256:100000:fj4G6p0+W96rP9aS5qb52Q==:1xzgfMQKGDzFAUBIt05dKVQK8UJ9XHc2QgSJKLH+QI4=");

} // namespace

namespace SuperuserPassword {

QByteArray hashFrom(const QSettings &settings)
{
    return settings.value(key, factoryHash).toByteArray();
}

void store(QSettings &settings, const QString &password)
{
    settings.setValue(key, PasswordHash::hash(password));
}

} // namespace SuperuserPassword
