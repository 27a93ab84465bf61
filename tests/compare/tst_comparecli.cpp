// SPDX-License-Identifier: GPL-3.0-or-later
// vrn4750-cli compare and write-config --verify, against files and vrn4750-sim as a process.

#include "toolprocess.h"

#include <QTemporaryDir>
#include <QtTest>

// initTestCase writes the defaults file once into m_dir. The other slots derive single-word
// variants of it through changed() and read fields back with word().
class TstCompareCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileAgainstFile();
    void allAndCsv();
    void fileAgainstModule();
    void wrongUsageOrUnreadableSource_data();
    void wrongUsageOrUnreadableSource();
    void verifyAfterWriting_data();
    void verifyAfterWriting();

private:
    // The defaults file with word k set to value.
    QString changed(const QString &name, int k, int value);
    // Every file made by changed() starts from this one.
    QString m_defaults;
    // Removes the defaults file and every variant when the test object is destroyed.
    QTemporaryDir m_dir;
};

static QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstCompareCli::initTestCase()
{
    m_defaults = m_dir.filePath(QStringLiteral("defaults.Vrn"));
    QCOMPARE(runCli({QStringLiteral("defaults"), QStringLiteral("-o"), m_defaults}).exitCode, 0);
}

QString TstCompareCli::changed(const QString &name, int k, int value)
{
    QByteArray text = readAll(m_defaults);
    // Overwrites the five characters at offset 8 + 5 * k with the value, padded with leading
    // zeros. For example, k = 32 and value 305 put "00305" at bytes 168 to 172.
    text.replace(8 + 5 * k, 5, QByteArray::number(value).rightJustified(5, '0'));
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

static int word(const QString &file, int k)
{
    // Reads the same five-character field. "00305" converts to 305.
    return readAll(file).mid(8 + 5 * k, 5).toInt();
}

void TstCompareCli::fileAgainstFile()
{
    CliRun r = runCli({QStringLiteral("compare"), m_defaults, m_defaults});
    QCOMPARE(r.exitCode, 0);
    // Identical sources give exit code 0 and print no rows.
    QVERIFY(r.out.isEmpty());

    const int ov = word(m_defaults, 32);
    // The new file differs from the defaults in word 32 alone.
    const QString other = changed(QStringLiteral("ov.Vrn"), 32, ov + 5);
    r = runCli({QStringLiteral("compare"), m_defaults, other});
    QCOMPARE(r.exitCode, 1);
    // One tab-separated row: word, caption, then each side's value with its unit.
    QCOMPARE(r.out, QStringLiteral("32\tGenerator over voltage shutdown\t%1V Ph-N\t%2V Ph-N\n")
                        .arg(ov)
                        .arg(ov + 5));

    // In Chinese the caption is the Chinese one; the numbers stay.
    r = runCli({QStringLiteral("compare"), m_defaults, other, QStringLiteral("--chinese")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.startsWith(QStringLiteral("32\t")) &&
                 !r.out.contains(QStringLiteral("Generator over voltage shutdown")) &&
                 r.out.contains(QString::number(ov + 5)),
             qPrintable(r.out));
}

void TstCompareCli::allAndCsv()
{
    // Flips word 1: a non-zero value becomes 0, and 0 becomes 1.
    const QString other = changed(QStringLiteral("sms.Vrn"), 1, word(m_defaults, 1) ? 0 : 1);
    const QString csv = m_dir.filePath(QStringLiteral("all.csv"));
    // --all lists every setting, not only the differences. The exit code is still 1 because one
    // word differs.
    const CliRun r = runCli({QStringLiteral("compare"), m_defaults, other, QStringLiteral("--all"),
                             QStringLiteral("--csv"), csv});
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 200);
    for (const QString &line : lines)
        QCOMPARE(line.count(QLatin1Char('\t')), 3);
    QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^1\tSMS enabled\t"))).size() == 1);

    const QList<QByteArray> rows = readAll(csv).split('\n');
    // Splitting on '\n' gives the header, one row per listed line, and an empty piece after the
    // last line break. So 250 listed rows give 252 pieces.
    QCOMPARE(rows.size() - 1, lines.size() + 1); // a header, the rows, the last line break
    QVERIFY(
        rows[0].contains(QStringLiteral("\"Word\",\"Page\",\"Setting\",\"%1\",\"%2\",\"Differs\"")
                             .arg(m_defaults, other)
                             .toUtf8()));
}

void TstCompareCli::fileAgainstModule()
{
    SimProcess sim;
    QVERIFY(!sim.port().isEmpty());
    CliRun r = runCli({QStringLiteral("compare"), m_defaults, QStringLiteral("module"),
                       QStringLiteral("--port"), sim.port()});
    // A simulator started with no arguments is expected to hold the same words as the defaults
    // file.
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));

    const QString other = changed(QStringLiteral("timer.Vrn"), 13, word(m_defaults, 13) + 1);
    // "module" may be either side. Here it is the first source.
    r = runCli({QStringLiteral("compare"), QStringLiteral("module"), other,
                QStringLiteral("--port"), sim.port()});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.startsWith(QStringLiteral("13\tStart delay\t")), qPrintable(r.out));
    // Only word 13 differs, so there is exactly one row.
    QCOMPARE(r.out.count(QLatin1Char('\n')), 1);
}

void TstCompareCli::wrongUsageOrUnreadableSource_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("no-such-file.Vrn"));
    QTest::newRow("one source") << QStringList{QStringLiteral("x.Vrn")} << "two sources";
    QTest::newRow("missing file") << QStringList{missing, missing} << "no-such-file.Vrn";
    QTest::newRow("module without port")
        << QStringList{QStringLiteral("module"), missing} << "--port";
    QTest::newRow("unknown option")
        << QStringList{missing, missing, QStringLiteral("--sideways")} << "sideways";
}

void TstCompareCli::wrongUsageOrUnreadableSource()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Every row fails with usage exit code 2, including an unreadable file, and the message names
    // the problem.
    args.prepend(QStringLiteral("compare"));
    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

void TstCompareCli::verifyAfterWriting_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("keeps everything") << QStringList{} << 0 << QStringList{};
    // Each --keep k=v makes the simulator hold v in word k, whatever is written. Verification
    // should then list words 13 and 32 in that order.
    QTest::newRow("keeps two words otherwise")
        << QStringList{QStringLiteral("--keep"), QStringLiteral("13=7"), QStringLiteral("--keep"),
                       QStringLiteral("32=300")}
        << 1
        << QStringList{QStringLiteral("13\tStart delay\t"),
                       QStringLiteral("32\tGenerator over voltage shutdown\t")};
}

void TstCompareCli::verifyAfterWriting()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QStringList, listed);
    SimProcess sim(simArgs);
    QVERIFY(!sim.port().isEmpty());
    const CliRun r = runCli({QStringLiteral("write-config"), m_defaults, QStringLiteral("--port"),
                             sim.port(), QStringLiteral("--verify")});
    // QTEST compares with the exitCode column directly, so that column needs no QFETCH.
    QTEST(r.exitCode, "exitCode");
    // Only lines that contain a tab are rows of the verify listing.
    const QStringList lines = r.out.split(QLatin1Char('\n')).filter(QStringLiteral("\t"));
    QCOMPARE(lines.size(), listed.size());
    for (int i = 0; i < listed.size(); ++i)
        QVERIFY2(lines[i].startsWith(listed[i]), qPrintable(lines[i]));
    if (listed.isEmpty())
        QVERIFY(
            r.out.contains(QStringLiteral("Verified: the module holds every setting written.")));
    else
        QVERIFY2(r.err.contains(QStringLiteral("Settings the module did not keep: 2")),
                 qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TstCompareCli)
#include "tst_comparecli.moc"
