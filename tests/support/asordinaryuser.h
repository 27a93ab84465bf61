#pragma once

// A check about what an ordinary user may not open means nothing under root, who may open
// anything, and the suite runs as root in the CI. There the running row is run again, in a
// process of its own, as the user "nobody", with a home, runtime and temporary folder of its
// own (fresh, removed afterwards) that it owns. Use:
//
//     if (OrdinaryUser::rerunIfRoot())
//         return; // the row ran (and passed or failed) as "nobody"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrdinaryUser {

// Made by root where "nobody" can reach it (the test home of the suite is root's alone) and
// handed to that user.
inline bool prepareFolder(const QString &path, uid_t uid, gid_t gid)
{
    return QDir().mkpath(path) && ::chown(QFile::encodeName(path).constData(), uid, gid) == 0 &&
           ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

// False when this process is not root: the caller runs the row itself. Else the row has run
// as "nobody" and the test has failed unless that run passed.
inline bool rerunIfRoot()
{
    if (::geteuid() != 0)
        return false;
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody) {
        QTest::qFail("no user \"nobody\" to run the row as", __FILE__, __LINE__);
        return true;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    QTemporaryDir root(QStringLiteral("/tmp/vrn-nobody-XXXXXX"));
    if (!root.isValid() || ::chmod(QFile::encodeName(root.path()).constData(), 0755) != 0) {
        QTest::qFail("no folder for \"nobody\"", __FILE__, __LINE__);
        return true;
    }
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    const QString tmp = root.filePath(QStringLiteral("tmp"));
    for (const QString &folder :
         {home, home + QStringLiteral("/.config"), home + QStringLiteral("/.local"),
          home + QStringLiteral("/.local/share"), home + QStringLiteral("/.cache"), runtime, tmp}) {
        if (!prepareFolder(folder, uid, gid)) {
            QTest::qFail(qPrintable(QStringLiteral("cannot prepare %1").arg(folder)), __FILE__,
                         __LINE__);
            return true;
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TMPDIR"), tmp);

    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString row = tag.isEmpty() ? function : function + QLatin1Char(':') + tag;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(tmp);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
             QStringLiteral("--clear-groups"), QStringLiteral("--"),
             QCoreApplication::applicationFilePath(), row});
    const bool ended = p.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(p.readAll());
    if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("as \"nobody\" (%1): %2")
                                    .arg(p.error() == QProcess::FailedToStart
                                             ? QStringLiteral("setpriv did not start")
                                             : QStringLiteral("exit %1").arg(p.exitCode()),
                                         output)),
                     __FILE__, __LINE__);
        return true;
    }
    // A row that skipped itself there, or was not found, passed nothing.
    const QString passed = QStringLiteral("::%1(%2)").arg(function, tag);
    bool rowPassed = false;
    for (const QString &line : output.split(QLatin1Char('\n')))
        rowPassed =
            rowPassed || (line.startsWith(QStringLiteral("PASS   : ")) && line.endsWith(passed));
    if (!rowPassed) {
        QTest::qFail(qPrintable(QStringLiteral("did not pass as \"nobody\": ") + output), __FILE__,
                     __LINE__);
    }
    return true;
}

} // namespace OrdinaryUser
