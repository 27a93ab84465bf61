#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the link needs of a serial port: open by name, the fixed line settings, raw bytes.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    // Busy: held by another program. Denied: this user may not open it (see PortAccess).
    enum class OpenResult { Opened, Busy, Denied, Failed };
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
    void readyRead();
    // The port failed while open (device unplugged, I/O error); it is closed by then.
    void failed();
};
