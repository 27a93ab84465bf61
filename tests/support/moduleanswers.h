/*
 * Builds answers from address 1 with the CRC appended, setting only the coils or register values a
 * test names and leaving every other byte zero.
 */
#pragma once

#include "link/modbuscrc.h"

#include <QByteArray>
#include <QMap>
#include <QSet>

// Answers as the module sends them, built from the values a test cares about.
namespace Fixture {

inline QByteArray coils(const QSet<int> &set)
{
    QByteArray a(3 + 13, '\0');
    a[0] = 1;
    a[1] = 1;
    a[2] = 13;
    // Coil n is bit n % 8 of data byte n / 8, so coil 10 sets bit 2 of a[4].
    for (int n : set)
        a[3 + n / 8] = char(quint8(a[3 + n / 8]) | (1 << (n % 8)));
    return ModbusCrc::appended(a);
}

inline QByteArray registers(int start, int count, const QMap<int, int> &values, quint8 function = 3)
{
    QByteArray a(3 + 2 * count, '\0');
    a[0] = 1;
    a[1] = char(function);
    a[2] = char(2 * count);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int i = 3 + 2 * (it.key() - start);
        a[i] = char(it.value() >> 8);
        a[i + 1] = char(it.value() & 0xFF);
    }
    return ModbusCrc::appended(a);
}

} // namespace Fixture
