#pragma once

#include "link/link.h"

#include <QObject>

#include <functional>

// Runs a user command once no transaction waits: a click that arrives while a timer's read
// waits for its answer would otherwise be refused. Waits for the link's next "finished", never
// by polling.
inline void whenLineFree(Link &link, QObject *context, std::function<void()> command)
{
    if (!link.isBusy()) {
        command();
        return;
    }
    QObject::connect(
        &link, &Link::finished, context,
        [&link, context, command] { whenLineFree(link, context, command); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
