#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The byte line to the module that the link talks through: a serial port, or a TCP connection
// to a serial device server or a Modbus TCP gateway. Open by name, the fixed line settings, raw
// bytes.
class Transport : public QObject
{
    Q_OBJECT
public:
    // Busy: held by another program. Denied: this user may not open it (see PortAccess).
    // Connecting: a connection is being made; opened() or openFailed() follows (Link::open
    // waits for it).
    enum class OpenResult { Opened, Busy, Denied, Failed, Connecting };
    // The frames the line behind the port carries: Modbus RTU with its CRC (a serial line, or a
    // serial device server passing the bytes through), or MBAP (a Modbus TCP gateway).
    enum class LineFraming { Rtu, Mbap };

    using QObject::QObject;

    // Opens and applies 9600 baud, no parity, 8 data bits, 2 stop bits, no handshake.
    virtual OpenResult open(const QString &portName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString portName() const = 0;
    virtual qint64 bytesAvailable() const = 0;
    // Discards every received byte not yet read.
    virtual void clearInput() = 0;
    // Hands the bytes on; sent() follows once they have left.
    virtual bool write(const QByteArray &bytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual QString errorString() const = 0;
    // Decided when the port opens; the link frames its requests accordingly.
    virtual LineFraming lineFraming() const { return LineFraming::Rtu; }
    // Added to every answer time-out: what a network adds to the module's own answer time.
    virtual int timeAllowanceMs() const { return 0; }

signals:
    // open() succeeded: whatever was known of the line before may have changed.
    void opened();
    // An open that answered Connecting did not succeed (refused, timed out, given up by
    // close()); errorString() says why.
    void openFailed();
    void readyRead();
    // The bytes of the last write() have left the port: the answer's time-out starts now.
    void sent();
    // The port failed while open (device unplugged, I/O error); it is closed by then.
    void failed();
};
