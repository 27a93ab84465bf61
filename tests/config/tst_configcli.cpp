// vrn4750-cli read-config, write-config and defaults against vrn4750-sim as a process.

#include "toolprocess.h"

#include "config/vrnfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The tool and the simulator each run as separate processes. m_dir is one temporary folder shared
// by every slot and row, so the file names used inside it must not collide.
class TstConfigCli : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWriteThenReadBack();
    void operatorWriteOnlyTheTimers();
    void failuresExitNonZero_data();
    void failuresExitNonZero();
    void incompleteFilesAreNotWrittenUnseen_data();
    void incompleteFilesAreNotWrittenUnseen();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();

private:
    // A Vrn file is an 8-byte tag followed by one 5-digit field per word. Field k starts at byte 8
    // + 5k, so word 13 starts at byte 73.
    static QByteArray field(const QByteArray &file, int k) { return file.mid(8 + 5 * k, 5); }
    QTemporaryDir m_dir;
};

static QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so the size checks that follow fail instead of
    // the test crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstConfigCli::defaultsWriteThenReadBack()
{
    const QString defaults = m_dir.filePath(QStringLiteral("defaults.Vrn"));
    const QString read = m_dir.filePath(QStringLiteral("read.Vrn"));
    CliRun r = runCli({QStringLiteral("defaults"), QStringLiteral("-o"), defaults});
    QCOMPARE(r.exitCode, 0);
    const QByteArray written = readAll(defaults);
    // The defaults command must produce a file of exactly VrnFile::Length bytes.
    QCOMPARE(written.size(), VrnFile::Length);

    SimProcess sim;
    QVERIFY(!sim.port().isEmpty());
    r = runCli({QStringLiteral("write-config"), defaults, QStringLiteral("--port"), sim.port()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Besides exiting 0, the write must print the text 2.5V on standard output.
    QVERIFY(r.out.contains(QStringLiteral("2.5V")));
    r = runCli({QStringLiteral("read-config"), QStringLiteral("--port"), sim.port(),
                QStringLiteral("-o"), read});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("Read the config complete!")));
    const QByteArray back = readAll(read);
    QCOMPARE(back.size(), VrnFile::Length);
    // Every field that was sent is compared with what the module returned, except the two the
    // comment below names.
    for (int k = 0; k < 373; ++k) {
        // The module password is not written; with no maintenance action chosen word 174 is
        // not sent either, and the module keeps its own.
        if (k == 49 || k == 174)
            continue;
        // On failure the message names the field and shows the read-back and written texts.
        QVERIFY2(field(back, k) == field(written, k),
                 qPrintable(QStringLiteral("field %1: %2 / %3")
                                .arg(k)
                                .arg(QString::fromLatin1(field(back, k)),
                                     QString::fromLatin1(field(written, k)))));
    }
}

void TstConfigCli::operatorWriteOnlyTheTimers()
{
    const QString defaults = m_dir.filePath(QStringLiteral("defaults-op.Vrn"));
    QCOMPARE(runCli({QStringLiteral("defaults"), QStringLiteral("-o"), defaults}).exitCode, 0);
    // A timer (word 13) and a setting that is not a timer (word 0, the module address) both
    // differ from what the module holds; only the timer may reach it.
    QByteArray changed = readAll(defaults);
    // The timer field is raised by one and padded back to five digits, for example 00030 becomes
    // 00031. Replacing in place keeps the file length unchanged.
    const int timer = field(changed, 13).toInt();
    const QByteArray newTimer = QByteArray::number(timer + 1).rightJustified(5, '0');
    changed.replace(8 + 5 * 13, 5, newTimer);
    // Field 0 is set to 00002. The read-back must still show 00001, the value the simulator held,
    // because an operator write must not send it.
    changed.replace(8, 5, "00002");
    const QString op = m_dir.filePath(QStringLiteral("op.Vrn"));
    {
        QFile f(op);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(changed);
    }
    SimProcess sim;
    CliRun r = runCli({QStringLiteral("write-config"), op, QStringLiteral("--port"), sim.port(),
                       QStringLiteral("--operator")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The tool must state that it wrote timers only.
    QVERIFY(r.out.contains(QStringLiteral("timers only")));

    const QString read = m_dir.filePath(QStringLiteral("op-read.Vrn"));
    r = runCli({QStringLiteral("read-config"), QStringLiteral("--port"), sim.port(),
                QStringLiteral("-o"), read});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QByteArray back = readAll(read);
    QCOMPARE(field(back, 13), newTimer);
    QCOMPARE(field(back, 0), QByteArray("00001"));
}

void TstConfigCli::failuresExitNonZero_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // A well-formed file of tag and 373 zero fields. The rows below take its body and damage only
    // the tag or the first field.
    const QByteArray good = "VRN4750A" + QByteArray(5 * 373, '0');
    QTest::newRow("silent module, read")
        << QStringList{QStringLiteral("--fault"), QStringLiteral("silent")} << "read-config"
        << QByteArray() << 1 << "The communication failure!";
    QTest::newRow("silent module, write")
        << QStringList{QStringLiteral("--fault"), QStringLiteral("silent")} << "write-config"
        << QByteArray() << 1 << "identification";
    // Only the tag differs: lowercase.
    QTest::newRow("wrong tag") << QStringList{} << "write-config" << ("vrn4750a" + good.mid(8)) << 1
                               << "Load in the mistake document!";
    // Field 0 becomes 99999, which no 16-bit word can hold. The rest of the body is unchanged, so
    // the length stays right.
    QTest::newRow("field above 65535")
        << QStringList{} << "write-config" << ("VRN4750A99999" + good.mid(13)) << 1 << "field 0";
    // The row name is only a key: the command that actually runs is read-config without --port,
    // and it must exit with 2 rather than 1.
    QTest::newRow("no port") << QStringList{} << "read-config-noport" << QByteArray() << 2
                             << "--port";
}

// The simulator starts with the row's fault switches. For write-config rows with no file bytes, a
// good defaults file is written first, so the failure must come from the module.
void TstConfigCli::failuresExitNonZero()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    SimProcess sim(simArgs);
    QVERIFY(!sim.port().isEmpty());
    QString path = m_dir.filePath(QStringLiteral("in.Vrn"));
    if (command == QLatin1String("write-config")) {
        if (file.isEmpty())
            QCOMPARE(runCli({QStringLiteral("defaults"), QStringLiteral("-o"), path}).exitCode, 0);
        else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
    }
    CliRun r;
    if (command == QLatin1String("read-config"))
        r = runCli({command, QStringLiteral("--port"), sim.port(), QStringLiteral("-o"),
                    m_dir.filePath(QStringLiteral("x.Vrn"))});
    else if (command == QLatin1String("write-config"))
        r = runCli({command, path, QStringLiteral("--port"), sim.port()});
    else
        r = runCli({QStringLiteral("read-config"), QStringLiteral("-o"),
                    m_dir.filePath(QStringLiteral("x.Vrn"))});
    // The exit code and a piece of the standard error text are both checked.
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

// A file cut short loads with its missing words 0, which the module would then be sent; a file
// with more after its last word is not what it seems. Either is written only when asked.
void TstConfigCli::incompleteFilesAreNotWrittenUnseen_data()
{
    QTest::addColumn<int>("keep");        // bytes of the defaults file kept
    QTest::addColumn<QByteArray>("tail"); // bytes added after them
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const int whole = VrnFile::Length;
    // The tag and words 0 to 363 are kept, which drops the last 9 words, 364 to 372.
    const int cut = 8 + 5 * 364;
    const QString missing = QStringLiteral("words 364 to 372 were set to 0");
    QTest::newRow("cut before the last 9 words") << cut << QByteArray() << false << 1 << missing;
    QTest::newRow("cut, accepted") << cut << QByteArray() << true << 0 << missing;
    // The count in the message is the extra bytes: 6 for JOINED, and 3 for the CR LF followed by
    // xyz, so the line end is not counted.
    QTest::newRow("another file joined on")
        << whole << QByteArray("JOINED") << false << 1 << "has 6 more bytes after its last word";
    QTest::newRow("garbage after a line end")
        << whole << QByteArray("\r\nxyz") << false << 1 << "has 3 more bytes after its last word";
    // Even with --accept-short-file, 8192 extra bytes are refused.
    QTest::newRow("larger than any configuration")
        << whole << QByteArray(8192, '0') << true << 1 << "larger";
    // A single trailing line end is accepted with nothing at all on standard error.
    QTest::newRow("one line end") << whole << QByteArray("\r\n") << false << 0 << QString();
}

// The file is the defaults cut to keep bytes with tail appended. --accept-short-file is passed
// only when the row accepts.
void TstConfigCli::incompleteFilesAreNotWrittenUnseen()
{
    QFETCH(int, keep);
    QFETCH(QByteArray, tail);
    QFETCH(bool, accept);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString defaults = m_dir.filePath(QStringLiteral("whole.Vrn"));
    QCOMPARE(runCli({QStringLiteral("defaults"), QStringLiteral("-o"), defaults}).exitCode, 0);
    const QString path = m_dir.filePath(QStringLiteral("incomplete.Vrn"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(readAll(defaults).left(keep) + tail);
    }
    SimProcess sim;
    QVERIFY(!sim.port().isEmpty());
    QStringList args{QStringLiteral("write-config"), path, QStringLiteral("--port"), sim.port()};
    if (accept)
        args << QStringLiteral("--accept-short-file");
    const CliRun r = runCli(args);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    if (message.isEmpty())
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A refused file must never reach the point where the tool reports that the configuration was
    // written.
    if (exitCode != 0)
        QVERIFY(!r.out.contains(QStringLiteral("Configuration written")));
}

// A pipe without a writer would hold the command for ever; a folder is no file.
void TstConfigCli::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    // Each of the three commands is run on both kinds of path. compare must exit with 2, the
    // others with 1.
    for (const char *kind : {"fifo", "folder"}) {
        QTest::addRow("write-config, %s", kind) << "write-config" << kind << 1;
        QTest::addRow("compare, %s", kind) << "compare" << kind << 2;
        QTest::addRow("print-config, %s", kind) << "print-config" << kind << 1;
    }
}

void TstConfigCli::onlyRegularFilesAreRead()
{
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    const QString path = m_dir.filePath(QStringLiteral("not-a-file-") + kind);
    // The path is kept in the shared m_dir, so it is created only on the first row of each kind
    // that needs it. The FIFO gets mode 0600.
    if (!QFileInfo::exists(path)) {
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
    }
    const QString defaults = m_dir.filePath(QStringLiteral("other.Vrn"));
    // compare needs a real second file, so a defaults file is made for it.
    QCOMPARE(runCli({QStringLiteral("defaults"), QStringLiteral("-o"), defaults}).exitCode, 0);
    QStringList args{command, path};
    // write-config gets /dev/null as its port, so the expected failure has to come from the file
    // check.
    if (command == QLatin1String("write-config"))
        args << QStringLiteral("--port") << QStringLiteral("/dev/null");
    else if (command == QLatin1String("compare"))
        args << defaults;
    else
        args << QStringLiteral("-o") << m_dir.filePath(QStringLiteral("never.pdf"));
    const CliRun r = runCli(args, 20000);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    // A FIFO must be reported as not a regular file, and a folder by the word folder.
    QVERIFY2(r.err.contains(kind == QLatin1String("fifo") ? "not a regular file" : "folder"),
             qPrintable(r.err));
    // print-config must not create its output file when its input is refused.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.pdf"))));
}

QTEST_GUILESS_MAIN(TstConfigCli)
#include "tst_configcli.moc"
