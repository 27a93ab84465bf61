/*
 * Connects the editor rules to the pages. The view registers itself as the input rules' warning
 * sink for as long as it exists. It keeps room for every flicker bar found among the pages, and
 * shows or hides those bars as the flick signals arrive.
 */
#include "editorrulesview.h"

#include "editors/editorrules.h"
#include "editors/editorstate.h"
#include "ui/widgets/messagebox.h"

#include <QMessageBox>
#include <QScrollBar>

EditorRulesView::EditorRulesView(QWidget *pages, EditorState &state)
    : QObject(pages), m_pages(pages), m_state(state)
{
    EditorRules *rules = EditorRules::attach(state);
    // This is cleared again in the destructor, so the rules are not left pointing at a destroyed
    // view.
    rules->inputs().setWarnings(this);
    // A blinking bar keeps its place, so the rows beside it do not jump.
    for (int code = 0; ScrollBar *bar = rules->flickBar(code); ++code) {
        if (auto *w = m_pages->findChild<QScrollBar *>(bar->name())) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
    }
    connect(&rules->flick(), &Flick::toggled, this, &EditorRulesView::blink);
    // When a flick ends, the bar is shown again if its control is visible, so it does not stay
    // hidden after the last toggle.
    connect(&rules->flick(), &Flick::finished, this, [this](int code) { blink(code, true); });
}

EditorRulesView::~EditorRulesView()
{
    // of() is used rather than attach() because the rules may already be gone, and then there is
    // nothing to unregister.
    if (EditorRules *rules = EditorRules::of(m_state))
        rules->inputs().setWarnings(nullptr);
}

void EditorRulesView::blink(int code, bool shown)
{
    ScrollBar *bar = EditorRules::of(m_state)->flickBar(code);
    if (!bar)
        return;
    if (auto *w = m_pages->findChild<QScrollBar *>(bar->name()))
        w->setHidden(!(shown && bar->isVisible()));
}

void EditorRulesView::warn(const QString &title, const QString &text)
{
    MessageBoxes::show(m_pages, QMessageBox::Warning, title, text);
}
