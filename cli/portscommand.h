#pragma once

#include <QStringList>

// ports: the names --port takes here, one a line (what bash completion offers).
int runPorts(const QStringList &args);
