// The password file as found on disk: whatever it holds, the three lines are read, checked
// against a password, and a change of one line copies the other two byte for byte.
#include "fuzzsupport.h"

#include "access/passwordfile.h"
#include "access/passwordhash.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A stored line names its own iteration count (up to ten million); checking such a line is
// slow by design, so the fuzzer checks only cheap ones.
bool cheapToCheck(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(':');
    return parts.size() < 2 || parts.at(1).trimmed().toLongLong() <= 1000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pw.dat"));
    {
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }

    PasswordFile file(path);
    QList<QByteArray> lines;
    FUZZ_CHECK(file.readLines(&lines));
    FUZZ_CHECK(lines.size() == PasswordFile::lineCount);
    for (const QByteArray &line : std::as_const(lines)) {
        FUZZ_CHECK(!line.endsWith('\n') && !line.endsWith('\r') && !line.contains('\n'));
        if (cheapToCheck(line)) {
            const bool matched = PasswordHash::matches(QStringLiteral("1234"), line);
            // An empty line is "no password": only the empty password gets in.
            if (line.isEmpty())
                FUZZ_CHECK(!matched && PasswordHash::matches(QString(), line));
        }
    }

    // Clearing the Technician's line keeps the other two as they were.
    FUZZ_CHECK(file.setPassword(2, QString()));
    QList<QByteArray> after;
    FUZZ_CHECK(file.readLines(&after));
    FUZZ_CHECK(after.size() == PasswordFile::lineCount);
    FUZZ_CHECK(after.at(0) == lines.at(0));
    FUZZ_CHECK(after.at(1).isEmpty());
    FUZZ_CHECK(after.at(2) == lines.at(2));
    return 0;
}
