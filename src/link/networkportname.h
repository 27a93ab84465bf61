#pragma once

#include <QString>

#include <optional>

// A port reached over the network, named as a URL: tcp://HOST:PORT for a serial device server
// that passes the RTU bytes through, mbtcp://HOST:PORT for a Modbus TCP gateway. A host that is
// an IPv6 address is written in brackets (tcp://[::1]:4001).
struct NetworkPortName
{
    enum class Kind { RawTcp, ModbusTcp };

    Kind kind = Kind::RawTcp;
    QString host;
    quint16 port = 0;

    // The name begins with one of the two schemes (it may still be malformed).
    static bool isNetwork(const QString &name);
    // The parts of a well-formed name: a known scheme, a host and a port from 1 to 65535, and
    // nothing else.
    static std::optional<NetworkPortName> parse(const QString &name);
};
