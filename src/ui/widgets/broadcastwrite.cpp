#include "broadcastwrite.h"

#include "appcontext.h"
#include "statusline.h"

#include "connection/portmanager.h"
#include "module/linemodules.h"

#include <QString>

bool BroadcastWrite::refused(const QWidget *page, const AppContext &context)
{
    if (!context.lineModules || !context.ports)
        return false;
    const QString refusal = context.lineModules->windowRefusal(context.ports->currentPortName());
    if (!refusal.isEmpty())
        StatusLine::show(page, refusal);
    return !refusal.isEmpty();
}
