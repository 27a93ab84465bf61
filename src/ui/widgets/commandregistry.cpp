#include "commandregistry.h"

#include "access/accesslevel.h"
#include "access/session.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

void setShown(QWidget *w, bool shown)
{
    QWidget *stack = w->parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (tabs && qobject_cast<QStackedWidget *>(stack) && tabs->indexOf(w) >= 0)
        tabs->setTabVisible(tabs->indexOf(w), shown);
    else
        w->setVisible(shown);
}

} // namespace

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

void CommandRegistry::addLevelCaption(QLabel *label)
{
    Q_ASSERT(label);
    m_levelCaptions.append(label);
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
    if (level < Session::Operator || level > Session::Superuser)
        return;
    for (const Gated &g : m_gated) {
        if (g.widget)
            setShown(g.widget, level >= g.minimumLevel);
    }
    for (const QPointer<QLabel> &label : m_levelCaptions) {
        if (label)
            label->setText(AccessLevels::name(level));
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
