// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolprocess.h"

#include "config/configimage.h"
#include "config/registermap.h"
#include "config/vrnfile.h"
#include "editors/editorstate.h"
#include "eventlog/eventtexts.h"
#include "sim/modulesimulator.h"
#include "testarchives.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The factory configuration with a description and n timers moved on, as module words.
QVector<quint16> configuration(const QString &description, int changedTimers = 0)
{
    EditorState s(false);
    s.startUp();
    s.Text1[5]->setText(description);
    QVector<quint16> words = RegisterMap(s).fileWords();
    for (int k = 13; k < 13 + changedTimers; ++k)
        words[k] += 1;
    return words;
}

QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The rows of the events line form without their running number.
QStringList withoutNumbers(const QStringList &rows)
{
    QStringList out;
    for (const QString &r : rows)
        out << r.section(QLatin1Char('\t'), 1);
    return out;
}

} // namespace

// vrn4750-cli keeping what it sees of a simulated module, and the history command giving it
// back; every run in an empty folder of its own, each test with a new archive (a file, or a
// database on the test server).
class TstCliHistory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TestArchives m_archives;
    ModuleSimulator m_sim;
    QString m_archive;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    CliRun cli(QStringList args)
    {
        args << QStringLiteral("--port") << m_sim.portName();
        if (!args.contains(QStringLiteral("--archive")))
            args << QStringLiteral("--archive") << m_archive;
        return runCliServed(args);
    }
    CliRun history(QStringList args)
    {
        return runCliServed(QStringList{QStringLiteral("history")} + args +
                            QStringList{QStringLiteral("--archive"), m_archive});
    }

private slots:
    void initTestCase() { VRN_NEED_TEST_ARCHIVES(m_archives); }

    void init()
    {
        QVERIFY(m_sim.openPseudoTerminal());
        m_archive = m_archives.fresh(QString::fromLatin1(QTest::currentTestFunction()));
    }

    // Two reads between which settings changed: both listed with the count, each given back
    // byte for byte as read-config saved it.
    void readsListedWithChangesAndGivenBack()
    {
        m_sim.state().setConfigWords(configuration(QStringLiteral("Pump house")));
        CliRun r = cli({"read-config", "-o", path("a.Vrn")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        m_sim.state().setConfigWords(configuration(QStringLiteral("Pump house"), 3));
        QCOMPARE(cli({"read-config", "-o", path("b.Vrn")}).exitCode, 0);

        r = history({"units"});
        QCOMPARE(r.exitCode, 0);
        const QStringList unit = r.out.trimmed().split(QLatin1Char('\t'));
        QCOMPARE(unit.size(), 5);
        QCOMPARE(unit.mid(0, 2), (QStringList{"Pump house", "1"}));
        QCOMPARE(unit.at(3), m_sim.portName());

        r = history({"configs", "Pump house"});
        QCOMPARE(r.exitCode, 0);
        const QStringList rows = lines(r.out);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).section('\t', 0, 0), QStringLiteral("1"));
        QCOMPARE(rows.at(0).section('\t', 2), QStringLiteral("read\t-"));
        QCOMPARE(rows.at(1).section('\t', 2), QStringLiteral("read\t3"));
        QVERIFY(QDateTime::fromString(rows.at(1).section('\t', 1, 1),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .isValid());
        for (const auto &[n, file] : {std::pair{"1", "a.Vrn"}, std::pair{"2", "b.Vrn"}}) {
            r = history({"get", "Pump house", n, "-o", path("got.Vrn")});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(contents(path("got.Vrn")), contents(path(file)));
        }
        r = history({"get", "Pump house", "3", "-o", path("none.Vrn")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(!QFile::exists(path("none.Vrn")));
    }

    // Reads of a log that grew and wrapped, then was cleared and logged again with its clock
    // set back: one history, each event once, in order.
    void eventReadsMergeIntoOneHistory()
    {
        ModuleState &m = m_sim.state();
        const QDateTime start(QDate(2025, 6, 1), QTime(6, 0), Qt::UTC);
        const int codes[] = {0, 1, 2, 3, 11, 12};
        int next = 0;
        const auto log = [&m, &codes, &next, &start](int count, int minutesBack = 0) {
            for (int i = 0; i < count; ++i, ++next)
                m.addEvent(quint8(codes[next % 6]), start.addSecs(60 * (next - minutesBack)));
        };
        log(150);
        CliRun first = cli({"events", "--unit", "Mill"});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(lines(first.out).size(), 150);
        log(120); // 270 logged, the ring keeps the newest 200
        CliRun second = cli({"events"});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.err, QString());
        QCOMPARE(lines(second.out).size(), 200);
        QCOMPARE(cli({"events"}).exitCode, 0); // nothing new

        CliRun r = history({"events", "Mill"});
        QCOMPARE(r.exitCode, 0);
        QStringList expected = withoutNumbers(lines(second.out)) +
                               withoutNumbers(lines(first.out)).mid(80); // events 70..1
        QCOMPARE(withoutNumbers(lines(r.out)), expected);
        QCOMPARE(lines(r.out).first().section('\t', 0, 0), QStringLiteral("1"));
        QCOMPARE(lines(r.out).last().section('\t', 0, 0), QStringLiteral("270"));

        m.clearEventLog();
        log(3, 24 * 60); // a day back: dates run backwards
        CliRun third = cli({"events"});
        QCOMPARE(third.exitCode, 0);
        r = history({"events", "Mill", "--csv", path("history.csv")});
        QCOMPARE(r.exitCode, 0);
        expected = withoutNumbers(lines(third.out)) + expected;
        QCOMPARE(withoutNumbers(lines(r.out)), expected);
        QVERIFY(contents(path("history.csv")).contains(EventTexts::headers().first().toUtf8()));
        QCOMPARE(contents(path("history.csv")).count("\r\n"), 1 + 273);
    }

    // A write keeps what the module held first; writing that backup back restores the module.
    void writeKeepsABackupThatRestores()
    {
        const QVector<quint16> old = configuration(QStringLiteral("Old site"), 2);
        m_sim.state().setConfigWords(old);
        QCOMPARE(cli({"read-config", "-o", path("old.Vrn"), "--no-archive"}).exitCode, 0);
        QVERIFY(VrnFile::write(path("new.Vrn"),
                               VrnFile::SaveConfigVal1(configuration(QStringLiteral("New site"))),
                               nullptr));
        CliRun r = cli({"write-config", path("new.Vrn")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        QVERIFY(m_sim.state().configWords() != old);

        r = history({"configs", "Old site"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(lines(r.out).size(), 2);
        QCOMPARE(lines(r.out).at(0).section('\t', 2, 2), QStringLiteral("backup"));
        QCOMPARE(lines(r.out).at(1).section('\t', 2), QStringLiteral("written\t3"));
        QCOMPARE(history({"get", "Old site", "1", "-o", path("backup.Vrn")}).exitCode, 0);
        QCOMPARE(contents(path("backup.Vrn")), contents(path("old.Vrn")));

        // The module is known again by the description written, and gets its old one back.
        r = cli({"write-config", path("backup.Vrn"), "--verify"});
        QCOMPARE(r.exitCode, 0);
        // Every configuration word as it was (the others carry the module's own data).
        const QVector<quint16> now = m_sim.state().configWords();
        for (int k = 0; k < ConfigImage::Words; ++k) {
            if (!ConfigImage::isUnused(k))
                QVERIFY2(now.at(k) == old.at(k), qPrintable(QString::number(k)));
        }
        QCOMPARE(cli({"read-config", "-o", path("again.Vrn"), "--no-archive"}).exitCode, 0);
        QCOMPARE(contents(path("again.Vrn")), contents(path("old.Vrn")));
        r = history({"units"});
        QCOMPARE(lines(r.out).size(), 1);
        r = history({"configs", "Old site"});
        QCOMPARE(lines(r.out).size(), 5); // backup, written, backup, written, verify read

        // --no-backup reads nothing first.
        m_sim.clearFrames();
        QCOMPARE(cli({"write-config", path("new.Vrn"), "--no-backup"}).exitCode, 0);
        QCOMPARE(lines(history({"configs", "Old site"}).out).size(), 6);
        for (const QByteArray &request : m_sim.receivedRequests())
            QVERIFY(request.at(1) != 3 || request.size() != 8 ||
                    quint8(request.at(5)) < 100); // no block reads of the configuration
    }

    void historyUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("nothing asked") << QStringList{} << 2;
        QTest::newRow("unknown") << QStringList{"everything"} << 2;
        QTest::newRow("configs without unit") << QStringList{"configs"} << 2;
        QTest::newRow("get without -o") << QStringList{"get", "X", "1"} << 2;
        QTest::newRow("get N not a number") << QStringList{"get", "X", "one", "-o", "f"} << 2;
        QTest::newRow("-o elsewhere") << QStringList{"units", "-o", "f"} << 2;
        QTest::newRow("unknown unit") << QStringList{"configs", "Nobody"} << 1;
        QTest::newRow("merge into itself") << QStringList{"merge", "U", "U"} << 1;
        QTest::newRow("rename to a taken name") << QStringList{"rename", "U", "V"} << 1;
    }
    void historyUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QCOMPARE(cli({"remote", "start", "--unit", "U"}).exitCode, 0);
        QCOMPARE(cli({"remote", "stop", "--unit", "V"}).exitCode, 0);
        const CliRun r = history(args);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(lines(r.err).size(), 1);
        QVERIFY(r.out.isEmpty());
        // Nothing changed: both units there with their trail.
        QCOMPARE(lines(history({"units"}).out).size(), 2);
        QVERIFY(history({"trail", "U"}).out.contains(QStringLiteral("Remote command: start")));
        // Without an archive there is nothing to read, and none is made.
        const QString nothing = m_archives.fresh(QStringLiteral("missing"));
        const CliRun missing = runCliServed({"history", "units", "--archive", nothing});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY(m_archives.untouched(nothing));
    }

    void renameAndMergeUnits()
    {
        QCOMPARE(cli({"clock", "--set", "2026-01-02 03:04:05", "--unit", "A"}).exitCode, 0);
        QCOMPARE(cli({"module-password", "1234", "--unit", "B"}).exitCode, 0);
        CliRun r = history({"rename", "A", "Boiler room"});
        QCOMPARE(r.exitCode, 0);
        r = history({"merge", "B", "Boiler room"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(lines(history({"units"}).out).size(), 1);
        const QStringList trail = lines(history({"trail", "Boiler room"}).out);
        QCOMPARE(trail.size(), 2);
        QCOMPARE(trail.at(0).section('\t', 1, 1),
                 QStringLiteral("Clock set to 2026-01-02 03:04:05"));
        QCOMPARE(trail.at(1).section('\t', 1, 1), QStringLiteral("Module password changed"));
        QVERIFY(!trail.join('\n').contains(QStringLiteral("1234")));
    }
};

QTEST_GUILESS_MAIN(TstCliHistory)
#include "tst_clihistory.moc"
