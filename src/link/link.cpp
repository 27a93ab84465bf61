#include "link.h"

#include "framing.h"
#include "linetiming.h"
#include "mbapframing.h"
#include "requestframe.h"
#include "retryprompt.h"
#include "rtuframing.h"
#include "trafficformat.h"
#include "transport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaMethod>
#include <QScopeGuard>

#include <optional>

Link::Link(Transport *port, QObject *parent)
    : QObject(parent), m_port(port), m_framing(std::make_unique<RtuFraming>())
{
    m_rxdTimer.setSingleShot(true); // the first tick sets Rxd_Timeout and stops it
    m_rxdTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_rxdTimer, &QTimer::timeout, this, [this] { m_rxdTimeout = true; });
    connect(m_port, &Transport::opened, this, [this] { m_echo.reset(); });
    // Any byte on the line, taken or not, and the end of every request restart the silence.
    connect(m_port, &Transport::readyRead, this, [this] { m_lineActive.start(); });
    connect(m_port, &Transport::sent, this, [this] { m_lineActive.start(); });
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setTimerType(Qt::PreciseTimer);
}

Link::~Link() = default;

void Link::setFraming(std::unique_ptr<Framing> framing)
{
    Q_ASSERT(m_state == State::Idle);
    m_framing = std::move(framing);
}

Transport::OpenResult Link::open(const QString &portName)
{
    using OpenResult = Transport::OpenResult;
    if (m_state != State::Idle)
        return OpenResult::Failed;
    const OpenResult r = m_port->open(portName);
    if (r != OpenResult::Connecting)
        return r;
    m_state = State::Connecting;
    QEventLoop loop;
    const QMetaObject::Connection c1 =
        connect(m_port, &Transport::opened, &loop, &QEventLoop::quit);
    const QMetaObject::Connection c2 =
        connect(m_port, &Transport::openFailed, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(c1);
    disconnect(c2);
    m_state = State::Idle;
    lineFree();
    return m_port->isOpen() ? OpenResult::Opened : OpenResult::Failed;
}

void Link::whenFree(QObject *context, const char *name, std::function<void()> work)
{
    const QByteArray key(name);
    for (Work &w : m_queue) {
        if (name && w.context == context && w.name == key) {
            w.run = std::move(work);
            return;
        }
    }
    if (m_state == State::Idle && m_queue.isEmpty()) {
        work();
        return;
    }
    m_queue.append({context, key, std::move(work)});
    if (m_state == State::Idle)
        lineFree();
}

void Link::lineFree()
{
    if (!m_queue.isEmpty())
        QMetaObject::invokeMethod(this, &Link::runQueue, Qt::QueuedConnection);
}

void Link::runQueue()
{
    // Each piece of work may wait for answers of its own; what is queued meanwhile waits its turn.
    while (m_state == State::Idle && !m_queue.isEmpty()) {
        const Work w = m_queue.takeFirst();
        if (w.context)
            w.run();
    }
}

qint64 Link::silenceLeftUs() const
{
    if (!m_lineActive.isValid())
        return 0;
    return LineTiming::SilentIntervalUs - m_lineActive.nsecsElapsed() / 1000;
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

// The link's result from the framing's judgement of what arrived.
Link::Result resultOf(const Framing::Judgement &j, const Transaction &t)
{
    if (j.answer.isEmpty())
        return Link::Result::NoAnswer;
    if (t.checkCrc && j.outcome == TrafficRecord::Outcome::BadCrc)
        return Link::Result::BadCrc;
    // The address byte may be the module's own: a write to address 0 is answered as its own.
    if (t.echo && j.answer.mid(EchoFrom, EchoLength) !=
                      RequestFrame::build(t.slave, t.function, t.startAddress, t.countOrValue)
                          .mid(EchoFrom, EchoLength))
        return Link::Result::NotEcho;
    return Link::Result::Ok;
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
        if (m_lineFraming == Transport::LineFraming::Mbap)
            m_framing = std::make_unique<MbapFraming>();
        else
            m_framing = std::make_unique<RtuFraming>();
    }
    const QByteArray request = m_framing->request(t);
    if (record)
        record->request = request;
    if (m_state != State::Idle || (t.background && (m_holds > 0 || !m_queue.isEmpty())))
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
        lineFree();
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
    const bool echoLine = m_lineFraming == Transport::LineFraming::Rtu;
    // Kept only as far as the framing can use them: a peer may stream.
    const auto collect = [&](const QByteArray &bytes) {
        m_received += echoLine ? m_echo.take(bytes) : bytes;
        m_dropped += m_framing->trim(m_received, t);
    };
    // While an echo is only on trial, a read's answer that began like its request may be whole
    // too. A write's answer repeats its request: one copy may still be the adapter's, with the
    // module's answer to follow, so only the time-out or a whole answer after it ends the wait.
    const auto answered = [&] {
        return !m_echo.holding() && (m_framing->complete(m_received, t) ||
                                     (m_echo.onTrial() && !t.echo &&
                                      m_framing->complete(m_echo.request() + m_received, t)));
    };
    const QMetaObject::Connection c1 = connect(m_port, &Transport::readyRead, &loop, [&] {
        const QByteArray bytes = m_port->readAll();
        if (m_state != State::Waiting)
            return; // before the request went out: these belong to nobody
        collect(bytes);
        if (answered())
            loop.quit();
    });
    const QMetaObject::Connection c2 = connect(m_port, &Transport::failed, &loop, [&] {
        portFailed = true;
        loop.quit();
    });
    const QMetaObject::Connection c3 =
        connect(&m_rxdTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const int timeoutMs = t.timeoutMs + m_port->timeAllowanceMs();
    // The answer's time-out runs from the moment the request has left the port.
    const QMetaObject::Connection c4 = connect(m_port, &Transport::sent, &loop, [&] {
        if (m_state == State::Waiting && !m_rxdTimeout)
            m_rxdTimer.start(timeoutMs);
    });
    // A gateway times its own serial line; a line whose bytes never stop delays the request
    // by one time-out at most.
    const bool keepSilence = echoLine;
    const QDeadlineTimer silenceBound(timeoutMs, Qt::PreciseTimer);
    const auto send = [&] {
        if (!m_port->isOpen()) {
            portFailed = true;
            loop.quit();
            return;
        }
        if (const qint64 leftUs = silenceLeftUs();
            keepSilence && leftUs > 0 && !silenceBound.hasExpired()) {
            m_silenceTimer.start(int((leftUs + 999) / 1000));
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
        // Started here too, in case the port never tells that the request left.
        m_rxdTimer.start(timeoutMs);
        collect(m_port->readAll());
        if (answered())
            loop.quit();
    };
    const QMetaObject::Connection c5 = connect(&m_silenceTimer, &QTimer::timeout, &loop, send);
    // Queued: the events already pending (a click, a tick) run before the line is taken.
    QMetaObject::invokeMethod(&loop, send, Qt::QueuedConnection);
    loop.exec();
    m_silenceTimer.stop();
    disconnect(c1);
    disconnect(c2);
    disconnect(c3);
    disconnect(c4);
    disconnect(c5);

    if (record && sentUs >= 0)
        record->responseUs = int(TrafficRecord::nowMonotonicUs() - sentUs);
    Framing::Judgement judged;
    judged.outcome = TrafficRecord::Outcome::PortFailed;
    const bool failed = portFailed || !m_port->isOpen();
    bool echoFound = false;
    if (!failed) {
        collect(m_port->readAll());
        if (echoLine)
            m_received += m_echo.release();
        judged = m_framing->judge(m_received, t);
        if (echoLine) {
            // On trial the bytes can be read two ways, with the echo removed and as they came:
            // each is judged once, and the one the decision keeps stands.
            const bool onTrial = m_echo.onTrial();
            const Framing::Judgement plain =
                onTrial ? m_framing->judge(m_echo.request() + m_received, t) : judged;
            echoFound =
                m_echo.decide(onTrial && wholeFrame(judged.outcome), wholeFrame(plain.outcome));
            if (onTrial && !m_echo.removed()) {
                m_received.prepend(m_echo.request());
                judged = plain;
            }
        }
    }
    const Result result = failed ? Result::PortFailed : resultOf(judged, t);
    TrafficRecord::Outcome outcome = judged.outcome;
    if (result == Result::NotEcho)
        outcome = TrafficRecord::Outcome::NotEcho;
    m_lastOutcome.outcome = outcome;
    m_lastOutcome.exceptionCode = judged.exceptionCode;
    m_lastOutcome.received = m_received.left(1); // names the other slave
    if (record) {
        record->received = m_received;
        record->echo = echoLine && m_echo.removed();
        record->droppedBytes = m_dropped;
        record->outcome = outcome;
        record->exceptionCode = judged.exceptionCode;
    }
    if (echoFound)
        emit echoDetected();
    if (result == Result::PortFailed || result == Result::NoAnswer)
        return result;
    if (t.keepAnswer)
        m_rxdBuf = judged.answer;
    if (result != Result::Ok)
        return result;
    emit answerReceived();
    return Result::Ok;
}
