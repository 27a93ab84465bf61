// Every test runs in a home of its own (cmake/testhome.sh): what a test reads and writes as
// settings, data or cache is in a fresh empty folder, never the user's.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Without following links: a folder that is not made yet is judged by its path.
QString canonical(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool inside(const QString &path, const QString &folder)
{
    const QString p = canonical(path);
    const QString f = canonical(folder);
    const QString prefix = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'); // "/" too
    return !p.isEmpty() && !f.isEmpty() && (p == f || p.startsWith(prefix));
}

QString userHome()
{
    const passwd *user = getpwuid(getuid());
    return user ? QString::fromLocal8Bit(user->pw_dir) : QString();
}

// The fresh folder of this run: the home and the runtime and temporary folders are in it.
QString runFolder()
{
    return QDir(qEnvironmentVariable("HOME")).absoluteFilePath(QStringLiteral(".."));
}

// Every test CTest runs in this build, with its command line, following subdirs().
void collectTests(const QString &dir, QStringList *commands)
{
    QFile file(dir + QStringLiteral("/CTestTestfile.cmake"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression subdir(QStringLiteral("^subdirs\\(\"([^\"]+)\"\\)"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("add_test(")))
            commands->append(line);
        const QRegularExpressionMatch m = subdir.match(line);
        if (m.hasMatch())
            collectTests(QDir(dir).absoluteFilePath(m.captured(1)), commands);
    }
}

} // namespace

class TstTestHome : public QObject
{
    Q_OBJECT
private slots:
    void homeIsFreshAndNotTheUsers()
    {
        const QString home = qEnvironmentVariable("HOME");
        QVERIFY2(!home.isEmpty(), "HOME is not set");
        QVERIFY2(!inside(userHome(), runFolder()),
                 qPrintable(QStringLiteral("the test runs beside the user's home: HOME=") + home));
        QStringList files;
        QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        QVERIFY2(files.isEmpty(), qPrintable(files.mid(0, 5).join(QLatin1Char(' '))));
        // Qt uses a runtime folder only when no one else may enter it.
        const QFile::Permissions runtime =
            QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).permissions();
        QVERIFY(runtime.testFlag(QFile::ReadOwner) && runtime.testFlag(QFile::WriteOwner) &&
                runtime.testFlag(QFile::ExeOwner));
        QVERIFY(!(runtime & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                             QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)));
    }

    void everyLocationIsInTheRunFolder_data()
    {
        QTest::addColumn<QString>("path");
        const auto row = [](const char *name, QStandardPaths::StandardLocation l) {
            QTest::newRow(name) << QStandardPaths::writableLocation(l);
        };
        row("settings (vrn4750.conf, QtProject.conf)", QStandardPaths::GenericConfigLocation);
        row("password file", QStandardPaths::AppDataLocation);
        row("shared data", QStandardPaths::GenericDataLocation);
        row("cache", QStandardPaths::GenericCacheLocation);
        row("runtime", QStandardPaths::RuntimeLocation);
        row("temporary files", QStandardPaths::TempLocation);
        QTest::newRow("state") << qEnvironmentVariable("XDG_STATE_HOME");
    }
    void everyLocationIsInTheRunFolder()
    {
        QFETCH(QString, path);
        QVERIFY2(inside(path, runFolder()) && !inside(userHome(), runFolder()), qPrintable(path));
    }

    // A test added without the wrapper would run in the user's home again.
    void everyTestOfTheBuildRunsInAHomeOfItsOwn()
    {
        QStringList commands;
        collectTests(QStringLiteral(VRN_BINARY_DIR), &commands);
        QVERIFY2(commands.size() > 1, "no tests found in " VRN_BINARY_DIR);
        QStringList bare;
        for (const QString &c : std::as_const(commands)) {
            if (!c.contains(QLatin1String("/testhome.sh\"")))
                bare << c;
        }
        QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstTestHome)
#include "tst_testhome.moc"
