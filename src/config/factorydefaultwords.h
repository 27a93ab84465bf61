#pragma once

#include <QVector>

// The configuration words of a module fresh from the factory, as the tool writes them.
QVector<quint16> factoryDefaultWords();
