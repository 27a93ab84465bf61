// The event log as the module may answer it: any status word and records of any content, read
// through the reader service over a port that answers at once. Whatever arrives, only records
// 1..200 are asked for, each at most once, in the documented order with its stop rules; no row
// holds a control character; the rows never outnumber the log; the CSV of the rows reads back
// as the same table.
#include "fuzzsupport.h"
#include "memoryport.h"

#include "eventlog/eventlogprotocol.h"
#include "eventlog/eventlogreader.h"
#include "eventlog/eventrecord.h"
#include "eventlog/eventtexts.h"
#include "eventlog/logstatus.h"
#include "link/link.h"
#include "link/modbuscrc.h"
#include "module/protocol.h"
#include "platform/csv.h"

#include <QList>
#include <QSet>

namespace {

// Answers every request at once from a callback; an empty answer refuses the write.
class AnswerPort : public MemoryPort
{
public:
    std::function<QByteArray(const QByteArray &request)> answer;

    bool write(const QByteArray &bytes) override
    {
        const QByteArray a = answer(bytes);
        if (a.isEmpty())
            return false;
        setInput(a);
        return true;
    }
};

bool hasControl(const QString &s)
{
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QList<int> descending(int from, int to)
{
    QList<int> l;
    for (int n = from; n >= to; --n)
        l << n;
    return l;
}

// The reading order, newest first, stated once more from the log's description: a log that has
// wrapped holds exactly its capacity of records.
QList<QList<int>> expectedRuns(quint16 word)
{
    const int count = word & 0xFF, newest = word >> 8;
    if (count < LogStatus::Capacity)
        return {descending(count, 1)};
    if (newest == 0 || newest >= LogStatus::Capacity)
        return {descending(LogStatus::Capacity, 1)};
    return {descending(newest, 1), descending(LogStatus::Capacity, newest + 1)};
}

// A CSV reader for the encoder's own form: quoted fields, doubled inner quotes, CR LF lines.
QList<QStringList> parseCsv(const QByteArray &bytes)
{
    FUZZ_CHECK(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            FUZZ_CHECK(field.isEmpty() && !wasQuoted); // a quote only opens a field
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r')) {
            FUZZ_CHECK(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'));
            ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
        } else {
            FUZZ_CHECK(false); // every character of a field stands inside its quotes
        }
    }
    FUZZ_CHECK(!quoted && row.isEmpty() && field.isEmpty());
    return rows;
}

void checkRow(const EventRow &r)
{
    FUZZ_CHECK(r.date.size() == 10 && r.time.size() == 8);
    FUZZ_CHECK(r.date.startsWith(QLatin1String("20")));
    FUZZ_CHECK(!r.text.isEmpty());
    for (const QString &cell : r.cells())
        FUZZ_CHECK(!hasControl(cell));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    FuzzBytes in(data, size);

    // The status word, then the answers: one byte saying how the record answers (1 in 8 not at
    // all, 1 in 8 with a bad CRC), then its bytes 0..14. Past the input's end the last record
    // answers again, so that a full log needs no long input.
    const quint8 statusHow = in.byte();
    const quint16 word = quint16(in.byte() | in.byte() << 8);
    const quint8 slave = in.byte();
    QByteArray lastRecord(15, '\0');
    quint8 lastHow = 0;
    QList<int> asked;
    QList<QByteArray> answers; // of each record request, empty when refused
    int statusReads = 0;

    AnswerPort port;
    port.open(QString());
    port.answer = [&](const QByteArray &request) -> QByteArray {
        FUZZ_CHECK(quint8(request.at(0)) == slave);
        const int function = quint8(request.at(1));
        const int start = quint8(request.at(2)) << 8 | quint8(request.at(3));
        if (function == Protocol::ReadHoldingRegisters) {
            FUZZ_CHECK(start == EventLogProtocol::StatusRegister && ++statusReads == 1);
            if (statusHow % 8 == 7)
                return {};
            QByteArray a;
            a.append(char(slave)).append(char(function)).append(char(2));
            a.append(char(word >> 8)).append(char(word & 0xFF));
            a = ModbusCrc::appended(a);
            if (statusHow % 8 == 6)
                a[5] = char(a.at(5) ^ 0x55);
            return a;
        }
        FUZZ_CHECK(function == Protocol::EventRecord);
        asked << start;
        if (!in.atEnd()) {
            lastHow = in.byte();
            lastRecord = in.bytes(15);
            lastRecord.append(QByteArray(15 - lastRecord.size(), '\0'));
        }
        QByteArray a;
        if (lastHow % 8 != 7) {
            a = ModbusCrc::appended(lastRecord);
            if (lastHow % 8 == 6)
                a[15] = char(a.at(15) ^ 0x55);
        }
        answers << a;
        return a;
    };

    Link link(&port);
    EventLogReader reader(link);
    QList<EventRow> rows;
    QObject::connect(&reader, &EventLogReader::rowRead, [&rows](const EventRow &r) { rows << r; });
    const EventLogReader::Result result = reader.read(slave);

    FUZZ_CHECK(link.isIdle());
    FUZZ_CHECK(reader.requested() == asked);
    if (result == EventLogReader::Result::StatusFailed) {
        FUZZ_CHECK(statusHow % 8 >= 6 && asked.isEmpty() && rows.isEmpty());
        return 0;
    }
    FUZZ_CHECK(statusHow % 8 < 6);

    // The decoded status gives the documented order.
    const LogStatus status = LogStatus::decode(word);
    QList<QList<int>> runs = status.readingRuns();
    runs.removeAll(QList<int>());
    QList<QList<int>> expected = expectedRuns(word);
    expected.removeAll(QList<int>());
    FUZZ_CHECK(runs == expected);

    // Every request was made once, within the log, in order; a run ends at a record that fails
    // or shows no event, and the next run still follows.
    FUZZ_CHECK(QSet<int>(asked.begin(), asked.end()).size() == asked.size());
    FUZZ_CHECK(asked.size() <= LogStatus::Capacity && rows.size() <= LogStatus::Capacity);
    for (int n : asked)
        FUZZ_CHECK(n >= EventLogProtocol::FirstRecord && n <= EventLogProtocol::LastRecord);
    qsizetype at = 0;
    int shown = 0;
    for (const QList<int> &run : expected) {
        for (int n : run) {
            FUZZ_CHECK(at < asked.size() && asked.at(at) == n);
            const QByteArray &a = answers.at(at++);
            if (a.isEmpty() || !ModbusCrc::checks(a))
                break;
            const EventRecord r = EventRecord::decode(a);
            if (EventTexts::Event_Type(r.code).isEmpty())
                break;
            FUZZ_CHECK(shown < rows.size());
            const EventRow &row = rows.at(shown++);
            FUZZ_CHECK(row.date == r.date && row.time == r.time);
            FUZZ_CHECK(row.text == EventTexts::Event_Type(r.code));
        }
    }
    FUZZ_CHECK(at == asked.size() && shown == rows.size());
    FUZZ_CHECK((result == EventLogReader::Result::RecordFailed) == (reader.failedRecord() != 0));

    for (int i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(rows.at(i).number == i + 1);
        checkRow(rows.at(i));
    }

    // The record decoder on its own: any 17 bytes, and an answer cut short.
    const QByteArray answer = ModbusCrc::appended(lastRecord);
    const EventRecord record = EventRecord::decode(answer);
    FUZZ_CHECK(record.code == quint8(answer.at(2)));
    const QString text = EventTexts::Event_Type(record.code);
    FUZZ_CHECK(text.isEmpty() ==
               (record.code == EventRecord::EmptyCode || (record.code > 25 && record.code < 58) ||
                (record.code > 59 && record.code < 64) || record.code > 76));
    if (!text.isEmpty())
        checkRow(EventRow{1, record.date, record.time, text, record.code});
    FUZZ_CHECK(EventRecord::decode(answer.left(slave % 17)).code == EventRecord::EmptyCode);
    const int anyCode = int(word) - 32768;
    FUZZ_CHECK(EventTexts::Event_Type(anyCode).isEmpty() || (anyCode >= 0 && anyCode <= 76));

    // The grid as CSV, header first, reads back as the same table.
    QList<QStringList> table{EventTexts::headers()};
    for (const EventRow &r : rows)
        table << r.cells();
    FUZZ_CHECK(parseCsv(Csv::encode(table)) == table);
    return 0;
}
