/*
 * Keeps weak pointers to widgets that pages register. Module commands are enabled or disabled
 * together. Gated widgets, or their tabs when they are tab pages, are shown or hidden by the
 * access level or by a control's visibility. Each refusal question goes through ownRefusal, which
 * apply, refusal and the tab guard all share. The guard stops a hidden tab from staying current
 * when it is reached by keys, wheel or code, and steps to an allowed neighbour.
 */
#include "commandregistry.h"

#include "access/accesslevel.h"
#include "access/session.h"
#include "controls/controls.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include <memory>

namespace {

// The tab widget whose page w is, or nullptr.
QTabWidget *tabsOf(const QWidget *w)
{
    // A QTabWidget page's parent is the tab widget's internal QStackedWidget. The indexOf check
    // rejects other children of a stack that are not tabs.
    QWidget *stack = w->parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return tabs && qobject_cast<QStackedWidget *>(stack) && tabs->indexOf(w) >= 0 ? tabs : nullptr;
}

QString pageName(const QWidget *w)
{
    if (const QTabWidget *tabs = tabsOf(w))
        return tabs->tabText(tabs->indexOf(w)).remove(QLatin1Char('&')).trimmed();
    return {};
}

// This property marks a tab widget that already has its currentChanged handler, so each tab widget
// is guarded once however many of its pages register.
const char *const guardedProperty = "vrnPageRule";

} // namespace

CommandRegistry::CommandRegistry(QObject *parent) : QObject(parent)
{
}

void CommandRegistry::addModuleCommand(QWidget *widget)
{
    Q_ASSERT(widget);
    m_moduleCommands.append(widget);
}

void CommandRegistry::addMinimumLevel(QWidget *widget, int minimumLevel)
{
    Q_ASSERT(widget);
    // The widget is not applied here; its visibility stays as the page built it until
    // applyAccessLevel.
    m_gated.append({widget, minimumLevel, false, nullptr, QString()});
    guard(widget);
}

void CommandRegistry::addCondition(QWidget *widget, Control *control, const QString &why)
{
    Q_ASSERT(widget);
    m_gated.append({widget, 0, true, control, why});
    guard(widget);
    if (control) {
        connect(control, &Control::appearanceChanged, this,
                [this, page = QPointer<QWidget>(widget)] {
                    if (page)
                        apply(page);
                });
    }
    apply(widget);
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

void CommandRegistry::applyAccessLevel(int level)
{
    // Levels outside the range leave m_level and every widget as they are.
    if (level < Session::Operator || level > Session::Superuser)
        return;
    m_level = level;
    for (const Gated &g : std::as_const(m_gated)) {
        if (g.widget)
            apply(g.widget);
    }
    for (const QPointer<QLabel> &label : m_levelCaptions) {
        if (label)
            label->setText(AccessLevels::name(level));
    }
}

QString CommandRegistry::ownRefusal(const QWidget *widget) const
{
    for (const Gated &g : m_gated) {
        if (g.widget != widget)
            continue;
        const QString page = pageName(widget);
        // A conditional entry with no control, or with a hidden control, is refused.
        if (g.conditional && !(g.control && g.control->isVisible())) {
            if (!g.why.isEmpty())
                return g.why;
            return page.isEmpty() ? tr("it is not shown")
                                  : tr("the page \"%1\" is not shown").arg(page);
        }
        // While m_level is still None, no level refuses anything.
        if (m_level != Session::None && m_level < g.minimumLevel) {
            return page.isEmpty()
                       ? tr("it is not shown at the %1 level").arg(AccessLevels::name(m_level))
                       : tr("the page \"%1\" is not shown at the %2 level")
                             .arg(page, AccessLevels::name(m_level));
        }
    }
    return {};
}

QString CommandRegistry::refusal(const QWidget *widget) const
{
    // The search walks up the parents, and the nearest refusal wins.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString why = ownRefusal(w);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

bool CommandRegistry::reveal(QWidget *widget, QString *why) const
{
    const QString refused = refusal(widget);
    if (!refused.isEmpty()) {
        if (why)
            *why = refused;
        return false;
    }
    // Each enclosing tab page is made current, so nested tabs all come forward.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (QTabWidget *tabs = tabsOf(w))
            tabs->setCurrentWidget(w);
    }
    return true;
}

void CommandRegistry::apply(QWidget *widget)
{
    const bool shown = ownRefusal(widget).isEmpty();
    QTabWidget *tabs = tabsOf(widget);
    if (!tabs) {
        widget->setVisible(shown);
        return;
    }
    const int index = tabs->indexOf(widget);
    tabs->setTabVisible(index, shown);
    // When the hidden tab was current, from equals index, so allowedNear searches forward from it.
    if (!shown && tabs->currentIndex() == index) {
        const int other = allowedNear(tabs, index, index);
        if (other >= 0)
            tabs->setCurrentIndex(other);
    }
}

// Every route to a page of the tab widget ends in currentChanged: a page the rule hides is
// left at once for the next one allowed in the direction of travel (a step of the keys or
// the wheel), or for the page shown before (a jump).
void CommandRegistry::guard(QWidget *page)
{
    QTabWidget *tabs = tabsOf(page);
    if (!tabs || tabs->property(guardedProperty).toBool())
        return;
    tabs->setProperty(guardedProperty, true);
    // The lambda's copies share this index, so the last allowed tab survives between signals.
    auto last = std::make_shared<int>(tabs->currentIndex());
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, tabs = QPointer<QTabWidget>(tabs), last](int index) {
                if (!tabs || index < 0 || ownRefusal(tabs->widget(index)).isEmpty()) {
                    *last = index;
                    return;
                }
                const int other = allowedNear(tabs, index, *last);
                if (other >= 0)
                    tabs->setCurrentIndex(other);
            });
}

int CommandRegistry::allowedNear(const QTabWidget *tabs, int index, int from) const
{
    const int n = tabs->count();
    const auto allowed = [this, tabs, n](int i) {
        return i >= 0 && i < n && ownRefusal(tabs->widget(i)).isEmpty();
    };
    int step = 0;
    // With n = 5, a move from 4 to 0 is a forward step, since (4+1)%5 = 0. A move from 0 to 4 is
    // backward, since (0+4)%5 = 4. Any other move is a jump back to from, if from is allowed.
    if (n > 0 && index == (from + 1) % n)
        step = 1;
    else if (n > 0 && index == (from + n - 1) % n)
        step = -1;
    else if (from != index && allowed(from))
        return from;
    else
        step = 1;
    for (int k = 1; k < n; ++k) {
        // The double modulo keeps negative steps in range. With index 0, step -1 and k 1,
        // (-1%5+5)%5 = 4.
        const int i = ((index + step * k) % n + n) % n;
        if (allowed(i))
            return i;
    }
    // The result is -1 when no other tab is allowed, and the callers then leave the current tab as
    // it is.
    return -1;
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
        // Condition-gated widgets are left out; only level-gated ones are listed.
        if (g.widget && !g.conditional)
            out.append(g.widget);
    }
    return out;
}
