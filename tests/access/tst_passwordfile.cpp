/*
 * Qt Test cases for PasswordFile and AccessLevels::forPassword, run against a file in a new
 * temporary directory. init gives each test a fresh directory and a path under a "data" folder
 * that does not exist yet, so creating it is part of what is tested. The cases cover first-run
 * creation, a table of typed passwords against stored ones and the level each gives, rewriting one
 * line while the others stay byte for byte, clearing a password, registering a new file in a setup
 * log, and a folder standing where the file should be.
 */
#include "access/accesslevel.h"
#include "access/passwordfile.h"
#include "access/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Passed as the superuser argument to every forPassword check below.
const QByteArray superuser = QByteArrayLiteral(
    "pbkdf2-sha256:100000:fj4G6p0+W96rP9aS5qb52Q==:1xzgfMQKGDzFAUBIt05dKVQK8UJ9XHc2QgSJKLH+QI4=");

// Returns a marker instead of an empty array on failure, so a missing file never compares equal to
// an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TstPasswordFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstRunCreatesEmptyFile();
    void loginTable_data();
    void loginTable();
    void changeKeepsOtherLinesByteForByte_data();
    void changeKeepsOtherLinesByteForByte();
    void clearingAPassword();
    void setupLogRegistration();
    void unreadableFile();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void TstPasswordFile::init()
{
    // Resetting the pointer deletes the previous QTemporaryDir, which removes its folder, before
    // each test gets a new one.
    m_dir.reset(new QTemporaryDir);
    m_path = m_dir->filePath(QStringLiteral("data/pw.dat"));
}

void TstPasswordFile::firstRunCreatesEmptyFile()
{
    PasswordFile file(m_path);
    QVERIFY2(file.ensureExists(), qPrintable(file.errorString()));
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(QFileInfo(m_path).size(), 0);
    QList<QByteArray> lines;
    QVERIFY(file.readLines(&lines));
    // An empty file reads as three empty lines, one per level.
    QCOMPARE(lines, QList<QByteArray>(3));
    // With no passwords stored, an empty typed password gives Engineer.
    QCOMPARE(AccessLevels::forPassword(QString(), lines, superuser), int(Session::Engineer));
    // Creating it again leaves what is there.
    QVERIFY(file.setPassword(1, QStringLiteral("op")));
    const QByteArray before = contents(m_path);
    QVERIFY(file.ensureExists());
    QCOMPARE(contents(m_path), before);
}

void TstPasswordFile::loginTable_data()
{
    QTest::addColumn<QStringList>("stored"); // Operator, Technician, Engineer; empty = none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");

    // In the expected levels, 0 is refused, 1 operator, 2 technician, 3 engineer (as the first-run
    // test shows) and 4 the superuser row.
    const QString none;
    QTest::newRow("first run, empty") << QStringList{none, none, none} << none << 3;
    QTest::newRow("first run, wrong") << QStringList{none, none, none} << "x" << 0;
    QTest::newRow("superuser") << QStringList{none, none, none} << "QOPLA" << 4;
    QTest::newRow("superuser is case sensitive") << QStringList{none, none, none} << "qopla" << 0;
    // When one password is stored on two lines, the higher level wins: 3 in this row and 2 in the
    // next.
    QTest::newRow("same for technician and engineer")
        << QStringList{"op", "same", "same"} << "same" << 3;
    QTest::newRow("same for operator and technician")
        << QStringList{"same", "same", "eng"} << "same" << 2;
    // The empty-password rows give the highest level whose line and all lines below it are empty.
    // For example, operator and technician empty gives 2; only operator empty gives 1; none empty
    // gives 0.
    QTest::newRow("engineer set, empty gives technician")
        << QStringList{none, none, "eng"} << none << 2;
    QTest::newRow("only operator empty") << QStringList{none, "tech", "eng"} << none << 1;
    QTest::newRow("all set, empty refused") << QStringList{"op", "tech", "eng"} << none << 0;
    QTest::newRow("operator") << QStringList{"op", "tech", "eng"} << "op" << 1;
    QTest::newRow("technician") << QStringList{"op", "tech", "eng"} << "tech" << 2;
    // The trailing space makes it wrong, so typed text is not trimmed.
    QTest::newRow("wrong") << QStringList{"op", "tech", "eng"} << "eng " << 0;
    QTest::newRow("16 characters")
        << QStringList{none, none, "abcdefghijklmnop"} << "abcdefghijklmnop" << 3;
    // A 15-character prefix of the stored 16 is not accepted.
    QTest::newRow("16 characters, prefix refused")
        << QStringList{"x", "y", "abcdefghijklmnop"} << "abcdefghijklmno" << 0;
    // A stored password is matched before the superuser one, giving 1 rather than 4.
    QTest::newRow("stored password beats superuser")
        << QStringList{"QOPLA", "t", "e"} << "QOPLA" << 1;
}

void TstPasswordFile::loginTable()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(int, level);

    PasswordFile file(m_path);
    QVERIFY(file.ensureExists());
    // Entry i goes to line i + 1. Empty entries are never written, so their lines stay empty.
    for (int i = 0; i < stored.size(); ++i) {
        if (!stored.at(i).isEmpty())
            QVERIFY2(file.setPassword(i + 1, stored.at(i)), qPrintable(file.errorString()));
    }
    QList<QByteArray> lines;
    // Read through a new PasswordFile, so nothing held by `file` is used.
    QVERIFY(PasswordFile(m_path).readLines(&lines));
    QCOMPARE(AccessLevels::forPassword(typed, lines, superuser), level);
}

void TstPasswordFile::changeKeepsOtherLinesByteForByte_data()
{
    QTest::addColumn<int>("line");
    QTest::newRow("operator") << 1;
    QTest::newRow("technician") << 2;
    QTest::newRow("engineer") << 3;
}

void TstPasswordFile::changeKeepsOtherLinesByteForByte()
{
    QFETCH(int, line);
    PasswordFile file(m_path);
    // No ensureExists first: setPassword creates the file itself.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(file.setPassword(i, QStringLiteral("old%1").arg(i)));
    // Splitting on '\n' keeps each '\r' at the end of its part.
    const QList<QByteArray> before = contents(m_path).split('\n');

    QVERIFY(file.setPassword(line, QStringLiteral("new")));
    const QByteArray text = contents(m_path);
    const QList<QByteArray> after = text.split('\n');

    // Three lines, the filler, then a final line end; every line ended by CR LF.
    QCOMPARE(after.size(), 5);
    QVERIFY(after.last().isEmpty());
    for (int i = 0; i < 4; ++i)
        QVERIFY(after.at(i).endsWith('\r'));
    // The filler plus its '\r'. It changes with every write, as the next check shows.
    QCOMPARE(after.at(3).size(), PasswordFile::fillerLength + 1);
    QVERIFY(after.at(3) != before.at(3));

    // Only the changed line may differ; the other two are compared with their earlier bytes.
    for (int i = 1; i <= 3; ++i) {
        if (i == line)
            QVERIFY(after.at(i - 1) != before.at(i - 1));
        else
            QCOMPARE(after.at(i - 1), before.at(i - 1));
    }
    QList<QByteArray> lines;
    QVERIFY(file.readLines(&lines));
    // The line number is the level, so the new password gives exactly that level.
    QCOMPARE(AccessLevels::forPassword(QStringLiteral("new"), lines, superuser), line);
    QCOMPARE(AccessLevels::forPassword(QStringLiteral("old%1").arg(line), lines, superuser), 0);
}

void TstPasswordFile::clearingAPassword()
{
    PasswordFile file(m_path);
    QVERIFY(file.setPassword(2, QStringLiteral("tech")));
    QVERIFY(file.setPassword(3, QStringLiteral("eng")));
    QVERIFY(file.setPassword(2, QString()));
    QList<QByteArray> lines;
    QVERIFY(file.readLines(&lines));
    QVERIFY(lines.at(1).isEmpty());
    // Operator and technician are empty and engineer is set, so an empty password gives
    // technician.
    QCOMPARE(AccessLevels::forPassword(QString(), lines, superuser), 2);
}

void TstPasswordFile::setupLogRegistration()
{
    const QString log = m_dir->filePath(QStringLiteral("ST6UNST.LOG"));
    {
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("first\r\nsecond"); // the last line without its line end
    }
    PasswordFile file(m_path, log);
    QVERIFY(file.ensureExists());
    // The unterminated last line gets its CR LF before the appended ACTION line, which names the
    // file's absolute native path in local 8-bit encoding.
    const QByteArray expected =
        "first\r\nsecond\r\nACTION: PrivateFile:  \"" +
        QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()).toLocal8Bit() + "\"\r\n";
    QCOMPARE(contents(log), expected);

    // Only a new file is registered.
    QVERIFY(file.ensureExists());
    QVERIFY(file.setPassword(1, QStringLiteral("a")));
    QCOMPARE(contents(log), expected);

    // No log, nothing made up.
    QFile::remove(log);
    QFile::remove(m_path);
    QVERIFY(file.setPassword(1, QStringLiteral("a")));
    QVERIFY(!QFile::exists(log));
}

void TstPasswordFile::unreadableFile()
{
    // A folder where the file should be: reading and writing fail with a message, and an
    // unreadable file never counts as "no passwords".
    QVERIFY(QDir().mkpath(m_path));
    PasswordFile file(m_path);
    QList<QByteArray> lines;
    QVERIFY(!file.readLines(&lines));
    // The error message names the file.
    QVERIFY(file.errorString().contains(QStringLiteral("pw.dat")));
    QVERIFY(!file.setPassword(1, QStringLiteral("a")));
    // The failed write leaves the folder where it is.
    QVERIFY(QFileInfo(m_path).isDir());
}

QTEST_GUILESS_MAIN(TstPasswordFile)
#include "tst_passwordfile.moc"
