#pragma once

#include <QtGlobal>

// The time Modbus RTU frames take on the module's line: 9600 baud, 8 data bits, no parity,
// 2 stop bits.
namespace LineTiming {

constexpr int BaudRate = 9600;
constexpr int BitsPerCharacter = 11; // start, 8 data, 2 stop

// What n characters take on the wire, in microseconds (rounded up).
constexpr qint64 charactersUs(qint64 n)
{
    return (n * BitsPerCharacter * 1000000 + BaudRate - 1) / BaudRate;
}

// The silence of 3.5 character times that ends a frame: kept before every request by the
// master and before every answer by the slave (4.0 ms).
constexpr qint64 SilentIntervalUs =
    (35 * BitsPerCharacter * 1000000 / 10 + BaudRate - 1) / BaudRate;

// The least a transaction can take on the line: the request, the slave's silent interval, the
// answer and the master's silent interval before its next request.
constexpr qint64 transactionUs(qint64 requestBytes, qint64 answerBytes)
{
    return charactersUs(requestBytes) + SilentIntervalUs + charactersUs(answerBytes) +
           SilentIntervalUs;
}

} // namespace LineTiming
