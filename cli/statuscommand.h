#pragma once

#include <QStringList>

// vrn4750-cli status --port P [--address A] [--watch SECONDS] [--csv FILE]
int runStatus(const QStringList &args);
