#include "configreader.h"

#include "registermap.h"

#include "link/link.h"

#include <QCoreApplication>

const ConfigReader::Block ConfigReader::Blocks[3] = {
    {50, 125, 3}, {175, 125, 253}, {300, 123, 503}};

static QString resultText(Link::Result r)
{
    switch (r) {
    case Link::Result::Ok:
        return QString();
    case Link::Result::Busy:
        return QCoreApplication::translate("ConfigReader", "the line is busy");
    case Link::Result::BadArguments:
        return QCoreApplication::translate("ConfigReader", "the request cannot be built");
    case Link::Result::PortClosed:
        return QCoreApplication::translate("ConfigReader", "the port is closed");
    case Link::Result::PortFailed:
        return QCoreApplication::translate("ConfigReader", "the port failed");
    case Link::Result::NoAnswer:
        return QCoreApplication::translate("ConfigReader", "no answer of the expected length");
    case Link::Result::BadCrc:
        return QCoreApplication::translate("ConfigReader", "the answer's CRC is wrong");
    }
    return QString();
}

bool ConfigReader::readImage(Link &link, quint8 slave, QByteArray *image, QString *detail)
{
    const Link::Hold hold(link);
    QByteArray assembled(3 + 2 * 373, '\0');
    for (int b = 0; b < 3; ++b) {
        const Block &block = Blocks[b];
        Transaction t;
        t.slave = slave;
        t.function = 3;
        t.startAddress = block.start;
        t.countOrValue = block.quantity;
        t.answerLength = 2 * block.quantity + 5;
        t.timeoutMs = 500;
        t.wait = Transaction::Wait::FullTimeout;
        const Link::Result r = link.transact(t);
        if (r != Link::Result::Ok) {
            if (detail)
                *detail =
                    QCoreApplication::translate("ConfigReader", "block %1 (registers %2 to %3): %4")
                        .arg(b + 1)
                        .arg(block.start)
                        .arg(block.start + block.quantity - 1)
                        .arg(resultText(r));
            return false;
        }
        const QByteArray &answer = link.Rxd_Buf();
        if (b == 0)
            assembled.replace(0, 3, answer.left(3)); // the header travels along, unread
        assembled.replace(block.imageOffset, 2 * block.quantity, answer.mid(3, 2 * block.quantity));
    }
    *image = assembled;
    return true;
}

ConfigReader::Result ConfigReader::read(Link &link, quint8 slave, RegisterMap &map, QString *detail)
{
    QByteArray image;
    if (!readImage(link, slave, &image, detail))
        return Result::CommunicationFailure;
    // Decoded while the line is still held: setting the address must not start a probe.
    const Link::Hold hold(link);
    return map.EditConfig_Value(image, detail) ? Result::Ok : Result::DecodeFailure;
}
