#pragma once

#include <QString>

// The addresses a module answers on, and how a typed address is read.
namespace SlaveAddress {

constexpr int Lowest = 1;
constexpr int Highest = 254;

constexpr bool valid(int address)
{
    return address >= Lowest && address <= Highest;
}

// The leading number of a typed text brought into range; a text without one gives Lowest.
int clamped(const QString &text);

} // namespace SlaveAddress
