// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyrecords.h"

namespace History {

// Returns the command line's KIND word for each kind; a value outside the four enumerators falls
// through to an empty string.
QString kindName(ConfigKind kind)
{
    switch (kind) {
    case ConfigKind::Read:
        return QStringLiteral("read");
    case ConfigKind::Written:
        return QStringLiteral("written");
    case ConfigKind::Backup:
        return QStringLiteral("backup");
    case ConfigKind::Stopped:
        return QStringLiteral("stopped");
    }
    return QString();
}

} // namespace History
