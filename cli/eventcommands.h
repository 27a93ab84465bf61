#pragma once

#include <QStringList>

// events [--chinese] [--csv FILE]: the module's event log, one line per grid row.
int runEvents(const QStringList &args);
// clear-events --yes: erases the module's event log.
int runClearEvents(const QStringList &args);
