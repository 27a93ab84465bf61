/*
 * Checks the event log reader against LogPort, a module scripted in memory: the order in which
 * records are requested and shown for plain and wrapped logs, where a run of records stops, how a
 * record's bytes become date, time and text, the CSV form, and the clear command with its retry
 * prompt. The status word's low byte holds the record count and its high byte the newest record of
 * a wrapped log, so 0x32C8 means 200 records with record 50 the newest. Each test builds its own
 * port, Link and EventLogReader. The checks right after reader.read and reader.clear rely on those
 * calls returning only once LogPort's delayed answers have come in.
 */
#include "logport.h"
#include "scriptedretry.h"

#include "eventlog/eventlogreader.h"
#include "eventlog/eventrecord.h"
#include "eventlog/eventtexts.h"
#include "eventlog/logstatus.h"
#include "link/link.h"
#include "platform/csv.h"

#include <QTemporaryDir>
#include <QTest>

using CodeMap = QMap<int, int>;

namespace {

// Gives the inclusive run of numbers from `from` to `to`, counting down when from >= to: range(5,
// 1) gives 5,4,3,2,1, range(1, 200) gives 1..200 and range(4, 4) gives just 4.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int n = from; from >= to ? n >= to : n <= to; from >= to ? --n : ++n)
        out.append(n);
    return out;
}

} // namespace

// The event log's reading order, stop rules, record decoding and clear command, against a
// scripted module.
class TstEventLogCore : public QObject
{
    Q_OBJECT

private slots:
    void readingOrder_data();
    void readingOrder();
    void failedStatusReadReadsNothing();
    void recordDecoding();
    void csvQuotesForSpreadsheets();
    void clearCommand_data();
    void clearCommand();
};

// Each row scripts a status word and the records, then lists the record numbers the reader must
// request and those that must reach the grid. A record of code 255, or of an unknown code such as
// 60, is requested but ends its run and is not shown. A wrapped log is read in two runs: from the
// newest down to 1, then from 200 down to the record after the newest. For example, 0x0AC8 asks
// for 10,9,8 and then 200 down to 195.
void TstEventLogCore::readingOrder_data()
{
    QTest::addColumn<quint16>("status");
    QTest::addColumn<QList<int>>("held"); // records the module answers (code 1)
    QTest::addColumn<CodeMap>("codes");   // other codes by record
    QTest::addColumn<QList<int>>("requested");
    QTest::addColumn<QList<int>>("shown"); // the record behind each grid row, in row order

    const QList<int> all = range(1, 200);
    QTest::newRow("empty log") << quint16(0x0000) << all << CodeMap{} << QList<int>{}
                               << QList<int>{};
    QTest::newRow("five records") << quint16(0x0005) << all << CodeMap{} << range(5, 1)
                                  << range(5, 1);
    QTest::newRow("wrapped, newest 50")
        << quint16(0x32C8) << all << CodeMap{} << range(50, 1) + range(200, 51)
        << range(50, 1) + range(200, 51);
    QTest::newRow("wrapped, newest 0")
        << quint16(0x00C8) << all << CodeMap{} << range(200, 1) << range(200, 1);
    // A newest record beyond the log cannot be one; the log is read as when it names none.
    QTest::newRow("wrapped, newest 230")
        << quint16(0xE6C8) << all << CodeMap{} << range(200, 1) << range(200, 1);
    QTest::newRow("empty record mid-run")
        << quint16(0x0008) << all << CodeMap{{5, 255}} << range(8, 5) << range(8, 6);
    QTest::newRow("unknown code 60 mid-run")
        << quint16(0x0008) << all << CodeMap{{4, 60}} << range(8, 4) << range(8, 5);
    // Stopping the first run of a wrapped log does not skip the second; the numbering goes on.
    QTest::newRow("wrapped, first run ends early")
        << quint16(0x0AC8) << all << CodeMap{{8, 255}, {195, 60}} << range(10, 8) + range(200, 195)
        << range(10, 9) + range(200, 196);
    // Status 0x03C8 means newest 3 of 200. Record 2 is silent, so the first run stops after asking
    // for 3 and 2, and the second run still covers 200 down to 4.
    QTest::newRow("record without answer ends its run")
        << quint16(0x03C8) << range(1, 200).mid(2) << CodeMap{} // 1 and 2 silent
        << range(3, 2) + range(200, 4) << QList<int>{3} + range(200, 4);
}

void TstEventLogCore::readingOrder()
{
    QFETCH(quint16, status);
    QFETCH(QList<int>, held);
    QFETCH(CodeMap, codes);
    QFETCH(QList<int>, requested);
    QFETCH(QList<int>, shown);

    LogPort port;
    port.open({});
    port.status = status;
    // For record 157 the digits are 090327115709, that is 11:57:09. The hour's last digit holds n
    // / 100 and the minute holds n % 100, and the time check below reads both back.
    for (int n : held) {
        // The minute field carries the record number, so a row tells which record it shows.
        const QByteArray digits = QStringLiteral("0903271%1%2")
                                      .arg(n / 100)
                                      .arg(n % 100, 2, 10, QLatin1Char('0'))
                                      .toLatin1() +
                                  "09";
        // Records with no entry in codes get code 1, which the reader shows.
        port.records.insert(n, LogPort::record(quint8(codes.value(n, 1)), digits.constData()));
    }
    Link link(&port);
    EventLogReader reader(link);
    QList<EventRow> rows;
    connect(&reader, &EventLogReader::rowRead, this,
            [&rows](const EventRow &r) { rows.append(r); });

    const EventLogReader::Result result = reader.read(1);
    QCOMPARE(port.recordRequests(), requested);
    QCOMPARE(rows.size(), shown.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Row numbers count 1, 2, 3 in the order rows arrive, across both runs of a wrapped log,
        // whichever record each row shows.
        QCOMPARE(rows.at(i).number, i + 1);
        const int n = shown.at(i);
        QCOMPARE(rows.at(i).time,
                 QStringLiteral("1%1:%2:09").arg(n / 100).arg(n % 100, 2, 10, QLatin1Char('0')));
    }
    // Only a fully held log completes. A single silent record turns the result into RecordFailed,
    // even though the later run is still read and shown.
    QCOMPARE(result, held.size() == 200 ? EventLogReader::Result::Completed
                                        : EventLogReader::Result::RecordFailed);
}

void TstEventLogCore::failedStatusReadReadsNothing()
{
    LogPort port; // never opened: nothing answers
    Link link(&port);
    EventLogReader reader(link);
    int rows = 0;
    connect(&reader, &EventLogReader::rowRead, this, [&rows] { ++rows; });
    // With the status word unanswered, the reader sends no record request at all and reports
    // StatusFailed rather than reading an empty log.
    QCOMPARE(reader.read(1), EventLogReader::Result::StatusFailed);
    QCOMPARE(rows, 0);
    QVERIFY(port.recordRequests().isEmpty());
}

void TstEventLogCore::recordDecoding()
{
    // The answer is the address, function 12, the event code, twelve digits yymmddhhmmss and two
    // bytes in the CRC's place. decode takes the code from the third byte and turns 090327 into
    // 2009-03-27.
    const QByteArray answer = QByteArray::fromHex("010c02") + "090327140509" + QByteArray(2, '\0');
    const EventRecord r = EventRecord::decode(answer);
    QCOMPARE(r.code, 2);
    QCOMPARE(r.date, QStringLiteral("2009-03-27"));
    QCOMPARE(r.time, QStringLiteral("14:05:09"));
    // Codes outside the table, such as those in the loop below, give an empty text; the spellings
    // for 13 and 76 are checked exactly as the table holds them.
    QCOMPARE(EventTexts::Event_Type(r.code), QStringLiteral("Oil pressure low shutdown"));
    QCOMPARE(EventTexts::Event_Type(13), QStringLiteral("Intput1 shutdown"));
    QCOMPARE(EventTexts::Event_Type(76), QStringLiteral("Gas Leakage input alarm"));
    for (int code : {26, 57, 60, 63, 77, 255})
        QVERIFY2(EventTexts::Event_Type(code).isEmpty(), qPrintable(QString::number(code)));

    // Bytes that are not digits are shown as they came; those that are not printable become
    // one replacement character each, never a tab, a line break or an escape.
    const QByteArray odd = QByteArray::fromHex("010c00") +
                           QByteArray::fromHex("41092c0a1b22e47f8d3a3b3c") + QByteArray(2, '\0');
    const EventRecord o = EventRecord::decode(odd);
    const QChar bad(QChar::ReplacementCharacter);
    // Each field takes its two bytes as one character each: after the fixed "20", the year bytes
    // 41 09 become "A" and a replacement character.
    QCOMPARE(o.date, QStringLiteral("20A") + bad + QStringLiteral("-,") + bad + QLatin1Char('-') +
                         bad + QLatin1Char('"'));
    QCOMPARE(o.time, QString(bad) + bad + QLatin1Char(':') + bad + QStringLiteral("::;<"));
}

void TstEventLogCore::csvQuotesForSpreadsheets()
{
    const QList<QStringList> rows{EventTexts::headers(),
                                  {QStringLiteral("1"), QStringLiteral("2009-03-27"),
                                   QStringLiteral("14:05,09"), QStringLiteral("say \"hi\" 紧急")}};
    // Every field is quoted, inner quotes are doubled, lines end in CR LF, and the text is UTF-8
    // after a byte order mark, so the comma inside the time stays in one cell.
    const QByteArray csv = Csv::encode(rows);
    QCOMPARE(csv, QByteArray("\xEF\xBB\xBF\"No.\",\"Date\",\"Time\",\"Event\"\r\n"
                             "\"1\",\"2009-03-27\",\"14:05,09\",\"say \"\"hi\"\" ") +
                      QStringLiteral("紧急").toUtf8() + "\"\r\n");

    QTemporaryDir dir;
    QString error;
    QVERIFY(Csv::save(dir.filePath(QStringLiteral("log.csv")), rows, &error));
    QFile f(dir.filePath(QStringLiteral("log.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), csv);
    // A folder that does not exist makes save return false and leaves a message in error.
    QVERIFY(!Csv::save(dir.filePath(QStringLiteral("missing/log.csv")), rows, &error));
    QVERIFY(!error.isEmpty());
}

// answers sets whether LogPort echoes the clear frame. retries is how many times the scripted
// prompt picks Retry before Cancel. frames is how many clear frames go out: one first try plus one
// per retry.
void TstEventLogCore::clearCommand_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("retries");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("frames");
    QTest::newRow("module confirms") << true << 0 << true << 1;
    QTest::newRow("no answer, Cancel") << false << 0 << false << 1;
    QTest::newRow("no answer, Retry then Cancel") << false << 1 << false << 2;
}

void TstEventLogCore::clearCommand()
{
    QFETCH(bool, answers);
    QFETCH(int, retries);
    QFETCH(bool, confirmed);
    QFETCH(int, frames);
    LogPort port;
    port.open({});
    port.answerClear = answers;
    Link link(&port);
    ScriptedRetry prompt(retries);
    link.setRetryPrompt(&prompt);
    EventLogReader reader(link);
    // clear(7) sends 07 0c 00 ff 00 01 plus CRC, which is address 7, function 12 and start 255. It
    // returns true only when the module echoes that frame.
    QCOMPARE(reader.clear(7), confirmed);
    QCOMPARE(port.written.size(), frames);
    // A retry sends the very same frame again, CRC included.
    for (const QByteArray &frame : port.written)
        QCOMPARE(frame.toHex(' '),
                 ModbusCrc::appended(QByteArray::fromHex("070c00ff0001")).toHex(' '));
}

QTEST_GUILESS_MAIN(TstEventLogCore)
#include "tst_eventlogcore.moc"
