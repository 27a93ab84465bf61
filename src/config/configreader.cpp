#include "configreader.h"

#include "registermap.h"

#include "link/link.h"
#include "module/moduleread.h"

#include <QCoreApplication>

namespace {

constexpr int ImageHeader = 3;   // the answer header of the first block, kept in the image
constexpr int BlockWaitMs = 500; // each block waits this long, however soon its answer is in

// Words first..first + count - 1: read from their read registers, placed at their image bytes.
constexpr ConfigReader::Block block(int first, int count)
{
    return {Protocol::configReadRegister(first), count, ImageHeader + 2 * first};
}

} // namespace

const ConfigReader::Block ConfigReader::Blocks[3] = {block(0, 125), block(125, 125),
                                                     block(250, Protocol::ConfigWords - 250)};

bool ConfigReader::readImage(Link &link, quint8 slave, QByteArray *image, QString *detail,
                             const std::function<bool(int)> &blockDone)
{
    const Link::Hold hold(link);
    QByteArray assembled(ImageHeader + 2 * Protocol::ConfigWords, '\0');
    for (int b = 0; b < 3; ++b) {
        const Block &block = Blocks[b];
        if (!Protocol::read(link, slave,
                            Protocol::holdingRegisters(block.start, block.quantity)
                                .waiting(BlockWaitMs, Transaction::Wait::FullTimeout))) {
            if (detail)
                *detail =
                    QCoreApplication::translate("ConfigReader", "block %1 (registers %2 to %3): %4")
                        .arg(b + 1)
                        .arg(block.start)
                        .arg(block.start + block.quantity - 1)
                        .arg(link.lastResultText());
            return false;
        }
        const QByteArray &answer = link.Rxd_Buf();
        if (b == 0)
            assembled.replace(0, ImageHeader,
                              answer.left(ImageHeader)); // the header travels along, unread
        assembled.replace(block.imageOffset, 2 * block.quantity,
                          answer.mid(ImageHeader, 2 * block.quantity));
        if (blockDone && !blockDone(b + 1)) {
            if (detail)
                *detail = QCoreApplication::translate("ConfigReader", "cancelled");
            return false;
        }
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
