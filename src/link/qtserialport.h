#pragma once

#include "serialport.h"

#include <QSerialPort>

class QtSerialPort : public SerialPort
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

    QSerialPort m_port;
    QString m_name; // as given to open(): Qt drops the /dev/ of a device path
};
