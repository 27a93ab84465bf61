/*
 * Two helpers for writes to address 0 on the current port, both asking LineModules about the
 * current port's name: one refuses the write and says why on the status line, the other adds a
 * hint when such a write got no answer.
 */
#include "broadcastwrite.h"

#include "appcontext.h"
#include "statusline.h"

#include "connection/portmanager.h"
#include "link/link.h"
#include "module/linemodules.h"

#include <QString>

bool BroadcastWrite::refused(const QWidget *page, const AppContext &context)
{
    // Without line modules or a port manager nothing is refused, and the write goes ahead.
    if (!context.lineModules || !context.ports)
        return false;
    const QString refusal = context.lineModules->windowRefusal(context.ports->currentPortName());
    if (!refusal.isEmpty())
        StatusLine::show(page, refusal);
    return !refusal.isEmpty();
}

QString BroadcastWrite::failureText(const AppContext &context, const QString &failure)
{
    if (!context.link || !context.ports ||
        context.link->lastOutcome() != TrafficRecord::Outcome::NoAnswer)
        return failure;
    QString gateway = LineModules::broadcastNoAnswerText(context.ports->currentPortName());
    if (gateway.isEmpty())
        return failure;
    // The first letter is raised, so "the gateway…" becomes "The gateway…".
    gateway[0] = gateway.at(0).toUpper(); // a sentence of its own after the page's
    return failure + QLatin1Char(' ') + gateway;
}
