#pragma once

#include "faultswitches.h"
#include "modulestate.h"
#include "tcpline.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>

class QSerialPort;
class QSocketNotifier;

// One frame on the line as the simulator saw it.
struct SimFrame
{
    enum Direction {
        Received,  // a complete request with a good CRC (for this module or another)
        Sent,      // an answer, as it went out (faults included)
        Discarded, // bytes skipped while resynchronising or cut off by a pause
    };
    Direction direction = Received;
    QByteArray bytes;
    QDateTime time;
};
Q_DECLARE_METATYPE(SimFrame)

// The module on the line: a Modbus RTU slave on a pseudo-terminal it creates or on a serial
// device, answering from its ModuleState. Single-threaded and event-driven.
class ModuleSimulator : public QObject
{
    Q_OBJECT
public:
    explicit ModuleSimulator(QObject *parent = nullptr);
    ~ModuleSimulator() override;

    // Creates a pseudo-terminal; portName() is then the device a master opens. Opening again
    // replaces the old one.
    bool openPseudoTerminal();
    // A real serial device at 9600 baud, 8N2.
    bool openDevice(const QString &path);
    // The same module also behind a TCP port, beside the line: raw RTU as a serial device
    // server carries it, or Modbus TCP as a gateway does; each answer goes back where its
    // request came from (one master at a time). Port 0 takes a free one. Unplugging drops the
    // clients and stops listening; plugging in listens again on the same ports.
    bool listen(const QHostAddress &address, quint16 port, TcpLine::Kind kind);
    // tcp://HOST:PORT or mbtcp://HOST:PORT of each TCP port listened on, in the order of
    // listen().
    QStringList listenUrls() const;
    // How the TCP ports hang up on their clients, from now on.
    void setTcpDrop(TcpLine::Drop drop);
    // Closes the line and the TCP ports.
    void close();
    // Takes the line away as an unplugged adapter does: the master's port fails and the link
    // path goes. With a replug delay set, the line comes back that long afterwards.
    void unplug();
    // The adapter back: a new pseudo-terminal (the old device name may not return), the link
    // path pointing at it. True if the line is open.
    bool plugIn();
    // A fixed path for the line, as the by-id links of real adapters are: a symbolic link to the
    // pseudo-terminal, made on opening, removed on unplugging. Empty: none.
    void setLinkPath(const QString &path);
    QString linkPath() const { return m_linkPath; }
    // The path a master opens: the link path if there is one, the device otherwise.
    QString masterPath() const { return m_linkPath.isEmpty() ? m_portName : m_linkPath; }
    // Unplugs right after the n-th request for this module from now on arrives, before it is
    // answered (once). 0: never.
    void setUnplugAfter(int requests);
    // After an unplug, plugs in again ms later; below 0: stays unplugged.
    void setReplugDelay(int ms) { m_replugMs = ms; }
    bool isOpen() const;
    QString portName() const { return m_portName; }
    QString errorString() const { return m_errorString; }

    // The first module on the line.
    ModuleState &state() { return m_state; }
    const ModuleState &state() const { return m_state; }
    int address() const { return m_address; }
    // The module also answers address 0 as its own.
    void setAddress(int address) { setAddresses({address}); }
    // Several modules on the one line, each answering as itself. The first is the module of
    // state() and alone answers address 0 (requests to 0 carry the configuration writes, which
    // would collide if all answered); the others start as copies of state() as it is now.
    // Repeated addresses count once.
    void setAddresses(const QVector<int> &addresses);
    QVector<int> addresses() const;
    // The module answering at address, or nullptr when none does.
    ModuleState *module(int address);
    // A shared line as the modules have it: every module acts on a request to address 0, the
    // first alone answers it. Off: the others do not hear address 0 at all.
    void setSharedLine(bool on) { m_sharedLine = on; }

    // Holds each answer back for the time the request, the slave's silent interval and the
    // answer take on a 9600-baud 8N2 line, and hears a request that begins less than the
    // silent interval after the last frame on the line as a real slave does: run on into that
    // frame, noise, unanswered.
    void setWireTimeEmulation(bool on) { m_wireTime = on; }
    bool wireTimeEmulation() const { return m_wireTime; }
    // Hands every byte the master sends straight back before any answer, as a two-wire RS-485
    // adapter without echo suppression does: on the serial line and on raw TCP, not through
    // the gateway (its side of the bus is its own).
    void setEcho(bool on) { m_echo = on; }
    static int wireTimeMs(int bytes);
    // With wire-time emulation: the shortest silence seen before a request began, from the
    // end of the frame before it (-1 before the second frame), and how many were measured.
    qint64 shortestSilenceUs() const { return m_shortestSilenceUs; }
    int silencesMeasured() const { return m_silencesMeasured; }
    void resetSilence();

    FaultSwitches &faults() { return m_faults; }

    const QVector<SimFrame> &frames() const { return m_frames; }
    void clearFrames() { m_frames.clear(); }
    // Requests received with a good CRC, in order (a filter of frames()).
    QVector<QByteArray> receivedRequests() const;

signals:
    void frameLogged(const SimFrame &frame);
    void unplugged();
    void pluggedIn();

private:
    void onPtyReadable();
    void onSerialReadable();
    void receive(const QByteArray &bytes);
    void handleRequest(const QByteArray &request);
    struct Listen
    {
        QHostAddress address;
        quint16 port = 0;
        TcpLine::Kind kind = TcpLine::Kind::Raw;
    };
    bool listenOn(Listen &where);
    void closeLine();
    // line: the TCP line the request came on, or none for the pseudo-terminal or device.
    void send(const QByteArray &answer, const QPointer<TcpLine> &line, quint32 tag);
    void sendAnswer(const QByteArray &bytes, const QPointer<TcpLine> &line, quint32 tag);
    // With wire time: whether bytes that arrive on a quiet line begin a frame of their own
    // (false: they ran on into the last frame and were discarded as noise).
    bool frameBegins(const QByteArray &bytes);
    void log(SimFrame::Direction direction, const QByteArray &bytes);
    void flushDiscarded();
    void fail(const QString &what);
    bool makeLink();
    void removeLink();

    ModuleState m_state;
    std::map<int, ModuleState> m_others; // by address; node-based, so references stay valid
    FaultSwitches m_faults;
    int m_address = 1;
    bool m_sharedLine = false;
    bool m_wireTime = false;
    bool m_echo = false;

    // Pseudo-terminal: the master is ours; a slave descriptor stays open so that the master
    // never reports a hang-up while no client has the slave open.
    int m_masterFd = -1;
    int m_slaveFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QSerialPort *m_serial = nullptr;
    QVector<TcpLine *> m_tcp;
    TcpLine::Drop m_tcpDrop = TcpLine::Drop::Never;
    QVector<Listen> m_listens; // for plugging in again
    bool m_ptyWanted = false;
    // Where the request being handled came from, for its answer.
    TcpLine *m_replyLine = nullptr;
    quint32 m_replyTag = 0;
    QString m_portName;
    QString m_linkPath;
    QString m_errorString;
    int m_unplugAfter = 0;
    int m_replugMs = -1;
    // Answers still waiting for their time; a close drops them.
    quint64 m_generation = 0;

    QByteArray m_rx;
    QByteArray m_discarded;
    QElapsedTimer m_sinceLastByte;
    QElapsedTimer m_clock;
    qint64 m_quietFromNs = -1; // on m_clock: when the last frame on the line ended
    qint64 m_shortestSilenceUs = -1;
    int m_silencesMeasured = 0;
    QVector<SimFrame> m_frames;
};
