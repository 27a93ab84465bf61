#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Link;
class RegisterMap;

// Reads the module's configuration in three register blocks, each after a fixed 500 ms wait,
// and decodes it into the editors. Background ticks stay off the line until it ends.
class ConfigReader
{
public:
    enum class Result { Ok, CommunicationFailure, DecodeFailure };

    struct Block
    {
        int start;
        int quantity;
        int imageOffset; // where its data bytes go in the image
    };
    static const Block Blocks[3];

    // One attempt. The port must be open. detail says what went wrong.
    static Result read(Link &link, quint8 slave, RegisterMap &map, QString *detail = nullptr);
    // The three blocks assembled into a configuration image, without decoding it. blockDone,
    // if given, hears of every block read (1 to 3); false from it stops the read there.
    static bool readImage(Link &link, quint8 slave, QByteArray *image, QString *detail = nullptr,
                          const std::function<bool(int)> &blockDone = {});
};
