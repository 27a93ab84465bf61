/*
 * Simulates one or more Modbus RTU slave modules on a pseudo-terminal, a serial device or TCP
 * lines, answering from ModuleState. Bytes from any source go through receive(). It collects
 * fixed-size requests whose CRC checks, slides forward one byte at a time to resynchronise, and
 * logs what it skips. handleRequest() then picks the module by address, applies the fault
 * switches, adds any wire-time delay and returns the answer on the line the request came from.
 * m_generation, bumped by every close, cancels answers still on their timers, and plugIn()
 * rebuilds the lines recorded by openPseudoTerminal() and listen().
 */
#include "modulesimulator.h"

#include "config/factorydefaultwords.h"
#include "link/linetiming.h"
#include "link/modbuscrc.h"
#include "slaveprotocol.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#if defined(Q_OS_MACOS)
#include <util.h>
#else
#include <pty.h>
#endif
#endif

namespace {

// A pause longer than 3.5 character times ends a frame.
constexpr qint64 FrameGapNs = LineTiming::SilentIntervalUs * 1000;
// When the log reaches this size, log() drops the oldest tenth (2000 frames) before appending, so
// it never holds more than 20000.
constexpr int MaxLoggedFrames = 20000;

#ifdef Q_OS_UNIX
// Reads errno, so it must be called straight after the failing system call, before anything else
// can change errno.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Raw mode at 9600 baud with two stop bits; CLOCAL ignores modem control lines and CREAD enables
// the receiver. False if reading or applying the attributes fails.
bool makeRaw(int fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    t.c_cflag |= CSTOPB | CLOCAL | CREAD;
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}
#endif

} // namespace

ModuleSimulator::ModuleSimulator(QObject *parent) : QObject(parent)
{
    // Registration lets SimFrame travel through queued signal connections.
    qRegisterMetaType<SimFrame>();
    // A module leaves the factory with the default configuration.
    m_state.setConfigWords(factoryDefaultWords());
    // Every nanosecond time (m_quietFromNs, the silence measurements) counts from this single
    // start.
    m_clock.start();
}

ModuleSimulator::~ModuleSimulator()
{
    close();
}

// Rounds up to whole milliseconds: 1001 µs gives (1001 + 999) / 1000 = 2 ms, and 1000 µs gives
// exactly 1.
int ModuleSimulator::wireTimeMs(int bytes)
{
    return int((LineTiming::charactersUs(bytes) + 999) / 1000);
}

void ModuleSimulator::resetSilence()
{
    // -1 marks that no silence has been measured yet, so the next measurement always becomes the
    // shortest.
    m_shortestSilenceUs = -1;
    m_silencesMeasured = 0;
}

bool ModuleSimulator::openPseudoTerminal()
{
    closeLine();
    // Recorded so that plugIn() knows to bring a pseudo-terminal back.
    m_ptyWanted = true;
#ifdef Q_OS_UNIX
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        fail(tr("Cannot create a pseudo-terminal: %1").arg(systemError()));
        return false;
    }
    // The master needs raw mode too, or the line discipline would echo and translate bytes.
    if (!makeRaw(slave) || !makeRaw(master) || ::fcntl(master, F_SETFL, O_NONBLOCK) != 0) {
        fail(tr("Cannot set up the pseudo-terminal: %1").arg(systemError()));
        ::close(master);
        ::close(slave);
        return false;
    }
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    m_masterFd = master;
    m_slaveFd = slave;
    m_portName = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ModuleSimulator::onPtyReadable);
    m_errorString.clear();
    // Cleared first so that any message left afterwards can only come from makeLink().
    if (!makeLink()) {
        const QString why = m_errorString;
        closeLine();
        m_errorString = why;
        return false;
    }
    return true;
#else
    fail(tr("Pseudo-terminals are not available on this system"));
    return false;
#endif
}

bool ModuleSimulator::openDevice(const QString &path)
{
    closeLine();
    m_ptyWanted = false;
    // On any failed open or setter call the port is deleted and m_serial stays null, so isOpen()
    // reflects only the pseudo-terminal and TCP state.
    m_serial = new QSerialPort(path, this);
    const bool ok =
        m_serial->open(QIODevice::ReadWrite) && m_serial->setBaudRate(QSerialPort::Baud9600) &&
        m_serial->setDataBits(QSerialPort::Data8) && m_serial->setParity(QSerialPort::NoParity) &&
        m_serial->setStopBits(QSerialPort::TwoStop) &&
        m_serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        const QString why = m_serial->errorString();
        delete m_serial;
        m_serial = nullptr;
        fail(tr("Cannot open %1: %2").arg(path, why));
        return false;
    }
    // Drops bytes the device buffered before the simulator was ready, so they cannot start a
    // frame.
    m_serial->clear();
    connect(m_serial, &QSerialPort::readyRead, this, &ModuleSimulator::onSerialReadable);
    connect(m_serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError) {
            // The message is read before close(), which nulls m_serial.
            const QString why = m_serial->errorString();
            close();
            fail(tr("The serial device failed: %1").arg(why));
        }
    });
    m_portName = path;
    m_errorString.clear();
    return true;
}

bool ModuleSimulator::listen(const QHostAddress &address, quint16 port, TcpLine::Kind kind)
{
    // The entry is kept even when listening fails, so a later plugIn() retries it.
    m_listens.append({address, port, kind});
    return listenOn(m_listens.last());
}

bool ModuleSimulator::listenOn(Listen &where)
{
    auto *line = new TcpLine(where.kind, this);
    if (!line->listen(where.address, where.port)) {
        fail(tr("Cannot listen on port %1: %2").arg(where.port).arg(line->errorString()));
        delete line;
        return false;
    }
    where.port = line->port(); // a free port taken stays this line's port
    line->setDrop(m_tcpDrop);
    m_tcp.append(line);
    // m_replyLine and m_replyTag are set only while receive() runs, so both the echo and any
    // answer go back on this line. They are reset afterwards so bytes from the pseudo-terminal or
    // device answer there.
    connect(line, &TcpLine::received, this, [this, line](const QByteArray &bytes, quint32 tag) {
        m_replyLine = line;
        m_replyTag = tag;
        receive(bytes);
        m_replyLine = nullptr;
    });
    connect(line, &TcpLine::discarded, this,
            [this](const QByteArray &bytes) { log(SimFrame::Discarded, bytes); });
    return true;
}

void ModuleSimulator::setTcpDrop(TcpLine::Drop drop)
{
    // Stored as well, for lines that listenOn() creates later.
    m_tcpDrop = drop;
    for (TcpLine *line : std::as_const(m_tcp))
        line->setDrop(drop);
}

QStringList ModuleSimulator::listenUrls() const
{
    QStringList urls;
    for (const TcpLine *line : m_tcp)
        urls.append(line->url());
    return urls;
}

void ModuleSimulator::close()
{
    closeLine();
    for (TcpLine *line : std::as_const(m_tcp)) {
        // close() may run inside the line's own signal (a request unplugging).
        line->dropClient();
        // Disconnected so signals still queued from the line no longer reach the simulator, and
        // deleted later because the line may be emitting right now.
        line->disconnect(this);
        line->deleteLater();
    }
    m_tcp.clear();
}

void ModuleSimulator::closeLine()
{
    // The path goes first: a program that sees the line drop and looks for the adapter again
    // must not find the old one still there.
    removeLink();
    // Answers already scheduled by handleRequest() compare against this and are dropped.
    ++m_generation;
    if (m_notifier) {
        // close() may run inside the notifier's own signal (a frame handler unplugging).
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
#ifdef Q_OS_UNIX
    if (m_masterFd >= 0)
        ::close(m_masterFd);
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
#endif
    m_masterFd = m_slaveFd = -1;
    if (m_serial) {
        m_serial->disconnect(this);
        m_serial->close();
        m_serial->deleteLater();
        m_serial = nullptr;
    }
    // A partial frame, pending noise and the quiet time all belong to the old line and must not
    // carry over to the next one.
    m_rx.clear();
    m_discarded.clear();
    m_quietFromNs = -1;
    m_portName.clear();
}

void ModuleSimulator::unplug()
{
    // unplugged() is emitted only when something was actually open.
    const bool wasOpen = isOpen();
    close();
    if (wasOpen)
        emit unplugged();
    if (m_replugMs >= 0) {
        QTimer::singleShot(m_replugMs, this, [this] {
            if (!isOpen()) // plugged in by hand meanwhile
                plugIn();
        });
    }
}

bool ModuleSimulator::plugIn()
{
    close();
    // The pseudo-terminal comes back unless only TCP lines were there.
    if ((m_ptyWanted || m_listens.isEmpty()) && !openPseudoTerminal())
        return false;
    for (Listen &where : m_listens) {
        if (!listenOn(where)) {
            close();
            return false;
        }
    }
    emit pluggedIn();
    return true;
}

void ModuleSimulator::setLinkPath(const QString &path)
{
    // Removed while m_linkPath still names the old link. A new link is made at once only when a
    // pseudo-terminal is open, and if that fails the whole line is closed.
    removeLink();
    m_linkPath = path;
    if (m_masterFd >= 0 && !makeLink())
        close();
}

void ModuleSimulator::setUnplugAfter(int requests)
{
    // Negative counts become 0, which means never.
    m_unplugAfter = qMax(0, requests);
}

bool ModuleSimulator::makeLink()
{
    // Nothing to do without a link path, or without a device name to point at (for example with
    // TCP lines only).
    if (m_linkPath.isEmpty() || m_portName.isEmpty())
        return true;
    const QFileInfo existing(m_linkPath);
    // Only a link of ours is replaced: a file or device of that name is left alone.
    if (existing.isSymLink())
        QFile::remove(m_linkPath);
    else if (existing.exists()) {
        fail(tr("%1 exists and is not a link").arg(m_linkPath));
        return false;
    }
    if (!QFile::link(m_portName, m_linkPath)) {
        fail(tr("Cannot make the link %1").arg(m_linkPath));
        return false;
    }
    return true;
}

void ModuleSimulator::removeLink()
{
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
}

void ModuleSimulator::setAddresses(const QVector<int> &addresses)
{
    // The first address becomes the primary module, and the rest start as copies of its current
    // state. try_emplace ignores repeats, so {3, 5, 5, 3} gives primary 3 and one other at 5. An
    // empty list keeps the old address but removes the others.
    m_others.clear();
    if (addresses.isEmpty())
        return;
    m_address = addresses.first();
    for (int a : addresses) {
        if (a != m_address)
            m_others.try_emplace(a, m_state);
    }
}

QVector<int> ModuleSimulator::addresses() const
{
    QVector<int> all{m_address};
    // The primary comes first, then the others in ascending order, because std::map keeps them
    // sorted.
    for (const auto &[address, state] : m_others)
        all.append(address);
    return all;
}

ModuleState *ModuleSimulator::module(int address)
{
    if (address == m_address || address == 0)
        return &m_state;
    const auto it = m_others.find(address);
    return it == m_others.end() ? nullptr : &it->second;
}

bool ModuleSimulator::isOpen() const
{
    return m_masterFd >= 0 || m_serial || !m_tcp.isEmpty();
}

QVector<QByteArray> ModuleSimulator::receivedRequests() const
{
    QVector<QByteArray> requests;
    for (const SimFrame &f : m_frames) {
        if (f.direction == SimFrame::Received)
            requests.append(f.bytes);
    }
    return requests;
}

void ModuleSimulator::onPtyReadable()
{
#ifdef Q_OS_UNIX
    QByteArray bytes;
    char buffer[512];
    // All available bytes are drained into one buffer so that receive() sees each notification as
    // a single chunk. EINTR retries and EAGAIN means the master is empty.
    for (;;) {
        const ssize_t n = ::read(m_masterFd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // Cannot happen while our slave descriptor is open; stop listening rather than spin.
        m_notifier->setEnabled(false);
        fail(tr("The pseudo-terminal failed: %1").arg(n == 0 ? tr("end of file") : systemError()));
        break;
    }
    if (!bytes.isEmpty())
        receive(bytes);
#endif
}

void ModuleSimulator::onSerialReadable()
{
    receive(m_serial->readAll());
}

void ModuleSimulator::receive(const QByteArray &bytes)
{
    // The echo happens before any framing, so even noise is echoed. Modbus TCP lines never echo.
    if (m_echo && (!m_replyLine || m_replyLine->kind() == TcpLine::Kind::Raw))
        send(bytes, m_replyLine, m_replyTag);
    // A pause longer than the frame gap since the last byte means the partial frame can never
    // complete, so it becomes noise.
    if (!m_rx.isEmpty() && m_sinceLastByte.isValid() &&
        m_sinceLastByte.nsecsElapsed() > FrameGapNs) {
        m_discarded.append(m_rx);
        m_rx.clear();
    }
    m_sinceLastByte.start();
    // With wire time, bytes arriving on an empty buffer must pass frameBegins(), which has already
    // queued them as noise if they came too soon.
    if (m_wireTime && m_rx.isEmpty() && !frameBegins(bytes)) {
        flushDiscarded();
        return;
    }
    m_rx.append(bytes);

    // If N is RequestSize and N + 1 bytes arrive with one junk byte in front, the first candidate
    // fails its CRC. That byte is discarded, and the next N bytes are checked.
    while (m_rx.size() >= SlaveProtocol::RequestSize) {
        const QByteArray candidate = m_rx.left(SlaveProtocol::RequestSize);
        if (ModbusCrc::checks(candidate)) {
            flushDiscarded();
            // The request leaves m_rx before handleRequest() runs, because handling may unplug and
            // clear m_rx; the loop then simply finds it empty.
            m_rx.remove(0, SlaveProtocol::RequestSize);
            if (m_wireTime) {
                // The request lasts its character times on the wire; whatever came with it
                // would have run on into the same frame.
                m_quietFromNs = m_clock.nsecsElapsed() +
                                LineTiming::charactersUs(SlaveProtocol::RequestSize) * 1000;
                m_discarded.append(m_rx);
                m_rx.clear();
            }
            handleRequest(candidate);
        } else {
            // Resynchronise: the frame may start at the next byte.
            m_discarded.append(m_rx.at(0));
            m_rx.remove(0, 1);
        }
    }
    flushDiscarded();
}

bool ModuleSimulator::frameBegins(const QByteArray &bytes)
{
    const qint64 now = m_clock.nsecsElapsed();
    // Before any frame has been seen there is nothing to be too close to.
    if (m_quietFromNs < 0)
        return true;
    const qint64 silenceUs = (now - m_quietFromNs) / 1000;
    ++m_silencesMeasured;
    if (m_shortestSilenceUs < 0 || silenceUs < m_shortestSilenceUs)
        m_shortestSilenceUs = silenceUs;
    if (silenceUs >= LineTiming::SilentIntervalUs)
        return true;
    // Too soon after the last frame: a slave hears it run on into that one, as noise.
    m_discarded.append(bytes);
    // The quiet time moves to the end of these noise bytes, so later bytes are measured from
    // there.
    m_quietFromNs = qMax(m_quietFromNs, now + LineTiming::charactersUs(bytes.size()) * 1000);
    return false;
}

void ModuleSimulator::handleRequest(const QByteArray &request)
{
    // The request is logged even when no module has that address.
    log(SimFrame::Received, request);
    ModuleState *const state = module(quint8(request.at(0)));
    if (!state)
        return;
    // Only requests that reach a module count down the unplug.
    if (m_unplugAfter > 0 && --m_unplugAfter == 0) {
        unplug(); // heard, never answered
        return;
    }

    // A silent module does not act on what it did not hear.
    const bool silent = m_faults.isOn(FaultSwitches::Silent);
    // With a shared line, every other module acts on a request to address 0, but only the
    // primary's answer can go out.
    if (m_sharedLine && !silent && quint8(request.at(0)) == 0) {
        for (auto &[address, other] : m_others)
            SlaveProtocol::answer(other, request); // acted on, never answered
    }
    const QByteArray answer = silent ? QByteArray() : SlaveProtocol::answer(*state, request);
    const FaultSwitches::Outcome out = m_faults.apply(request, answer);
    // An empty answer (a silent module or a fault that swallows it) sends nothing.
    if (out.answer.isEmpty())
        return;

    int delay = out.delayMs;
    if (m_wireTime) {
        // The request, the slave's silent interval, the answer.
        delay += int((LineTiming::charactersUs(request.size()) + LineTiming::SilentIntervalUs +
                      LineTiming::charactersUs(out.answer.size()) + 999) /
                     1000);
    }
    // The answer goes back on the line the request came from.
    const QPointer<TcpLine> line = m_replyLine;
    const quint32 tag = m_replyTag;
    if (delay <= 0) {
        sendAnswer(out.answer, line, tag);
        return;
    }
    const quint64 generation = m_generation;
    // PreciseTimer keeps the emulated wire time close to the requested milliseconds.
    QTimer::singleShot(delay, Qt::PreciseTimer, this,
                       [this, generation, line, tag, a = out.answer] {
                           if (generation == m_generation)
                               sendAnswer(a, line, tag);
                       });
}

void ModuleSimulator::sendAnswer(const QByteArray &bytes, const QPointer<TcpLine> &line,
                                 quint32 tag)
{
    // Written when its last character would have left: the line is quiet from now. Taken
    // before the write, so that a master quick to answer is never measured short.
    m_quietFromNs = m_clock.nsecsElapsed();
    send(bytes, line, tag);
}

void ModuleSimulator::send(const QByteArray &answer, const QPointer<TcpLine> &line, quint32 tag)
{
    // The TCP line comes first, then the serial device, then the pseudo-terminal. With none of
    // them open nothing is sent or logged.
    if (line) {
        line->send(answer, tag);
    } else if (m_serial) {
        m_serial->write(answer);
    } else if (m_masterFd >= 0) {
#ifdef Q_OS_UNIX
        qsizetype done = 0;
        // Loops because the non-blocking master may accept only part of the answer in a single
        // write.
        while (done < answer.size()) {
            const ssize_t n =
                ::write(m_masterFd, answer.constData() + done, size_t(answer.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fail(tr("Cannot write to the pseudo-terminal: %1").arg(systemError()));
                break;
            }
            done += n;
        }
#endif
    } else {
        return;
    }
    log(SimFrame::Sent, answer);
}

void ModuleSimulator::flushDiscarded()
{
    // Consecutive skipped bytes are logged together as a single Discarded frame.
    if (m_discarded.isEmpty())
        return;
    log(SimFrame::Discarded, m_discarded);
    m_discarded.clear();
}

void ModuleSimulator::log(SimFrame::Direction direction, const QByteArray &bytes)
{
    SimFrame f;
    f.direction = direction;
    f.bytes = bytes;
    // Wall-clock time is used for display, separate from m_clock's monotonic time.
    f.time = QDateTime::currentDateTime();
    // A long run keeps only the recent past.
    if (m_frames.size() >= MaxLoggedFrames)
        m_frames.remove(0, MaxLoggedFrames / 10);
    m_frames.append(f);
    emit frameLogged(f);
}

void ModuleSimulator::fail(const QString &what)
{
    // Only records the message; the callers decide whether to close and what to return.
    m_errorString = what;
}
