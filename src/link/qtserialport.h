#pragma once

#include "transport.h"

#include <QSerialPort>
#include <QTimer>

class QtSerialPort : public Transport
{
    Q_OBJECT
public:
    explicit QtSerialPort(QObject *parent = nullptr);

    OpenResult open(const QString &portName) override;
    void close() override;
    bool isOpen() const override;
    QString portName() const override; // the name open() was given
    qint64 bytesAvailable() const override;
    void clearInput() override;
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    QString errorString() const override;

private:
    void onError(QSerialPort::SerialPortError error);
    void onBytesWritten(qint64 bytes);

    QSerialPort m_port;
    qint64 m_unsent = 0;    // bytes written and not yet handed to the driver
    qint64 m_frameSize = 0; // of the last write
    QTimer m_onTheWire;     // the driver has them: they take their character times to leave
    QString m_name;         // as given to open(): Qt drops the /dev/ of a device path
};
