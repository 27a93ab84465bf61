#pragma once

#include <QStringList>

// read-config --port P [--address A] -o FILE.Vrn [--chinese]
int runReadConfig(QStringList args);
// write-config FILE.Vrn --port P [--address A] [--operator] [--chinese]
int runWriteConfig(QStringList args);
// defaults -o FILE.Vrn [--chinese]
int runDefaults(QStringList args);
