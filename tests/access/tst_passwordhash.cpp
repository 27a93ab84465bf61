/*
 * Checks the stored password line that PasswordHash writes and reads: colon-separated scheme,
 * iteration count, base64 salt and base64 key, checked by PasswordHash::matches. Lines from hash()
 * must verify their own password, differ on every call and show nothing of the text. Any line that
 * strays from the format must match nothing, not even the empty password. An empty line is the
 * only one the empty password opens. SuperuserPassword reads a factory line from empty settings
 * and replaces it through store().
 */
#include "access/passwordhash.h"
#include "access/superuserpassword.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TstPasswordHash : public QObject
{
    Q_OBJECT
private slots:
    void knownDerivation();
    void emptyLineMeansNoPassword();
    void saltedAndOpaque_data();
    void saltedAndOpaque();
    void malformedLinesMatchNothing_data();
    void malformedLinesMatchNothing();
    void superuserSetting();
};

// A line built from an independently computed PBKDF2-HMAC-SHA256 key must be accepted: the
// stored format really is that derivation with the iteration count it names.
void TstPasswordHash::knownDerivation()
{
    // Sixteen bytes of plain text as the salt; it enters the line only in its base64 form.
    const QByteArray salt = "saltsaltsaltsalt";
    const QByteArray key =
        QByteArray::fromHex("2fd5f1ef66b9208393003d301daff65f4ccd29352e12c229b0460bb631e00c77");
    // The four fields in stored order: scheme name, iteration count, salt, key.
    const QByteArray line = "pbkdf2-sha256:100000:" + salt.toBase64() + ':' + key.toBase64();
    QVERIFY(PasswordHash::matches(QStringLiteral("QOPLA"), line));
    QVERIFY(!PasswordHash::matches(QStringLiteral("QOPLB"), line));
    QVERIFY(!PasswordHash::matches(QString(), line));
    // Same salt and key, one round fewer: the count in the line must feed the derivation, so the
    // key no longer matches.
    const QByteArray fewerRounds = "pbkdf2-sha256:99999:" + salt.toBase64() + ':' + key.toBase64();
    QVERIFY(!PasswordHash::matches(QStringLiteral("QOPLA"), fewerRounds));
}

void TstPasswordHash::emptyLineMeansNoPassword()
{
    // An empty stored line opens only for the empty string; a single space already differs.
    QVERIFY(PasswordHash::matches(QString(), QByteArray()));
    QVERIFY(!PasswordHash::matches(QStringLiteral(" "), QByteArray()));
    // The reverse also holds: a real hash line never accepts the empty password.
    QVERIFY(!PasswordHash::matches(QString(), PasswordHash::hash(QStringLiteral("x"), 10)));
}

void TstPasswordHash::saltedAndOpaque_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("letters") << QStringLiteral("QOPLA");
    QTest::newRow("16 characters") << QStringLiteral("abcdefghijklmnop");
    // One UTF-8 byte is under the 4-byte floor below, so this row checks only salting and
    // matching.
    QTest::newRow("one character") << QStringLiteral("7");
    // Two CJK characters of three UTF-8 bytes each plus "ab" give 8 bytes, so the shifted copies
    // include bytes above 0x7f.
    QTest::newRow("non-ASCII") << QStringLiteral("口令ab");
}

// Nothing of the password can be read back from a stored line: not the text, not a shifted
// copy of it (the old scrambling), not its base64.
void TstPasswordHash::saltedAndOpaque()
{
    QFETCH(QString, password);
    const QByteArray a = PasswordHash::hash(password);
    const QByteArray b = PasswordHash::hash(password);
    // Equal inputs giving different lines means each call draws its own salt; both lines must
    // still verify.
    QVERIFY2(a != b, "equal passwords must give different lines");
    QVERIFY(PasswordHash::matches(password, a));
    QVERIFY(PasswordHash::matches(password, b));

    // Too short a text turns up in any base64 by chance.
    const QByteArray utf8 = password.toUtf8();
    // Offset 0 is the plain text itself. Each byte is shifted with char wrap-around. For texts
    // under 4 bytes the loop never runs.
    for (int offset = -20; offset <= 20 && utf8.size() >= 4; ++offset) {
        QByteArray shifted = utf8;
        for (char &c : shifted)
            c = char(c + offset);
        QVERIFY2(!a.contains(shifted), qPrintable(QStringLiteral("offset %1").arg(offset)));
    }
    // The first four base64 characters encode the first three bytes, so a base64 copy of the
    // password would contain them.
    if (utf8.size() >= 4)
        QVERIFY(!a.contains(utf8.toBase64().left(4)));
    // No line breaks, so the line stays a single value wherever it is written.
    QVERIFY(!a.contains('\r') && !a.contains('\n'));
}

void TstPasswordHash::malformedLinesMatchNothing_data()
{
    // A valid 1000-round line split into parts[0] scheme, [1] rounds, [2] salt, [3] key; each row
    // below breaks one thing and keeps the rest.
    const QByteArray good = PasswordHash::hash(QStringLiteral("pw"), 1000);
    const QList<QByteArray> parts = good.split(':');
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("old scrambled text") << QByteArray("qx");
    QTest::newRow("other scheme") << "sha1:" + parts[1] + ':' + parts[2] + ':' + parts[3];
    QTest::newRow("three fields") << parts[0] + ':' + parts[1] + ':' + parts[2];
    QTest::newRow("five fields") << good + ":x";
    QTest::newRow("zero rounds") << parts[0] + ":0:" + parts[2] + ':' + parts[3];
    QTest::newRow("negative rounds") << parts[0] + ":-5:" + parts[2] + ':' + parts[3];
    QTest::newRow("absurd rounds") << parts[0] + ":2000000000:" + parts[2] + ':' + parts[3];
    // "1e3" is a number only in float notation; the count field must be a plain integer.
    QTest::newRow("rounds not a number") << parts[0] + ":1e3:" + parts[2] + ':' + parts[3];
    QTest::newRow("salt not base64") << parts[0] + ':' + parts[1] + ":#!:" + parts[3];
    QTest::newRow("empty salt") << parts[0] + ':' + parts[1] + "::" + parts[3];
    QTest::newRow("empty key") << parts[0] + ':' + parts[1] + ':' + parts[2] + ':';
    // Dropping the last 8 characters cuts into the base64 key, so the decoded key is shorter than
    // the derived one.
    QTest::newRow("key truncated") << good.left(good.size() - 8);
    // The explicit length of 9 keeps the leading NUL and every byte after it in the array.
    QTest::newRow("binary junk") << QByteArray("\0\xff:\x01:\x02:\x03", 9);
}

void TstPasswordHash::malformedLinesMatchNothing()
{
    QFETCH(QByteArray, line);
    // The empty password is tried too: a broken line must not fall back to meaning "no password".
    QVERIFY(!PasswordHash::matches(QStringLiteral("pw"), line));
    QVERIFY(!PasswordHash::matches(QString(), line));
}

void TstPasswordHash::superuserSetting()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // A fresh file holds nothing, so hashFrom gives the factory line: it accepts "QOPLA", rejects
    // other letter case, and does not hold the text.
    const QByteArray factory = SuperuserPassword::hashFrom(settings);
    QVERIFY(PasswordHash::matches(QStringLiteral("QOPLA"), factory));
    QVERIFY(!PasswordHash::matches(QStringLiteral("qopla"), factory));
    QVERIFY(!factory.contains("QOPLA"));

    // sync writes the file; a second QSettings on the same path proves the new line was stored and
    // the factory password no longer opens.
    SuperuserPassword::store(settings, QStringLiteral("n3w"));
    settings.sync();
    QSettings reread(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const QByteArray changed = SuperuserPassword::hashFrom(reread);
    QVERIFY(PasswordHash::matches(QStringLiteral("n3w"), changed));
    QVERIFY(!PasswordHash::matches(QStringLiteral("QOPLA"), changed));
}

QTEST_GUILESS_MAIN(TstPasswordHash)
#include "tst_passwordhash.moc"
