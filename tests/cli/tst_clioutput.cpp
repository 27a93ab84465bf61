// Where the commands that write a file put it when the target is not a regular file: straight
// into a pipe or standard output, refused for what cannot take it, never replaced by a file.
#include "toolprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// All rows share m_dir and the one configuration file m_vrn, made in initTestCase; print-config
// reads that file, while defaults needs none.
class TstCliOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void targets_data();
    void targets();

private:
    QTemporaryDir m_dir;
    QString m_vrn;
};

void TstCliOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_vrn = m_dir.filePath(QStringLiteral("site.Vrn"));
    QProcess p;
    p.start(cliExe(), {QStringLiteral("defaults"), "-o", m_vrn});
    // The tool runs with a 60 s limit, and the file must exist before any row starts.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
}

void TstCliOutput::targets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // on stderr
    // Each of the two commands is tried against six targets; the message is a substring expected
    // on stderr.
    for (const char *command : {"defaults", "print-config"}) {
        QTest::addRow("%s, pipe with a reader", command) << command << "fifo" << 0 << "";
        QTest::addRow("%s, pipe without a reader", command)
            << command << "lonely fifo" << 1 << "no program reads from this pipe";
        QTest::addRow("%s, folder", command) << command << "folder" << 1 << "it is a folder";
        QTest::addRow("%s, socket", command) << command << "socket" << 1 << "it is a socket";
        QTest::addRow("%s, -", command) << command << "-" << 0 << " to -";
        QTest::addRow("%s, /dev/stdout", command)
            << command << "/dev/stdout" << 0 << " to /dev/stdout";
    }
}

void TstCliOutput::targets()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QString path = target;
    const bool fifo = target.endsWith(QLatin1String("fifo"));
    if (fifo || target == QLatin1String("folder") || target == QLatin1String("socket")) {
        // A per-command name is used, for example "lonely-fifo-defaults". Anything left there
        // earlier is removed first so that mkfifo, mkpath or bind can succeed.
        path = m_dir.filePath(QString(target).replace(' ', '-') + '-' + command);
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    const QByteArray name = QFile::encodeName(path);
    int reader = -1;
    int server = -1;
    // The guard closes the descriptors on every return, including the early returns of a failed
    // QVERIFY.
    const auto closeAll = qScopeGuard([&] {
        if (reader >= 0)
            ::close(reader);
        if (server >= 0)
            ::close(server);
    });
    if (fifo) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (target == QLatin1String("fifo"))
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    } else if (target == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (target == QLatin1String("socket")) {
        server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // sun_path must also hold the terminating zero that the {} initialisation supplies.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }

    QStringList args{command};
    if (command == QLatin1String("print-config"))
        args << m_vrn;
    args << QStringLiteral("-o") << path;
    QProcess p;
    p.start(cliExe(), args);
    // What comes through the pipe, read while the command writes (a PDF fills a pipe).
    QByteArray piped;
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        char buffer[65536];
        // Without a reader n is 0. With an empty non-blocking pipe, read gives -1, and the loop
        // then waits or stops. The loop ends only when read brings nothing and the process has
        // stopped, so the pipe is fully drained.
        const ssize_t n = reader >= 0 ? ::read(reader, buffer, sizeof buffer) : 0;
        if (n > 0)
            piped.append(buffer, n);
        else if (p.state() == QProcess::NotRunning)
            break;
        else
            p.waitForFinished(20);
    }
    // The loop may also have ended on its deadline.
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(1000));
    const QByteArray out = p.readAllStandardOutput();
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == exitCode, qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));

    // A configuration file starts with its tag; print-config's PDF starts with "%PDF".
    const QByteArray start = command == QLatin1String("defaults") ? "VRN4750A" : "%PDF";
    if (target == QLatin1String("-") || target == QLatin1String("/dev/stdout")) {
        QVERIFY2(out.startsWith(start), out.left(80).constData());
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("-"))));
    } else {
        struct stat st;
        // lstat checks the path itself, so its type is seen exactly as it is.
        QCOMPARE(::lstat(name.constData(), &st), 0);
        // The target is what it was: nothing renamed over it.
        QVERIFY(fifo ? S_ISFIFO(st.st_mode)
                     : (target == QLatin1String("folder") ? S_ISDIR(st.st_mode)
                                                          : S_ISSOCK(st.st_mode)));
        // The whole document came through the pipe: it starts right, and for a PDF its "%%EOF" end
        // is there too.
        if (target == QLatin1String("fifo"))
            QVERIFY2(piped.startsWith(start) &&
                         piped.contains(command == "defaults" ? QByteArray("VRN4750A")
                                                              : QByteArray("%%EOF")),
                     piped.left(80).constData());
    }
}

QTEST_GUILESS_MAIN(TstCliOutput)
#include "tst_clioutput.moc"
