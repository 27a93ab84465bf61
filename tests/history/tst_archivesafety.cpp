// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolprocess.h"

#include "config/registermap.h"
#include "config/vrnfile.h"
#include "editors/editorstate.h"
#include "sim/modulesimulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QVector<quint16> configuration(const QString &description)
{
    EditorState s(false);
    s.startUp();
    s.Text1[5]->setText(description);
    return RegisterMap(s).fileWords();
}

// A connection of this program to an archive file, for looking inside or holding a lock.
class Sql
{
public:
    explicit Sql(const QString &path)
        : m_name(QStringLiteral("sql%1").arg(QRandomGenerator::global()->generate()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Sql() { QSqlDatabase::removeDatabase(m_name); }
    QString value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql) && q.next() ? q.value(0).toString()
                                       : QStringLiteral("(%1)").arg(q.lastError().text());
    }
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql);
    }
    void close() { QSqlDatabase::database(m_name).close(); }

private:
    QString m_name;
};

} // namespace

// An archive that cannot be written leaves the command as it is; a killed command leaves an
// archive that is whole and holds every record that was completed.
class TstArchiveSafety : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ModuleSimulator m_sim;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sim.openPseudoTerminal());
        m_sim.state().setConfigWords(configuration(QStringLiteral("Safety")));
    }

    void unusableArchiveLeavesReadConfigAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // in the one line on stderr
        QTest::newRow("locked") << "locked"
                                << "database is locked";
        QTest::newRow("read-only") << "read-only"
                                   << "";
        QTest::newRow("damaged") << "damaged"
                                 << "not a readable archive";
        QTest::newRow("a folder") << "folder"
                                  << "is not a file";
        QTest::newRow("newer schema") << "newer"
                                      << "newer version of the tool";
    }
    void unusableArchiveLeavesReadConfigAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString folder = path(kind);
        QVERIFY(QDir().mkpath(folder));
        const QString archive = folder + QStringLiteral("/archive.sqlite");
        const QString out = path(QStringLiteral("out-%1.Vrn").arg(kind));
        const QStringList read{"read-config", "--port", m_sim.portName(), "-o", out};

        // The command as it is without an archive.
        const CliRun plain = runCliServed(read + QStringList{"--no-archive"});
        QCOMPARE(plain.exitCode, 0);
        const QByteArray saved = contents(out);
        QVERIFY(QFile::remove(out));

        if (kind != QLatin1String("damaged") && kind != QLatin1String("folder"))
            QCOMPARE(runCliServed(read + QStringList{"--archive", archive}).exitCode, 0);
        std::unique_ptr<Sql> holder;
        QString program = cliExe();
        QStringList args = read + QStringList{"--archive", archive};
        if (kind == QLatin1String("locked")) {
            holder = std::make_unique<Sql>(archive);
            QVERIFY(holder->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        } else if (kind == QLatin1String("newer")) {
            Sql(archive).exec(QStringLiteral("PRAGMA user_version = 99"));
        } else if (kind == QLatin1String("damaged")) {
            QByteArray junk(16384, '\0');
            for (char &c : junk)
                c = char(QRandomGenerator::global()->bounded(256));
            QVERIFY(writeFile(archive, junk));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(archive));
        } else if (::geteuid() != 0) {
            QVERIFY(QFile::setPermissions(archive, QFile::ReadOwner | QFile::ReadGroup));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // Root writes any file: the folder becomes a read-only mount for the command.
            program = QStringLiteral("unshare");
            args = QStringList{"-m",
                               "sh",
                               "-c",
                               "mount --bind \"$1\" \"$1\" && mount -o remount,ro,bind \"$1\" "
                               "&& shift && exec \"$@\"",
                               "sh",
                               folder,
                               cliExe()} +
                   args;
            const CliRun probe = runProgramServed(program, QStringList{args.mid(0, 6)} << "true");
            if (probe.exitCode != 0)
                QSKIP("no read-only mount for root here (unshare -m refused)");
        }
        const QByteArray before = QFileInfo(archive).isFile() ? contents(archive) : QByteArray();

        const CliRun r = runProgramServed(program, args);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, plain.out);
        QCOMPARE(contents(out), saved);
        const QString prefix = QStringLiteral("vrn4750-cli: the archive %1 was not updated: ")
                                   .arg(QDir::toNativeSeparators(archive));
        QVERIFY2(r.err.startsWith(prefix) && r.err.count(QLatin1Char('\n')) == 1 &&
                     r.err.endsWith(QLatin1Char('\n')) && r.err.contains(reason),
                 qPrintable(r.err));
        // Never written, replaced or removed.
        if (kind == QLatin1String("damaged") || kind == QLatin1String("read-only") ||
            kind == QLatin1String("newer"))
            QCOMPARE(contents(archive), before);
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(archive).isDir());
        if (::geteuid() != 0)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // read-config and events killed at random moments while they keep what they read, a
    // bounded number of times: the archive stays whole, and every run that ended holds its
    // records.
    void killedWhileArchiving()
    {
        const QString archive = path(QStringLiteral("killed.sqlite"));
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("kill delays from seed %u", seed);
        ModuleState &m = m_sim.state();
        const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
        int logged = 0;
        int answers = 0;
        connect(&m_sim, &ModuleSimulator::frameLogged, this, [&answers](const SimFrame &f) {
            if (f.direction == SimFrame::Sent)
                ++answers;
        });

        QList<QByteArray> completed; // the files of the reads that ended
        int killed = 0;
        // Archiving begins after read-config has saved its file and after the module's last
        // answer to events. The first run of each goes to its end: the time from there to its
        // end bounds the later kills.
        qint64 tailMs[2] = {0, 0};
        constexpr int runs = 18;
        for (int run = 0; run < runs; ++run) {
            const bool events = run % 2 == 1;
            const bool measured = run < 2;
            QStringList args{"--port", m_sim.portName(), "--archive", archive};
            int lastAnswer = 0; // of events
            if (events) {
                for (int i = 0; i < 10; ++i, ++logged)
                    m.addEvent(quint8(logged % 12), start.addSecs(60 * logged));
                args.prepend(QStringLiteral("events"));
                lastAnswer = 1 + qMin(logged, 200); // the status, then every record
            } else {
                m.setConfigWords(configuration(QStringLiteral("Run %1").arg(run)));
                args =
                    QStringList{"read-config", "-o", path(QStringLiteral("run%1.Vrn").arg(run))} +
                    args;
            }
            const int delayMs = measured ? -1 : random.bounded(int(tailMs[events]) + 1);
            answers = 0;
            QProcess p;
            QEventLoop loop;
            QElapsedTimer sinceLastAnswer;
            QTimer kill;
            kill.setSingleShot(true);
            connect(&kill, &QTimer::timeout, &p, [&p, &killed] {
                if (p.state() == QProcess::Running) {
                    ::kill(pid_t(p.processId()), SIGKILL);
                    ++killed;
                }
            });
            const auto archivingBegins = [&sinceLastAnswer, &kill, delayMs] {
                if (sinceLastAnswer.isValid())
                    return;
                sinceLastAnswer.start();
                if (delayMs >= 0)
                    kill.start(delayMs);
            };
            QFileSystemWatcher saved({m_dir.path()});
            const QString output = events ? QString() : args.at(2);
            connect(&saved, &QFileSystemWatcher::directoryChanged, this,
                    [&output, &archivingBegins] {
                        if (!output.isEmpty() && QFile::exists(output))
                            archivingBegins();
                    });
            const QMetaObject::Connection armed =
                connect(&m_sim, &ModuleSimulator::frameLogged, this,
                        [&answers, lastAnswer, events, &archivingBegins](const SimFrame &f) {
                            if (events && f.direction == SimFrame::Sent && answers == lastAnswer)
                                archivingBegins();
                        });
            connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            p.start(cliExe(), args);
            QVERIFY(p.waitForStarted());
            loop.exec();
            disconnect(armed);
            QCOMPARE(p.state(), QProcess::NotRunning);
            if (measured) {
                QCOMPARE(p.exitStatus(), QProcess::NormalExit);
                tailMs[events] = sinceLastAnswer.elapsed();
                qInfo("%s: %lld ms from the start of archiving to the end",
                      events ? "events" : "read-config", tailMs[events]);
            }
            if (p.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(p.exitCode(), 0);
                QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
                if (!events)
                    completed << contents(args.at(2));
            }
        }
        qInfo("%d of %d runs killed", killed, runs);
        QVERIFY(killed > 0);

        {
            Sql sql(archive);
            QCOMPARE(sql.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            // No half-kept image: every one is whole.
            QCOMPARE(sql.value(QStringLiteral("SELECT count(*) FROM images WHERE length(words) "
                                              "!= 746")),
                     QStringLiteral("0"));
        }
        // Every read that ended is there, byte for byte.
        QSet<QByteArray> kept;
        const QStringList units = runCliServed({"history", "units", "--archive", archive})
                                      .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &u : units) {
            const QString name = u.section(QLatin1Char('\t'), 0, 0);
            const int n = runCliServed({"history", "configs", name, "--archive", archive})
                              .out.count(QLatin1Char('\n'));
            for (int i = 1; i <= n; ++i) {
                const QString file = path(QStringLiteral("kept.Vrn"));
                QCOMPARE(runCliServed({"history", "get", name, QString::number(i), "-o", file,
                                       "--archive", archive})
                             .exitCode,
                         0);
                kept.insert(contents(file));
            }
        }
        for (const QByteArray &file : std::as_const(completed))
            QVERIFY(kept.contains(file));
        // One more read after all: the event history is every event logged, each once.
        const CliRun last =
            runCliServed({"events", "--port", m_sim.portName(), "--archive", archive});
        QCOMPARE(last.exitCode, 0);
        QCOMPARE(last.out.count(QLatin1Char('\n')), logged);
    }
};

QTEST_GUILESS_MAIN(TstArchiveSafety)
#include "tst_archivesafety.moc"
