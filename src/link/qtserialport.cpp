/*
 * Drives a QSerialPort as a Transport with the link's fixed line settings. open() sorts failures
 * into busy, denied or failed, and write() records the frame's size. Once the driver has taken
 * every written byte, m_onTheWire waits out the frame's character times before sent() is emitted.
 * Errors of an open port close it and emit failed().
 */
#include "qtserialport.h"

#include "linetiming.h"
#include "portaccess.h"

QtSerialPort::QtSerialPort(QObject *parent) : Transport(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &Transport::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
    connect(&m_port, &QSerialPort::bytesWritten, this, &QtSerialPort::onBytesWritten);
    m_onTheWire.setSingleShot(true);
    m_onTheWire.setTimerType(Qt::PreciseTimer);
    connect(&m_onTheWire, &QTimer::timeout, this, &Transport::sent);
}

Transport::OpenResult QtSerialPort::open(const QString &portName)
{
    // Reopening closes the old port and forgets any pending send, so a sent() for the old frame
    // cannot fire.
    if (m_port.isOpen())
        m_port.close();
    m_onTheWire.stop();
    m_unsent = 0;
    m_port.setPortName(portName);
    m_name = portName;
    if (!m_port.open(QIODevice::ReadWrite)) {
        // Qt reports a port locked or held elsewhere and a forbidden device alike.
        if (m_port.error() != QSerialPort::PermissionError)
            return OpenResult::Failed;
        // A permission error on a device file this user may not read and write is Denied;
        // otherwise another program holds the port.
        return PortAccess::isDenied(portName) ? OpenResult::Denied : OpenResult::Busy;
    }
    const bool configured =
        m_port.setBaudRate(QSerialPort::Baud9600) && m_port.setDataBits(QSerialPort::Data8) &&
        m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::TwoStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        m_port.close();
        return OpenResult::Failed;
    }
    // Bytes left in the driver from before the open are dropped in both directions.
    m_port.clear(QSerialPort::AllDirections);
    emit opened();
    return OpenResult::Opened;
}

void QtSerialPort::close()
{
    m_onTheWire.stop();
    m_unsent = 0;
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialPort::isOpen() const
{
    return m_port.isOpen();
}

QString QtSerialPort::portName() const
{
    return m_name;
}

qint64 QtSerialPort::bytesAvailable() const
{
    return m_port.isOpen() ? m_port.bytesAvailable() : 0;
}

void QtSerialPort::clearInput()
{
    if (!m_port.isOpen())
        return;
    m_port.readAll(); // what Qt has already buffered
    m_port.clear(QSerialPort::Input);
}

bool QtSerialPort::write(const QByteArray &bytes)
{
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size())
        return false;
    // A new write restarts the wait, so a sent() still pending for an earlier frame does not fire
    // ahead of this one.
    m_onTheWire.stop();
    m_unsent += bytes.size();
    m_frameSize = bytes.size();
    return true;
}

void QtSerialPort::onBytesWritten(qint64 bytes)
{
    // Bytes reported after close() or reopening find nothing to count and are ignored.
    if (m_unsent <= 0)
        return;
    m_unsent -= bytes;
    if (m_unsent > 0)
        return;
    m_unsent = 0;
    // Only the last write's size sets the delay; microseconds are rounded up to milliseconds, so
    // 9167 µs becomes a 10 ms wait.
    m_onTheWire.start(int((LineTiming::charactersUs(m_frameSize) + 999) / 1000));
}

QByteArray QtSerialPort::readAll()
{
    return m_port.isOpen() ? m_port.readAll() : QByteArray();
}

QString QtSerialPort::errorString() const
{
    return m_port.errorString();
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    // Only failures of an open port matter here; open() reports its own.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::WriteError) {
        // The isOpen check keeps failed() to one per failure when several errors follow each
        // other.
        if (m_port.isOpen()) {
            m_port.close();
            emit failed();
        }
    }
}
