#include "link.h"

#include "mbapframing.h"
#include "requestframe.h"
#include "retryprompt.h"
#include "rtuframing.h"
#include "serialport.h"
#include "trafficformat.h"

#include <QDateTime>
#include <QEventLoop>
#include <QMetaMethod>
#include <QScopeGuard>

#include <optional>

Link::Link(SerialPort *port, QObject *parent)
    : QObject(parent), m_port(port), m_framing(std::make_unique<RtuFraming>())
{
    m_rxdTimer.setSingleShot(true); // the first tick sets Rxd_Timeout and stops it
    m_rxdTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_rxdTimer, &QTimer::timeout, this, [this] { m_rxdTimeout = true; });
    connect(m_port, &SerialPort::opened, this, [this] { m_echo.reset(); });
}

Link::~Link() = default;

void Link::setFraming(std::unique_ptr<Framing> framing)
{
    Q_ASSERT(m_state == State::Idle);
    m_framing = std::move(framing);
}

bool Link::Read(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr, qint64 Byte_Count,
                int ComCount)
{
    return transact(Transaction::read(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count, ComCount)) ==
           Result::Ok;
}

bool Link::WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr,
                             qint64 Byte_Count)
{
    const Transaction t = Transaction::write(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
    for (;;) {
        m_writeFail = true;
        const Result r = transact(t);
        if (r == Result::Ok) {
            m_writeFail = false;
            return true;
        }
        // A request that was never sent is not a communication failure to retry.
        if (r == Result::Busy || r == Result::BadArguments)
            return false;
        if (!m_prompt || !m_prompt->retryWrite()) {
            m_lastResult = r; // the prompt's own event loop may have run other requests
            return false;
        }
    }
}

bool Link::WriteCalibrate_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr,
                                qint64 Byte_Count)
{
    return transact(Transaction::write(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count)) ==
           Result::Ok;
}

Link::Result Link::transact(const Transaction &t)
{
    const Result r = run(t);
    m_lastResult = r;
    return r;
}

QString Link::resultText(Result r)
{
    switch (r) {
    case Result::Ok:
        return QString();
    case Result::Busy:
        return tr("the line is busy");
    case Result::BadArguments:
        return tr("the request cannot be built");
    case Result::PortClosed:
        return tr("the port is closed");
    case Result::PortFailed:
        return tr("the port failed");
    case Result::NoAnswer:
        return tr("no answer of the expected length");
    case Result::BadCrc:
        return tr("the answer's CRC is wrong");
    case Result::NotEcho:
        return tr("the answer does not repeat the write");
    }
    return QString();
}

QString Link::lastOutcomeText() const
{
    return TrafficFormat::outcomeText(m_lastOutcome);
}

namespace {

// Function, start and value: the bytes after the address that a write's answer repeats.
constexpr int EchoFrom = 1;
constexpr int EchoLength = 5;

// A whole frame came from the line, whoever it is from and whatever it says.
bool wholeFrame(TrafficRecord::Outcome outcome)
{
    using O = TrafficRecord::Outcome;
    return outcome == O::Answered || outcome == O::Exception || outcome == O::OtherSlave;
}

void stamp(TrafficRecord &record)
{
    record.monotonicUs = TrafficRecord::nowMonotonicUs();
    record.wallMs = QDateTime::currentMSecsSinceEpoch();
}

} // namespace

Link::Result Link::run(const Transaction &t)
{
    // Without a listener no record is built: the link costs what it did before.
    static const QMetaMethod recordSignal = QMetaMethod::fromSignal(&Link::trafficRecorded);
    std::optional<TrafficRecord> record;
    if (isSignalConnected(recordSignal)) {
        record.emplace();
        stamp(*record);
        record->port = m_port->portName();
        record->slave = t.slave;
        record->function = t.function;
        record->start = t.startAddress;
        record->value = t.countOrValue;
    }
    const auto refuse = [&](Result r, TrafficRecord::Outcome outcome) {
        if (record) {
            record->outcome = outcome;
            emit trafficRecorded(*record);
        }
        return r;
    };

    if (m_state == State::Idle && m_port->lineFraming() != m_lineFraming) {
        // Another kind of line since the last request: the framing follows the port.
        m_lineFraming = m_port->lineFraming();
        if (m_lineFraming == SerialPort::LineFraming::Mbap)
            m_framing = std::make_unique<MbapFraming>();
        else
            m_framing = std::make_unique<RtuFraming>();
    }
    const QByteArray request = m_framing->request(t);
    if (record)
        record->request = request;
    if (m_state != State::Idle || (t.background && m_holds > 0))
        return refuse(Result::Busy, TrafficRecord::Outcome::Busy);
    if (request.isEmpty())
        return refuse(Result::BadArguments, TrafficRecord::Outcome::Unsendable);
    if (!m_port->isOpen())
        return refuse(Result::PortClosed, TrafficRecord::Outcome::PortFailed);

    m_state = State::Sending;
    const auto done = qScopeGuard([this, &record] {
        if (m_port->isOpen())
            m_port->clearInput();
        m_received.clear();
        m_state = State::Idle;
        if (record)
            emit trafficRecorded(*record);
        emit finished();
    });
    m_rxdTimer.stop();
    m_port->clearInput();
    return exchange(t, request, record ? &*record : nullptr);
}

Link::Result Link::exchange(const Transaction &t, const QByteArray &request, TrafficRecord *record)
{
    QEventLoop loop;
    bool portFailed = false;
    qint64 sentUs = -1;
    // A gateway's answer carries its request's id: only a serial line's adapter echoes.
    const bool echoLine = m_lineFraming == SerialPort::LineFraming::Rtu;
    // Kept only as far as the framing can use them: a peer may stream.
    const auto collect = [&](const QByteArray &bytes) {
        m_received += echoLine ? m_echo.take(bytes) : bytes;
        m_dropped += m_framing->trim(m_received, t);
    };
    // While an echo is only on trial, an answer that began like its request may be whole too.
    const auto answered = [&] {
        return !m_echo.holding() &&
               (m_framing->complete(m_received, t) ||
                (m_echo.onTrial() && m_framing->complete(m_echo.request() + m_received, t)));
    };
    const QMetaObject::Connection c1 = connect(m_port, &SerialPort::readyRead, &loop, [&] {
        const QByteArray bytes = m_port->readAll();
        if (m_state != State::Waiting)
            return; // before the request went out: these belong to nobody
        collect(bytes);
        if (answered())
            loop.quit();
    });
    const QMetaObject::Connection c2 = connect(m_port, &SerialPort::failed, &loop, [&] {
        portFailed = true;
        loop.quit();
    });
    const QMetaObject::Connection c3 =
        connect(&m_rxdTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Queued: the events already pending (a click, a tick) run before the line is taken.
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            if (!m_port->isOpen()) {
                portFailed = true;
                loop.quit();
                return;
            }
            m_port->clearInput();
            m_received.clear();
            m_dropped = 0;
            if (!m_port->write(request)) {
                portFailed = true;
                loop.quit();
                return;
            }
            m_state = State::Waiting;
            m_framing->sent(request);
            m_echo.sent(request, !t.echo);
            if (record) {
                stamp(*record);
                sentUs = record->monotonicUs;
            }
            emit requestSent();
            m_rxdTimeout = false;
            m_rxdTimer.start(t.timeoutMs + m_port->timeAllowanceMs());
            collect(m_port->readAll());
            if (answered())
                loop.quit();
        },
        Qt::QueuedConnection);
    loop.exec();
    disconnect(c1);
    disconnect(c2);
    disconnect(c3);

    if (record && sentUs >= 0)
        record->responseUs = int(TrafficRecord::nowMonotonicUs() - sentUs);
    quint8 exceptionCode = 0;
    TrafficRecord::Outcome outcome = TrafficRecord::Outcome::PortFailed;
    QByteArray answer;
    Framing::Verdict verdict = Framing::Verdict::WrongLength;
    const bool failed = portFailed || !m_port->isOpen();
    bool echoFound = false;
    if (!failed) {
        collect(m_port->readAll());
        if (echoLine)
            m_received += m_echo.release();
        outcome = m_framing->diagnose(m_received, t, &exceptionCode);
        if (echoLine) {
            const bool onTrial = m_echo.onTrial();
            bool plainAnswered = wholeFrame(outcome);
            if (onTrial) {
                quint8 plainCode = 0;
                plainAnswered =
                    wholeFrame(m_framing->diagnose(m_echo.request() + m_received, t, &plainCode));
            }
            echoFound = m_echo.decide(onTrial && wholeFrame(outcome), plainAnswered);
            if (onTrial && !m_echo.removed()) {
                m_received.prepend(m_echo.request());
                outcome = m_framing->diagnose(m_received, t, &exceptionCode);
            }
        }
        verdict = m_framing->answer(m_received, t, &answer);
    }
    // The address byte may be the module's own: a write to address 0 is answered as its own.
    const bool repeated =
        !t.echo || verdict != Framing::Verdict::Ok ||
        answer.mid(EchoFrom, EchoLength) ==
            RequestFrame::build(t.slave, t.function, t.startAddress, t.countOrValue)
                .mid(EchoFrom, EchoLength);
    if (!repeated)
        outcome = TrafficRecord::Outcome::NotEcho;
    m_lastOutcome.outcome = outcome;
    m_lastOutcome.exceptionCode = exceptionCode;
    m_lastOutcome.received = m_received.left(1); // names the other slave
    if (record) {
        record->received = m_received;
        record->echo = echoLine && m_echo.removed();
        record->droppedBytes = m_dropped;
        record->outcome = outcome;
        record->exceptionCode = exceptionCode;
    }
    if (echoFound)
        emit echoDetected();
    if (failed)
        return Result::PortFailed;
    if (verdict == Framing::Verdict::WrongLength)
        return Result::NoAnswer;
    if (t.keepAnswer)
        m_rxdBuf = answer;
    if (verdict == Framing::Verdict::BadChecksum)
        return Result::BadCrc;
    if (!repeated)
        return Result::NotEcho;
    emit answerReceived();
    return Result::Ok;
}
