#include "link.h"

#include "modbuscrc.h"
#include "requestframe.h"
#include "retryprompt.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

Link::Link(SerialPort *port, QObject *parent) : QObject(parent), m_port(port)
{
    m_rxdTimer.setSingleShot(true); // the first tick sets Rxd_Timeout and stops it
    m_rxdTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_rxdTimer, &QTimer::timeout, this, [this] { m_rxdTimeout = true; });
}

bool Link::Read(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr, qint64 Byte_Count,
                int ComCount)
{
    Transaction t;
    t.slave = Ats_Addr;
    t.function = Ats_Func;
    t.startAddress = Ats_Start_Addr;
    t.countOrValue = Byte_Count;
    t.answerLength = ComCount;
    return transact(t) == Result::Ok;
}

static Transaction writeTransaction(quint8 addr, quint8 func, int start, qint64 value)
{
    Transaction t;
    t.slave = addr;
    t.function = func;
    t.startAddress = start;
    t.countOrValue = value;
    t.answerLength = 8;
    t.checkCrc = false;
    t.keepAnswer = false;
    return t;
}

bool Link::WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr,
                             qint64 Byte_Count)
{
    const Transaction t = writeTransaction(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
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
        if (!m_prompt || !m_prompt->retryWrite())
            return false;
    }
}

bool Link::WriteCalibrate_Value(quint8 Ats_Addr, quint8 Ats_Func, int Ats_Start_Addr,
                                qint64 Byte_Count)
{
    return transact(writeTransaction(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count)) == Result::Ok;
}

Link::Result Link::transact(const Transaction &t)
{
    if (m_busy || (t.background && m_holds > 0))
        return Result::Busy;
    if (!RequestFrame::argumentsFit(t.startAddress, t.countOrValue) || t.answerLength <= 0 ||
        t.answerLength > 255)
        return Result::BadArguments;
    if (!m_port->isOpen())
        return Result::PortClosed;

    m_busy = true;
    const auto done = qScopeGuard([this] {
        if (m_port->isOpen())
            m_port->clearInput();
        m_busy = false;
        emit finished();
    });

    const QByteArray frame =
        RequestFrame::build(t.slave, t.function, t.startAddress, t.countOrValue);
    m_rxdTimer.stop();
    m_port->clearInput();
    QCoreApplication::processEvents(); // let pending events run before the line is taken
    if (!m_port->isOpen())
        return Result::PortFailed;
    m_port->clearInput(); // bytes that came in during the yield belong to nobody
    if (!m_port->write(frame))
        return Result::PortFailed;
    emit requestSent();
    return waitForAnswer(t);
}

Link::Result Link::waitForAnswer(const Transaction &t)
{
    m_rxdTimeout = false;
    m_rxdTimer.start(t.timeoutMs);

    QEventLoop loop;
    bool portFailed = false;
    const auto complete = [&] {
        return t.wait == Transaction::Wait::UntilLength &&
               m_port->bytesAvailable() == t.answerLength;
    };
    const QMetaObject::Connection c1 = connect(m_port, &SerialPort::readyRead, &loop, [&] {
        if (complete())
            loop.quit();
    });
    const QMetaObject::Connection c2 = connect(m_port, &SerialPort::failed, &loop, [&] {
        portFailed = true;
        loop.quit();
    });
    const QMetaObject::Connection c3 =
        connect(&m_rxdTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!complete())
        loop.exec();
    disconnect(c1);
    disconnect(c2);
    disconnect(c3);

    if (portFailed || !m_port->isOpen())
        return Result::PortFailed;
    if (m_port->bytesAvailable() != t.answerLength)
        return Result::NoAnswer;
    const QByteArray answer = m_port->readAll();
    if (answer.size() != t.answerLength)
        return Result::NoAnswer;
    if (t.keepAnswer)
        m_rxdBuf = answer;
    if (t.checkCrc && !ModbusCrc::checks(answer))
        return Result::BadCrc;
    emit answerReceived();
    return Result::Ok;
}
