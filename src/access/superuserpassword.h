#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The Superuser password is a setting, kept as a hash like the stored ones; without the
// setting the factory password applies.
namespace SuperuserPassword {

QByteArray hashFrom(const QSettings &settings);
void store(QSettings &settings, const QString &password);

} // namespace SuperuserPassword
