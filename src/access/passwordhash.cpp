/*
 * Hashes passwords with PBKDF2-HMAC-SHA256 into self-describing colon-separated lines and checks a
 * typed password against such a line. hash draws a 16-byte salt and stores the iteration count,
 * salt and 32-byte key. matches parses the same four fields, rejects malformed lines and counts
 * above maxIterations before any derivation, then compares the keys without stopping at the first
 * difference.
 */
#include "passwordhash.h"

#include <QList>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

const QByteArray scheme = QByteArrayLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
// Bounds what a tampered line can make a login cost.
constexpr int maxIterations = 10000000;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations, int length)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, length);
}

// Takes as long for a near miss as for a far one.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // XOR is nonzero for any differing byte and the OR keeps it, so every byte is visited whatever
    // the result.
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

namespace PasswordHash {

QByteArray hash(const QString &password, int iterations)
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    // The 16 salt bytes are filled as four 32-bit words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          saltBytes / int(sizeof(quint32)));
    const QByteArray key = derive(password, salt, iterations, keyBytes);
    return scheme + ':' + QByteArray::number(iterations) + ':' + salt.toBase64() + ':' +
           key.toBase64();
}

bool matches(const QString &password, const QByteArray &line)
{
    if (line.isEmpty())
        return password.isEmpty();
    const QList<QByteArray> parts = line.split(':');
    // Base64 never contains ':', so a well-formed line splits into exactly four parts.
    if (parts.size() != 4 || parts.at(0) != scheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > maxIterations)
        return false;
    const auto strict = QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2), strict);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3), strict);
    // Only a 32-byte key is accepted, so the derivation below always produces keyBytes bytes.
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.isEmpty() ||
        key.decoded.size() != keyBytes)
        return false;
    return sameBytes(derive(password, salt.decoded, iterations, int(key.decoded.size())),
                     key.decoded);
}

} // namespace PasswordHash
