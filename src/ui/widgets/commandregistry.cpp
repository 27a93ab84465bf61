#include "commandregistry.h"

#include <QWidget>

void CommandRegistry::addModuleCommand(QWidget *widget)
{
    Q_ASSERT(widget);
    m_moduleCommands.append(widget);
}

void CommandRegistry::addMinimumLevel(QWidget *widget, int minimumLevel)
{
    Q_ASSERT(widget);
    m_gated.append({widget, minimumLevel});
}

void CommandRegistry::setModuleCommandsEnabled(bool enabled) const
{
    for (const QPointer<QWidget> &w : m_moduleCommands) {
        if (w)
            w->setEnabled(enabled);
    }
}

void CommandRegistry::applyAccessLevel(int level) const
{
    for (const Gated &g : m_gated) {
        if (g.widget)
            g.widget->setVisible(level >= g.minimumLevel);
    }
}

QList<QWidget *> CommandRegistry::moduleCommands() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : m_moduleCommands) {
        if (w)
            out.append(w);
    }
    return out;
}

QList<QWidget *> CommandRegistry::levelGated() const
{
    QList<QWidget *> out;
    for (const Gated &g : m_gated) {
        if (g.widget)
            out.append(g.widget);
    }
    return out;
}
