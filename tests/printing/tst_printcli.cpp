/*
 * Runs the command-line tool through runCli, as a user would, and checks its exit codes and the
 * PDFs it writes. The PDFs are read back with pdftotext and pdfinfo, which are found on PATH.
 * initTestCase writes a default site file into a temporary directory that the later tests read, so
 * it must run first. The tests expect exit code 0 on success, 1 for refused or missing input and 2
 * for wrong usage. Page counts come from matching page objects in the raw PDF bytes.
 */
#include "toolprocess.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The print commands of vrn4750-cli, run as a user runs them.
class TestPrintCli : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Returns the exit code and, when err is given, stores the tool's error output in it.
    static int run(const QStringList &args, QString *err = nullptr)
    {
        const CliRun r = runCli(args);
        if (err)
            *err = r.err;
        return r.exitCode;
    }
    // Returns -1 when the file can't be opened or doesn't start with "%PDF". The lookahead skips
    // "/Pages" and longer names, so only single page objects are counted.
    static int pdfPages(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray pdf = f.readAll();
        if (!pdf.startsWith("%PDF"))
            return -1;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return int(QString::fromLatin1(pdf).count(page));
    }
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The "defaults" command writes site.Vrn, which the later tests print.
        QCOMPARE(run({"defaults", "-o", path("site.Vrn")}), 0);
    }

    void printsTheConfiguration_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("phrase"); // as a PDF reader copies it
        QTest::newRow("one copy") << QStringList{} << 3 << "Page 1 of 3.";
        QTest::newRow("two copies, Chinese")
            << QStringList{"--chinese", "--copies", "2"} << 6 << QString("第1页 共3页");
    }
    void printsTheConfiguration()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, pages);
        QFETCH(QString, phrase);
        const QString out = path("config.pdf");
        // Deleting the old output first keeps a PDF left by the previous data row from passing
        // this one.
        QFile::remove(out);
        QCOMPARE(run(QStringList{"print-config", path("site.Vrn"), "-o", out} + extra), 0);
        QCOMPARE(pdfPages(out), pages);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (Debian poppler-utils) is needed");
        QProcess p;
        p.start(pdftotext, {"-enc", "UTF-8", out, "-"});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(phrase), qPrintable(text.left(300)));
    }

    void refusedInputWritesNoPdf()
    {
        QFile bad(path("bad.Vrn"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Content that is not a valid file gives exit code 1, an error message and no PDF; missing
        // input files give 1 as well.
        bad.write("NOTAFILE00000");
        bad.close();
        const QString out = path("refused.pdf");
        QString err;
        QCOMPARE(run({"print-config", path("bad.Vrn"), "-o", out}, &err), 1);
        QVERIFY(!err.isEmpty());
        QVERIFY(!QFile::exists(out));
        QCOMPARE(run({"print-config", path("missing.Vrn"), "-o", out}), 1);
        QVERIFY(!QFile::exists(out));
        QCOMPARE(run({"insert-cards", path("missing.ert"), "-o", out}), 1);
        QVERIFY(!QFile::exists(out));
        // Wrong usage.
        QCOMPARE(run({"print-config", path("site.Vrn")}), 2);
        QCOMPARE(run({"insert-cards", path("a.ert"), "-o", out, "--copies", "many"}), 2);
        QCOMPARE(run({"insert-cards", path("a.ert"), "-o", out, "--copies", "-2147483648"}), 2);
        QCOMPARE(run({"print-config", path("site.Vrn"), "-o", out, "--copies", "100001"}), 2);
        QVERIFY(!QFile::exists(out));
    }

    // An insert file with the font size `size`.
    static bool writeInsert(const QString &file, const char *size)
    {
        QFile ert(file);
        if (!ert.open(QIODevice::WriteOnly))
            return false;
        // Four legends and the font name fill 30 characters each (150 in all). Then come six
        // 10-character fields, the size first, at characters 151 to 160, which is the range the
        // error message must name.
        QByteArray record;
        for (const char *t : {"Mains", "Generator", "Auto", "Alarm"})
            record += QByteArray(t).rightJustified(30, ' ');
        record += QByteArray("Arial").rightJustified(30, ' ');
        for (const char *t : {size, "True", "False", "False", "255", "0"})
            record += QByteArray(t).rightJustified(10, ' ');
        // The record ends in CRLF, and the write counts only if all of its bytes plus those 2 were
        // written.
        return ert.write(record + "\r\n") == record.size() + 2;
    }

    void printsInsertCards()
    {
        QVERIFY(writeInsert(path("panel.ert"), "10"));
        const QString out = path("cards.pdf");
        QCOMPARE(run({"insert-cards", path("panel.ert"), "-o", out, "--copies", "10"}), 0);
        QCOMPARE(pdfPages(out), 2);
        // A negative count is not a usage error: -3 still prints one page, and 10 or 18 copies
        // print two.
        QCOMPARE(run({"insert-cards", path("panel.ert"), "-o", out, "--copies", "-3"}), 0);
        QCOMPARE(pdfPages(out), 1);
        QCOMPARE(run({"insert-cards", path("panel.ert"), "-o", out, "--copies", "18"}), 0);
        QCOMPARE(pdfPages(out), 2);
    }

    // A size the card cannot hold is refused naming the field, before any drawing.
    void insertFontSizes_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("ordinary") << QByteArray("12.5") << 0;
        // 155.9 is the largest size accepted here and 156 is refused; sizes below one point are
        // refused too.
        QTest::newRow("as high as the card") << QByteArray("155.9") << 0;
        QTest::newRow("beyond the card") << QByteArray("156") << 1;
        QTest::newRow("far beyond") << QByteArray("5000") << 1;
        QTest::newRow("huge") << QByteArray("1e300") << 1;
        QTest::newRow("below a point") << QByteArray("0.5") << 1;
    }
    void insertFontSizes()
    {
        QFETCH(QByteArray, size);
        QFETCH(int, exitCode);
        QVERIFY(writeInsert(path("sized.ert"), size.constData()));
        const QString out = path("sized.pdf");
        QFile::remove(out);
        QString err;
        QCOMPARE(run({"insert-cards", path("sized.ert"), "-o", out}, &err), exitCode);
        // A PDF exists exactly when the exit code is 0.
        QCOMPARE(QFile::exists(out), exitCode == 0);
        if (exitCode != 0)
            QVERIFY2(err.contains("characters 151 to 160") && err.contains(size), qPrintable(err));
    }

    // Copies repeat the pages drawn once; a reader sees every page.
    void manyCopies()
    {
        const QString out = path("copies.pdf");
        // 1000 copies of the 3-page configuration must give 3000 pages.
        QCOMPARE(run({"print-config", path("site.Vrn"), "-o", out, "--copies", "1000"}), 0);
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        QVERIFY2(!pdfinfo.isEmpty(), "pdfinfo (Debian poppler-utils) is needed");
        QProcess p;
        p.start(pdfinfo, {out});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(p.readAllStandardError().isEmpty(), "the reader found faults");
        const QString info = QString::fromLatin1(p.readAllStandardOutput());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3000\n"))),
                 qPrintable(info));
        // The size limit checks that the copies repeat the pages drawn once instead of drawing
        // them again.
        QVERIFY2(QFileInfo(out).size() < 2'000'000, "the copies are drawn again");
        // Page 2999 is the second page of the 1000th copy: (2999 − 1) % 3 = 1, so it must read
        // "Page 2 of 3".
        p.start(QStandardPaths::findExecutable("pdftotext"),
                {"-f", "2999", "-l", "2999", "-enc", "UTF-8", out, "-"});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains("Page 2 of 3"));
    }
};

QTEST_GUILESS_MAIN(TestPrintCli)
#include "tst_printcli.moc"
