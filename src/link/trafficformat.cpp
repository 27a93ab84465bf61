/*
 * Turns TrafficRecords into text for the traffic log. headers() and fields() give a table's nine
 * columns, and line() gives a single text line. Records that are not transactions (port events)
 * fill only the time and outcome. The outcome text names the exception code or the answering slave
 * where the record has them and adds the echo note. Received bytes show how many were dropped.
 */
#include "trafficformat.h"

#include <QDateTime>

QStringList TrafficFormat::headers()
{
    return {tr("Time"),   tr("Slave"),  tr("Function"), tr("Start"), tr("Value"),
            tr("TX hex"), tr("RX hex"), tr("Outcome"),  tr("ms")};
}

QStringList TrafficFormat::fields(const TrafficRecord &r)
{
    // Port events still give nine fields, so they line up under headers().
    if (!r.isTransaction())
        return {time(r), {}, {}, {}, {}, {}, {}, outcomeColumn(r), {}};
    return {time(r),
            QString::number(r.slave),
            QString::number(r.function),
            QString::number(r.start),
            QString::number(r.value),
            hex(r.request),
            received(r),
            outcomeColumn(r),
            milliseconds(r)};
}

QString TrafficFormat::line(const TrafficRecord &r)
{
    // An empty hex run prints as a dash, so the line keeps all its fields.
    const auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    const QString ms = milliseconds(r);
    // Port events show the port name in place of the transaction fields.
    if (!r.isTransaction())
        return QStringLiteral("%1  %2  %3").arg(time(r), r.port, outcomeText(r));
    return tr("%1  slave %2  fn %3  start %4  value %5  TX %6  RX %7  %8  %9")
        .arg(time(r))
        .arg(r.slave)
        .arg(r.function)
        .arg(r.start)
        .arg(r.value)
        .arg(orDash(hex(r.request)), orDash(received(r)), outcomeColumn(r),
             ms.isEmpty() ? QStringLiteral("-") : tr("%1 ms").arg(ms));
}

QString TrafficFormat::outcomeText(TrafficRecord::Outcome outcome)
{
    using O = TrafficRecord::Outcome;
    switch (outcome) {
    case O::Answered:
        return tr("answered");
    case O::NoAnswer:
        return tr("no answer");
    case O::TooFew:
        return tr("too few bytes");
    case O::TooMany:
        return tr("too many bytes");
    case O::BadCrc:
        return tr("wrong CRC");
    case O::Exception:
        return tr("exception");
    case O::OtherSlave:
        return tr("answer from another slave");
    case O::NotEcho:
        return tr("answer does not repeat the write");
    case O::PortFailed:
        return tr("port failed");
    case O::Busy:
        return tr("refused: line busy");
    case O::Unsendable:
        return tr("refused: request does not fit the frame");
    case O::PortOpened:
        return tr("port opened again");
    }
    // Reached only with a value outside the enum's cases.
    return QString();
}

QString TrafficFormat::outcomeText(const TrafficRecord &r)
{
    using O = TrafficRecord::Outcome;
    if (r.outcome == O::Exception) {
        // The standard codes a module sends; others by number only.
        QString name;
        switch (r.exceptionCode) {
        case 1:
            name = tr("illegal function");
            break;
        case 2:
            name = tr("illegal data address");
            break;
        case 3:
            name = tr("illegal data value");
            break;
        case 4:
            name = tr("slave device failure");
            break;
        default:
            break;
        }
        return name.isEmpty() ? tr("exception %1").arg(r.exceptionCode)
                              : tr("exception %1 (%2)").arg(r.exceptionCode).arg(name);
    }
    // The first received byte is the address that answered; an empty answer falls back to the
    // plain text.
    if (r.outcome == O::OtherSlave && !r.received.isEmpty())
        return tr("answer from slave %1").arg(quint8(r.received.at(0)));
    return outcomeText(r.outcome);
}

QString TrafficFormat::outcomeColumn(const TrafficRecord &r)
{
    if (!r.echo)
        return outcomeText(r);
    return tr("%1, %2", "outcome, echo").arg(outcomeText(r), echoText());
}

QString TrafficFormat::echoText()
{
    return tr("echo removed");
}

QString TrafficFormat::hex(const QByteArray &bytes)
{
    // Bytes become upper-case hex pairs split by spaces, e.g. 01 03 00 0A.
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString TrafficFormat::received(const TrafficRecord &r)
{
    const QString bytes = hex(r.received);
    if (r.droppedBytes <= 0)
        return bytes;
    return tr("%1 (+%2 bytes dropped)").arg(bytes).arg(r.droppedBytes);
}

QString TrafficFormat::time(const TrafficRecord &r)
{
    // Local wall-clock time to the millisecond, without a date.
    return QDateTime::fromMSecsSinceEpoch(r.wallMs).toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString TrafficFormat::milliseconds(const TrafficRecord &r)
{
    // A negative time marks a response that was not measured; the column stays empty.
    if (r.responseUs < 0)
        return QString();
    // Microseconds become milliseconds with one decimal, so 12345 gives 12.3.
    return QString::number(r.responseUs / 1000.0, 'f', 1);
}
