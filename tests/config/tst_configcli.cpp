// vrn4750-cli read-config, write-config and defaults against vrn4750-sim as a process.

#include "../cli/simprocess.h"

#include "config/vrnfile.h"

#include <QTemporaryDir>
#include <QtTest>

class TstConfigCli : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWriteThenReadBack();
    void operatorWriteOnlyTheTimers();
    void failuresExitNonZero_data();
    void failuresExitNonZero();

private:
    static QByteArray field(const QByteArray &file, int k) { return file.mid(8 + 5 * k, 5); }
    QTemporaryDir m_dir;
};

static QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstConfigCli::defaultsWriteThenReadBack()
{
    const QString defaults = m_dir.filePath(QStringLiteral("defaults.Vrn"));
    const QString read = m_dir.filePath(QStringLiteral("read.Vrn"));
    CliRun r = runCli({QStringLiteral("defaults"), QStringLiteral("-o"), defaults});
    QCOMPARE(r.exitCode, 0);
    const QByteArray written = readAll(defaults);
    QCOMPARE(written.size(), VrnFile::Length);

    SimProcess sim;
    QVERIFY(!sim.port().isEmpty());
    r = runCli({QStringLiteral("write-config"), defaults, QStringLiteral("--port"), sim.port()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("2.5V")));
    r = runCli({QStringLiteral("read-config"), QStringLiteral("--port"), sim.port(),
                QStringLiteral("-o"), read});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("Read the config complete!")));
    const QByteArray back = readAll(read);
    QCOMPARE(back.size(), VrnFile::Length);
    for (int k = 0; k < 373; ++k) {
        // The module password is not written; with no maintenance action chosen word 174 is
        // not sent either, and the module keeps its own.
        if (k == 49 || k == 174)
            continue;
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
    const int timer = field(changed, 13).toInt();
    const QByteArray newTimer = QByteArray::number(timer + 1).rightJustified(5, '0');
    changed.replace(8 + 5 * 13, 5, newTimer);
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
    const QByteArray good = "VRN4750A" + QByteArray(5 * 373, '0');
    QTest::newRow("silent module, read")
        << QStringList{QStringLiteral("--fault"), QStringLiteral("silent")} << "read-config"
        << QByteArray() << 1 << "The communication failure!";
    QTest::newRow("silent module, write")
        << QStringList{QStringLiteral("--fault"), QStringLiteral("silent")} << "write-config"
        << QByteArray() << 1 << "identification";
    QTest::newRow("wrong tag") << QStringList{} << "write-config" << ("vrn4750a" + good.mid(8)) << 1
                               << "Load in the mistake document!";
    QTest::newRow("field above 65535")
        << QStringList{} << "write-config" << ("VRN4750A99999" + good.mid(13)) << 1 << "field 0";
    QTest::newRow("no port") << QStringList{} << "read-config-noport" << QByteArray() << 2
                             << "--port";
}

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
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TstConfigCli)
#include "tst_configcli.moc"
