#pragma once

#include <QStringList>

// probe --port P [--address A]: does the module answer, and which version is it.
int runProbe(const QStringList &args);
