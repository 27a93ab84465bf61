#pragma once

#include <QByteArray>
#include <QString>

// Salted PBKDF2-HMAC-SHA256 for the stored passwords. A stored line reads
// "pbkdf2-sha256:<iterations>:<salt, base64>:<key, base64>"; the iteration count travels with
// each line so it can be raised later without invalidating older lines.
namespace PasswordHash {

constexpr int defaultIterations = 100000;

// A fresh random salt each call, so equal passwords give different lines.
QByteArray hash(const QString &password, int iterations = defaultIterations);

// An empty line means "no password set" and matches only an empty password. A line that is
// not in the format above matches nothing.
bool matches(const QString &password, const QByteArray &line);

} // namespace PasswordHash
