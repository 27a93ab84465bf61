#pragma once

#include <QStringList>

// scan --port P [--from A] [--to B]: which addresses a module answers on, with its version.
int runScan(const QStringList &args);
