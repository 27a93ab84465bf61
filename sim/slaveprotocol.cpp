/*
 * Answers one request frame against a ModuleState. answer reads the address, function, a start
 * field and a value field from fixed byte positions, dispatches to the matching ModuleState
 * method, and builds the reply with its CRC appended. Writes and the log clear echo the request;
 * reads answer with a byte count and their data, an event record with its 13 payload bytes, and
 * identification with two version bytes. Every failure goes out through exception with the code
 * ModuleState returned.
 */
#include "slaveprotocol.h"

#include "link/modbuscrc.h"
#include "module/protocol.h"
#include "modulestate.h"

#include <QVector>

namespace SlaveProtocol {

namespace {

// High byte first, as Modbus sends words.
void appendWord(QByteArray &bytes, quint16 v)
{
    bytes.append(char(v >> 8));
    bytes.append(char(v & 0xFF));
}

QByteArray registersAnswer(quint8 address, quint8 function, const QVector<quint16> &values)
{
    QByteArray a;
    a.append(char(address));
    a.append(char(function));
    // Two bytes per register; at most 125 registers keeps this within one byte.
    a.append(char(2 * values.size()));
    for (quint16 v : values)
        appendWord(a, v);
    return ModbusCrc::appended(a);
}

QByteArray coilsAnswer(quint8 address, const QVector<bool> &bits)
{
    // The first coil goes to bit 0 of byte 0. Ten coils take 2 bytes, with coil 9 at bit 1 of byte
    // 1 and the unused high bits zero.
    QByteArray data((bits.size() + 7) / 8, 0);
    for (int i = 0; i < bits.size(); ++i) {
        if (bits.at(i))
            data[i / 8] = char(quint8(data.at(i / 8)) | (1 << (i % 8)));
    }
    QByteArray a;
    a.append(char(address));
    a.append(char(Protocol::ReadCoils));
    a.append(char(data.size()));
    a.append(data);
    return ModbusCrc::appended(a);
}

} // namespace

QByteArray exception(quint8 address, quint8 function, quint8 code)
{
    QByteArray a;
    a.append(char(address));
    // The set high bit of the function marks an exception answer.
    a.append(char(function | 0x80));
    a.append(char(code));
    return ModbusCrc::appended(a);
}

QByteArray answer(ModuleState &state, const QByteArray &request)
{
    Q_ASSERT(request.size() == RequestSize);
    const quint8 address = quint8(request.at(0));
    const quint8 function = quint8(request.at(1));
    // Bytes 2-3 hold the start (register, coil or record number) and bytes 4-5 the count or value,
    // both big-endian.
    const int start = quint8(request.at(2)) << 8 | quint8(request.at(3));
    const quint16 value = quint16(quint8(request.at(4)) << 8 | quint8(request.at(5)));
    // Write answers repeat the whole request, CRC included.
    const QByteArray echo = request;

    ModuleState::Exception e = ModuleState::NoException;
    switch (function) {
    case Protocol::ReadCoils: {
        QVector<bool> bits;
        // For reads, the value field is the count.
        e = state.readCoils(start, value, &bits);
        if (e == ModuleState::NoException)
            return coilsAnswer(address, bits);
        break;
    }
    case Protocol::ReadHoldingRegisters:
    case Protocol::ReadInputRegisters: {
        QVector<quint16> values;
        e = function == Protocol::ReadHoldingRegisters
                ? state.readHoldingRegisters(start, value, &values)
                : state.readInputRegisters(start, value, &values);
        if (e == ModuleState::NoException)
            return registersAnswer(address, function, values);
        break;
    }
    case Protocol::WriteCoil:
        e = state.writeCoil(start, value);
        if (e == ModuleState::NoException)
            return echo;
        break;
    case Protocol::WriteRegister:
        // Slave address 0 carries the configuration and module data; the module's own address
        // carries the clock.
        e = address == Protocol::BroadcastAddress ? state.writeConfigRegister(start, value)
                                                  : state.writeClockRegister(start, value);
        if (e == ModuleState::NoException)
            return echo;
        break;
    case Protocol::EventRecord:
        // This register clears the log; any other start is read as a record number.
        if (start == ModuleState::ClearLogRegister) {
            e = state.clearLogCommand(start, value);
            if (e == ModuleState::NoException)
                return echo;
        } else {
            QByteArray payload;
            e = state.eventRecord(start, &payload);
            if (e == ModuleState::NoException) {
                QByteArray a;
                a.append(char(address));
                a.append(char(function));
                // No byte count: just the payload's code and twelve date bytes.
                a.append(payload);
                return ModbusCrc::appended(a);
            }
        }
        break;
    // Start and value are ignored here.
    case Protocol::Identification: {
        QByteArray a;
        a.append(char(address));
        a.append(char(function));
        a.append(char(state.versionMajor()));
        a.append(char(state.versionMinor()));
        return ModbusCrc::appended(a);
    }
    default:
        e = ModuleState::IllegalFunction;
        break;
    }
    // Failed cases reach this point with their code in e.
    return exception(address, function, e);
}

} // namespace SlaveProtocol
