// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolprocess.h"

#include "config/registermap.h"
#include "config/vrnfile.h"
#include "editors/editorstate.h"
#include "history/archivelocation.h"
#include "sim/modulesimulator.h"
#include "testarchives.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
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

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty one compare equal.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Builds editor state from its start-up values and puts the description into Text1[5], so each
// call with a new text gives a set of configuration words that differs from the others.
QVector<quint16> configuration(const QString &description)
{
    EditorState s(false);
    s.startUp();
    s.Text1[5]->setText(description);
    return RegisterMap(s).fileWords();
}

// A connection of this program to an archive (a file, or a database on the test server), for
// looking inside or holding a lock.
class Sql
{
public:
    // The connection name is random so several Sql objects, and the test's other connections, can
    // be open at once. On SQLite the location is the file path. On the server, host and user come
    // from the environment and the database is the last path segment of the location. A failed
    // open is not reported here; later queries return the error text instead.
    explicit Sql(const QString &where)
        : m_name(QStringLiteral("sql%1").arg(QRandomGenerator::global()->generate()))
    {
        if (!TestArchives::onServer()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            db.setDatabaseName(where);
            db.open();
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(qEnvironmentVariable("VRN_TEST_PGHOST"));
        db.setUserName(qEnvironmentVariable("VRN_TEST_PGUSER"));
        db.setDatabaseName(where.section(QLatin1Char('/'), -1));
        db.open();
    }
    // Removes the named connection when the object goes, which also ends any lock its open
    // transaction still holds.
    ~Sql() { QSqlDatabase::removeDatabase(m_name); }
    // Gives the first column of the first row. When the query fails or returns no row, it gives
    // the error text in parentheses, so a failed comparison shows why.
    QString value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql) && q.next() ? q.value(0).toString()
                                       : QStringLiteral("(%1)").arg(q.lastError().text());
    }
    // Only whether the statement ran; any rows it returns are dropped.
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql);
    }
    // Closes the connection but keeps its name registered until the destructor.
    void close() { QSqlDatabase::database(m_name).close(); }

private:
    // The connection's registered name.
    QString m_name;
};

} // namespace

// An archive that cannot be written leaves the command as it is; a killed command leaves an
// archive that is whole and holds every record that was completed. On SQLite files, or on the
// test server (TestArchives).
class TstArchiveSafety : public QObject
{
    Q_OBJECT

private:
    // Holds the output files and, without a server, the SQLite archives; path() joins names into
    // it.
    QTemporaryDir m_dir;
    TestArchives m_archives;
    ModuleSimulator m_sim;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Stops early when no test archives can be had. Otherwise it opens the simulated module on a
    // pseudo terminal and loads a configuration, so read-config has something to read.
    void initTestCase()
    {
        VRN_NEED_TEST_ARCHIVES(m_archives);
        QVERIFY(m_sim.openPseudoTerminal());
        m_sim.state().setConfigWords(configuration(QStringLiteral("Safety")));
    }

    // Each row sets up one way an archive can be unusable, named by kind. reason is the text the
    // single stderr line must contain. A server run and a file run use different rows.
    void unusableArchiveLeavesReadConfigAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // in the one line on stderr
        if (TestArchives::onServer()) {
            QTest::newRow("server down") << "down"
                                         << "cannot connect: connection to server on socket";
            QTest::newRow("no such database") << "no database"
                                              << "database \"vrn_none\" does not exist";
            QTest::newRow("another program's database") << "foreign"
                                                        << "is a database of another program";
            QTest::newRow("password in the address")
                << "password"
                << "a password does not go into the address; give it in PGPASSWORD or ~/.pgpass";
            QTest::newRow("locked") << "locked"
                                    << "lock timeout";
            QTest::newRow("newer schema") << "newer"
                                          << "newer version of the tool";
            QTest::newRow("no driver") << "no driver"
                                       << "no PostgreSQL driver";
            return;
        }
        QTest::newRow("locked") << "locked"
                                << "database is locked";
        // An empty reason matches any text, so this row checks only the prefix and the one-line
        // shape of the message.
        QTest::newRow("read-only") << "read-only"
                                   << "";
        QTest::newRow("damaged") << "damaged"
                                 << "not a readable archive";
        QTest::newRow("a folder") << "folder"
                                  << "is not a file";
        QTest::newRow("newer schema") << "newer"
                                      << "newer version of the tool";
    }
    // Runs read-config once without an archive as the reference, then again against the unusable
    // archive. The second run must still succeed with the same output and the same file, report
    // one line on stderr, and leave the archive as it was.
    void unusableArchiveLeavesReadConfigAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const bool server = TestArchives::onServer();
        const QString folder = path(kind);
        QVERIFY(QDir().mkpath(folder));
        QString archive =
            server ? m_archives.fresh(kind) : folder + QStringLiteral("/archive.sqlite");
        const QString out = path(QStringLiteral("out-%1.Vrn").arg(kind));
        const QStringList read{"read-config", "--port", m_sim.portName(), "-o", out};

        // The command as it is without an archive.
        const CliRun plain = runCliServed(read + QStringList{"--no-archive"});
        // The reference run must succeed before its output can be compared against.
        QCOMPARE(plain.exitCode, 0);
        // The reference file is removed so the later comparison shows that the run with the
        // archive wrote the file itself.
        const QByteArray saved = contents(out);
        QVERIFY(QFile::remove(out));

        // For these kinds, an ordinary run first creates the archive and its tables, so the lock,
        // version change or hidden drivers later meet an existing archive rather than a missing
        // one.
        if (kind == QLatin1String("locked") || kind == QLatin1String("read-only") ||
            kind == QLatin1String("newer") || kind == QLatin1String("no driver"))
            QCOMPARE(runCliServed(read + QStringList{"--archive", archive}).exitCode, 0);
        // Holds the lock until the end of this function.
        std::unique_ptr<Sql> holder;
        // Stays the tool itself unless a private mount makes unshare the program to run.
        QString program = cliExe();
        // Root writes any file and reads any folder: a mount of the command's own changes that.
        const auto privateMount = [&program, &archive, &read](const QString &command,
                                                              const QString &target) {
            // In a mount namespace of its own, the shell runs the command with the target as $1.
            // It then drops the target and execs the remaining arguments. A probe that execs true
            // shows whether unshare and the mount work here; an empty list tells the caller to
            // skip.
            program = QStringLiteral("unshare");
            const QStringList wrap{"-m", "sh",
                                   "-c", command + QStringLiteral(" && shift && exec \"$@\""),
                                   "sh", target};
            const CliRun probe = runProgramServed(program, QStringList(wrap) << "true");
            return probe.exitCode == 0
                       ? wrap + QStringList{cliExe()} + read + QStringList{"--archive", archive}
                       : QStringList();
        };
        QStringList args = read + QStringList{"--archive", archive};
        if (kind == QLatin1String("locked")) {
            // SQLite's exclusive transaction keeps every other connection out until the holder
            // goes. On the server, the table lock inside an open transaction blocks any use of
            // units just the same.
            holder = std::make_unique<Sql>(archive);
            QVERIFY(
                holder->exec(server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN EXCLUSIVE")));
            if (server)
                QVERIFY(holder->exec(QStringLiteral("LOCK TABLE units IN ACCESS EXCLUSIVE MODE")));
        } else if (kind == QLatin1String("newer")) {
            // The temporary connection sets a version above what the tool knows and is gone at the
            // end of the statement.
            QVERIFY(Sql(archive).exec(server
                                          ? QStringLiteral("UPDATE archive_info SET version = 99")
                                          : QStringLiteral("PRAGMA user_version = 99")));
        } else if (kind == QLatin1String("damaged")) {
            // 16384 random bytes become the archive file, which the first run did not create for
            // this kind.
            QByteArray junk(16384, '\0');
            for (char &c : junk)
                c = char(QRandomGenerator::global()->bounded(256));
            QVERIFY(writeFile(archive, junk));
        } else if (kind == QLatin1String("folder")) {
            // A folder stands where the archive file would be.
            QVERIFY(QDir().mkpath(archive));
        } else if (kind == QLatin1String("down")) {
            // The host is a percent-encoded folder path. The PostgreSQL client treats a host
            // starting with a slash as a socket folder, and no server listens in this one.
            archive = QStringLiteral("postgresql://vrntest@%1/db")
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(folder)));
            args = read + QStringList{"--archive", archive};
        } else if (kind == QLatin1String("no database")) {
            // A location naming a database that does not exist on the server.
            archive = TestArchives::location(QStringLiteral("vrn_none"));
            args = read + QStringList{"--archive", archive};
        } else if (kind == QLatin1String("foreign")) {
            // A table the tool does not know turns the fresh database into one of another program.
            QVERIFY(m_archives.exec(archive, QStringLiteral("CREATE TABLE t (x INTEGER)")));
        } else if (kind == QLatin1String("password")) {
            // Puts a password into the address; the check after the run makes sure it never
            // reaches stderr.
            archive.replace(QStringLiteral("vrntest@"), QStringLiteral("vrntest:s3cret@"));
            args = read + QStringList{"--archive", archive};
        } else if (kind == QLatin1String("no driver")) {
            // The drivers' folder hidden from the command alone.
            const QString drivers =
                QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/sqldrivers");
            // Only root can mount. The tmpfs covers the drivers folder inside the command's own
            // namespace, so only the command sees it empty.
            args = ::geteuid() == 0
                       ? privateMount(QStringLiteral("mount -t tmpfs none \"$1\""), drivers)
                       : QStringList();
            if (args.isEmpty())
                QSKIP("no private mount here to hide the SQL drivers from the command");
        } else if (::geteuid() != 0) {
            // Without root, permissions are enough. The file becomes read-only and the folder
            // loses write permission, so nothing can be created beside the file either.
            QVERIFY(QFile::setPermissions(archive, QFile::ReadOwner | QFile::ReadGroup));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // The folder becomes a read-only mount for the command.
            args = privateMount(QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o "
                                               "remount,ro,bind \"$1\""),
                                folder);
            if (args.isEmpty())
                QSKIP("no read-only mount for root here (unshare -m refused)");
        }
        // What a server's database holds: its tables and the configurations kept.
        const auto held = [this, server, &archive] {
            if (!server)
                return QFileInfo(archive).isFile() ? contents(archive) : QByteArray();
            const QString tables =
                QStringLiteral("SELECT string_agg(table_name, ',' ORDER BY table_name) FROM "
                               "information_schema.tables WHERE table_schema = current_schema()");
            return (m_archives.value(archive, tables).toString() + QLatin1Char('|') +
                    m_archives.value(archive, QStringLiteral("SELECT count(*) FROM configs"))
                        .toString())
                .toUtf8();
        };
        const QByteArray before = held();

        // The run must succeed as if no archive had been given: same exit code, same stdout, and a
        // file equal to the reference.
        const CliRun r = runProgramServed(program, args);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, plain.out);
        QCOMPARE(contents(out), saved);
        // The message must begin with the archive as the tool shows it, be exactly one line, and
        // contain the row's reason.
        const QString prefix = QStringLiteral("vrn4750-cli: the archive %1 was not updated: ")
                                   .arg(ArchiveLocation::shown(archive));
        QVERIFY2(r.err.startsWith(prefix) && r.err.count(QLatin1Char('\n')) == 1 &&
                     r.err.endsWith(QLatin1Char('\n')) && r.err.contains(reason),
                 qPrintable(r.err));
        // The password put into the address must not be printed back.
        QVERIFY2(!r.err.contains(QStringLiteral("s3cret")), qPrintable(r.err));
        // Never written, replaced or removed.
        if (kind == QLatin1String("damaged") || kind == QLatin1String("read-only") ||
            kind == QLatin1String("newer") || kind == QLatin1String("foreign") ||
            kind == QLatin1String("locked"))
            QCOMPARE(held(), before);
        // The folder kind must still find a folder there after the run.
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(archive).isDir());
        // Gives write permission back so the temporary folder can be removed; under root the
        // permissions were never changed.
        if (::geteuid() != 0)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // read-config and events killed at random moments while they keep what they read, a
    // bounded number of times: the archive stays whole, and every run that ended holds its
    // records.
    void killedWhileArchiving()
    {
        // One fresh archive is shared by every run of this test, so earlier runs' records pile up.
        const QString archive = m_archives.fresh(QStringLiteral("killed"));
        // The kill delays depend only on this seed, and it is printed so a failing sequence can be
        // run again.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("kill delays from seed %u", seed);
        ModuleState &m = m_sim.state();
        // Event times start here and are one minute apart, one per event logged.
        const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
        int logged = 0;
        int answers = 0;
        // Counts the frames the simulator sends in the current run; each run resets it to zero.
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
        // The two kinds alternate, nine runs each; only the first run of each kind is spared from
        // the kill timer.
        constexpr int runs = 18;
        for (int run = 0; run < runs; ++run) {
            const bool events = run % 2 == 1;
            const bool measured = run < 2;
            QStringList args{"--port", m_sim.portName(), "--archive", archive};
            int lastAnswer = 0; // of events
            if (events) {
                // Every events run adds ten events with codes cycling through 0 to 11, so logged
                // grows by ten per events run.
                for (int i = 0; i < 10; ++i, ++logged)
                    m.addEvent(quint8(logged % 12), start.addSecs(60 * logged));
                args.prepend(QStringLiteral("events"));
                // With logged = 10 after the first events run, the 11th sent frame is the last
                // answer. Across nine runs logged reaches only 90, so the cap of 200 is never hit.
                lastAnswer = 1 + qMin(logged, 200); // the status, then every record
            } else {
                // A new description per run makes each finished read-config file differ, so
                // finding it in the archive means finding this run's record.
                m.setConfigWords(configuration(QStringLiteral("Run %1").arg(run)));
                // The subcommand goes first, so args.at(2) is the output path.
                args =
                    QStringList{"read-config", "-o", path(QStringLiteral("run%1.Vrn").arg(run))} +
                    args;
            }
            // Measured runs get -1, meaning no kill. The others get a delay from 0 up to the
            // measured tail inclusive, so kills land anywhere inside the archiving.
            const int delayMs = measured ? -1 : random.bounded(int(tailMs[events]) + 1);
            answers = 0;
            QProcess p;
            QEventLoop loop;
            QElapsedTimer sinceLastAnswer;
            QTimer kill;
            kill.setSingleShot(true);
            // A process that already ended is not counted as killed.
            connect(&kill, &QTimer::timeout, &p, [&p, &killed] {
                if (p.state() == QProcess::Running) {
                    ::kill(pid_t(p.processId()), SIGKILL);
                    ++killed;
                }
            });
            // Only the first call counts. It starts the stopwatch and, for unmeasured runs, the
            // kill timer.
            const auto archivingBegins = [&sinceLastAnswer, &kill, delayMs] {
                if (sinceLastAnswer.isValid())
                    return;
                sinceLastAnswer.start();
                if (delayMs >= 0)
                    kill.start(delayMs);
            };
            // For read-config, archiving begins when the output file appears in the folder.
            QFileSystemWatcher saved({m_dir.path()});
            const QString output = events ? QString() : args.at(2);
            connect(&saved, &QFileSystemWatcher::directoryChanged, this,
                    [&output, &archivingBegins] {
                        if (!output.isEmpty() && QFile::exists(output))
                            archivingBegins();
                    });
            // The counter's connection was made earlier and runs first, so answers already
            // includes this frame. It equals lastAnswer just as the module's last answer goes out.
            const QMetaObject::Connection armed =
                connect(&m_sim, &ModuleSimulator::frameLogged, this,
                        [&answers, lastAnswer, events, &archivingBegins](const SimFrame &f) {
                            if (events && f.direction == SimFrame::Sent && answers == lastAnswer)
                                archivingBegins();
                        });
            connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
            // A hung run ends the wait after a minute and then fails the check on the process
            // state.
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            p.start(cliExe(), args);
            QVERIFY(p.waitForStarted());
            loop.exec();
            // The lambda refers to this run's locals, so it must not fire in later runs.
            disconnect(armed);
            QCOMPARE(p.state(), QProcess::NotRunning);
            // A measured run must end normally. The time from the start of archiving to its end
            // sets the bound for later kills of the same kind.
            if (measured) {
                QCOMPARE(p.exitStatus(), QProcess::NormalExit);
                tailMs[events] = sinceLastAnswer.elapsed();
                qInfo("%s: %lld ms from the start of archiving to the end",
                      events ? "events" : "read-config", tailMs[events]);
            }
            // A run that finished before its timer fired counts as completed, and its file must be
            // found in the archive.
            if (p.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(p.exitCode(), 0);
                QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
                if (!events)
                    completed << contents(args.at(2));
            }
        }
        qInfo("%d of %d runs killed", killed, runs);
        // At least one kill must have struck a running process, or nothing was tested.
        QVERIFY(killed > 0);

        {
            // Scoped so this connection is closed before the tool reads the archive.
            Sql sql(archive);
            if (!TestArchives::onServer())
                QCOMPARE(sql.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            // No half-kept image: every one is whole.
            QCOMPARE(sql.value(QStringLiteral("SELECT count(*) FROM images WHERE length(words) "
                                              "!= 746")),
                     QStringLiteral("0"));
        }
        // Every read that ended is there, byte for byte.
        QSet<QByteArray> kept;
        // Each unit line starts with its name before a tab. Its configurations are fetched by
        // number from 1 up to the number of lines listed.
        const QStringList units = runCliServed({"history", "units", "--archive", archive})
                                      .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &u : units) {
            const QString name = u.section(QLatin1Char('\t'), 0, 0);
            const int n = runCliServed({"history", "configs", name, "--archive", archive})
                              .out.count(QLatin1Char('\n'));
            for (int i = 1; i <= n; ++i) {
                // The same file is overwritten by each fetch and read right after.
                const QString file = path(QStringLiteral("kept.Vrn"));
                QCOMPARE(runCliServed({"history", "get", name, QString::number(i), "-o", file,
                                       "--archive", archive})
                             .exitCode,
                         0);
                kept.insert(contents(file));
            }
        }
        // Every completed read-config file must be among those kept, byte for byte.
        for (const QByteArray &file : std::as_const(completed))
            QVERIFY(kept.contains(file));
        // One more read after all: the event history is every event logged, each once.
        const CliRun last =
            runCliServed({"events", "--port", m_sim.portName(), "--archive", archive});
        // One line per logged event, so killed events runs neither lost records nor added extra
        // ones.
        QCOMPARE(last.exitCode, 0);
        QCOMPARE(last.out.count(QLatin1Char('\n')), logged);
    }
};

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(TstArchiveSafety)
#include "tst_archivesafety.moc"
